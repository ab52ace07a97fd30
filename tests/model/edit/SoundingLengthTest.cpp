#include <string>

#include "EditFixture.h"
#include "model/edit/SoundingLength.h"

namespace tablo::test {
namespace {

// Four quarter-note beats per 4/4 measure, on string 1. Each character is one beat:
// 'n' a normal note, 'l' a tied note, 'x' a dead note, '-' an empty slot in a beat with a note on
// another string, 'r' a rest, '|' a bar line.
class SoundingLengthTest : public EditionTest {
protected:
    void Ecrire(const std::string& beats) {
        int mesures = 1;
        for (char c : beats) mesures += c == '|';
        Construire(mesures, 4);
        int m = 1, b = 1;
        for (char c : beats) {
            if (c == '|') {
                ++m;
                b = 1;
                continue;
            }
            if (c == 'n') Poser(m, b, 1, 3);
            if (c == 'l') Poser(m, b, 1, 0, NoteLiee);
            if (c == 'x') Poser(m, b, 1, 0, tablo::NoteMorte);
            if (c == '-') Poser(m, b, 2, 1);
            if (c == 'r') song.EditerCellule(m, 1)->Accord(b)->Etat = AccordSilence;
            ++b;
        }
    }
};

TEST_F(SoundingLengthTest, TiesLetRingAndBarLines) {
    struct Cas {
        const char* beats;
        int mesure, accord;
        bool letRing;
        double ticks;
        int arretMesure, arretAccord;  // 0: the walk ran off the track
    };
    const Cas cas[] = {
        {"nnnn", 1, 1, false, 480, 1, 2},
        {"nlln", 1, 1, false, 1440, 1, 4},
        {"nl-n", 1, 1, false, 960, 1, 4},         // an empty slot after a tie adds nothing
        {"nxnn", 1, 1, false, 480, 1, 2},
        {"rrrn|lnnn", 1, 4, false, 960, 2, 2},    // a tie across one bar line
        {"rrrn|----|lnnn", 1, 4, false, 480, 3, 1},  // the second bar line without a tie stops the walk
        {"rrrn|---l|----|----|lnnn", 1, 4, false, 2400, 5, 1},  // two bar lines after the last tie
        {"rrrn|---l|l---|lnnn", 1, 4, false, 4800, 4, 2},  // each tie counts the bar lines anew
        {"nnnl", 1, 4, false, 480, 0, 0},         // the end of the track
        {"n---|n", 1, 1, true, 1920, 2, 1},       // let ring carries to the measure's length
        {"n--n", 1, 1, true, 1440, 1, 4},
        {"n-r-", 1, 1, true, 960, 1, 3},          // let ring stops at a rest
        {"nr--", 1, 1, false, 480, 0, 0},         // without let ring a rest does not stop it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.beats);
        Ecrire(c.beats);
        if (c.letRing) song.EditerCellule(c.mesure, 1)->Accord(c.accord)->Note(1)->EffetsCrees().LetRing = true;
        const LongueurNote l = LongueurSonore(song, {c.mesure, 1, c.accord, 1});
        EXPECT_EQ(l.Ticks, c.ticks);
        if (c.arretMesure == 0) EXPECT_FALSE(l.Suivante.has_value());
        else EXPECT_EQ(l.Suivante, (PositionNote{c.arretMesure, 1, c.arretAccord, 1}));
        EXPECT_FALSE(l.EffetsLies);
    }
}

// Where the length of the curve dialogs and the length playback uses once differed: the slots'
// own lengths count, not only the beats', and the bar line crossed right after a tie does not
// count towards the two that end the walk.
TEST_F(SoundingLengthTest, TheLengthPlaybackUses) {
    struct Cas {
        const char* beats;
        int accordVide;        // a beat whose string-1 slot keeps a whole note's length
        double ticks;
    };
    const Cas cas[] = {
        {"n---", 2, 2400},         // let ring over an empty beat with a stale whole-note slot
        {"n---", 3, 2880},
        {"n---|n", 0, 1920},       // the same walk with every slot a quarter
        {"n-r-", 2, 2400},         // the stale slot counts even when a rest follows
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.beats) + " stale slot at beat " + std::to_string(c.accordVide));
        Ecrire(c.beats);
        song.EditerCellule(1, 1)->Accord(1)->Note(1)->EffetsCrees().LetRing = true;
        if (c.accordVide > 0) song.EditerCellule(1, 1)->Accord(c.accordVide)->Note(1)->DureeTicks = 1920;
        EXPECT_EQ(LongueurSonore(song, {1, 1, 1, 1}).Ticks, c.ticks);
    }
    // Tied across three bar lines: the bar line after each tie starts the count again.
    Ecrire("rrrn|---l|----|lnnn");
    EXPECT_EQ(LongueurSonore(song, {1, 1, 4, 1}).Ticks, 4800);
}

TEST_F(SoundingLengthTest, BendSlideAndVibratoAreReported) {
    Ecrire("nnnn");
    cNote& n = *song.EditerCellule(1, 1)->Accord(1)->Note(1);
    n.EffetsCrees().Slide = -1;
    EXPECT_TRUE(LongueurSonore(song, {1, 1, 1, 1}).EffetsLies);
    n.Effets->Slide = 0;
    n.Effets->PM = true;
    EXPECT_FALSE(LongueurSonore(song, {1, 1, 1, 1}).EffetsLies);
    EXPECT_EQ(LongueurSonore(song, {9, 1, 1, 1}).Ticks, 0);  // outside the song
}

}  // namespace
}  // namespace tablo::test
