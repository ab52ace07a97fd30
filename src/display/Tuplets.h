#pragma once

// Which beats of a cell form a complete tuplet (drawn with a bracket) and which stand alone (drawn
// with their number only).

#include <vector>

#include "model/MesurePiste.h"

namespace tablo {

struct PlaceTuplet {
    int RangTuplet = 0;          // 1-based rank of the beat in its run of equal `Triolet`
    int TailleTuplet = 0;        // beats of its complete group, 0 when not in one
    bool TupletComplet = false;  // part of a complete group of a real tuplet (`Triolet` > 1)
    bool operator==(const PlaceTuplet&) const = default;
};

std::vector<PlaceTuplet> GrouperTuplets(const cMesurePiste& cell);

}  // namespace tablo
