// The mixer's changes to the song, and what the player sends for them while it plays.
#include "PlayerFixture.h"
#include "sound/GenerateurCanaux.h"
#include "sound/MixTable.h"

namespace tablo::test {
namespace {

constexpr int CC = 0xB0;

class Mixer : public ::testing::Test, public Banc {
protected:
    Lecteur l;
    // Two tracks with a measure of quarters each: track 1 on channels 1/2, track 2 on 3/3.
    void SetUp() override {
        DeuxiemePiste(3, 3);
        for (int a = 1; a <= 4; ++a) {
            Note(1, a, 1, 5);
            Note(1, a, 1, 7, 0, 2);
        }
    }
    const CanalMidi& Entree(int canal) const { return song.Canaux[1][canal]; }
    // The messages the mixer sent after `depuis` messages were recorded.
    std::vector<RecordedMessage> Depuis(size_t depuis) const {
        const auto tout = l.enregistrement->Messages();
        return {tout.begin() + static_cast<std::ptrdiff_t>(std::min(depuis, tout.size())), tout.end()};
    }
};

// Each gauge stores a third of its position in its own field of both channel entries and, while
// playing, sends its controller on both channels with 8 x value (16 as 127).
TEST_F(Mixer, GaugeStoresAThirdAndSendsItsController) {
    struct Cas {
        TMixList champ;
        int position, stocke, controleur, envoye;
        std::uint8_t CanalMidi::*valeur;
    };
    const std::vector<Cas> cas = {
        {TMixList::mVolume, 48, 16, 7, 127, &CanalMidi::Volume},
        {TMixList::mPan, 0, 0, 10, 0, &CanalMidi::Balance},
        {TMixList::mChorus, 31, 10, 93, 80, &CanalMidi::Chorus},   // 10.33 rounds down
        {TMixList::mReverb, 32, 11, 91, 88, &CanalMidi::Reverb},   // 10.67 rounds up
        {TMixList::mPhaser, 60, 16, 92, 127, &CanalMidi::Phaser},  // past the end: held at 48
        {TMixList::mTremolo, 3, 1, 95, 8, &CanalMidi::Tremolo},
    };
    const CanalMidi autrePiste = Entree(3);
    l.midi->Demarrer(song);
    l.Jouer(100);
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.champ));
        song.Modifiee = false;
        const size_t avant = l.enregistrement->Messages().size();
        ASSERT_TRUE(ChangerJauge(song, 1, c.champ, c.position, l.midi.get()));
        EXPECT_EQ(Entree(1).*c.valeur, c.stocke);
        EXPECT_EQ(Entree(2).*c.valeur, c.stocke) << "the effects channel's entry follows";
        EXPECT_EQ(Entree(3), autrePiste);
        EXPECT_TRUE(song.Modifiee);
        const auto envoyes = Depuis(avant);
        ASSERT_EQ(envoyes.size(), 2u);
        EXPECT_EQ(envoyes[0].Status, CC + 0);
        EXPECT_EQ(envoyes[1].Status, CC + 1);
        for (const auto& m : envoyes) {
            EXPECT_EQ(m.Data1, c.controleur);
            EXPECT_EQ(m.Data2, c.envoye);
        }
        EXPECT_EQ(LigneMixage(song, 1).Jauge(c.champ), 3 * c.stocke);
    }
}

// A move that rounds to the stored value changes nothing, sends nothing and leaves the song clean;
// the other track's channel is never touched.
TEST_F(Mixer, GaugeWithinTheSameValueChangesNothing) {
    song.Canaux[1][1].Volume = song.Canaux[1][2].Volume = 13;
    song.Canaux[1][3].Volume = 5;
    l.midi->Demarrer(song);
    l.Jouer(100);
    const size_t avant = l.enregistrement->Messages().size();
    song.Modifiee = false;
    EXPECT_FALSE(ChangerJauge(song, 1, TMixList::mVolume, 40, l.midi.get()));
    EXPECT_FALSE(song.Modifiee);
    EXPECT_TRUE(Depuis(avant).empty());
    EXPECT_TRUE(ChangerJauge(song, 1, TMixList::mVolume, 42, l.midi.get()));
    EXPECT_EQ(song.Canaux[1][3].Volume, 5);
}

// Stopped, the song changes but nothing is sent; the channel set-up of the next start carries it.
TEST_F(Mixer, StoppedChangesReachTheNextStart) {
    ASSERT_TRUE(ChangerJauge(song, 1, TMixList::mVolume, 48, l.midi.get()));
    ASSERT_TRUE(ChangerInstrument(song, 1, 40, l.midi.get()));
    EXPECT_TRUE(l.enregistrement->Messages().empty());
    l.midi->Demarrer(song);
    l.Jouer(10);
    bool volume = false, programme = false;
    for (const auto& m : l.enregistrement->Messages()) {
        volume = volume || (m.Status == CC && m.Data1 == 7 && m.Data2 == 127);
        programme = programme || (m.Status == 0xC0 && m.Data1 == 40);
    }
    EXPECT_TRUE(volume);
    EXPECT_TRUE(programme);
}

TEST_F(Mixer, InstrumentGoesToBothEntriesAndSoundsAtOnce) {
    l.midi->Demarrer(song);
    l.Jouer(100);
    const size_t avant = l.enregistrement->Messages().size();
    ASSERT_TRUE(ChangerInstrument(song, 1, 0, l.midi.get()));
    EXPECT_EQ(Entree(1).Instrument, 0);
    EXPECT_EQ(Entree(2).Instrument, 0);
    const auto envoyes = Depuis(avant);
    ASSERT_EQ(envoyes.size(), 2u);
    EXPECT_EQ(envoyes[0].Status, 0xC0);
    EXPECT_EQ(envoyes[1].Status, 0xC1);
    EXPECT_EQ(envoyes[1].Data1, 0);
    // Out of the programs: refused, nothing stored.
    for (int hors : {-1, 128}) EXPECT_FALSE(ChangerInstrument(song, 1, hors, l.midi.get())) << hors;
    EXPECT_EQ(Entree(1).Instrument, 0);
}

// The right-click steps stay within the programs, at both ends.
TEST(MixerInstrumentStep, StaysWithinThePrograms) {
    const std::vector<std::tuple<int, int, int>> cas = {
        {24, 1, 25}, {24, -1, 23}, {127, 1, 127}, {0, -1, 0}, {126, 1, 127}, {1, -1, 0}, {-5, 1, 0}, {200, -1, 127},
    };
    for (const auto& [depart, sens, attendu] : cas) EXPECT_EQ(PasInstrument(depart, sens), attendu) << depart << sens;
}

// Solo on a muted track clears its mute and silences the other tracks at once: controller 123
// on each channel of the track that fell silent, nothing for the track that was already silent.
TEST_F(Mixer, SoloClearsMuteAndSilencesTheOthersAtOnce) {
    cPiste& troisieme = DeuxiemePiste(4, 5);
    troisieme.Mute = true;
    song.Piste(1)->Mute = true;
    l.midi->Demarrer(song);
    l.Jouer(300);
    const size_t avant = l.enregistrement->Messages().size();
    ChangerSolo(song, 1, true, l.midi.get());
    EXPECT_TRUE(song.Piste(1)->Solo);
    EXPECT_FALSE(song.Piste(1)->Mute);
    std::vector<int> coupes;
    for (const auto& m : Depuis(avant))
        if ((m.Status & 0xF0) == CC && m.Data1 == 123) coupes.push_back((m.Status & 0x0F) + 1);
    EXPECT_EQ(coupes, std::vector<int>{3}) << "track 2 (channel 3) fell silent; track 3 was muted already";
    // From then on only track 1 (fret 5 on the first string: key 69) is heard.
    l.Jouer(2000);
    for (const auto& m : l.NotesOn()) {
        if (m.Tick >= 960) EXPECT_EQ(m.Data1, 64 + 5);
    }
    // Mute clears solo, and solo cleared frees the other tracks.
    ChangerMute(song, 1, true, l.midi.get());
    EXPECT_FALSE(song.Piste(1)->Solo);
    EXPECT_TRUE(song.Piste(1)->Mute);
}

// Stopped, solo and mute change the song without a message.
TEST_F(Mixer, SoloWhileStoppedSendsNothing) {
    ChangerSolo(song, 2, true, l.midi.get());
    ChangerMute(song, 1, true, l.midi.get());
    EXPECT_TRUE(l.enregistrement->Messages().empty());
    EXPECT_TRUE(song.Piste(2)->Solo);
}

// A row shows the track's routing and its main channel's entry, three times larger.
TEST_F(Mixer, RowsFollowTheTracks) {
    song.Piste(2)->Nom = "Bass";
    song.Piste(2)->Batterie = false;
    song.Piste(2)->Visible = false;
    song.Canaux[1][3] = {33, 16, 0, 1, 2, 3, 4};
    const auto lignes = TableMixage(song);
    ASSERT_EQ(lignes.size(), 2u);
    const auto& r = lignes[1];
    EXPECT_EQ(r.NumPiste, 2);
    EXPECT_EQ(r.NomPiste, "Bass");
    EXPECT_FALSE(r.View);
    EXPECT_EQ(std::tie(r.Port, r.Channel, r.ChannelE, r.Instrument), std::make_tuple(1, 3, 3, 33));
    EXPECT_EQ(std::vector<int>({r.Volume, r.Pan, r.Chorus, r.Reverb, r.Phaser, r.Tremolo}),
              std::vector<int>({48, 0, 3, 6, 9, 12}));
    EXPECT_EQ(ValeurJauge(r.Volume), 16);
}

}  // namespace
}  // namespace tablo::test
