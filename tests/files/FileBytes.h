#pragma once

// Helpers shared by the song-file tests: building expected bytes and finding the records of a
// one-measure, one-track song inside its file.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "files/SongFile.h"

namespace tablo::test {

using Octets = std::vector<std::uint8_t>;

inline void Ajouter(Octets& o, std::initializer_list<int> octets) {
    for (int b : octets) o.push_back(static_cast<std::uint8_t>(b));
}
inline void AjouterI32(Octets& o, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    Ajouter(o, {int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
}
inline void AjouterTexte(Octets& o, const std::string& s) {
    for (char c : s) o.push_back(static_cast<std::uint8_t>(c));
}

// Layout of the file of a new song (one measure, one six-string track), by offset.
inline constexpr size_t kInfo = 31;
inline constexpr size_t kTempo = 120;
inline constexpr size_t kCanaux = 129;
inline constexpr size_t kNbMesures = 897;
inline constexpr size_t kNbPistes = 901;
inline constexpr size_t kEntete = 905;
inline constexpr size_t kPiste = 910;
inline constexpr size_t kNbCordes = kPiste + 42;
inline constexpr size_t kPort = kPiste + 74;
inline constexpr size_t kCellule = 1008;
inline constexpr size_t kTailleNouvelle = 1020;

// The bytes of a one-measure, one-track song from its cell on, the chord list left out.
inline Octets OctetsCellule(const cPartition& song) {
    const Octets tout = EcrirePartition(song);
    const size_t fin = tout.size() - 4 - 106 * song.Diagrammes.size() - song.Diagrammes.size();
    return Octets(tout.begin() + kCellule, tout.begin() + static_cast<std::ptrdiff_t>(fin));
}

// A one-measure, one-track file whose cell bytes are replaced, with an optional tail after it.
inline Octets AvecCellule(const Octets& cellule, const Octets& suite = {0, 0, 0, 0}) {
    cPartition song;
    Octets o = EcrirePartition(song);
    o.resize(kCellule);
    o.insert(o.end(), cellule.begin(), cellule.end());
    o.insert(o.end(), suite.begin(), suite.end());
    return o;
}

inline void PoserI32(Octets& o, size_t offset, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) o[offset + static_cast<size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

}  // namespace tablo::test
