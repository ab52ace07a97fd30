/*
 * Checks the note-on and note-off messages a track's notes produce: articulations, tunings,
 * harmonics, strokes and triplet feel, then grace notes and the sounding length that DureeSonore
 * reports. Most cases sit in one table. There, each case edits a fresh Banc through its lambda,
 * plays track 1, and compares the merged note messages with the expected list. Grace-note and
 * sounding-length cases use the SongFixture members directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SongFixture.h"
#include "sound/DureeSonore.h"

namespace tablo::test {
namespace {

// On and Off address channel 1, while OnE and OffE address the effects channel 2 that
// effect-bearing notes move to.
constexpr int On = 0x90, Off = 0x80, OnE = 0x91, OffE = 0x81;

// One table case: nom labels failures through SCOPED_TRACE, and preparer edits the song and player
// state before playing.
struct CasNote {
    const char* nom;
    std::function<void(Banc&)> preparer;
    std::vector<Ev> attendu;  // the note messages of measure 1, merged in time order
};

// Standard tuning: strings 1..6 sound 64, 59, 55, 50, 45, 40. Channel 1, effects channel 2, dynamic f.
const std::vector<CasNote> casNotes = {
    {"quarter at f on the open E string", [](Banc& b) { b.Note(1, 1, 1, 0); },
     {{0, On, 64, 95}, {480, Off, 64, 80}}},
    {"two tied quarters sound as one note",
     [](Banc& b) {
         // The tied second quarter is not restruck; it only extends the first note's off to 960.
         b.Note(1, 1, 1, 0);
         b.Note(1, 2, 1, 0).Genre = NoteLiee;
     },
     {{0, On, 64, 95}, {960, Off, 64, 80}}},
    {"let ring over three empty beats lasts to the end of the measure",
     [](Banc& b) {
         // With nothing else on the string, the ring runs through the three empty beats to 1920.
         b.Note(1, 1, 1, 0).EffetsCrees().LetRing = true;
         for (int a = 2; a <= 4; ++a) b.Beat(1, a);
     },
     {{0, On, 64, 95}, {1920, Off, 64, 80}}},
    {"let ring ends at a rest",
     [](Banc& b) {
         b.Note(1, 1, 1, 0).EffetsCrees().LetRing = true;
         b.Beat(1, 2);
         // The rest on beat 3 cuts the ring at its start, 960.
         b.Beat(1, 3).Etat = AccordSilence;
         b.Beat(1, 4);
     },
     {{0, On, 64, 95}, {960, Off, 64, 80}}},
    {"staccato half note stops after 120 ticks",
     [](Banc& b) { b.Note(1, 1, 1, 0, -1).EffetsCrees().Staccato = true; },
     {{0, On, 64, 95}, {120, Off, 64, 80}}},
    {"palm-muted half note is shorter and softer",
     [](Banc& b) { b.Note(1, 1, 1, 0, -1).EffetsCrees().PM = true; },
     {{0, On, 64, 86}, {120, Off, 64, 80}}},
    {"dead note ignores its fret and lasts 20 ticks",
     [](Banc& b) {
         // The dead note sounds the open string 2 (59) whatever its fret.
         cNote& n = b.Note(1, 1, 2, 5);
         n.Genre = NoteMorte;
     },
     {{0, On, 59, 95}, {20, Off, 59, 80}}},
    {"natural harmonic at fret 7",
     [](Banc& b) { b.Note(1, 1, 1, 7).EffetsCrees().Harmonic = 1; },
     {{0, On, 83, 95}, {480, Off, 83, 80}}},
    {"artificial harmonic +12 on fret 3",
     [](Banc& b) { b.Note(1, 1, 1, 3).EffetsCrees().Harmonic = 22; },
     {{0, On, 79, 95}, {480, Off, 79, 80}}},
    {"capo raises every key",
     [](Banc& b) {
         // Capo 2 plus fret 3 on the open 64 gives 69.
         b.song.Piste(1)->Capo = 2;
         b.Note(1, 1, 1, 3);
     },
     {{0, On, 69, 95}, {480, Off, 69, 80}}},
    {"banjo fifth string starts at its fifth fret",
     [](Banc& b) {
         // On the banjo fifth string, fret 7 sounds 69, two above the open 67.
         b.song.Piste(1)->Banjo5Cordes = true;
         b.song.Piste(1)->Accordage[5] = 67;
         b.Note(1, 1, 5, 7);
         b.Note(1, 2, 5, 0);
     },
     {{0, On, 69, 95}, {480, Off, 69, 80}, {480, On, 67, 95}, {960, Off, 67, 80}}},
    {"twelve-string doubles strings 3 and up an octave higher, 4 ticks later",
     [](Banc& b) {
         // Only the string-3 note gets an octave partner (55 + 12 = 67), struck 4 ticks late at
         // the lower velocity 76. The string-2 note on beat 2 plays alone.
         b.song.Piste(1)->DouzeStrings = true;
         b.Note(1, 1, 3, 0);
         b.Note(1, 2, 2, 0);
     },
     {{0, On, 55, 95}, {4, On, 67, 76}, {480, Off, 55, 80}, {480, Off, 67, 80}, {480, On, 59, 95}, {960, Off, 59, 80}}},
    {"hammer-on softens the next note of the string",
     [](Banc& b) {
         // Only the note right after the hammer-on is softened, to 86. The one after that is back
         // at 95.
         b.Note(1, 1, 1, 5).EffetsCrees().HOPO = true;
         b.Note(1, 2, 1, 7);
         b.Note(1, 3, 1, 5);
     },
     {{0, On, 69, 95}, {480, Off, 69, 80}, {480, On, 71, 86}, {960, Off, 71, 80}, {960, On, 69, 95}, {1440, Off, 69, 80}}},
    {"semi harmonic plays the harmonic and the fretted note",
     [](Banc& b) { b.Note(1, 1, 1, 0).EffetsCrees().Harmonic = 5; },
     {{0, On, 76, 76}, {0, On, 64, 86}, {480, Off, 76, 80}, {480, Off, 64, 80}}},
    {"dynamics ppp and fff",
     [](Banc& b) {
         b.Note(1, 1, 1, 0).Dynamic = 1;
         b.Note(1, 1, 2, 0).Dynamic = 8;
     },
     {{0, On, 64, 15}, {0, On, 59, 127}, {480, Off, 64, 80}, {480, Off, 59, 80}}},
    {"ghost and accentuated notes keep the velocity of their dynamic",
     [](Banc& b) {
         // The expected velocities, 63 for dynamic 4 and 127 for dynamic 8, are the plain dynamic
         // ones, unchanged by the ghost or accent flags.
         cNote& g = b.Note(1, 1, 1, 0);
         g.Sugeree = true;
         g.Dynamic = 4;
         cNote& a = b.Note(1, 2, 1, 0);
         a.Accentued = true;
         a.Dynamic = 8;
     },
     {{0, On, 64, 63}, {480, Off, 64, 80}, {480, On, 64, 127}, {960, Off, 64, 80}}},
    {"a note with vibrato plays on the effects channel",
     [](Banc& b) { b.Note(1, 1, 1, 0).EffetsCrees().Vibrato = true; },
     {{0, OnE, 64, 95}, {480, OffE, 64, 80}}},
    {"keys past 127 are left out, the rest of the beat plays",
     [](Banc& b) {
         // Tuning 120 plus fret 10 gives 130, which is dropped while string 2 still plays. On beat
         // 2 the harmonic lands above 127 as well, so that beat makes no sound.
         b.song.Piste(1)->Accordage[1] = 120;
         b.Note(1, 1, 1, 10);
         b.Note(1, 1, 2, 0);
         b.Note(1, 2, 1, 0).EffetsCrees().Harmonic = 17;  // 120 + 24
     },
     {{0, On, 59, 95}, {480, Off, 59, 80}}},
    {"the octave string above 127 is left out, its partner plays",
     [](Banc& b) {
         // The octave partner would be 132 and is dropped; the base key 120 still plays.
         b.song.Piste(1)->DouzeStrings = true;
         b.song.Piste(1)->Accordage[3] = 120;
         b.Note(1, 1, 3, 0);
     },
     {{0, On, 120, 95}, {480, Off, 120, 80}}},
    {"a stroke down at speed 4 starts on the last string, 20 ticks apart",
     [](Banc& b) {
         // A downward stroke strikes string 6 (40) first, up to string 1 (64) at 100. All the offs
         // still fall together at 480.
         for (int s = 1; s <= 6; ++s) b.Note(1, 1, s, 0);
         b.Beat(1, 1).EffetsCrees().BrushDown = 4;
     },
     {{0, On, 40, 95}, {20, On, 45, 95}, {40, On, 50, 95}, {60, On, 55, 95}, {80, On, 59, 95}, {100, On, 64, 95},
      {480, Off, 40, 80}, {480, Off, 45, 80}, {480, Off, 50, 80}, {480, Off, 55, 80}, {480, Off, 59, 80},
      {480, Off, 64, 80}}},
    {"a stroke up starts on string 1; a rasgueado flag changes nothing",
     [](Banc& b) {
         for (int s = 1; s <= 3; ++s) b.Note(1, 1, s, 0);
         cEffets_Accord& e = b.Beat(1, 1).EffetsCrees();
         e.BrushUp = 6;  // min(480, 0.8 x 480) / 6 strings = 64
         e.Rasgueado = true;
     },
     {{0, On, 64, 95}, {64, On, 59, 95}, {128, On, 55, 95}, {480, Off, 64, 80}, {480, Off, 59, 80}, {480, Off, 55, 80}}},
    {"triplet feel: two eighths become 320 + 160",
     [](Banc& b) {
         // Swing turns a pair of eighths, 240 + 240, into two thirds and one third of the quarter:
         // 320 + 160.
         b.song.Informations.TripletFeel = true;
         b.Note(1, 1, 1, 0, 1);
         b.Note(1, 2, 1, 2, 1);
     },
     {{0, On, 64, 95}, {320, Off, 64, 80}, {320, On, 66, 95}, {480, Off, 66, 80}}},
    {"triplet feel is not heard when a single beat is sounded",
     [](Banc& b) {
         // EnLecture off means a single beat is sounded rather than played back, and swing is then
         // not applied.
         b.etat.EnLecture = false;
         b.song.Informations.TripletFeel = true;
         b.Note(1, 1, 1, 0, 1);
         b.Note(1, 2, 1, 2, 1);
     },
     {{0, On, 64, 95}, {240, Off, 64, 80}, {240, On, 66, 95}, {480, Off, 66, 80}}},
    {"triplet feel leaves quarter notes alone",
     [](Banc& b) {
         b.song.Informations.TripletFeel = true;
         b.Note(1, 1, 1, 0);
         b.Note(1, 2, 1, 2);
     },
     {{0, On, 64, 95}, {480, Off, 64, 80}, {480, On, 66, 95}, {960, Off, 66, 80}}},
};

// Each case gets its own Banc, so edits and player-state changes cannot leak into the next case.
TEST(NoteMessages, TableOfCases) {
    for (const CasNote& c : casNotes) {
        SCOPED_TRACE(c.nom);
        Banc b;
        c.preparer(b);
        EXPECT_EQ(Banc::Notes(b.Jouer(1)), c.attendu);
    }
}

class GraceNote : public SongFixture {
protected:
    // Measure 1 is a whole rest; the grace note belongs to the quarter note starting measure 2.
    cEffet_Appogiature& Grace(int frette, int duree) {
        // A whole rest fills measure 1, so the grace note's time comes from the end of that rest.
        Beat(1, 1, -2).Etat = AccordSilence;
        cNote& n = Note(2, 1, 1, 5);
        cEffet_Appogiature& g = n.EffetsCrees().Appogiature.emplace();
        g.Frette = static_cast<std::int8_t>(frette);
        g.Dynamic = 4;
        g.Duree = static_cast<std::int8_t>(duree);
        return g;
    }
};

// Duree 2 places the grace note 60 ticks before the main note. It ends one tick early, at 1919,
// and sounds fret 3 at the velocity of its dynamic 4.
TEST_F(GraceNote, TakesItsTimeFromTheBeatBefore) {
    Grace(3, 2);
    EXPECT_EQ(Notes(Jouer()), (std::vector<Ev>{{1860, On, 67, 63}, {1919, Off, 67, 80}, {1920, On, 69, 95},
                                               {2400, Off, 69, 80}}));
}

// Fret -1 makes a dead grace note: it sounds the open string (64) for 20 ticks. Duree 3 starts it
// 120 ticks early.
TEST_F(GraceNote, DeadGraceNoteIsShortNotAnOpenString) {
    Grace(-1, 3);
    EXPECT_EQ(Notes(Jouer()), (std::vector<Ev>{{1800, On, 64, 63}, {1820, Off, 64, 80}, {1920, On, 69, 95},
                                               {2400, Off, 69, 80}}));
}

// The grace note still sounds with effects off, 30 ticks ahead for Duree 1 and at velocity 127 for
// dynamic 8. The tied note is not restruck, so the whole note from tick 0 keeps sounding until
// 2400.
TEST_F(GraceNote, PlaysWithEffectsOffAndBeforeATiedNote) {
    etat.PlayEffects = false;
    Note(1, 1, 1, 5, -2);
    cNote& liee = Note(2, 1, 1, 5);
    liee.Genre = NoteLiee;
    cEffet_Appogiature& g = liee.EffetsCrees().Appogiature.emplace();
    g.Frette = 7;
    g.Dynamic = 8;
    g.Duree = 1;
    EXPECT_EQ(Notes(Jouer()), (std::vector<Ev>{{0, On, 69, 95}, {1890, On, 71, 127}, {1919, Off, 71, 80},
                                               {2400, Off, 69, 80}}));
}

// A zero length drops the grace note and leaves only the main note.
TEST_F(GraceNote, WithoutALengthIsNotPlayed) {
    Grace(3, 0);
    EXPECT_EQ(Notes(Jouer()), (std::vector<Ev>{{1920, On, 69, 95}, {2400, Off, 69, 80}}));
}

class SoundingLength : public SongFixture {};

TEST_F(SoundingLength, FollowsTiesAcrossABarLine) {
    for (int a = 1; a <= 3; ++a) Beat(1, a);
    Note(1, 4, 1, 0);
    Note(2, 1, 1, 0).Genre = NoteLiee;
    Note(2, 2, 1, 3);
    // A position reads measure, then a field kept at 1, then beat and string. Here that is measure
    // 1, beat 4, string 1.
    const Sonorite s = DureeSonore(song, {1, 1, 4, 1});
    // 480 for the beat-4 quarter plus 480 for the tied quarter across the bar line; Suivante
    // points at the next struck note on that string.
    EXPECT_EQ(s.Ticks, 960);
    ASSERT_TRUE(s.Suivante.has_value());
    EXPECT_EQ(*s.Suivante, (PositionNote{2, 1, 2, 1}));
    EXPECT_FALSE(s.EffetsLies);
}

// The quarter, half and quarter beats fill measure 1. Measure 2 is a whole rest, so the ring stops
// at 1920. The next position reported is in measure 3 on string 1, even though that measure's note
// is on string 2.
TEST_F(SoundingLength, LetRingStopsAtAFullMeasureAndTheSecondBarLine) {
    Note(1, 1, 1, 0, 0).EffetsCrees().LetRing = true;
    Beat(1, 2, -1);
    Beat(1, 3, 0);
    Beat(2, 1, -2);
    Beat(3, 1, -2);
    Note(3, 1, 2, 0);  // another string: not a stop for string 1
    const Sonorite s = DureeSonore(song, {1, 1, 1, 1});
    EXPECT_EQ(s.Ticks, 1920);
    ASSERT_TRUE(s.Suivante.has_value());
    EXPECT_EQ(*s.Suivante, (PositionNote{3, 1, 1, 1}));
}

// A slide-out needs the effects channel, so EffetsLies is set, and with nothing after the note
// Suivante stays empty. Positions outside the song yield 0 ticks.
TEST_F(SoundingLength, ReportsTheEffectsChannelAndTheEndOfTheTrack) {
    Note(1, 1, 1, 0).EffetsCrees().Slide = 3;
    const Sonorite s = DureeSonore(song, {1, 1, 1, 1});
    EXPECT_TRUE(s.EffetsLies);
    EXPECT_FALSE(s.Suivante.has_value());
    EXPECT_EQ(DureeSonore(song, {1, 1, 1, 7}).Ticks, 0);  // no such string
    EXPECT_EQ(DureeSonore(song, {9, 1, 1, 1}).Ticks, 0);  // no such measure
}

}  // namespace
}  // namespace tablo::test
