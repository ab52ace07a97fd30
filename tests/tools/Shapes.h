#pragma once

// Chord shapes written as a player writes them, the lowest string first: {X, 3, 2, 0, 1, 0} is
// open C on a six-string neck.

#include <array>
#include <string>
#include <vector>

#include "model/Diagramme.h"
#include "model/Limits.h"

namespace tablo::test {

inline constexpr int X = -1;

// Values given lowest string first, into strings 1..7 (index 0 is string 1); the rest -1.
inline std::array<int, MaxCordes> EnCordes(const std::vector<int>& lowestFirst) {
    std::array<int, MaxCordes> v{-1, -1, -1, -1, -1, -1, -1};
    const size_t n = lowestFirst.size();
    for (size_t i = 0; i < n && i < v.size(); ++i) v[n - 1 - i] = lowestFirst[i];
    return v;
}

// The six strings of a record as "x-3-2-0-1-0".
inline std::string Texte(const cDiagramme& d) {
    std::string s;
    for (int c = 6; c >= 1; --c) {
        s += d.Frette(c) < 0 ? "x" : std::to_string(d.Frette(c));
        if (c > 1) s += "-";
    }
    return s;
}

}  // namespace tablo::test
