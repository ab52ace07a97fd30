/*
 * Drives the key map through the fixture and checks what each key leaves in the song: one- and
 * two-digit frets on guitar, drum and five-string banjo tracks, cursor moves that create or remove
 * beats and measures or cross strings and tracks, staff entry by pitch, semitone and duration
 * keys, Backspace, and undo one step at a time. Results are read back through Note, Frette and the
 * song's cursor. A negative Curseur.Corde is a staff position, and a positive one is a string.
 */
#include "app/commands/NoteEntry.h"
#include "app/document/DocumentFixture.h"
#include "model/Duree.h"

namespace tablo::test {
namespace {

// One fret-entry case: the track kind, the string typed on, the key string, and the beat and fret
// expected afterwards.
struct CasFrette {
    const char* nom;
    bool batterie;
    bool banjo;
    int corde;
    const char* touches;
    int accord;  // the beat that holds the fret
    int frette;
};

class Chiffres : public DocumentTest, public ::testing::WithParamInterface<CasFrette> {};

TEST_P(Chiffres, TwoDigitFretsFollowTheEntryRules) {
    const CasFrette& c = GetParam();
    cPiste& t = *song().Piste(1);
    t.Batterie = c.batterie;
    // A banjo case makes the track five strings with Banjo5Cordes set and rebuilds it before
    // typing.
    if (c.banjo) {
        t.NbCordes = 5;
        t.Banjo5Cordes = true;
        song().ReinitialiserPiste(&t, true);
    }
    song().AllerCorde(c.corde);
    Taper(c.touches);
    EXPECT_EQ(Note(1, c.accord, c.corde).Genre, NoteNormale);
    EXPECT_EQ(Frette(1, c.accord, c.corde), c.frette);
}

// The cases read as follows: 30 is kept as a two-digit fret, but in 35, 45 and 222 the last digit
// replaces the fret. A move between digits puts them on separate beats. On drum tracks every pair
// is kept, and 09 gives 9. On the banjo's fifth string a 3 is stored as 8 and 35 as 10 while 12
// stays 12, and string 4 is not shifted.
INSTANTIATE_TEST_SUITE_P(
    Saisie, Chiffres,
    ::testing::Values(CasFrette{"OneTwo", false, false, 1, "12", 1, 12}, CasFrette{"ThreeFive", false, false, 1, "35", 1, 5},
                      CasFrette{"ThreeZero", false, false, 1, "30", 1, 30}, CasFrette{"FourFive", false, false, 1, "45", 1, 5},
                      CasFrette{"OneRightTwoFirst", false, false, 1, "1R2", 1, 1},
                      CasFrette{"OneRightTwoSecond", false, false, 1, "1R2", 2, 2},
                      CasFrette{"TwoTwoTwo", false, false, 3, "222", 1, 2},
                      CasFrette{"DrumFourTwo", true, false, 1, "42", 1, 42}, CasFrette{"DrumZeroNine", true, false, 1, "09", 1, 9},
                      CasFrette{"DrumNineNine", true, false, 1, "99", 1, 99},
                      CasFrette{"BanjoThree", false, true, 5, "3", 1, 8}, CasFrette{"BanjoOneTwo", false, true, 5, "12", 1, 12},
                      CasFrette{"BanjoThreeFive", false, true, 5, "35", 1, 10},
                      CasFrette{"BanjoOtherString", false, true, 4, "3", 1, 3}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(DocumentTest, AnyMoveEndsTheWaitForASecondDigit) {
    // Up then Down comes back to string 1 but drops the pending first digit, so the 2 replaces the
    // 1.
    Taper("1UD2");
    EXPECT_EQ(Frette(1, 1, 1), 2) << "the 2 starts a new fret instead of making 12";
    Taper("R3");
    EXPECT_EQ(Frette(1, 2, 1), 3);
}

TEST_F(DocumentTest, UndoTakesBackOneDigitAtATime) {
    // Each digit is its own undo step: undoing 12 gives 1, and a second undo leaves the note
    // absent.
    Taper("12");
    doc.editor().Annuler();
    EXPECT_EQ(Frette(1, 1, 1), 1);
    doc.editor().Annuler();
    EXPECT_EQ(Note(1, 1, 1).Genre, NoteAbsente);
}

TEST_F(DocumentTest, RightCreatesBeatsAndMeasuresAndUndoRemovesThem) {
    // A fresh song: one measure holding one empty quarter.
    Taper("5R");
    ASSERT_EQ(song().Cellule(1, 1)->NbAccords(), 2);
    EXPECT_EQ(song().Curseur.Accord, 2);
    // The beat that Right creates copies the previous beat's duration and stays empty until
    // something is written on it.
    EXPECT_EQ(song().Cellule(1, 1)->Accord(2)->DureeTicks, song().Cellule(1, 1)->Accord(1)->DureeTicks);
    EXPECT_EQ(song().Cellule(1, 1)->Accord(2)->Etat, AccordVide);

    // Right on the fresh empty beat removes it and, at the end of the song, appends a measure.
    song().Mesure(1)->SignNum = 3;
    song().Mesure(1)->Tonalite = 2;
    Touche(tablo::Touche::Droite);
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 1);
    ASSERT_EQ(song().NbMesures(), 2);
    EXPECT_EQ(song().Curseur.Mesure, 2);
    EXPECT_EQ(song().Curseur.Accord, 1);
    EXPECT_EQ(song().Mesure(2)->SignNum, 3);
    EXPECT_EQ(song().Mesure(2)->Tonalite, 2);

    // The appended measure is taken back by a single undo.
    doc.editor().Annuler();
    EXPECT_EQ(song().NbMesures(), 1);
}

TEST_F(DocumentTest, RightInAFullMeasureGoesToTheNextMeasure) {
    // The fourth Right cannot add a beat to a full 4/4 measure, so it goes on to a new measure 2.
    Taper("5R5R5R5R");  // four quarters fill 4/4
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 4);
    EXPECT_EQ(song().Curseur.Mesure, 2);
    EXPECT_EQ(song().NbMesures(), 2);
}

TEST_F(DocumentTest, LeftStopsAtTheSongStartAndCrossesBarLines) {
    // Left on the very first beat leaves the cursor where it is.
    Touche(tablo::Touche::Gauche);
    EXPECT_EQ(song().Curseur, (PositionCurseur{1, 1, 1, 1}));
    Taper("5R5R5R5R7R");
    ASSERT_EQ(song().Curseur.Mesure, 2);
    // Typing ends on measure 2, beat 2. Home goes to beat 1, and Left then lands on the fourth
    // beat of measure 1.
    Touche(tablo::Touche::Debut);
    EXPECT_EQ(song().Curseur.Accord, 1);
    Touche(tablo::Touche::Gauche);
    EXPECT_EQ(song().Curseur.Mesure, 1);
    EXPECT_EQ(song().Curseur.Accord, 4);
}

TEST_F(DocumentTest, StringsWrapAroundAndEndStaysOnAnEmptyBeat) {
    // Up from string 1 wraps to the sixth string, and Down from 6 wraps back to 1.
    Touche(tablo::Touche::Haut);
    EXPECT_EQ(song().Curseur.Corde, 6);
    Touche(tablo::Touche::Bas);
    EXPECT_EQ(song().Curseur.Corde, 1);
    Taper("5R");
    Touche(tablo::Touche::Fin);
    EXPECT_EQ(song().Curseur.Accord, 2) << "End on an empty beat does nothing";
}

TEST_F(DocumentTest, TrackMovesKeepTheMeasureAndClampTheString) {
    // Track 2 gets seven strings. The cursor goes there, takes string 7 and fills measure 1, and
    // going back to the six-string track keeps measure 2 and clamps the string to 6.
    cPiste* seven = song().InsererPisteApres(song().Piste(1));
    seven->NbCordes = 7;
    song().ReinitialiserPiste(seven, true);
    song().Piste(1)->NbCordes = 6;
    DeplacerCurseur(doc, Groupe::Pistes, Sens::Suivant);
    song().AllerCorde(7);
    Taper("5R5R5R5R");
    ASSERT_EQ(song().Curseur.Mesure, 2);
    DeplacerCurseur(doc, Groupe::Pistes, Sens::Precedent);
    EXPECT_EQ(song().Curseur, (PositionCurseur{2, 1, 1, 6}));
}

TEST_F(DocumentTest, MultitrackMovesSkipHiddenTracks) {
    // Tracks 1 to 4 exist. Hidden track 2 is skipped, and when track 4 is hidden as well there is
    // nothing visible below 3, so the cursor stays on 3.
    for (int i = 0; i < 3; ++i) song().InsererPisteApres(song().DernierePiste());
    doc.display().VueMultipiste = true;
    song().Piste(2)->Visible = false;
    DeplacerCurseur(doc, Groupe::Pistes, Sens::Suivant);
    EXPECT_EQ(song().Curseur.Piste, 3);
    song().Piste(4)->Visible = false;
    DeplacerCurseur(doc, Groupe::Pistes, Sens::Suivant);
    EXPECT_EQ(song().Curseur.Piste, 3) << "nothing visible below: the nearest above";
}

// One staff-entry case: the key signature, the staff position (stored negated in the cursor), and
// the string and fret expected for that pitch.
struct CasPortee {
    const char* nom;
    int tonalite;
    int position;
    int corde;
    int frette;
};

class Portee : public DocumentTest, public ::testing::WithParamInterface<CasPortee> {};

TEST_P(Portee, EnterWritesTheKeysPitchOnTheLowestFret) {
    const CasPortee& c = GetParam();
    song().Mesure(1)->Tonalite = c.tonalite;
    // Writing minus the position puts the cursor on the staff rather than on a string.
    song().Curseur.Corde = -c.position;
    Touche(tablo::Touche::Entree);
    EXPECT_EQ(Frette(1, 1, c.corde), c.frette);
    EXPECT_EQ(Note(1, 1, c.corde).Genre, NoteNormale);
    EXPECT_EQ(song().Curseur.Corde, -c.position) << "the cursor stays on the staff position";
    EXPECT_EQ(song().NoteCourante(), &Note(1, 1, c.corde));
}

// Each pitch comes from HauteurPosition with the key, and the note lands on the string that gives
// it the lowest fret, for example MIDI 60 as fret 1 on string 2.
INSTANTIATE_TEST_SUITE_P(
    Saisie, Portee,
    ::testing::Values(CasPortee{"MiddleCInC", 0, 35, 2, 1},      // MIDI 60: fret 1 on B
                      CasPortee{"FInGIsFSharp", 1, 38, 1, 2},    // F sharp 66 on the top E string
                      CasPortee{"BInFIsBFlat", -1, 41, 1, 6},    // B flat 70
                      CasPortee{"CInDIsCSharp", 2, 35, 2, 2}),   // C sharp 61
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(DocumentTest, StaffEntryTakesTheNextFreeStringAndDeleteRemovesIt) {
    song().Curseur.Corde = -35;
    // The second Enter asks for the same C, but string 2 is already taken, so it goes to the next
    // free string.
    Touche(tablo::Touche::Entree);
    Touche(tablo::Touche::Entree);  // string 2 is taken now: C on string 3, fret 5
    EXPECT_EQ(Frette(1, 1, 3), 5);
    Touche(tablo::Touche::Suppr);
    const cAccord& b = *song().Cellule(1, 1)->Accord(1);
    EXPECT_EQ(b.Note(2)->Genre + b.Note(3)->Genre, NoteNormale) << "one of the two notes is gone";
}

TEST_F(DocumentTest, TabSwitchesBetweenAStringAndItsNotesStaffPosition) {
    song().AllerCorde(2);
    Taper("1");  // C, MIDI 60, position 35
    // Tab from a string goes to the staff position of that string's note, and back again.
    Touche(tablo::Touche::Tab);
    EXPECT_EQ(song().Curseur.Corde, -35);
    Touche(tablo::Touche::Tab);
    EXPECT_EQ(song().Curseur.Corde, 2);
    // With no note on string 4, Tab goes to the middle line, position 34; from an empty position
    // Tab goes to string 3.
    song().AllerCorde(4);  // no note on string 4: the middle line
    Touche(tablo::Touche::Tab);
    EXPECT_EQ(song().Curseur.Corde, -34);
    Touche(tablo::Touche::Tab);
    EXPECT_EQ(song().Curseur.Corde, 3) << "an empty staff position goes to the middle string";
}

TEST_F(DocumentTest, SemitoneKeysMoveTheNoteAndTheCursorToTheStaff) {
    song().AllerCorde(2);
    Taper("1");
    // A keypad Plus with shift raises the note a semitone and moves the cursor to the staff
    // position the new pitch is written on.
    EvenementTouche plus;
    plus.touche = tablo::Touche::Plus;
    plus.pave = true;
    plus.shift = true;
    FormKeyDown(doc, plus);
    EXPECT_EQ(Frette(1, 1, 2), 2);
    EXPECT_EQ(song().Curseur.Corde, -35) << "C sharp is written on C's position";
    FormKeyDown(doc, plus);
    EXPECT_EQ(Frette(1, 1, 2), 3);
    EXPECT_EQ(song().Curseur.Corde, -36) << "D sits one step above C";
    song().AllerCorde(1);
    Taper("0");
    // Minus with the same flags lowers by a semitone, except a fret 0, which stays.
    EvenementTouche moins = plus;
    moins.touche = tablo::Touche::Moins;
    FormKeyDown(doc, moins);
    EXPECT_EQ(Frette(1, 1, 1), 0) << "fret 0 is not lowered";
}

TEST_F(DocumentTest, PadPlusAndMinusStepTheBeatDuration) {
    // Without shift, keypad Plus and Minus change the beat's Duree. Plus goes from the default to
    // 1, and five Minus presses stop at DureeRonde.
    EvenementTouche e;
    e.pave = true;
    e.touche = tablo::Touche::Plus;
    FormKeyDown(doc, e);
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Duree, 1);
    e.touche = tablo::Touche::Moins;
    for (int i = 0; i < 5; ++i) FormKeyDown(doc, e);
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Duree, DureeRonde) << "stops at the whole note";
}

TEST_F(DocumentTest, BackspaceClearsTheNoteAndStepsBack) {
    // Three beats get 5, 7 and 9; the cursor then steps back to beat 2 to clear it.
    Taper("5R7R9");
    Touche(tablo::Touche::Gauche);
    Touche(tablo::Touche::RetourArriere);
    // Beat 2 is not the cell's last: emptied, it becomes a rest.
    EXPECT_EQ(song().Cellule(1, 1)->Accord(2)->Etat, AccordSilence);
    EXPECT_EQ(song().Curseur.Accord, 1);
    // The last beat emptied stays an empty beat, which stepping back then removes.
    Touche(tablo::Touche::Fin);
    Touche(tablo::Touche::RetourArriere);
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 2);
    EXPECT_EQ(song().Curseur.Accord, 2);
}

// Maps a staff position and key signature to a MIDI pitch. Position 35 is C 60; key 1 sharpens F
// at 38 to 66; key -1 flattens B at 41 to 70. All seven sharps make C 61, and seven flats bring F
// from 65 down to 64.
TEST(HauteurPosition, StepsAndKeySignatures) {
    EXPECT_EQ(HauteurPosition(35, 0), 60);
    EXPECT_EQ(HauteurPosition(38, 1), 66);
    EXPECT_EQ(HauteurPosition(41, -1), 70);
    EXPECT_EQ(HauteurPosition(35, 7), 61);
    EXPECT_EQ(HauteurPosition(38, -7), 64);  // F flat
}

}  // namespace
}  // namespace tablo::test
