// "Play" in the curve dialogs: the edited curve sounds as playback would play it.
#include "SongFixture.h"
#include "sound/CurvePreview.h"
#include "sound/EffetsSon.h"
#include "sound/GenerateurCanaux.h"

namespace tablo::test {
namespace {

class CurvePreviewTest : public SongFixture {
protected:
    // The preview's messages at their absolute times, as the generator's events are compared.
    static std::vector<Ev> EnTemps(const std::vector<TimedMidiMessage>& messages, size_t depuis) {
        std::vector<Ev> r;
        double t = 0;
        for (size_t i = 0; i < messages.size(); ++i) {
            t += messages[i].Delta;
            if (i >= depuis) r.push_back({t, messages[i].Status, messages[i].Data1, messages[i].Data2});
        }
        return r;
    }
    // What the player sends to set the track's wheel range.
    std::vector<TimedMidiMessage> Plage() const {
        struct Collecte : MidiSink {
            void PutMidiOut(const TimedMidiMessage& m) override { messages.push_back(m); }
            std::vector<TimedMidiMessage> messages;
        } c;
        SendBendRange(*song.Piste(1), false, c);
        return c.messages;
    }
    static cEffet_Bend Courbe(int genre, int valeur, std::vector<cEffet_Forme> points) {
        cEffet_Bend c;
        c.Genre = static_cast<std::int8_t>(genre);
        c.Valeur = valeur;
        for (const cEffet_Forme& p : points) c.Points.push_back(p);
        return c;
    }
};

// The wheel follows the curve exactly as playback renders the same curve on the same note,
// vibrato amounts included; the range comes first, on both channels.
TEST_F(CurvePreviewTest, TheWheelFollowsTheCurveAsPlaybackPlaysIt) {
    const std::vector<cEffet_Bend> courbes = {
        Courbe(1, 100, {{0, 0, 0}, {30, 100, 0}, {60, 100, 0}}),
        Courbe(2, 150, {{0, 0, 0}, {15, 150, 2}, {30, 150, 0}, {45, 0, 3}, {60, 0, 0}}),
    };
    cNote& n = Note(1, 1, 2, 5, -1);  // a half note, fret 5 on string 2
    for (const cEffet_Bend& courbe : courbes) {
        SCOPED_TRACE(courbe.Genre);
        n.EffetsCrees().Bend = courbe;
        const auto apercu = MessagesEcouteCourbe(song, {1, 1, 1, 2}, courbe, false, false);
        ASSERT_TRUE(apercu);
        const std::vector<Ev> joue = Jouer();
        EXPECT_EQ(Roue(EnTemps(*apercu, Plage().size())), Roue(joue));
        const std::vector<Ev> notes = Notes(EnTemps(*apercu, 0));
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0], (Ev{0, 0x91, 59 + 5, Velocite(n.Dynamic)}));  // effects channel 2
        EXPECT_EQ(notes[1].t, 960);
        // The range set first, as the player sets it at the start.
        EXPECT_EQ(std::vector<TimedMidiMessage>(apercu->begin(), apercu->begin() + static_cast<long>(Plage().size())),
                  Plage());
    }
}

TEST_F(CurvePreviewTest, ATremoloBarSoundsEveryNoteOfTheBeat) {
    Note(1, 1, 1, 0);
    Note(1, 1, 3, 2);
    const cEffet_Bend dip = Courbe(6, 100, {{0, 0, 0}, {30, -100, 0}, {60, 0, 0}});
    const auto apercu = MessagesEcouteCourbe(song, {1, 1, 1, 0}, dip, true, false);
    ASSERT_TRUE(apercu);
    int notesOn = 0, plusBas = 127;
    for (const Ev& e : EnTemps(*apercu, 0)) {
        if (e.s == 0x91) ++notesOn;
        if (e.s == 0xE1) plusBas = std::min(plusBas, e.d2);
    }
    EXPECT_EQ(notesOn, 2);
    EXPECT_EQ(plusBas, RoueCourbe(-100, false, 0));
    EXPECT_EQ(apercu->back().Status, 0xE1);
    EXPECT_EQ(apercu->back().Data2, 64);  // the wheel back to the centre at the end
}

// A port limited to one tone refuses a curve that rises above it before its last point.
TEST_F(CurvePreviewTest, ALimitedPortRefusesACurveAboveOneTone) {
    Note(1, 1, 1, 7);
    EXPECT_FALSE(MessagesEcouteCourbe(song, {1, 1, 1, 1}, Courbe(1, 150, {{0, 0, 0}, {30, 150, 0}, {60, 150, 0}}), false, true));
    EXPECT_TRUE(MessagesEcouteCourbe(song, {1, 1, 1, 1}, Courbe(1, 100, {{0, 0, 0}, {30, 100, 0}, {60, 200, 0}}), false, true));
    EXPECT_TRUE(MessagesEcouteCourbe(song, {1, 1, 1, 1}, Courbe(1, 150, {{0, 0, 0}, {30, 150, 0}, {60, 150, 0}}), false, false));
}

}  // namespace
}  // namespace tablo::test
