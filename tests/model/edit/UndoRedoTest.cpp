#include <string>

#include "EditFixture.h"

namespace tablo::test {
namespace {

class UndoRedoTest : public EditionTest {
protected:
    int modifs = 0;

    // One change through the edit protocol: fret = the change's number, on string 1 of the beat
    // at measure `m`, where the cursor goes first.
    void Changer(int m) {
        Aller(m, 1, 1);
        editeur.Ouvrir();
        song.EditerCellule(m, 1)->Accord(1)->Note(1)->Frette = static_cast<std::int8_t>(++modifs);
        editeur.Fermer(m, 1);
    }
    // The change on screen: the highest fret found on string 1 of the measures.
    int Visible() const {
        int v = 0;
        for (int m = 1; m <= song.NbMesures(); ++m) v = std::max(v, int{Note(m, 1, 1).Frette});
        return v;
    }
    // Runs a script: 'e' a change on the measure of its number (wrapping), 'u' undo, 'r' redo.
    void Jouer(const std::string& script) {
        for (char c : script) {
            if (c == 'e') Changer((modifs % song.NbMesures()) + 1);
            if (c == 'u') editeur.Annuler();
            if (c == 'r') editeur.Retablir();
        }
    }
};

TEST_F(UndoRedoTest, ScenariosRestoreTheRightSongAndEnableTheRightCommands) {
    struct Cas {
        int niveaux;
        std::string script;
        int visible;   // the change on screen (0: the song as loaded)
        bool undo, redo;
        int etats, annules;
    };
    const Cas cas[] = {
        {5, "", 0, false, false, 1, 0},                    // a loaded song has nothing to undo
        {5, "e", 1, true, false, 2, 0},
        {5, "eu", 0, false, true, 2, 1},
        {5, "eur", 1, true, false, 2, 0},
        {5, "eeeee", 5, true, false, 5, 0},                // the oldest snapshots fall off
        {5, "eeeeeuuuu", 1, false, true, 5, 4},            // four of five changes can be undone
        {5, "eeeeeuuuuu", 1, false, true, 5, 4},           // the fifth undo is refused
        {5, "eeeeeuuuurrrr", 5, true, false, 5, 0},
        {5, "eeeeeuuuurrrrr", 5, true, false, 5, 0},       // nothing left to redo
        {5, "eeeuue", 4, true, false, 3, 0},               // a new change drops the two redo steps
        {5, "eeeuueu", 1, true, true, 3, 1},
        {5, "eeeuuer", 4, true, false, 3, 0},
        {2, "eeeu", 2, false, true, 2, 1},                 // the smallest store undoes one change
        {40, std::string(30, 'e') + std::string(30, 'u'), 0, false, true, 31, 30},
        {40, std::string(45, 'e') + std::string(45, 'u'), 6, false, true, 40, 39},
        {1000, std::string(100, 'e') + std::string(60, 'u') + "rre", 101, true, false, 44, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("levels " + std::to_string(c.niveaux) + " script " + c.script);
        contexte.niveaux = c.niveaux;
        modifs = 0;
        Construire(8, 1);
        Jouer(c.script);
        EXPECT_EQ(Visible(), c.visible);
        EXPECT_EQ(editeur.UndoActif(), c.undo);
        EXPECT_EQ(editeur.RedoActif(), c.redo);
        EXPECT_EQ(undo.NbEtats(), c.etats);
        EXPECT_EQ(undo.NbAnnules(), c.annules);
    }
}

TEST_F(UndoRedoTest, UndoPutsTheCursorWhereTheUndoneChangeWasMade) {
    Construire(8, 1);
    Changer(2);
    Changer(3);
    Changer(4);
    Aller(7, 1, 5);  // moving alone records nothing
    editeur.Annuler();
    EXPECT_EQ(song.Curseur, (PositionCurseur{4, 1, 1, 1}));
    editeur.Annuler();
    EXPECT_EQ(song.Curseur, (PositionCurseur{3, 1, 1, 1}));
    editeur.Retablir();  // the snapshot remembers where the change after it was made
    EXPECT_EQ(song.Curseur, (PositionCurseur{4, 1, 1, 1}));

    // A change made on an undone state: undoing it goes back to where it was made, not to the
    // cursor the state had when it was first recorded.
    editeur.Annuler();
    Changer(6);
    editeur.Annuler();
    EXPECT_EQ(song.Curseur, (PositionCurseur{6, 1, 1, 1}));
    EXPECT_EQ(Visible(), 1);
}

TEST_F(UndoRedoTest, TheRestoredCursorIsKeptInsideTheSong) {
    Construire(3, 2);
    song.Curseur = {3, 1, 2, 6};
    editeur.Ouvrir();
    // A change that removes what the cursor stood on: the last measure.
    song.SupprimerMesure(song.Mesure(3));
    song.Curseur = {2, 1, 2, 6};
    editeur.Fermer(2, 1);
    // The snapshot holding 2 measures is redone with a cursor written for 3.
    editeur.Annuler();
    EXPECT_EQ(song.NbMesures(), 3);
    EXPECT_EQ(song.Curseur, (PositionCurseur{3, 1, 2, 6}));
    song.Curseur = {3, 1, 2, 6};
    undo.MemoriserCurseur(song);
    editeur.Retablir();
    EXPECT_EQ(song.NbMesures(), 2);
    EXPECT_EQ(song.Curseur, (PositionCurseur{2, 1, 2, 6}));
    ASSERT_NE(song.AccordCourant(), nullptr);
}

TEST_F(UndoRedoTest, UndoLeavesTheFileNameDiagramsAndReservedByteAndCountsAsAChange) {
    Construire(2, 1);
    song.NomFichier = "song.tx4";
    song.CheminFichier = "/songs/song.tx4";
    song.OctetReserve = 7;
    Changer(1);
    song.Diagrammes.push_back(cDiagramme());
    song.OctetReserve = 9;
    song.Modifiee = false;
    song.Vierge = false;
    song.Tempo = 90;  // a change made without an undo step
    editeur.Annuler();
    EXPECT_EQ(Visible(), 0);
    EXPECT_EQ(song.Tempo, 120);
    EXPECT_EQ(song.NomFichier, "song.tx4");
    EXPECT_EQ(song.CheminFichier, "/songs/song.tx4");
    EXPECT_EQ(song.OctetReserve, 9);
    EXPECT_EQ(song.Diagrammes.size(), 1u);
    EXPECT_TRUE(song.Modifiee);
    EXPECT_EQ(vue.remplacements, 1);
}

TEST_F(UndoRedoTest, SwitchedOffItRecordsOnlyTheLoadedSong) {
    contexte.sansUndo = true;
    Construire(3, 1);
    EXPECT_EQ(undo.NbEtats(), 1);
    Changer(1);
    Changer(2);
    EXPECT_EQ(undo.NbEtats(), 1);
    EXPECT_FALSE(editeur.UndoActif());
    EXPECT_FALSE(editeur.Annuler());
    EXPECT_EQ(Visible(), 2);
}

TEST_F(UndoRedoTest, NeitherCommandRunsDuringPlayback) {
    Construire(3, 1);
    Changer(1);
    vue.lecture = true;
    EXPECT_FALSE(editeur.UndoActif());
    EXPECT_FALSE(editeur.Annuler());
    vue.lecture = false;
    EXPECT_TRUE(editeur.Annuler());
    EXPECT_EQ(Visible(), 0);
}

TEST_F(UndoRedoTest, LoweringTheDepthDropsTheOldestSnapshotsAtTheNextChange) {
    contexte.niveaux = 10;
    Construire(8, 1);
    for (int i = 0; i < 8; ++i) Changer(i + 1);
    EXPECT_EQ(undo.NbEtats(), 9);
    contexte.niveaux = 3;
    Changer(1);
    EXPECT_EQ(undo.NbEtats(), 3);
    EXPECT_TRUE(editeur.Annuler());
    EXPECT_TRUE(editeur.Annuler());
    EXPECT_FALSE(editeur.Annuler());
    EXPECT_EQ(Visible(), 7);
}

// Snapshots share the cells the song has not changed since; a change must never reach a
// snapshot through a shared cell, nor a restored song through the snapshot it came from.
TEST_F(UndoRedoTest, SnapshotsShareUnchangedCellsAndNeverSeeLaterChanges) {
    Construire(4, 2);
    Poser(1, 1, 1, 3);
    Base();
    for (int m = 1; m <= 4; ++m) EXPECT_TRUE(song.CellulePartagee(m, 1)) << m;
    Changer(2);
    EXPECT_NE(undo.Etat(1)->Cellule(2, 1), undo.Etat(2)->Cellule(2, 1));
    EXPECT_EQ(undo.Etat(1)->Cellule(3, 1), undo.Etat(2)->Cellule(3, 1));
    EXPECT_EQ(song.Cellule(3, 1), undo.Etat(2)->Cellule(3, 1));
    EXPECT_EQ(undo.Etat(2)->Cellule(2, 1)->Accord(1)->Note(1)->Frette, 0);
    EXPECT_EQ(undo.Etat(1)->Cellule(2, 1)->Accord(1)->Note(1)->Frette, 1);

    editeur.Annuler();
    // Editing the restored song leaves both snapshots as they were.
    song.EditerCellule(1, 1)->Accord(1)->Note(1)->Frette = 11;
    EXPECT_EQ(undo.Etat(2)->Cellule(1, 1)->Accord(1)->Note(1)->Frette, 3);
    EXPECT_EQ(undo.Etat(1)->Cellule(1, 1)->Accord(1)->Note(1)->Frette, 3);
    editeur.Retablir();
    EXPECT_EQ(Note(1, 1, 1).Frette, 3);
    EXPECT_EQ(Note(2, 1, 1).Frette, 1);
}

}  // namespace
}  // namespace tablo::test
