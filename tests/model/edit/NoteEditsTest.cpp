/*
 * Tests the editor's commands on the cursor's note: dead note, tie, delete, note duration,
 * dynamic, fingering and moving a note to another string. Each test builds a song with Construire,
 * places notes with Poser, moves the cursor with Aller and runs a command through Verifier with
 * the result it must return, then reads notes and beats back. Case-table tests call Construire
 * again on each round so no case sees the previous one's edits. Values such as the untouched
 * dynamic 6, the 480-tick beat and the fret limit of 30 are the ones the editor's results show.
 */
#include <functional>
#include <string>

#include "EditFixture.h"

namespace tablo::test {
namespace {

// Every test starts from Construire(2, 3); tests with case tables rebuild the song per case.
class NoteEditsTest : public EditionTest {
protected:
    NoteEditsTest() { Construire(2, 3); }
};

TEST_F(NoteEditsTest, DeadNoteKeepsTheFretAndDropsEverythingElse) {
    // Effects, accent and a dynamic of 8 are set first so the test can see the dead note drop them
    // while fret 5 stays.
    cNote& n = Poser(1, 1, 2, 5);
    n.EffetsCrees().Vibrato = true;
    n.Accentued = true;
    n.Dynamic = 8;
    Aller(1, 1, 2);
    Verifier(true, [&] { return editeur.NoteMorte(); });
    EXPECT_EQ(Note(1, 1, 2).Genre, NoteMorte);
    EXPECT_EQ(Note(1, 1, 2).Frette, 5);
    EXPECT_FALSE(Note(1, 1, 2).Effets);
    EXPECT_FALSE(Note(1, 1, 2).Accentued);
    EXPECT_EQ(Note(1, 1, 2).Dynamic, DynamiqueDefaut);
    EXPECT_EQ(vue.jouees, 1);

    // On an empty beat the dead note makes it a beat with notes.
    Aller(1, 2, 6);
    Verifier(true, [&] { return editeur.NoteMorte(); });
    EXPECT_EQ(Beat(1, 2).Etat, AccordNotes);
    EXPECT_EQ(Note(1, 2, 6).Genre, NoteMorte);
}

TEST_F(NoteEditsTest, TyingANoteResetsItsAttributesAndTyingATiedNoteRemovesIt) {
    // Effects, the Sugeree flag, both fingerings and dynamic 3 are set so tying can be seen to
    // reset each of them.
    cNote& n = Poser(1, 2, 3, 7);
    n.EffetsCrees().HOPO = true;
    n.Sugeree = true;
    n.DoigteMG = 2;
    n.DoigteMD = 1;
    n.Dynamic = 3;
    Aller(1, 2, 3);
    // Tying sets both fingerings back to -1 and the dynamic to 6, the value an untouched note has
    // elsewhere in these tests.
    Verifier(true, [&] { return editeur.LierNote(); });
    const cNote& liee = Note(1, 2, 3);
    EXPECT_EQ(liee.Genre, NoteLiee);
    EXPECT_FALSE(liee.Effets);
    EXPECT_FALSE(liee.Sugeree);
    EXPECT_EQ(liee.DoigteMG, -1);
    EXPECT_EQ(liee.DoigteMD, -1);
    EXPECT_EQ(liee.Dynamic, 6);

    // A second tie on a tied note removes it; beat 2 lies between beats 1 and 3, so it becomes a
    // rest, not an empty beat.
    Verifier(true, [&] { return editeur.LierNote(); });
    EXPECT_EQ(Note(1, 2, 3).Genre, NoteAbsente);
    EXPECT_EQ(Beat(1, 2).Etat, AccordSilence);  // a middle beat left without notes
}

// The table crosses three conditions: middle beat (2) or the cell's last (3), a second note left
// or not, and a beat already a rest. Example: on a rest at beat 2 the whole beat is deleted, the
// cell drops from 3 beats to 2, and the beat that moves into place 2 is empty.
TEST_F(NoteEditsTest, DeletingANoteRederivesTheBeat) {
    struct Cas {
        const char* nom;
        int accord;          // beat of measure 1 (3 is the cell's last)
        bool deuxNotes;      // a second note stays on string 4
        bool silence;        // the beat is a rest: the whole beat goes
        std::int8_t etat;    // the beat at that place afterwards
        int nbAccords;
    };
    const Cas cas[] = {
        {"the only note of a middle beat: a rest", 2, false, false, AccordSilence, 3},
        {"the only note of the last beat: an empty beat", 3, false, false, AccordVide, 3},
        {"one of two notes: still a beat with notes", 2, true, false, AccordNotes, 3},
        {"on a rest the beat is deleted", 2, false, true, AccordVide, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Construire(2, 3);
        if (c.silence) {
            song.EditerCellule(1, 1)->Accord(c.accord)->Etat = AccordSilence;
        } else {
            // The PM effect is set so the test can check that deleting also drops the note's
            // effects.
            Poser(1, c.accord, 2, 4).EffetsCrees().PM = true;
            if (c.deuxNotes) Poser(1, c.accord, 4, 2);
        }
        Aller(1, c.accord, 2);
        Verifier(true, [&] { return editeur.EffacerNote(); });
        EXPECT_EQ(Beat(1, c.accord).Etat, c.etat);
        EXPECT_EQ(Note(1, c.accord, 2).Genre, NoteAbsente);
        EXPECT_FALSE(Note(1, c.accord, 2).Effets);
        EXPECT_EQ(song.Cellule(1, 1)->NbAccords(), c.nbAccords);
    }
}

TEST_F(NoteEditsTest, NoteDurationBecomesIndependentOnlyWhenItDiffersFromTheBeat) {
    Poser(1, 1, 1, 3);
    Aller(1, 1, 1);
    // Code 1 gives 240 ticks, half the beat's 480, so the note's length becomes independent of the
    // beat.
    Verifier(true, [&] { return editeur.ChangerDureeNote(1, TypeDuree::Duree); });
    EXPECT_EQ(Note(1, 1, 1).DureeTicks, 240);
    EXPECT_TRUE(Note(1, 1, 1).DureeIndependante);
    // Dotting 240 gives 240 × 1.5 = 360.
    Verifier(true, [&] { return editeur.ChangerDureeNote(1, TypeDuree::Pointe); });
    EXPECT_EQ(Note(1, 1, 1).DureeTicks, 360);
    // Code 0 with the dot toggled off gives 480, equal to the beat, so the note is no longer
    // independent.
    Verifier(true, [&] { return editeur.ChangerDureeNote(0, TypeDuree::Duree); });
    Verifier(true, [&] { return editeur.ChangerDureeNote(0, TypeDuree::Pointe); });
    EXPECT_EQ(Note(1, 1, 1).DureeTicks, 480);
    EXPECT_FALSE(Note(1, 1, 1).DureeIndependante);

    // The tuplet command gives the note the beat's tuplet, or takes it away.
    song.EditerCellule(1, 1)->Accord(1)->Triolet = 3;
    // With the beat's tuplet 3 the note lasts 480 × 2 / 3 = 320 ticks; a second tuplet command
    // sets its tuplet back to 1.
    Verifier(true, [&] { return editeur.ChangerDureeNote(0, TypeDuree::Triolet); });
    EXPECT_EQ(Note(1, 1, 1).Triolet, 3);
    EXPECT_EQ(Note(1, 1, 1).DureeTicks, 320);
    Verifier(true, [&] { return editeur.ChangerDureeNote(0, TypeDuree::Triolet); });
    EXPECT_EQ(Note(1, 1, 1).Triolet, 1);

    // Duration code 9 is outside what the command accepts, so it is refused.
    Verifier(false, [&] { return editeur.ChangerDureeNote(9, TypeDuree::Duree); });
}

TEST_F(NoteEditsTest, DynamicGoesToTheNoteOrToEverySlotOfTheBeat) {
    Poser(1, 1, 1, 3);
    Poser(1, 1, 2, 3);
    Aller(1, 1, 1);
    // Without dynamiqueAccord only the cursor's note changes; string 2 keeps 6.
    Verifier(true, [&] { return editeur.ChangerDynamique(2); });
    EXPECT_EQ(Note(1, 1, 1).Dynamic, 2);
    EXPECT_EQ(Note(1, 1, 2).Dynamic, 6);
    vue.dynamiqueAccord = true;
    Verifier(true, [&] { return editeur.ChangerDynamique(7); });
    // With dynamiqueAccord every slot of the beat takes 7, empty slots included, since the loop
    // checks all of Notes.
    for (const cNote& n : Beat(1, 1).Notes) EXPECT_EQ(n.Dynamic, 7);
    Verifier(false, [&] { return editeur.ChangerDynamique(9); });
}

TEST_F(NoteEditsTest, FingeringIsSetOrClearedWhenChosenAgain) {
    Poser(1, 1, 1, 3);
    Aller(1, 1, 1);
    Verifier(true, [&] { return editeur.ChangerDoigte(Main::Gauche, 2); });
    Verifier(true, [&] { return editeur.ChangerDoigte(Main::Droite, 0); });
    EXPECT_EQ(Note(1, 1, 1).DoigteMG, 2);
    EXPECT_EQ(Note(1, 1, 1).DoigteMD, 0);
    // Choosing the same left-hand finger again clears it to -1; the right hand's 0 is kept.
    Verifier(true, [&] { return editeur.ChangerDoigte(Main::Gauche, 2); });
    EXPECT_EQ(Note(1, 1, 1).DoigteMG, -1);
    EXPECT_EQ(Note(1, 1, 1).DoigteMD, 0);
    // Finger 5 is out of range and refused.
    Verifier(false, [&] { return editeur.ChangerDoigte(Main::Gauche, 5); });
}

// On a staff position that holds no note the cursor's note is the song's placeholder: nothing
// may edit it, nor record a step that changed nothing.
TEST_F(NoteEditsTest, NoteOperationsAreRefusedOnAnEmptyStaffPosition) {
    Poser(1, 1, 1, 3);
    song.Curseur = {1, 1, 1, -4};
    contexte.cordePortee = 0;
    // Copies taken before the commands; equality afterwards shows nothing was written to the
    // placeholder or to the cell.
    const cNote vide = song.NoteVide;
    const cMesurePiste avant = *song.Cellule(1, 1);
    Verifier(false, [&] { return editeur.NoteMorte(); });
    Verifier(false, [&] { return editeur.LierNote(); });
    Verifier(false, [&] { return editeur.EffacerNote(); });
    Verifier(false, [&] { return editeur.ChangerDureeNote(2, TypeDuree::Duree); });
    Verifier(false, [&] { return editeur.ChangerDynamique(3); });
    Verifier(false, [&] { return editeur.ChangerDoigte(Main::Droite, 1); });
    Verifier(false, [&] { return editeur.DeplacerNoteCorde(SensCorde::Bas); });
    EXPECT_EQ(song.NoteVide, vide);
    EXPECT_EQ(*song.Cellule(1, 1), avant);

    // Where a note is drawn at the staff position, the operations act on it.
    contexte.cordePortee = 1;
    Verifier(true, [&] { return editeur.ChangerDynamique(3); });
    EXPECT_EQ(Note(1, 1, 1).Dynamic, 3);
}

TEST_F(NoteEditsTest, MovingANoteToAnotherStringKeepsItsPitch) {
    struct Cas {
        const char* nom;
        int corde, frette;
        SensCorde sens;
        int occupee;     // a string already holding a note (0: none)
        int versCorde;   // 0: refused
        int versFrette;
    };
    // Worked from the names: B open down to G, four semitones lower, needs fret 4; with G occupied
    // it goes on to D, nine semitones below B, fret 9. String 4 fret 27 would need fret 32 on
    // string 5 and 37 on string 6, both past 30, so it is refused.
    const Cas cas[] = {
        {"B open up to E would need fret -5", 2, 0, SensCorde::Haut, 0, 0, 0},
        {"B open down to G", 2, 0, SensCorde::Bas, 0, 3, 4},
        {"E fret 2 down to B", 1, 2, SensCorde::Bas, 0, 2, 7},
        {"an occupied string is passed over", 2, 0, SensCorde::Bas, 3, 4, 9},
        {"fret 30 is the highest", 5, 25, SensCorde::Bas, 0, 6, 30},
        {"past fret 30 on every string below", 4, 27, SensCorde::Bas, 0, 0, 0},
        {"the first string has nothing above", 1, 5, SensCorde::Haut, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Construire(1, 1);
        cNote& n = Poser(1, 1, c.corde, c.frette);
        // Vibrato and dynamic 4 are set to show the moved note carries its attributes.
        n.EffetsCrees().Vibrato = true;
        n.Dynamic = 4;
        if (c.occupee) Poser(1, 1, c.occupee, 1);
        Aller(1, 1, c.corde);
        Verifier(c.versCorde != 0, [&] { return editeur.DeplacerNoteCorde(c.sens); });
        // A refused move leaves the note on its string with its fret.
        if (!c.versCorde) {
            EXPECT_EQ(Note(1, 1, c.corde).Frette, c.frette);
            continue;
        }
        const cNote& deplacee = Note(1, 1, c.versCorde);
        EXPECT_EQ(deplacee.Genre, NoteNormale);
        EXPECT_EQ(deplacee.Frette, c.versFrette);
        EXPECT_EQ(deplacee.Dynamic, 4);
        EXPECT_TRUE(deplacee.Effets && deplacee.Effets->Vibrato);
        EXPECT_EQ(deplacee.Corde, c.versCorde);
        EXPECT_EQ(Note(1, 1, c.corde).Genre, NoteAbsente);
        // The cursor follows the note to its new string.
        EXPECT_EQ(song.Curseur.Corde, c.versCorde);
    }
}

TEST_F(NoteEditsTest, OnABanjoTheShortStringStartsAtTheFifthFret) {
    struct Cas {
        int corde, frette;
        SensCorde sens;
        int versCorde, versFrette;  // versCorde 0: refused
    };
    // Worked: string 4 fret 19 sounds 50 + 19 = 69, two semitones above the short string's open
    // 67, and the test expects it there at fret 7, i.e. five plus two. String 4 fret 12 sounds 62,
    // below 67, so it cannot move onto the short string.
    const Cas cas[] = {
        {4, 12, SensCorde::Bas, 0, 0},   // D4 is below the short string's open G4
        {4, 17, SensCorde::Bas, 5, 0},   // G4: the open short string
        {4, 19, SensCorde::Bas, 5, 7},   // A4
        {5, 0, SensCorde::Haut, 4, 17},  // the open short string sounds G4
        {5, 7, SensCorde::Haut, 4, 19},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.corde) + "/" + std::to_string(c.frette));
        Construire(1, 1);
        cPiste& t = *song.Piste(1);
        t.NbCordes = 5;
        t.Banjo5Cordes = true;
        // One tuning entry per possible string; -1 past the fifth.
        t.Accordage.v = {62, 59, 55, 50, 67, -1, -1};
        cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
        // The beat's note slots are resized to five to match NbCordes.
        b.Notes.resize(5);
        Poser(1, 1, c.corde, c.frette);
        Aller(1, 1, c.corde);
        EXPECT_EQ(editeur.DeplacerNoteCorde(c.sens), c.versCorde != 0);
        if (c.versCorde) {
            EXPECT_EQ(Note(1, 1, c.versCorde).Frette, c.versFrette);
            // The pitch check uses the track's own Hauteur, so it holds for the short string's
            // fret numbering.
            EXPECT_EQ(t.Hauteur(c.versCorde, c.versFrette), t.Hauteur(c.corde, c.frette));
        }
    }
}

TEST_F(NoteEditsTest, OnADrumTrackAnyEmptyStringTakesTheNote) {
    song.Piste(1)->Batterie = true;
    Poser(1, 1, 1, 36);
    Aller(1, 1, 1);
    EXPECT_TRUE(editeur.DeplacerNoteCorde(SensCorde::Bas));
    // The fret rises by 41 − 36 = 5, the interval between strings 1 and 2, with no fret limit
    // applied.
    EXPECT_EQ(Note(1, 1, 2).Frette, 41);  // no fret range on a drum track
}

}  // namespace
}  // namespace tablo::test
