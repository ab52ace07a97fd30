/*
 * Keeps one layout entry per cell in a map ordered by measure first, so dropping measures
 * premiere..derniere is a single erase between the lower bounds at (premiere, INT_MIN) and
 * (derniere + 1, INT_MIN); Placer overwrites any entry already there.
 */
#include "display/LayoutCache.h"

#include <climits>

namespace tablo {

DispositionCellule* CacheDisposition::Trouver(int m, int p) {
    const auto trouve = cellules_.find({m, p});
    return trouve == cellules_.end() ? nullptr : &trouve->second;
}

DispositionCellule& CacheDisposition::Placer(int m, int p, DispositionCellule d) {
    DispositionCellule& place = cellules_[{m, p}];
    place = std::move(d);
    return place;
}

void CacheDisposition::Effacer(int premiere, int derniere) {
    cellules_.erase(cellules_.lower_bound({premiere, INT_MIN}), cellules_.lower_bound({derniere + 1, INT_MIN}));
}

void CacheDisposition::MesureModifiee(int m) { Effacer(m - 1, m + 1); }

void CacheDisposition::MesureRecalculee(int m) { Effacer(m, m); }

}  // namespace tablo
