/*
 * Builds the default chord record and reads and writes its multi-byte fields inside the fixed byte
 * array. Integers are four little-endian bytes at a field offset, independent of the host's byte
 * order. The name is a length byte followed by a zero-padded text area. Barres live in three
 * parallel five-byte columns.
 */
#include "Diagramme.h"

#include <algorithm>
#include <cstring>

#include "Limits.h"

namespace tablo {

// Every string's fret is set to -1, and the seven degree and fingering bytes are filled.
// Everything else stays zero from Donnees' initializer.
cDiagramme::cDiagramme() {
    SetOctet(ODiese, 1);
    SetOctet(ORacine, RacineUtilisateur);
    SetFretteBase(1);
    for (int corde = 1; corde <= MaxCordes; ++corde) SetFrette(corde, -1);
    for (int i = 0; i < 7; ++i) {
        SetOctet(ODegres + i, 1);
        SetOctet(ODoigtes + i, DoigteNonDefini);
    }
}

// The low byte comes first, so bytes FF FF FF FF read back as -1.
std::int32_t cDiagramme::Entier(int offset) const {
    const auto* p = &Donnees[static_cast<size_t>(offset)];
    const std::uint32_t u = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(u);
}

void cDiagramme::SetEntier(int offset, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) SetOctet(offset + i, static_cast<std::uint8_t>(u >> (8 * i)));
}

// n is clamped to 0..5, and slots from n onward are written as a zero Barre, so no stale barre
// remains. With n 7 the first five are kept; with a negative n all five are cleared.
void cDiagramme::SetBarres(const Barre* barres, int n) {
    n = std::clamp(n, 0, MaxBarres);
    SetOctet(ONbBarres, static_cast<std::uint8_t>(n));
    for (int i = 0; i < MaxBarres; ++i) {
        const Barre b = i < n ? barres[i] : Barre{};
        SetOctet(OBarreFrettes + i, static_cast<std::uint8_t>(b.Frette));
        SetOctet(OBarreDebut + i, static_cast<std::uint8_t>(b.Debut));
        SetOctet(OBarreFin + i, static_cast<std::uint8_t>(b.Fin));
    }
}

// The stored length is capped at the capacity, so an oversized count byte reads no further than
// the text area.
std::string cDiagramme::Nom() const {
    const int n = std::min<int>(Octet(ONom), CapaciteNomAccord);
    return std::string(reinterpret_cast<const char*>(&Donnees[ONom + 1]), static_cast<size_t>(n));
}

// Zeroing the area first means a shorter name leaves no bytes of a previous longer one.
void cDiagramme::SetNom(const std::string& nom) {
    const int n = std::min<int>(static_cast<int>(nom.size()), CapaciteNomAccord);
    SetOctet(ONom, static_cast<std::uint8_t>(n));
    std::memset(&Donnees[ONom + 1], 0, CapaciteNomAccord);
    std::memcpy(&Donnees[ONom + 1], nom.data(), static_cast<size_t>(n));
}

}  // namespace tablo
