// The operations on the cursor's beat: rests, ties, insertion, deletion, copy and duration.
#include "model/Duree.h"
#include "model/edit/Editor.h"

namespace tablo {

namespace {

// The notes are reset and the beat effects dropped before the beat becomes a rest, so nothing
// played stays on it.
void RendreSilence(cAccord& b) {
    b.ReinitialiserNotes();
    b.Effets.reset();
    b.Etat = AccordSilence;
}

}  // namespace

bool Editor::Silence() {
    if (!song_.AccordCourant()) return false;
    Ouvrir();
    // Each operation here calls Ouvrir before Editer and passes the same target to FermerCible at
    // the end.
    const Cible c = Editer();
    RendreSilence(*c.Beat);
    FermerCible(c);
    return true;
}

bool Editor::LierAccord() {
    const cAccord* courant = song_.AccordCourant();
    if (!courant) return false;
    // On the first beat of a cell, the previous beat is the last one of the same track's previous
    // measure; when that lookup yields null, there is none.
    const cMesurePiste* avant = song_.Cellule(song_.Curseur.Mesure - 1, song_.Curseur.Piste);
    const cAccord* precedent = song_.Curseur.Accord > 1 ? song_.CelluleCourante()->Accord(song_.Curseur.Accord - 1)
                               : avant                   ? avant->DernierAccord()
                                                         : nullptr;
    Ouvrir();
    // The previous beat may sit in this very cell, which Editer copies: compare against a copy.
    const cAccord modele = precedent ? *precedent : cAccord{};
    const Cible c = Editer();
    bool lie = false;
    for (cNote& n : c.Beat->Notes) {
        const cNote* p = modele.Note(n.Corde);
        // Only absent slots are tied, and only to a played or tied note on the same string of the
        // previous beat. E.g. fret 5 on string 2 before and an empty string 2 here gives a tie on
        // string 2.
        if (n.Genre != NoteAbsente || !p || (p->Genre != NoteNormale && p->Genre != NoteLiee)) continue;
        LierSlot(n);
        lie = true;
    }
    // A beat that gains a tie becomes a note beat, even if it was empty or a rest.
    if (lie) c.Beat->Etat = AccordNotes;
    FermerCible(c);
    // Answers true even when no slot was tied, since the step was already opened.
    return true;
}

bool Editor::EffacerAccord() {
    if (!song_.AccordCourant()) return false;
    Ouvrir();
    const Cible c = Editer();
    song_.InitialiserAccordVide(c.Mesure, c.Piste, c.Accord);
    // The next beat takes the deleted one's place, so the cursor's number already points to it.
    if (c.Accord < c.Cellule->NbAccords()) c.Cellule->SupprimerAccord(c.Accord);
    song_.CalculerDureeTotale(c.Mesure, c.Piste);
    FermerCible(c);
    return true;
}

bool Editor::InsererAccord() {
    const cAccord* courant = song_.AccordCourant();
    if (!courant) return false;
    // An empty beat needs no new slot, so the limit applies only to a filled one.
    if (courant->Etat != AccordVide && song_.CelluleCourante()->NbAccords() >= MaxAccords) return false;
    Ouvrir();
    const Cible c = Editer();
    if (c.Beat->Etat != AccordVide) {
        // The length fields are copied before the insertion moves the beats along.
        const cAccord modele = *c.Beat;
        c.Cellule->InsererAccordAvant(c.Accord);
        song_.InitialiserAccordVide(c.Mesure, c.Piste, c.Accord);
        cAccord& b = *c.Cellule->Accord(c.Accord);
        b.Duree = modele.Duree;
        b.Pointe = modele.Pointe;
        b.Triolet = modele.Triolet;
        b.CalculerDuree();
        b.AppliquerDureeAuxNotes();
        // The new rest has the same length and takes the cursor's number, so the cursor now stands
        // on it.
        b.Etat = AccordSilence;
        song_.CalculerDureeTotale(c.Mesure, c.Piste);
    }
    FermerCible(c);
    return true;
}

bool Editor::CopierAccordALaFin() {
    const cAccord* courant = song_.AccordCourant();
    if (!courant || courant->Etat == AccordVide || song_.CelluleCourante()->NbAccords() >= MaxAccords) return false;
    Ouvrir();
    const Cible c = Editer();
    const cAccord source = *c.Beat;
    cAccord& copie = *c.Cellule->InsererAccordApres(c.Cellule->NbAccords());
    CopierAccord(source, copie);
    // The copy leaves the chord diagram behind.
    copie.Diagramme.reset();
    song_.CalculerDureeTotale(c.Mesure, c.Piste);
    // The cursor moves right; the copy guarantees a next beat in this cell.
    song_.AllerAccord(c.Accord + 1);
    FermerCible(c);
    return true;
}

bool Editor::ChangerDureeAccord(int valeur, TypeDuree type) {
    // Refused while a selection is active.
    if (song_.Selection.Active() || !song_.AccordCourant()) return false;
    if (type == TypeDuree::Duree && !DureeValide(valeur)) return false;
    if (type == TypeDuree::Triolet && !TripletValide(valeur)) return false;
    Ouvrir();
    const Cible c = Editer();
    cAccord& b = *c.Beat;
    // Choosing the beat's own tuplet again removes it.
    AppliquerTypeDuree(b, type, valeur, valeur == b.Triolet ? 1 : valeur);
    b.AppliquerDureeAuxNotes();
    song_.CalculerDureeTotale(c.Mesure, c.Piste);
    FermerCible(c);
    return true;
}

}  // namespace tablo
