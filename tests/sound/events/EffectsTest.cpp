#include <gtest/gtest.h>

#include <algorithm>

#include "SongFixture.h"

namespace tablo::test {
namespace {

constexpr int On = 0x90, Off = 0x80, OnE = 0x91, OffE = 0x81, RoueE = 0xE1;

cEffet_Bend Courbe(std::initializer_list<cEffet_Forme> points, int genre, int valeur) {
    cEffet_Bend b;
    b.Genre = static_cast<std::int8_t>(genre);
    b.Valeur = valeur;
    b.Points = points;
    return b;
}

std::vector<Ev> Roues(std::initializer_list<std::pair<double, int>> v) {
    std::vector<Ev> r;
    for (auto [t, w] : v) r.push_back({t, RoueE, 0, w});
    return r;
}

class Bend : public SongFixture {
protected:
    // A sixteenth note bent along a straight line from 0 to a full tone: eight steps of 16 ticks.
    void NoteCourbee(int valeurFin = 100) {
        Note(1, 1, 1, 0, 2).EffetsCrees().Bend.emplace(Courbe({{0, 0, false}, {60, valeurFin, false}}, 1, valeurFin));
    }
};

TEST_F(Bend, WithoutLimitTheWheelCoversTwelveSemitones) {
    NoteCourbee();
    const std::vector<Ev> ev = Jouer(1);
    EXPECT_EQ(Roue(ev), Roues({{0, 64}, {16, 65}, {32, 67}, {48, 68}, {64, 70}, {80, 71}, {96, 73}, {112, 74}, {120, 64}}));
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{0, OnE, 64, 95}, {120, OffE, 64, 80}}));
}

TEST_F(Bend, WithLimitBendTheWheelCoversOneTone) {
    etat.LimitBend[1] = true;
    NoteCourbee();
    EXPECT_EQ(Roue(Jouer(1)),
              Roues({{0, 64}, {16, 72}, {32, 81}, {48, 90}, {64, 98}, {80, 107}, {96, 115}, {112, 124}, {120, 64}}));
}

// A vibrating segment steps every 32 ticks, swinging +10, 0, -10 around the curve; under
// LimitBend a full tone is first lowered by 10 so that the swing stays within the wheel.
TEST_F(Bend, VibratoOnASegment) {
    Note(1, 1, 1, 0, 2).EffetsCrees().Bend.emplace(
        Courbe({{0, 0, false}, {20, 100, true}, {60, 100, false}}, 1, 100));
    EXPECT_EQ(Roue(Jouer(1)), Roues({{0, 64}, {16, 68}, {32, 73}, {48, 76}, {80, 75}, {112, 74}, {120, 64}}));
    etat.LimitBend[1] = true;
    EXPECT_EQ(Roue(Jouer(1)), Roues({{0, 64}, {16, 90}, {32, 115}, {48, 127}, {80, 122}, {112, 115}, {120, 64}}));
}

TEST_F(Bend, AFullToneReaches75OrTheTopOfTheWheel) {
    Note(1, 1, 1, 0).EffetsCrees().Bend.emplace(Courbe({{0, 0, false}, {30, 100, false}, {60, 100, false}}, 1, 100));
    auto top = [](const std::vector<Ev>& v) {
        int m = 0;
        for (const Ev& e : Banc::Roue(v)) m = std::max(m, e.d2);
        return m;
    };
    EXPECT_EQ(top(Jouer(1)), 75);
    etat.LimitBend[1] = true;
    EXPECT_EQ(top(Jouer(1)), 127);
}

TEST_F(Bend, AboveOneToneIsSkippedUnderLimitBendOnly) {
    // The last point does not count: a curve that only ends above a tone still plays.
    Note(1, 1, 1, 0, 2).EffetsCrees().Bend.emplace(Courbe({{0, 0, false}, {60, 150, false}}, 1, 150));
    etat.LimitBend[1] = true;
    EXPECT_FALSE(Roue(Jouer(1)).empty());
    etat.LimitBend[1] = false;
    Note(1, 1, 1, 0, 2).EffetsCrees().Bend.emplace(Courbe({{0, 0, false}, {30, 150, false}, {60, 150, false}}, 1, 150));
    EXPECT_FALSE(Roue(Jouer(1)).empty());
    etat.LimitBend[1] = true;
    const std::vector<Ev> ev = Jouer(1);
    EXPECT_TRUE(Roue(ev).empty());
    EXPECT_EQ(Notes(ev).size(), 2u);  // the note itself still plays
}

TEST_F(Bend, EffectsOffLeaveTheWheelAlone) {
    etat.PlayEffects = false;
    NoteCourbee();
    EXPECT_TRUE(Roue(Jouer(1)).empty());
    etat.EnLecture = false;
    etat.Export = true;
    etat.ExportEffects = true;
    EXPECT_FALSE(Roue(Jouer(1)).empty());
}

TEST_F(Bend, TremoloBarMovesTheBeatToTheEffectsChannel) {
    Note(1, 1, 1, 0, 2);
    Beat(1, 1, 2).EffetsCrees().TremoloBar.emplace(Courbe({{0, 0, false}, {60, -200, false}}, 7, 200));
    std::vector<Ev> ev = Jouer(1);
    EXPECT_EQ(Roue(ev), Roues({{0, 64}, {16, 61}, {32, 58}, {48, 55}, {64, 53}, {80, 50}, {96, 47}, {112, 44}, {120, 64}}));
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{0, OnE, 64, 95}, {120, OffE, 64, 80}}));
    etat.LimitBend[1] = true;  // a stored amount of 200 is more than one tone
    ev = Jouer(1);
    EXPECT_TRUE(Roue(ev).empty());
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{0, OnE, 64, 95}, {120, OffE, 64, 80}}));
}

TEST(Vibrato, NoteAndWideVibrato) {
    Banc note;
    note.Note(1, 1, 1, 0).EffetsCrees().Vibrato = true;
    EXPECT_EQ(Banc::Roue(note.Jouer(1)), Roues({{80, 64}, {160, 66}, {240, 64}, {320, 66}, {400, 64}, {480, 66}, {480, 64}}));

    Banc large;
    large.Note(1, 1, 1, 0);
    large.Beat(1, 1).EffetsCrees().WideVibrato = true;
    const std::vector<Ev> ev = large.Jouer(1);
    EXPECT_EQ(Banc::Roue(ev), Roues({{100, 60}, {200, 68}, {300, 60}, {400, 68}, {480, 64}}));
    EXPECT_EQ(Banc::Notes(ev), (std::vector<Ev>{{0, OnE, 64, 95}, {480, OffE, 64, 80}}));
}

class Slide : public SongFixture {
protected:
    // A quarter note on the last beat of measure 1 (time 1440), string 1.
    cNote& DerniereNote(int frette, int genre) {
        for (int a = 1; a <= 3; ++a) Beat(1, a);
        cNote& n = Note(1, 4, 1, frette);
        n.EffetsCrees().Slide = static_cast<std::int8_t>(genre);
        return n;
    }
};

TEST_F(Slide, ShiftSlideAcrossABarLine) {
    DerniereNote(5, 1);
    Note(2, 1, 1, 9);
    const std::vector<Ev> ev = Jouer();
    // Four frets: from half the note, a semitone every 80 ticks; the next note is struck softer.
    EXPECT_EQ(Roue(ev), Roues({{1680, 69}, {1760, 75}, {1840, 80}, {1920, 64}}));
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{1440, OnE, 69, 95}, {1920, OffE, 69, 80}, {1920, On, 73, 86}, {2400, Off, 73, 80}}));
}

TEST_F(Slide, LegatoSlideCarriesIntoTheNextMeasure) {
    DerniereNote(5, 2);
    Note(2, 1, 1, 7);
    Note(2, 2, 1, 7);
    port.Preparer(song, 1);
    cGenerateur g(song, etat, tempo);
    g.GenererMesure(port, 1, 1, 0, 1920);
    // The wheel stays two semitones up (11 steps of a twelve-semitone range) for the next beat.
    EXPECT_EQ(port.Piles[0].DecalagePitch, 11);
    EXPECT_TRUE(port.Piles[0].Sauter[1]);
    g.GenererMesure(port, 1, 2, 0, 1920);
    const std::vector<Ev> ev = Vider();
    EXPECT_EQ(Roue(ev), Roues({{1680, 69}, {1920, 75}, {2400, 64}}));
    // The note slid into is not struck; the one after it is struck at full strength.
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{1440, OnE, 69, 95}, {2400, OffE, 69, 80}, {2400, On, 71, 95}, {2880, Off, 71, 80}}));
    EXPECT_EQ(port.Piles[0].DecalagePitch, 0);
}

TEST_F(Slide, CarriedOffsetShiftsTheNextBeatsWheel) {
    DerniereNote(5, 2);
    Note(2, 1, 1, 7).EffetsCrees().Slide = 4;  // slides out upwards from the joined note
    const std::vector<Ev> ev = Jouer();
    const std::vector<Ev> roue = Roue(ev);
    // The slide out starts from the carried 75: one semitone more is 75 + 5.
    ASSERT_FALSE(roue.empty());
    EXPECT_NE(std::find(roue.begin(), roue.end(), Ev{1920 + 240, RoueE, 0, 80}), roue.end());
}

TEST_F(Slide, SlideOutDownAndUpMoveFourFrets) {
    Note(1, 1, 1, 5).EffetsCrees().Slide = 3;
    Note(1, 2, 1, 1).EffetsCrees().Slide = 4;
    EXPECT_EQ(Roue(Jouer(1)), Roues({{240, 59}, {320, 53}, {400, 48}, {480, 64},
                                     {720, 69}, {800, 75}, {880, 80}, {960, 64}}));
}

TEST_F(Slide, SlideInStartsEarlyAndShortensTheNoteBefore) {
    Note(1, 1, 1, 0);
    Note(1, 2, 1, 5).EffetsCrees().Slide = -1;
    Note(1, 3, 1, 5).EffetsCrees().Slide = -2;
    const std::vector<Ev> ev = Jouer(1);
    EXPECT_EQ(Roue(ev), Roues({{360, 48}, {400, 53}, {440, 59}, {480, 64}, {840, 80}, {880, 75}, {920, 69}, {960, 64}}));
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{0, On, 64, 95}, {360, Off, 64, 80}, {360, OnE, 69, 95}, {840, OffE, 69, 80},
                                          {840, OnE, 69, 95}, {1440, OffE, 69, 80}}));
}

TEST_F(Slide, LimitBendUsesTheOneToneRange) {
    etat.LimitBend[1] = true;
    Note(1, 1, 1, 0);
    Note(1, 2, 1, 5).EffetsCrees().Slide = -2;
    EXPECT_EQ(Roue(Jouer(1)), Roues({{360, 127}, {400, 127}, {440, 96}, {480, 64}}));
}

// The player sounds the beat under the cursor alone, placed after the lead its slide-in needs.
TEST_F(Slide, OneBeatSoundedAloneWithItsLead) {
    etat.EnLecture = false;
    Note(1, 1, 1, 0);
    Note(1, 2, 1, 5).EffetsCrees().Slide = -1;
    port.Preparer(song, 1);
    cGenerateur(song, etat, tempo).GenererAccord(port, 1, 1, 1, 2, port.Piles[0], 120);
    const std::vector<Ev> ev = Vider();
    EXPECT_EQ(Notes(ev), (std::vector<Ev>{{0, OnE, 69, 95}, {600, OffE, 69, 80}}));
    EXPECT_EQ(Roue(ev), Roues({{0, 48}, {40, 53}, {80, 59}, {120, 64}}));
}

TEST(Trill, AlternatesEveryHalfPeriod) {
    Banc b;
    cEffets_Note& e = b.Note(1, 1, 1, 5).EffetsCrees();
    e.TrillFrette = 7;
    e.TrillPeriode = 2;  // 120 ticks
    const int v = 76;    // round(16 x 6 x 0.8) - 1
    std::vector<Ev> attendu = {{0, On, 69, 95}, {60, Off, 69, 80}, {60, On, 71, v}, {120, Off, 71, 80}};
    for (int q = 120; q < 480; q += 120) {
        attendu.push_back({double(q), On, 69, v});
        attendu.push_back({q + 60.0, Off, 69, 80});
        attendu.push_back({q + 60.0, On, 71, v});
        attendu.push_back({q + 120.0, Off, 71, 80});
    }
    // The note's own note off lands among the trill's last ones.
    attendu.insert(attendu.end() - 1, Ev{480, Off, 69, 80});
    EXPECT_EQ(Banc::Notes(b.Jouer(1)), attendu);
}

TEST(TremoloPicking, RestrikesEverySixteenth) {
    Banc b;
    b.Note(1, 1, 1, 0).EffetsCrees().TremoloP = 2;
    EXPECT_EQ(Banc::Notes(b.Jouer(1)), (std::vector<Ev>{{0, On, 64, 95}, {120, Off, 64, 80}, {120, On, 64, 76},
                                                        {240, Off, 64, 80}, {240, On, 64, 76}, {360, Off, 64, 80},
                                                        {360, On, 64, 76}, {480, Off, 64, 80}, {480, Off, 64, 80}}));
}

TEST(TremoloPicking, TwelveStringRestrikesTheOctaveToo) {
    Banc b;
    b.song.Piste(1)->DouzeStrings = true;
    b.Note(1, 1, 3, 0, 1).EffetsCrees().TremoloP = 3;  // eighth note, 60-tick picking
    EXPECT_EQ(Banc::Notes(b.Jouer(1)),
              (std::vector<Ev>{{0, On, 55, 95}, {4, On, 67, 76}, {60, Off, 55, 80}, {60, Off, 67, 80}, {60, On, 55, 76},
                               {64, On, 67, 61}, {120, Off, 55, 80}, {120, Off, 67, 80}, {120, On, 55, 76},
                               {124, On, 67, 61}, {180, Off, 55, 80}, {180, Off, 67, 80}, {180, On, 55, 76},
                               {184, On, 67, 61}, {240, Off, 55, 80}, {240, Off, 67, 80}, {240, Off, 55, 80},
                               {240, Off, 67, 80}}));
}

}  // namespace
}  // namespace tablo::test
