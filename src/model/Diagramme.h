#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tablo {

// A chord diagram: one 106-byte chord record, kept byte for byte as the song file holds it,
// with accessors for the fields the program reads and writes.
struct cDiagramme {
    static constexpr int Taille = 106;
    static constexpr int MaxBarres = 5;

    // Offsets of the record's fields.
    enum Offset : int {
        ODiese = 0,
        ORacine = 4,
        OType = 5,
        OExtension = 6,
        OBasse = 7,
        OAlterationHaut = 11,
        OAdd = 15,
        ONom = 16,
        OQuinte = 39,
        ONeuvieme = 40,
        OOnzieme = 41,
        OFretteBase = 42,
        OFrettes = 46,
        ONbBarres = 74,
        OBarreFrettes = 75,
        OBarreDebut = 80,
        OBarreFin = 85,
        ODegres = 90,
        ODoigtes = 98,
        OMontrerDoigtes = 105,
    };
    static constexpr int RacineUtilisateur = 12;
    static constexpr std::uint8_t DoigteNonDefini = 254;

    std::array<std::uint8_t, Taille> Donnees{};

    cDiagramme();  // a user chord with no name, base fret 1 and every string unplayed

    std::uint8_t Octet(int offset) const { return Donnees[static_cast<size_t>(offset)]; }
    void SetOctet(int offset, std::uint8_t v) { Donnees[static_cast<size_t>(offset)] = v; }
    std::int32_t Entier(int offset) const;
    void SetEntier(int offset, std::int32_t v);

    std::string Nom() const;               // code-page bytes
    void SetNom(const std::string& nom);   // truncated to 20 characters
    std::int32_t FretteBase() const { return Entier(OFretteBase); }
    void SetFretteBase(std::int32_t f) { SetEntier(OFretteBase, f); }
    std::int32_t Frette(int corde) const { return Entier(OFrettes + 4 * (corde - 1)); }  // string 1..7; -1 unplayed
    void SetFrette(int corde, std::int32_t f) { SetEntier(OFrettes + 4 * (corde - 1), f); }
    int NbBarres() const { return Octet(ONbBarres); }

    // One barre: its absolute fret and the strings it covers, first..last (1 = highest).
    struct Barre {
        int Frette = 0;
        int Debut = 0;
        int Fin = 0;
        bool operator==(const Barre&) const = default;
    };
    Barre BarreNo(int i) const {  // 0-based, i < NbBarres()
        return {Octet(OBarreFrettes + i), Octet(OBarreDebut + i), Octet(OBarreFin + i)};
    }
    // Replaces the barres by the first MaxBarres of `barres`; unused slots are cleared.
    void SetBarres(const Barre* barres, int n);

    bool operator==(const cDiagramme&) const = default;
};

}  // namespace tablo
