#include "display/NotationCache.h"

#include <iterator>

namespace tablo {

const NotationCellule& CacheNotation::Cellule(const cPartition& song, int m, int p) {
    const auto trouve = cellules_.find(Cle(m, p));
    if (trouve != cellules_.end()) return trouve->second;
    return Remplacer(m, p, CalculerNotation(song, m, p));
}

const NotationCellule& CacheNotation::Remplacer(int m, int p, NotationCellule notation) {
    NotationCellule& place = cellules_[Cle(m, p)];
    place = std::move(notation);
    return place;
}

void CacheNotation::MesureModifiee(int m) {
    for (auto it = cellules_.begin(); it != cellules_.end();) {
        const int mesure = static_cast<int>(it->first >> 32);
        it = mesure == m || mesure == m + 1 ? cellules_.erase(it) : std::next(it);
    }
}

int CacheNotation::CordeALaPosition(const cPartition& song, int position) {
    const PositionCurseur& c = song.Curseur;
    const NotationCellule& cellule = Cellule(song, c.Mesure, c.Piste);
    if (c.Accord < 1 || c.Accord > static_cast<int>(cellule.size())) return 0;
    for (const EntreeNotation& e : cellule[static_cast<size_t>(c.Accord - 1)].Entrees)
        if (e.PosNote == position) return e.CordeNote;
    return 0;
}

}  // namespace tablo
