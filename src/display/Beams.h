#pragma once

// How the beats of one cell are joined by beams under the tablature (and by the standard staff's
// stems): the time signature splits the measure into groups, and a beam never crosses a group.

#include <vector>

#include "model/Mesure.h"
#include "model/MesurePiste.h"

namespace tablo {

// The groups of a time signature, in units of a quarter note divided by `UniteGroupes`.
struct GroupesMesure {
    std::vector<int> Groupes;  // `Groupes`; their count is `NbGroupes`
    int UniteGroupes = 2;
    int NbGroupes() const { return static_cast<int>(Groupes.size()); }
    // Length of group g (0-based) in ticks.
    double Ticks(int g) const;
    bool operator==(const GroupesMesure&) const = default;
};

GroupesMesure GroupesSignature(int signNum, int signDen);

// The beam values of every beat of a cell, in beat order.
struct GroupementPoutres {
    GroupesMesure Groupes;
    std::vector<int> Poutres;     // beams from the beat to the next one; 0 or less: none
    std::vector<int> CotePoutre;  // side of the partial beams: 1 to the left, 2 to the right
};

GroupementPoutres GrouperPoutres(const cMesure& header, const cMesurePiste& cell);

}  // namespace tablo
