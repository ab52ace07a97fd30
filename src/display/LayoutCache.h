#pragma once

// What the drawing of one cell needs decided before it draws anything: where every beat stands,
// how the beats are beamed, which form tuplets, which way the standard staff's stems go, and how
// far the marks reach above and below the tablature. A mark may point at a beat drawn later in the
// same paint (a slide to the next beat, an arc to the next measure), so these are laid out for
// the whole cell first and painting only reads them.
//
// The display keeps one entry per cell drawn, beside the notation cache, and an edit drops the
// entries it can change, as it does there.

#include <map>
#include <utility>
#include <vector>

#include "display/Beams.h"
#include "display/Stems.h"
#include "display/Tuplets.h"

namespace tablo {

struct DispositionCellule {
    // Beat centres in the staff image (PosEcran), the line view's scroll offset left out.
    std::vector<int> X;
    // What X was computed from: a measure that moved in its system gets fresh positions.
    int DebutAccords = 0;
    double Echelle = 1;
    GroupementPoutres Poutres;
    std::vector<PlaceTuplet> Tuplets;
    HampesCellule Hampes;  // empty without the standard staff
    // The vertical reach of the marks, in staff-image y: the top of everything drawn above the
    // first string and the bottom of the block under the rhythm. Known once measured.
    bool MarquesMesurees = false;
    int HautMarques = 0;
    int BasMarques = 0;

    int NbAccords() const { return static_cast<int>(X.size()); }
};

class CacheDisposition {
public:
    // The entry of cell (m, p), null when it was dropped or never laid out.
    DispositionCellule* Trouver(int m, int p);
    DispositionCellule& Placer(int m, int p, DispositionCellule d);
    // An edit of measure m: its cells, the next measure's (a tie reaches across the bar line) and
    // the previous one's (its marks point into this one).
    void MesureModifiee(int m);
    // Measure m got new beat positions.
    void MesureRecalculee(int m);
    void Vider() { cellules_.clear(); }
    size_t Taille() const { return cellules_.size(); }

private:
    void Effacer(int premiere, int derniere);
    std::map<std::pair<int, int>, DispositionCellule> cellules_;
};

}  // namespace tablo
