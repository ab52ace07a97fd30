// The layout of one cell's contents, kept for the drawing: see LayoutCache.h.

#include "display/Affichage.h"

#include <algorithm>

namespace tablo {

namespace {

// Sizes X to the cell's n beats; a beat past the stored positions (an unshown track has none)
// stands at debut. For example, pos {0, 40}, debut 100 and echelle 1.5 give X {100, 160}. Keeping
// debut and echelle lets Disposition tell when the measure has moved.
void PlacerX(DispositionCellule& d, const std::vector<int>& pos, int n, int debut, double echelle) {
    d.X.resize(static_cast<size_t>(n));
    for (int a = 0; a < n; ++a) {
        const int x = a < static_cast<int>(pos.size()) ? pos[static_cast<size_t>(a)] : 0;
        d.X[static_cast<size_t>(a)] = Arrondi(x * echelle) + debut;
    }
    d.DebutAccords = debut;
    d.Echelle = echelle;
}

}  // namespace

// A cached cell only has its x redone. A cell not yet in the cache gets beams, tuplets and, on the
// standard staff with at least one beat, stems.
const DispositionCellule& cAffichage::Disposition(int m, int p) const {
    const cMesurePiste& cell = *song_->Cellule(m, p);
    const int debut = DebutAccords(m);
    const double echelle = Mesure(m).Echelle;
    if (DispositionCellule* d = dispositions_.Trouver(m, p)) {
        // A measure moved within its system keeps its beams and stems; only x follows it.
        if (d->DebutAccords != debut || d->Echelle != echelle)
            PlacerX(*d, PositionsAccords(m, p), cell.NbAccords(), debut, echelle);
        return *d;
    }
    DispositionCellule d;
    PlacerX(d, PositionsAccords(m, p), cell.NbAccords(), debut, echelle);
    d.Poutres = GrouperPoutres(*song_->Mesure(m), cell);
    d.Tuplets = GrouperTuplets(cell);
    if (NotationStandard && cell.NbAccords() > 0) {
        const cPiste& t = *song_->Piste(p);
        const int cle = DecalageCle(t.Batterie, t.Accordage[std::clamp(t.NbCordes, 1, MaxCordes)]);
        // These are the track's own metrics, since metriques_ holds those of whichever track
        // MetriquesVerticales saw last.
        const MetriquesPortee metriques = CalculerMetriques(param_, true, t.NbCordes);
        d.Hampes = CalculerHampes(cell, notation_.Cellule(*song_, m, p), d.Poutres, cle, metriques.YBaseNotation);
    }
    return dispositions_.Placer(m, p, std::move(d));
}

void cAffichage::MarquesMesurees(int m, int p, int haut, int bas) const {
    // A cell that was never laid out keeps no reach, so the call does nothing.
    DispositionCellule* d = dispositions_.Trouver(m, p);
    if (!d) return;
    d->MarquesMesurees = true;
    d->HautMarques = haut;
    d->BasMarques = bas;
}

void cAffichage::MontrerLetRing(bool oui) {
    // An unchanged setting leaves ToutRedessiner as it was, which avoids a full repaint.
    if (montrerLetRing_ == oui) return;
    montrerLetRing_ = oui;
    ToutRedessiner = true;
}

void cAffichage::MontrerDynamique(bool oui) {
    if (montrerDynamique_ == oui) return;
    montrerDynamique_ = oui;
    ToutRedessiner = true;
}

}  // namespace tablo
