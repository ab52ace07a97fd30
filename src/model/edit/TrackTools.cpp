// The whole-track tools as editor commands: each works on the cursor's track and is one undo step.
#include <string>

#include "model/edit/DurationTools.h"
#include "model/edit/Editor.h"
#include "model/edit/Placement.h"

namespace tablo {

// Every tool in this file calls Ouvrir before this; here the selection and pending input are
// dropped, the cursor is bounded, each listed track is redrawn, and one undo step closes the
// command.
void Editor::FermerPistes(const std::vector<int>& pistes) {
    song_.Selection.Effacer();
    view_.EffacerSaisieEnAttente();
    song_.BornerCurseur();
    for (int p : pistes) view_.PisteModifiee(p);
    song_.Modifier();
    undo_.Enregistrer(song_);
}

bool Editor::QuitterTempsVide() {
    const cAccord* b = song_.AccordCourant();
    // Only an empty beat after beat 1 is removed; an empty first beat stays, and the call returns
    // false.
    if (!b || b->Etat != AccordVide || song_.Curseur.Accord <= 1) return false;
    const int m = song_.Curseur.Mesure, p = song_.Curseur.Piste, a = song_.Curseur.Accord;
    // The cursor steps back onto the beat before the one removed.
    song_.Curseur.Accord = a - 1;
    // The cursor moves first, so it never names a beat the cell has lost, such as beat 3 of a cell
    // left with 2.
    song_.EditerCellule(m, p)->SupprimerAccord(a);
    song_.CalculerDureeTotale(m, p);
    song_.BornerCurseur();
    view_.CelluleModifiee(m, p);
    return true;
}

bool Editor::VerifierDurees(MessagesOutils& messages) {
    QuitterTempsVide();
    const auto faute = PremiereDureeInvalide(song_);
    if (!faute) {
        messages.Avertir("AssCD-VerificationTerminee", GenreAvis::Information);
        return true;
    }
    // The cursor lands on the first beat and string of the faulty cell, and the message fills #1
    // with its measure and #2 with its track.
    song_.Curseur = {faute->Mesure, faute->Piste, 1, 1};
    song_.BornerCurseur();
    view_.PisteModifiee(faute->Piste);
    messages.Avertir("AssCD-DureeInvalide", GenreAvis::Attention,
                     {std::to_string(faute->Mesure), std::to_string(faute->Piste)});
    return false;
}

bool Editor::CompleterReduire() {
    // Without a cell under the cursor, the command stops before Ouvrir, so no undo step is
    // recorded.
    if (!song_.CelluleCourante()) return false;
    Ouvrir();
    QuitterTempsVide();
    const int p = song_.Curseur.Piste;
    for (int m = 1; m <= song_.NbMesures(); ++m) tablo::CompleterReduire(song_, m, p);
    // The beat resets to 1, since the cells may now hold fewer beats.
    song_.Curseur.Accord = 1;
    FermerPistes({p});
    return true;
}

bool Editor::Redecouper(MessagesOutils& messages, const Progression& progression) {
    // The question comes before any work, so No leaves the song as it was.
    if (!song_.CelluleCourante() || !messages.ConfirmerBloc("DLG_ASS_CR_000", 1)) return false;
    const int p = song_.Curseur.Piste;
    // The cursor's empty beat, which QuitterTempsVide removes, is left out of the material.
    const cAccord* courant = song_.AccordCourant();
    // The test matches QuitterTempsVide's: an empty beat after beat 1.
    const PositionAccord ignore = courant->Etat == AccordVide && song_.Curseur.Accord > 1
                                      ? PositionAccord{song_.Curseur.Mesure, song_.Curseur.Accord}
                                      : PositionAccord{};
    Redecoupage plan(song_, p);
    // Planning happens before Ouvrir, so a progress cancel or a refused loss returns with the song
    // untouched.
    if (!plan.Preparer(progression, ignore)) return false;
    // A measure above 0 means the song would be cut there; the user must accept that loss, and the
    // message shows the measure as #1.
    if (plan.MesureCoupee() > 0 &&
        !messages.ConfirmerPerte("AssCR-ChansonCoupee", {std::to_string(plan.MesureCoupee())}))
        return false;
    Ouvrir();
    QuitterTempsVide();
    const int avant = song_.NbMesures();
    plan.Appliquer(song_);
    // The cursor returns to the song's start, since the measure count may have changed.
    song_.Curseur.Mesure = 1;
    song_.Curseur.Accord = 1;
    if (song_.NbMesures() != avant) {
        // New measures hold a beat in every track.
        std::vector<int> toutes;
        for (int q = 1; q <= song_.NbPistes(); ++q) toutes.push_back(q);
        FermerPistes(toutes);
    } else {
        FermerPistes({p});
    }
    return true;
}

bool Editor::Transposer(int demiTons, bool toutesPistes, const Progression& progression) {
    if (!song_.CelluleCourante()) return false;
    Ouvrir();
    const int p = song_.Curseur.Piste;
    // On false, after a progress cancel, Transposer has already restored the cells, and no undo
    // step is recorded.
    if (!tablo::Transposer(song_, p, demiTons, toutesPistes, progression)) return false;
    std::vector<int> pistes;
    for (int q = 1; q <= song_.NbPistes(); ++q)
        if ((toutesPistes || q == p) && !song_.Piste(q)->Batterie) pistes.push_back(q);
    FermerPistes(pistes);
    return true;
}

bool Editor::PlacementAuto(int mesDeb, int mesFin, const Progression& progression) {
    if (!song_.CelluleCourante() || !PlageMesuresValide(song_, mesDeb, mesFin)) return false;
    Ouvrir();
    const int p = song_.Curseur.Piste;
    if (!OptimiserPlacement(song_, p, mesDeb, mesFin, progression)) return false;
    FermerPistes({p});
    return true;
}

bool Editor::Assistant(GenreAssistant genre, const ChoixAssistant& choix) {
    const cPiste* t = song_.Piste(song_.Curseur.Piste);
    // The choice is checked again against the current song, even though the dialog already passed
    // it through VerifierAssistant.
    if (!song_.CelluleCourante() || !t ||
        VerifierAssistant(choix, song_.NbMesures(), t->NbCordes) != FauteAssistant::Aucune)
        return false;
    Ouvrir();
    const int p = song_.Curseur.Piste;
    if (!AppliquerAssistant(song_, p, genre, choix)) return false;
    FermerPistes({p});
    return true;
}

}  // namespace tablo
