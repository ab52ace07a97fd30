/*
 * Implements a cell's beat list: 1-based lookups, insertion and removal that keep beat numbers in
 * step unless SansIndex is set, the reset of one beat to an empty beat, and the cell's length
 * check. Positions outside 1..NbAccords make lookups return null and removals do nothing.
 */
#include "MesurePiste.h"

#include <algorithm>

#include "Duree.h"

namespace tablo {

cAccord* cMesurePiste::Accord(int position) {
    return position >= 1 && position <= NbAccords() ? &Accords[static_cast<size_t>(position - 1)] : nullptr;
}

const cAccord* cMesurePiste::Accord(int position) const {
    return position >= 1 && position <= NbAccords() ? &Accords[static_cast<size_t>(position - 1)] : nullptr;
}

cAccord* cMesurePiste::InsererAccordAvant(int position) {
    if (NbAccords() >= MaxAccords) return nullptr;
    // Position 0 or any out-of-range position inserts at the front; with 3 beats, position 2
    // inserts at index 1.
    const int at = position >= 1 && position <= NbAccords() ? position - 1 : 0;
    Accords.insert(Accords.begin() + at, cAccord{});
    if (!SansIndex) RenumeroterAccords();
    return &Accords[static_cast<size_t>(at)];
}

cAccord* cMesurePiste::InsererAccordApres(int position) {
    if (NbAccords() >= MaxAccords) return nullptr;
    // With 3 beats, position 2 inserts at index 2, after the second beat; position 0 or an
    // out-of-range position still inserts at the front.
    const int at = position >= 1 && position <= NbAccords() ? position : 0;
    Accords.insert(Accords.begin() + at, cAccord{});
    if (!SansIndex) RenumeroterAccords();
    return &Accords[static_cast<size_t>(at)];
}

void cMesurePiste::SupprimerAccord(int position) {
    if (position < 1 || position > NbAccords()) return;
    Accords.erase(Accords.begin() + (position - 1));
    if (!SansIndex) RenumeroterAccords();
}

// Leaves the cell with no beat and does not renumber; DureeTotale and Complete keep their old
// values until recomputed.
void cMesurePiste::SupprimerAccords() { Accords.clear(); }

void cMesurePiste::RenumeroterAccords() {
    for (int i = 0; i < NbAccords(); ++i) Accords[static_cast<size_t>(i)].Numero = i + 1;
}

void cMesurePiste::InitialiserAccordVide(int position, int nbCordes, const cAccord* dernierPrecedent) {
    cAccord* b = Accord(position);
    if (!b) return;
    b->SupprimerAttachements();
    b->SupprimerNotes();
    b->Etat = AccordVide;
    b->Duree = 0;
    b->Pointe = false;
    b->Triolet = 1;
    b->Paroles.Effacer();
    // For the first beat the model is the caller's beat from the previous cell; when that is null,
    // Duree stays 0.
    const cAccord* modele = position > 1 ? Accord(position - 1) : dernierPrecedent;
    if (modele) {
        b->Duree = modele->Duree;
        b->Pointe = modele->Pointe;
        b->Triolet = modele->Triolet;
    }
    b->CalculerDuree();
    // The slot count is clamped to 0..MaxCordes: 9 gives 7 slots, -1 gives none.
    b->Notes.assign(static_cast<size_t>(std::clamp(nbCordes, 0, MaxCordes)), cNote{});
    b->RenumeroterNotes();
    b->ReinitialiserNotes();
}

void cMesurePiste::CalculerDureeTotale(double dureeMesure) {
    DureeTotale = 0;
    for (const cAccord& b : Accords) DureeTotale += b.DureeTicks;
    // Complete is derived from the sum of beat lengths against the header's length.
    Complete = MemeDuree(DureeTotale, dureeMesure);
}

}  // namespace tablo
