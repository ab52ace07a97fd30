/*
 * Turns a toolkit-free key event into an action in the score area: cursor moves, page scrolling,
 * playback, note entry and deletion, and duration or semitone changes from the number pad.
 * FormKeyDown switches on the key and checks the modifiers. It returns false for any key or
 * modifier mix it gives no meaning to. Keys that edit first check that playback is off. While the
 * song plays they are still taken (true) but do nothing, while moves and playback keys keep
 * working. A cursor string below 1 means the staff, where digits and Enter place a note at the
 * staff position instead of writing a fret.
 */
#include "app/commands/KeyMap.h"

#include "app/commands/CursorMoves.h"
#include "app/commands/NoteEntry.h"
#include "app/document/SongDocument.h"
#include "model/Duree.h"

namespace tablo {

namespace {

// A cursor string of 0 or below marks a staff position, not a tablature string; the staff position
// is the negated value.
bool SurPortee(const SongDocument& doc) { return doc.song().Curseur.Corde < 1; }

// The duration one step shorter (+1) or longer (-1) than the beat's or the note's, between the
// whole note and the sixty-fourth.
void PasDuree(SongDocument& doc, int pas, bool note) {
    // Without a current beat there is nothing to change.
    const cAccord* b = doc.song().AccordCourant();
    if (!b) return;
    int duree = b->Duree;
    if (note) {
        const cNote* n = doc.song().NoteCourante();
        // An absent note has no duration of its own, so the note variant stops here.
        if (!n || n->Genre == NoteAbsente) return;
        duree = n->Duree;
    }
    const int cible = duree + pas;
    // A step past either end is dropped, not clamped: from DureeQuadruple, +1 gives a target above
    // it and the call returns unchanged.
    if (cible < DureeRonde || cible > DureeQuadruple) return;
    if (note) doc.editor().ChangerDureeNote(cible, TypeDuree::Duree);
    else doc.editor().ChangerDureeAccord(cible, TypeDuree::Duree);
}

void Effacer(SongDocument& doc, const EvenementTouche& e) {
    // Ctrl clears the whole beat; on the staff, the note drawn at the staff position goes;
    // otherwise the note on the cursor's string goes.
    if (e.ctrl) doc.editor().EffacerAccord();
    else if (SurPortee(doc)) SaisirNotePortee(doc, ModePortee::Enlever);
    else doc.editor().EffacerNote();
    // Backspace steps back one beat after erasing at the current beat; Delete leaves the cursor
    // where it is.
    if (e.touche == Touche::RetourArriere) DeplacerCurseur(doc, Groupe::Accords, Sens::Precedent);
}

bool SansModificateur(const EvenementTouche& e) { return !e.shift && !e.ctrl && !e.alt; }
// Ctrl with neither Shift nor Alt; Ctrl+Shift does not count.
bool CtrlSeul(const EvenementTouche& e) { return e.ctrl && !e.shift && !e.alt; }
bool ShiftSeul(const EvenementTouche& e) { return e.shift && !e.ctrl && !e.alt; }

// The keys that change the song do nothing while it plays; the moves still run.
bool Modifie(const SongDocument& doc) { return !doc.playing(); }

bool Pave(SongDocument& doc, const EvenementTouche& e) {
    if (!Modifie(doc)) return true;  // every key of the pad edits: taken, and ignored
    const bool plus = e.touche == Touche::Plus, moins = e.touche == Touche::Moins;
    // Shift with plus or minus moves a semitone, plain plus or minus steps the beat's duration,
    // and Ctrl steps the note's; plus gives +1, the shorter duration.
    if ((plus || moins) && ShiftSeul(e)) ChangerDemiTon(doc, plus ? 1 : -1);
    else if ((plus || moins) && SansModificateur(e)) PasDuree(doc, plus ? 1 : -1, false);
    else if ((plus || moins) && CtrlSeul(e)) PasDuree(doc, plus ? 1 : -1, true);
    else if ((e.touche == Touche::Etoile || e.touche == Touche::Point) && SansModificateur(e))
        doc.editor().ChangerDureeAccord(0, TypeDuree::Pointe);
    else if ((e.touche == Touche::Etoile || e.touche == Touche::Point) && CtrlSeul(e))
        doc.editor().ChangerDureeNote(0, TypeDuree::Pointe);
    else if (e.touche == Touche::Barre && SansModificateur(e))
        doc.editor().ChangerDureeAccord(3, TypeDuree::Triolet);
    else if (e.touche == Touche::Barre && e.ctrl && !e.alt)
        doc.editor().ChangerDureeNote(0, TypeDuree::Triolet);
    else return false;
    return true;
}

}  // namespace

bool FormKeyDown(SongDocument& doc, const EvenementTouche& e) {
    // Computed once: arrows, Page keys and plain Home/End need no modifier at all, and any
    // modifier makes them return false.
    const bool aucun = SansModificateur(e);
    switch (e.touche) {
    // Up and Down move between strings (Groupe::Cordes); Left and Right move between beats.
    case Touche::Haut: if (!aucun) return false; DeplacerCurseur(doc, Groupe::Cordes, Sens::Precedent); return true;
    case Touche::Bas: if (!aucun) return false; DeplacerCurseur(doc, Groupe::Cordes, Sens::Suivant); return true;
    case Touche::Gauche: if (!aucun) return false; DeplacerCurseur(doc, Groupe::Accords, Sens::Precedent); return true;
    case Touche::Droite: if (!aucun) return false; DeplacerCurseur(doc, Groupe::Accords, Sens::Suivant); return true;
    case Touche::Debut:
    case Touche::Fin: {
        // Home goes to the first, End to the last: plain works on beats, Ctrl on bars.
        const Sens sens = e.touche == Touche::Debut ? Sens::Premier : Sens::Dernier;
        if (aucun) DeplacerCurseur(doc, Groupe::Accords, sens);
        else if (CtrlSeul(e)) DeplacerCurseur(doc, Groupe::Mesures, sens);
        else return false;
        return true;
    }
    case Touche::PageHaut: if (!aucun) return false; doc.scrollVertically(-1); return true;
    case Touche::PageBas: if (!aucun) return false; doc.scrollVertically(1); return true;
    case Touche::Entree:
        // Enter places the note at the staff position only on the staff and when not playing; in
        // every other case, including on the staff during playback, it steps to the next beat.
        if (SurPortee(doc) && Modifie(doc)) SaisirNotePortee(doc, ModePortee::Entrer);
        else DeplacerCurseur(doc, Groupe::Accords, Sens::Suivant);
        return true;
    case Touche::Suppr:
    case Touche::RetourArriere:
        // Only plain or Ctrl-only presses count; Shift or Alt returns false.
        if (!aucun && !CtrlSeul(e)) return false;
        if (Modifie(doc)) Effacer(doc, e);
        return true;
    case Touche::Chiffre:
        // During playback digits are taken and ignored.
        if (!Modifie(doc)) return true;
        // On the staff a digit places the note at the staff position; the digit's value plays no
        // part.
        if (SurPortee(doc)) SaisirNotePortee(doc, ModePortee::Entrer);
        else SaisirChiffre(doc, e.chiffre);
        return true;
    case Touche::Espace:
        if (doc.playing()) doc.stopPlayback();
        else doc.startPlayback();
        return true;
    // Escape is always taken and calls stopPlayback whatever the state.
    case Touche::Echap: doc.stopPlayback(); return true;
    // Taken even during playback; BasculerTabPortee itself does nothing while the song plays.
    case Touche::Tab: BasculerTabPortee(doc); return true;
    case Touche::Plus:
    case Touche::Moins:
    case Touche::Etoile:
    case Touche::Point:
    // These keys only count on the number pad; from the main keyboard they return false without
    // reaching Pave.
    case Touche::Barre: return e.pave && Pave(doc, e);
    case Touche::Autre: return false;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

}  // namespace tablo
