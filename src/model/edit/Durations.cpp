// Measure lengths: the check of every cell against its measure, and completing a cell with rests.
#include "model/Duree.h"
#include "model/edit/DurationTools.h"

namespace tablo {

namespace {


double Total(const cMesurePiste& c) {
    double total = 0;
    for (const cAccord& b : c.Accords) total += b.DureeTicks;
    return total;
}

bool AFixer(const cMesurePiste& c, double mesure) {
    const cAccord* dernier = c.DernierAccord();
    return !MemeDuree(Total(c), mesure) || !dernier || dernier->Etat == AccordVide;
}

// Appends a plain rest of `duree` at the end of the cell; false when the cell is full.
bool AjouterSilence(cPartition& song, int m, int p, int duree) {
    cMesurePiste& c = *song.EditerCellule(m, p);
    const int n = c.NbAccords();
    if (!c.InsererAccordApres(n)) return false;
    song.InitialiserAccordVide(m, p, n + 1);
    cAccord& b = *c.Accord(n + 1);
    b.Etat = AccordSilence;
    b.Duree = static_cast<std::int8_t>(duree);
    b.Pointe = false;
    b.Triolet = 1;
    b.CalculerDuree();
    b.ReinitialiserNotes();
    return true;
}

}  // namespace

std::optional<PositionCellule> PremiereDureeInvalide(const cPartition& song) {
    for (int p = 1; p <= song.NbPistes(); ++p) {
        for (int m = 1; m <= song.NbMesures(); ++m) {
            const cMesurePiste& c = *song.Cellule(m, p);
            if (!c.CommenceVide() && !MemeDuree(Total(c), song.Mesure(m)->DureeTicks)) return PositionCellule{m, p};
        }
    }
    return std::nullopt;
}

void CompleterReduire(cPartition& song, int m, int p) {
    const cMesure* h = song.Mesure(m);
    const cMesurePiste* lu = song.Cellule(m, p);
    if (!h || !lu) return;
    // A right cell is left shared with the undo snapshots.
    if (!AFixer(*lu, h->DureeTicks)) {
        song.CalculerDureeTotale(m, p);
        return;
    }
    cMesurePiste& c = *song.EditerCellule(m, p);
    while (c.NbAccords() > 0 && c.DernierAccord()->Etat != AccordNotes) c.SupprimerAccord(c.NbAccords());
    double reste = h->DureeTicks - Total(c);
    bool place = true;
    for (int duree = DureeRonde; duree <= DureeQuadruple && place; ++duree) {
        if (ComparerDurees(reste, 0) <= 0) break;
        const double valeur = TicksDuree(duree, false, 1);
        while (ComparerDurees(reste, valeur) >= 0) {
            place = AjouterSilence(song, m, p, duree);
            if (!place) break;
            reste -= valeur;
        }
    }
    // A cell always keeps a beat, even when its measure has nothing a rest could fill.
    if (c.NbAccords() == 0) {
        c.InsererAccordAvant(0);
        song.InitialiserAccordVide(m, p, 1);
    }
    song.CalculerDureeTotale(m, p);
}

}  // namespace tablo
