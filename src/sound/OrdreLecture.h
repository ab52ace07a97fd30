#pragma once

#include <cstddef>
#include <vector>

namespace tablo {

class cPartition;

// The measures in the order they are heard: 1, 2, ... up to the last, or with the repeats and
// alternate endings unrolled. A section closed with RenvFin = n is heard n + 1 times; an ending
// numbered r is heard on the pass that brings the pass counter to r.
std::vector<int> ConstruireOrdreLecture(const cPartition& song, bool repetitions);

// How many entries a play order of `song` may hold: every measure heard as often as the largest
// repeat count or ending number asks. A well-formed song never reaches it; repeats nested so that they jump back
// for ever are cut there.
std::size_t LimiteOrdreLecture(const cPartition& song);

// The first 1-based position of `mesure` in `ordre`; 1 when it is absent.
int IndexDansOrdre(const std::vector<int>& ordre, int mesure);

}  // namespace tablo
