#pragma once

// The standard staff's notation of the cells drawn so far, kept by the display so that the cursor
// can tell which note stands at a staff position. Drawing a cell refreshes its entry; an edit
// drops the entries it can change.

#include <map>
#include <utility>

#include "display/Notation.h"

namespace tablo {

class CacheNotation {
public:
    // The notation of cell (m, p), computed when missing.
    const NotationCellule& Cellule(const cPartition& song, int m, int p);
    // Stores freshly computed notation (drawing computes it anyway).
    const NotationCellule& Remplacer(int m, int p, NotationCellule notation);
    // An edit of measure m: its cells and the next measure's (a tie reaches across the bar line).
    void MesureModifiee(int m);
    void Vider() { cellules_.clear(); }

    // The string of the cursor's beat whose note stands at clef-free position `position`; 0 when none.
    int CordeALaPosition(const cPartition& song, int position);

private:
    // Ordered by measure, so that an edit drops its measures' cells as one range.
    std::map<std::pair<int, int>, NotationCellule> cellules_;
};

}  // namespace tablo
