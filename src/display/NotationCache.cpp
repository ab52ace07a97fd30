/*
 * Keeps each (measure, track) cell's notation in an ordered map and computes it on first request.
 * A returned reference stays valid until MesureModifiee or Vider drops its entry.
 */
#include "display/NotationCache.h"

#include <climits>

namespace tablo {

const NotationCellule& CacheNotation::Cellule(const cPartition& song, int m, int p) {
    const auto trouve = cellules_.find({m, p});
    if (trouve != cellules_.end()) return trouve->second;
    return Remplacer(m, p, CalculerNotation(song, m, p));
}

// operator[] creates the slot when it is absent, so this call inserts or overwrites.
const NotationCellule& CacheNotation::Remplacer(int m, int p, NotationCellule notation) {
    NotationCellule& place = cellules_[{m, p}];
    place = std::move(notation);
    return place;
}

void CacheNotation::MesureModifiee(int m) {
    // Erases every key of measures m and m + 1, from the first key of m up to the first key of m +
    // 2.
    cellules_.erase(cellules_.lower_bound({m, INT_MIN}), cellules_.lower_bound({m + 2, INT_MIN}));
}

int CacheNotation::CordeALaPosition(const cPartition& song, int position) {
    const PositionCurseur& c = song.Curseur;
    const NotationCellule& cellule = Cellule(song, c.Mesure, c.Piste);
    // A cursor beat outside the cell gives 0, and otherwise the first entry at the position wins.
    if (c.Accord < 1 || c.Accord > static_cast<int>(cellule.size())) return 0;
    for (const EntreeNotation& e : cellule[static_cast<size_t>(c.Accord - 1)].Entrees)
        if (e.PosNote == position) return e.CordeNote;
    return 0;
}

}  // namespace tablo
