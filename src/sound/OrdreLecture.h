#pragma once

#include <cstddef>
#include <vector>

namespace tablo {

class cPartition;

// The most measures a play order holds. A real song never comes near it (the largest song heard
// with every measure at the largest repeat count stays below); repeat marks that would unroll
// further are cut there, and the caller says so.
inline constexpr std::size_t MaxOrdreLecture = 100000;

// The measures in the order they are heard: 1, 2, ... up to the last, or with the repeats and
// alternate endings unrolled. A section closed with RenvFin = n is heard n + 1 times; an ending
// numbered r is heard on the pass that brings the pass counter to r. Each repeat close counts its
// own jumps back and never makes more than its marks allow, so every song gives a finite order; a
// close without an open of its own repeats from the last open before it (or from the start).
// `coupe`, when given, tells whether the order was cut at MaxOrdreLecture.
std::vector<int> ConstruireOrdreLecture(const cPartition& song, bool repetitions, bool* coupe = nullptr);

// The first 1-based position of `mesure` in `ordre`; 1 when it is absent.
int IndexDansOrdre(const std::vector<int>& ordre, int mesure);

}  // namespace tablo
