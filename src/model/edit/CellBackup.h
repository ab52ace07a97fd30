#pragma once

#include <vector>

#include "model/Partition.h"

namespace tablo {

// The song as it was before a long run, so that a cancelled run can put back what it changed.
// The copy shares every cell with the song, so keeping it costs nothing until the run edits a
// cell; a cell the run edited is then the only one the song no longer shares.
class CopieCellules {
public:
    explicit CopieCellules(const cPartition& song) { cPartition::Copier(song, copie_); }
    // Puts back every cell of the tracks that the song changed since the copy.
    void Restaurer(cPartition& song, const std::vector<int>& pistes) const {
        for (int p : pistes)
            for (int m = 1; m <= copie_.NbMesures() && m <= song.NbMesures(); ++m)
                if (!song.CellulePartagee(m, p)) *song.EditerCellule(m, p) = *copie_.Cellule(m, p);
    }

private:
    cPartition copie_;
};

}  // namespace tablo
