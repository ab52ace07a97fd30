/*
 * Converts the 124-byte version-3 chord record between its file bytes, its own fields and the
 * song's cDiagramme. Lire and Ecrire use the same fixed offsets, so a record read and written back
 * keeps its bytes, apart from a clamped barre count. VersDiagramme narrows most int32 fields to
 * their low byte, and DepuisDiagramme widens them back with sign. InfererBarres derives barres
 * from the six frets alone.
 */
#include "files/ChordRecord3.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tablo {

namespace {

std::int32_t LireI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

void EcrireI32(std::uint8_t* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// A single-byte field of the 106-byte record widened: the values that mean "none" are -1.
std::int32_t Elargir(std::uint8_t b) { return static_cast<std::int8_t>(b); }
// Keeps only the low byte: -1 becomes 255, which Elargir turns back into -1.
std::uint8_t OctetBas(std::int32_t v) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(v)); }

}  // namespace

bool Record3Accord::Lire(const std::uint8_t* o, Corrections& corr) {
    Diese = o[0];
    std::copy_n(o + 1, 3, Reserve1.begin());
    Racine = LireI32(o + 4);
    Type = LireI32(o + 8);
    Extension = LireI32(o + 12);
    Basse = LireI32(o + 16);
    AlterationHaut = LireI32(o + 20);
    Add = o[24];
    std::copy_n(o + 25, 21, Nom.begin());
    std::copy_n(o + 46, 2, Reserve2.begin());
    Quinte = LireI32(o + 48);
    Neuvieme = LireI32(o + 52);
    Onzieme = LireI32(o + 56);
    FretteBase = LireI32(o + 60);
    for (int s = 0; s < 6; ++s) Frettes[s] = LireI32(o + 64 + 4 * s);
    // Only the count is held to 0..2 and counted in corr. Both barre slots are always present in
    // the record and are read raw.
    NbBarres = corr.Borner(LireI32(o + 88), 0, MaxBarres);
    for (int b = 0; b < MaxBarres; ++b) {
        BarreFrettes[b] = LireI32(o + 92 + 4 * b);
        BarreDebut[b] = LireI32(o + 100 + 4 * b);
        BarreFin[b] = LireI32(o + 108 + 4 * b);
    }
    std::copy_n(o + 116, 8, Degres.begin());
    // A length byte over 20 would name bytes past the 21-byte field.
    return Nom[0] <= 20;
}

void Record3Accord::Ecrire(std::uint8_t* o) const {
    o[0] = Diese;
    std::copy_n(Reserve1.begin(), 3, o + 1);
    EcrireI32(o + 4, Racine);
    EcrireI32(o + 8, Type);
    EcrireI32(o + 12, Extension);
    EcrireI32(o + 16, Basse);
    EcrireI32(o + 20, AlterationHaut);
    o[24] = Add;
    std::copy_n(Nom.begin(), 21, o + 25);
    std::copy_n(Reserve2.begin(), 2, o + 46);
    EcrireI32(o + 48, Quinte);
    EcrireI32(o + 52, Neuvieme);
    EcrireI32(o + 56, Onzieme);
    EcrireI32(o + 60, FretteBase);
    for (int s = 0; s < 6; ++s) EcrireI32(o + 64 + 4 * s, Frettes[s]);
    EcrireI32(o + 88, NbBarres);
    for (int b = 0; b < MaxBarres; ++b) {
        EcrireI32(o + 92 + 4 * b, BarreFrettes[b]);
        EcrireI32(o + 100 + 4 * b, BarreDebut[b]);
        EcrireI32(o + 108 + 4 * b, BarreFin[b]);
    }
    std::copy_n(Degres.begin(), 8, o + 116);
}

void Record3Accord::SetNom(const std::string& nom) {
    const size_t n = std::min<size_t>(nom.size(), 20);
    // Zeroing first clears the bytes of any longer earlier name.
    Nom.fill(0);
    Nom[0] = static_cast<std::uint8_t>(n);
    std::memcpy(Nom.data() + 1, nom.data(), n);
}

void Record3Accord::InfererBarres() {
    const int joues = static_cast<int>(std::count_if(Frettes.begin(), Frettes.end(), [](std::int32_t f) { return f > 0; }));
    // Three or fewer fretted strings never make a barre. Open (0) and unplayed (-1) strings are
    // not counted as fretted.
    if (joues <= 3) return;
    // The fret relative to the base, with 1 being the base fret. It is computed in int64 so that a
    // base far from the fret cannot overflow.
    const auto relative = [&](int s) { return static_cast<std::int64_t>(Frettes[s]) - FretteBase + 1; };
    // Barres already present are kept and new ones are appended, up to MaxBarres in all. Example:
    // frets 1,3,3,2,1,1 with base 1. At j = 1, strings 1, 5 and 6 match and nothing stops the
    // scan, giving a barre at fret 1 over strings 1-6. At j = 3, strings 2 and 3 match, but string
    // 1 at relative 1 stops the scan at once, so no barre is added.
    for (int j = 1; j <= 5 && NbBarres < MaxBarres; ++j) {
        int aj = 0;
        for (int s = 0; s < 6; ++s) aj += relative(s) == j;
        if (aj <= 1) continue;
        // The barre runs from string 1 up to the last string at this position before a string
        // that is fretted lower stops it.
        int trouves = 0, derniere = 0;
        for (int s = 0; s < 6; ++s) {
            // An unplayed string (-1) never stops the barre. An open string does, because its
            // relative fret lies below j.
            if (Frettes[s] >= 0 && relative(s) < j) break;
            if (relative(s) == j) ++trouves, derniere = s + 1;
        }
        if (trouves <= 1) continue;
        BarreFrettes[NbBarres] = FretteBase + j - 1;
        BarreDebut[NbBarres] = 1;
        BarreFin[NbBarres] = derniere;
        ++NbBarres;
    }
}

cDiagramme Record3Accord::VersDiagramme() const {
    cDiagramme d;
    d.SetOctet(cDiagramme::ODiese, Diese);
    for (int i = 0; i < 3; ++i) d.SetOctet(1 + i, Reserve1[i]);
    d.SetOctet(cDiagramme::ORacine, OctetBas(Racine));
    d.SetOctet(cDiagramme::OType, OctetBas(Type));
    d.SetOctet(cDiagramme::OExtension, OctetBas(Extension));
    // Basse and AlterationHaut keep their whole int32; the other widened fields keep only their
    // low byte.
    d.SetEntier(cDiagramme::OBasse, Basse);
    d.SetEntier(cDiagramme::OAlterationHaut, AlterationHaut);
    d.SetOctet(cDiagramme::OAdd, Add);
    for (int i = 0; i < 21; ++i) d.SetOctet(cDiagramme::ONom + i, Nom[i]);
    for (int i = 0; i < 2; ++i) d.SetOctet(37 + i, Reserve2[i]);
    d.SetOctet(cDiagramme::OQuinte, OctetBas(Quinte));
    d.SetOctet(cDiagramme::ONeuvieme, OctetBas(Neuvieme));
    d.SetOctet(cDiagramme::OOnzieme, OctetBas(Onzieme));
    d.SetFretteBase(FretteBase);
    for (int s = 1; s <= 6; ++s) d.SetFrette(s, Frettes[s - 1]);
    // The record holds six strings, so the seventh is set unplayed.
    d.SetFrette(7, -1);
    // NbBarres is a public field, so it is clamped again here. Slots past the count are zeroed.
    const int barres = std::clamp(NbBarres, 0, MaxBarres);
    d.SetOctet(cDiagramme::ONbBarres, static_cast<std::uint8_t>(barres));
    for (int b = 0; b < cDiagramme::MaxBarres; ++b) {
        const bool lu = b < barres;
        d.SetOctet(cDiagramme::OBarreFrettes + b, lu ? OctetBas(BarreFrettes[b]) : 0);
        d.SetOctet(cDiagramme::OBarreDebut + b, lu ? OctetBas(BarreDebut[b]) : 0);
        d.SetOctet(cDiagramme::OBarreFin + b, lu ? OctetBas(BarreFin[b]) : 0);
    }
    for (int i = 0; i < 8; ++i) d.SetOctet(cDiagramme::ODegres + i, Degres[i]);
    // The record carries no fingerings, so each one is left undefined and hidden.
    for (int i = 0; i < 7; ++i) d.SetOctet(cDiagramme::ODoigtes + i, cDiagramme::DoigteNonDefini);
    d.SetOctet(cDiagramme::OMontrerDoigtes, 0);
    return d;
}

Record3Accord Record3Accord::DepuisDiagramme(const cDiagramme& d) {
    Record3Accord r;
    r.Diese = d.Octet(cDiagramme::ODiese);
    for (int i = 0; i < 3; ++i) r.Reserve1[i] = d.Octet(1 + i);
    // Elargir reads the byte as signed, so 255 comes back as the -1 that means "none".
    r.Racine = Elargir(d.Octet(cDiagramme::ORacine));
    r.Type = Elargir(d.Octet(cDiagramme::OType));
    r.Extension = Elargir(d.Octet(cDiagramme::OExtension));
    r.Basse = d.Entier(cDiagramme::OBasse);
    r.AlterationHaut = d.Entier(cDiagramme::OAlterationHaut);
    r.Add = d.Octet(cDiagramme::OAdd);
    for (int i = 0; i < 21; ++i) r.Nom[i] = d.Octet(cDiagramme::ONom + i);
    // A length over 20 is cut so that Lire accepts the record written from it.
    if (r.Nom[0] > 20) r.Nom[0] = 20;
    for (int i = 0; i < 2; ++i) r.Reserve2[i] = d.Octet(37 + i);
    r.Quinte = Elargir(d.Octet(cDiagramme::OQuinte));
    r.Neuvieme = Elargir(d.Octet(cDiagramme::ONeuvieme));
    r.Onzieme = Elargir(d.Octet(cDiagramme::OOnzieme));
    r.FretteBase = d.FretteBase();
    for (int s = 1; s <= 6; ++s) r.Frettes[s - 1] = d.Frette(s);
    // Barres past the second are dropped without being counted.
    r.NbBarres = std::min<int>(d.NbBarres(), MaxBarres);
    for (int b = 0; b < r.NbBarres; ++b) {
        r.BarreFrettes[b] = d.Octet(cDiagramme::OBarreFrettes + b);
        r.BarreDebut[b] = d.Octet(cDiagramme::OBarreDebut + b);
        r.BarreFin[b] = d.Octet(cDiagramme::OBarreFin + b);
    }
    for (int i = 0; i < 8; ++i) r.Degres[i] = d.Octet(cDiagramme::ODegres + i);
    return r;
}

}  // namespace tablo
