// The 124-byte chord record of version-3 files: the fields of the 106-byte record, most widened
// to int32, six frets, at most two barres, no fingerings.
#pragma once

#include <array>
#include <cstdint>

#include "files/Corrections.h"
#include "model/Diagramme.h"

namespace tablo {

struct Record3Accord {
    static constexpr int Taille = 124;
    static constexpr int MaxBarres = 2;

    std::uint8_t Diese = 1;
    std::array<std::uint8_t, 3> Reserve1{};
    std::int32_t Racine = cDiagramme::RacineUtilisateur;
    std::int32_t Type = 0, Extension = 0, Basse = 0, AlterationHaut = 0;
    std::uint8_t Add = 0;
    std::array<std::uint8_t, 21> Nom{};  // length byte and 20 characters
    std::array<std::uint8_t, 2> Reserve2{};
    std::int32_t Quinte = 0, Neuvieme = 0, Onzieme = 0;
    std::int32_t FretteBase = 1;
    std::array<std::int32_t, 6> Frettes{-1, -1, -1, -1, -1, -1};
    std::int32_t NbBarres = 0;
    std::array<std::int32_t, MaxBarres> BarreFrettes{}, BarreDebut{}, BarreFin{};
    std::array<std::uint8_t, 8> Degres{1, 1, 1, 1, 1, 1, 1, 0};  // 1, 3, ... 13, then a reserved byte

    // From the file's bytes; false when the name is longer than its field. A barre count beyond
    // the record's room is brought into it.
    bool Lire(const std::uint8_t* octets, Corrections& corr);
    void Ecrire(std::uint8_t* octets) const;

    void SetNom(const std::string& nom);  // truncated to 20 characters
    // Adds the barres a chord shape implies: strings held at the same relative fret from string 1.
    void InfererBarres();

    cDiagramme VersDiagramme() const;
    static Record3Accord DepuisDiagramme(const cDiagramme& d);
};

}  // namespace tablo
