#pragma once

#include <cstdint>

#include "model/Partition.h"

namespace tablo {

// Writes a whole song file to `fd`: the magic and the records before the cells, then the cells in
// pieces of a few measures that two threads serialise while this one writes the pieces already
// done, in order, and starts the disk on them; then the chord-diagram list. At most a few pieces
// wait in memory. False when a write failed or memory ran out.
bool EcrireFichierEnParallele(int fd, const cPartition& song, int version);

}  // namespace tablo
