/*
 * Implements the editor's shared protocol. Ouvrir remembers the cursor before a change. Fermer
 * clears the selection and any half-typed entry, has the view redraw the cell, marks the song
 * modified and records one undo step. Editer turns the cursor into a target that holds the song's
 * own editable cell, beat and note. Undo and redo are refused while playback runs, and on success
 * the view rebuilds everything.
 */
#include "model/edit/Editor.h"

#include "model/SongContext.h"
#include "model/edit/Lyrics.h"

namespace tablo {

Editor::Editor(cPartition& song, cUndoRedo& undo, EditDialogs& dialogs, EditView& view)
    : song_(song), undo_(undo), dialogs_(dialogs), view_(view) {}

int Editor::CordeCourante() const {
    const cAccord* b = song_.AccordCourant();
    if (!b) return 0;
    // A cursor string below 1 stands for a staff position, and its negation is handed to
    // songContext to find the note there.
    const int corde = song_.Curseur.Corde >= 1 ? song_.Curseur.Corde
                                                : songContext().noteAtStaffPosition(song_, -song_.Curseur.Corde);
    return b->Note(corde) ? corde : 0;
}

Editor::Cible Editor::Editer() {
    Cible c;
    c.Mesure = song_.Curseur.Mesure;
    c.Piste = song_.Curseur.Piste;
    c.Accord = song_.Curseur.Accord;
    c.Corde = CordeCourante();
    c.Cellule = song_.EditerCellule(c.Mesure, c.Piste);
    // A missing cell or beat carries on as null into Beat and Note, so callers test those pointers
    // rather than the indices.
    c.Beat = c.Cellule ? c.Cellule->Accord(c.Accord) : nullptr;
    c.Note = c.Beat ? c.Beat->Note(c.Corde) : nullptr;
    return c;
}

void Editor::Ouvrir() { undo_.MemoriserCurseur(song_); }

void Editor::Fermer(int mesure, int piste, bool joue) {
    song_.Selection.Effacer();
    view_.EffacerSaisieEnAttente();
    view_.CelluleModifiee(mesure, piste);
    song_.Modifier();
    // The step is recorded after Modifier, so the snapshot holds the changed song. The beat is
    // played only after that.
    undo_.Enregistrer(song_);
    if (joue) view_.JouerAccordCourant();
}

void Editor::LierSlot(cNote& n) {
    n.Genre = NoteLiee;
    n.EffacerAttributs();
}

// ---------------------------------------------------------------- undo

bool Editor::Annuler() {
    if (view_.LectureEnCours() || !undo_.Annuler(song_)) return false;
    view_.EffacerSaisieEnAttente();
    view_.PartitionRemplacee();
    return true;
}

bool Editor::Retablir() {
    if (view_.LectureEnCours() || !undo_.Retablir(song_)) return false;
    view_.EffacerSaisieEnAttente();
    view_.PartitionRemplacee();
    return true;
}

bool Editor::UndoActif() const { return !view_.LectureEnCours() && undo_.UndoPossible(); }
bool Editor::RedoActif() const { return !view_.LectureEnCours() && undo_.RedoPossible(); }

// ---------------------------------------------------------------- loading

void Editor::RafraichirApresChargement() {
    song_.Curseur = PositionCurseur{};
    song_.BornerCurseur();
    song_.Selection.Effacer();
    view_.EffacerSaisieEnAttente();
    DistribuerParolesChanson(song_);
    view_.PartitionRemplacee();
    // The song as read is unchanged; the base snapshot is recorded even with undo switched off.
    song_.Modifiee = false;
    view_.ActiverEnregistrer(false);
    undo_.Vider();
    undo_.Enregistrer(song_, true);
}

}  // namespace tablo
