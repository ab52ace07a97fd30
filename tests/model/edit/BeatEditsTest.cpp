/*
 * Checks the editor's beat commands on two measures of three quarter beats: making a rest, tying
 * to the notes still sounding, deleting, inserting and copying beats, and changing a beat's
 * length. Each call goes through Verifier, so an accepted command must add exactly one undo step
 * and a refused one none. The last test checks that an edit reports its cell to the view and drops
 * the selection.
 */
#include "EditFixture.h"

namespace tablo::test {
namespace {

class BeatEditsTest : public EditionTest {
protected:
    BeatEditsTest() { Construire(2, 3); }
};

TEST_F(BeatEditsTest, ARestLosesItsNotesAndBeatEffects) {
    Poser(1, 2, 1, 3).EffetsCrees().Vibrato = true;
    Poser(1, 2, 5, 3);
    song.EditerCellule(1, 1)->Accord(2)->EffetsCrees().FadeIn = true;
    Aller(1, 2, 1);
    // Beat 2 carries a note vibrato, a second note and a beat fade-in, and all must go.
    Verifier(true, [&] { return editeur.Silence(); });
    EXPECT_EQ(Beat(1, 2).Etat, AccordSilence);
    EXPECT_FALSE(Beat(1, 2).Effets);
    for (const cNote& n : Beat(1, 2).Notes) {
        EXPECT_EQ(n.Genre, NoteAbsente);
        EXPECT_FALSE(n.Effets);
    }
}

TEST_F(BeatEditsTest, LinkingTiesTheEmptySlotsUnderSoundingNotes) {
    Poser(1, 3, 1, 3);
    Poser(1, 3, 2, 0, NoteLiee);
    Poser(1, 3, 3, 5, NoteMorte);
    Poser(2, 1, 1, 8);  // already played: stays
    // Across the bar line, from the last beat of the previous cell.
    Aller(2, 1, 1);
    // The previous beat is beat 3 of measure 1. Its plain note on string 1 is not tied because the
    // slot already holds fret 8. Its tied note on string 2 rings on and is tied again, and its
    // dead note on string 3 is not.
    Verifier(true, [&] { return editeur.LierAccord(); });
    EXPECT_EQ(Note(2, 1, 1).Genre, NoteNormale);
    EXPECT_EQ(Note(2, 1, 1).Frette, 8);
    EXPECT_EQ(Note(2, 1, 2).Genre, NoteLiee);
    EXPECT_EQ(Note(2, 1, 3).Genre, NoteAbsente);  // a dead note does not ring on
    EXPECT_EQ(Note(2, 1, 4).Genre, NoteAbsente);
    EXPECT_EQ(Beat(2, 1).Etat, AccordNotes);

    // Within the cell; with nothing to tie the beat stays as it was.
    Aller(2, 2, 1);
    Verifier(true, [&] { return editeur.LierAccord(); });
    // Beat 1 of measure 2 now sounds on strings 1 and 2, so both are tied.
    EXPECT_EQ(Note(2, 2, 1).Genre, NoteLiee);
    EXPECT_EQ(Note(2, 2, 2).Genre, NoteLiee);
    Aller(1, 2, 1);
    Verifier(true, [&] { return editeur.LierAccord(); });
    // Beat 1 of measure 1 is empty, so nothing is tied and the beat stays empty, yet the step is
    // still recorded.
    EXPECT_EQ(Beat(1, 2).Etat, AccordVide);
}

TEST_F(BeatEditsTest, DeletingABeatPullsTheNextOneIntoItsPlace) {
    Poser(1, 1, 1, 1);
    Poser(1, 2, 1, 2);
    Poser(1, 3, 1, 3);
    Aller(1, 2, 1);
    Verifier(true, [&] { return editeur.EffacerAccord(); });
    ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), 2);
    EXPECT_EQ(song.Curseur.Accord, 2);
    // The third beat (fret 3) slid into slot 2 and was renumbered; two quarter beats of 480 ticks
    // give 960.
    EXPECT_EQ(Note(1, 2, 1).Frette, 3);
    EXPECT_EQ(Beat(1, 2).Numero, 2);
    EXPECT_EQ(song.Cellule(1, 1)->DureeTotale, 960);

    // The last beat of a cell is only emptied.
    Verifier(true, [&] { return editeur.EffacerAccord(); });
    ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), 2);
    EXPECT_EQ(Beat(1, 2).Etat, AccordVide);
    EXPECT_EQ(Note(1, 2, 1).Genre, NoteAbsente);
}

TEST_F(BeatEditsTest, InsertingABeatGivesARestOfTheSameLength) {
    cAccord& b = *song.EditerCellule(1, 1)->Accord(2);
    b.Duree = 1;
    b.Pointe = true;
    // A Duree of 1 is 240 ticks, as the duration test shows; dotted, it becomes 360.
    b.CalculerDuree();
    Poser(1, 2, 4, 2);
    Aller(1, 2, 4);
    Verifier(true, [&] { return editeur.InsererAccord(); });
    ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), 4);
    const cAccord& nouveau = Beat(1, 2);
    EXPECT_EQ(nouveau.Etat, AccordSilence);
    EXPECT_EQ(nouveau.Duree, 1);
    EXPECT_TRUE(nouveau.Pointe);
    EXPECT_EQ(nouveau.DureeTicks, 360);
    EXPECT_EQ(nouveau.Note(1)->DureeTicks, 360);
    EXPECT_EQ(Note(1, 3, 4).Frette, 2);
    // The new rest takes slot 2, and the cursor stays on it and on string 4; the old beat moves to
    // slot 3.
    EXPECT_EQ(song.Curseur, (PositionCurseur{1, 1, 2, 4}));
    EXPECT_EQ(song.Cellule(1, 1)->DureeTotale, 480 + 360 + 360 + 480);

    // Before an empty beat nothing changes, though the step is recorded.
    Aller(2, 1, 1);
    Verifier(true, [&] { return editeur.InsererAccord(); });
    EXPECT_EQ(song.Cellule(2, 1)->NbAccords(), 3);
}

TEST_F(BeatEditsTest, NoBeatIsInsertedOrCopiedIntoAFullCell) {
    cMesurePiste* cell = song.EditerCellule(1, 1);
    while (cell->NbAccords() < MaxAccords) cell->InsererAccordApres(cell->NbAccords());
    Poser(1, 1, 1, 1);
    Aller(1, 1, 1);
    // The cell holds MaxAccords beats, so both commands are refused and leave no undo step.
    Verifier(false, [&] { return editeur.InsererAccord(); });
    Verifier(false, [&] { return editeur.CopierAccordALaFin(); });
    EXPECT_EQ(song.Cellule(1, 1)->NbAccords(), MaxAccords);
}

TEST_F(BeatEditsTest, CopyingABeatToTheEndLeavesItsDiagramBehind) {
    Poser(1, 1, 2, 7);
    cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
    b.Diagramme.emplace();
    b.Texte = cTexte{"riff"};
    Aller(1, 1, 2);
    // Beat 1 is copied after the last beat. The copy keeps the notes and the text but not the
    // diagram, and the cursor ends on beat 2.
    Verifier(true, [&] { return editeur.CopierAccordALaFin(); });
    ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), 4);
    const cAccord& copie = Beat(1, 4);
    EXPECT_EQ(copie.Numero, 4);
    EXPECT_EQ(copie.Note(2)->Frette, 7);
    EXPECT_FALSE(copie.Diagramme);
    ASSERT_TRUE(copie.Texte);
    EXPECT_TRUE(Beat(1, 1).Diagramme);
    EXPECT_EQ(song.Curseur.Accord, 2);

    Aller(1, 3, 1);
    Verifier(false, [&] { return editeur.CopierAccordALaFin(); });  // an empty beat
}

TEST_F(BeatEditsTest, BeatDurationCommands) {
    Poser(1, 1, 1, 1);
    Poser(1, 1, 2, 1).DureeIndependante = true;
    Aller(1, 1, 1);
    struct Pas {
        int valeur;
        TypeDuree type;
        double ticks;
        int triolet;
    };
    // Each step acts on the beat's current length: 240; dotted, 360; as a triplet, 360 × 2/3 =
    // 240; the same triplet again, back to 360; without the dot, 240; and Duree −2 gives 1920.
    const Pas pas[] = {
        {1, TypeDuree::Duree, 240, 1},
        {0, TypeDuree::Pointe, 360, 1},
        {3, TypeDuree::Triolet, 240, 3},
        {3, TypeDuree::Triolet, 360, 1},  // the same tuplet again removes it
        {0, TypeDuree::Pointe, 240, 1},
        {-2, TypeDuree::Duree, 1920, 1},
    };
    for (const Pas& p : pas) {
        Verifier(true, [&] { return editeur.ChangerDureeAccord(p.valeur, p.type); });
        EXPECT_EQ(Beat(1, 1).DureeTicks, p.ticks);
        EXPECT_EQ(Beat(1, 1).Triolet, p.triolet);
        EXPECT_EQ(Note(1, 1, 1).DureeTicks, p.ticks);
        EXPECT_EQ(Note(1, 1, 2).DureeTicks, 480);  // an independent note keeps its own length
        // Beats 2 and 3 stay at 480 ticks each, hence the extra 960.
        EXPECT_EQ(song.Cellule(1, 1)->DureeTotale, p.ticks + 960);
    }
    Verifier(false, [&] { return editeur.ChangerDureeAccord(5, TypeDuree::Duree); });
    Verifier(false, [&] { return editeur.ChangerDureeAccord(4, TypeDuree::Triolet); });
    song.Selection.Debut = {1, 1};
    song.Selection.Fin = {1, 2};
    // With a selection set, the command is refused as well.
    Verifier(false, [&] { return editeur.ChangerDureeAccord(2, TypeDuree::Duree); });
}

TEST_F(BeatEditsTest, EveryEditRefreshesTheCellAndClearsTheSelection) {
    Poser(1, 2, 1, 1);
    Aller(1, 2, 1);
    song.Selection.Debut = {1, 1};
    vue.cellules.clear();
    ASSERT_TRUE(editeur.Silence());
    // The view is told of the cell as (measure, track).
    EXPECT_EQ(vue.cellules, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(song.Selection.Active());
    EXPECT_TRUE(song.Modifiee);
}

}  // namespace
}  // namespace tablo::test
