#pragma once

// Fingerings of a chord on a fretted neck: the barres a hand would lay, whether a hand can play a
// fingering, and the search for every fingering of a set of tones.

#include <array>
#include <string>
#include <vector>

#include "model/Diagramme.h"
#include "model/Limits.h"
#include "tools/Chord.h"

namespace tablo {

struct cPiste;

// How demanding the search may be ("DiagSimpleMoyenTout").
enum class FiltreDoigtes { Simple = 0, Moyen = 1, Tout = 2 };

// The strings of the neck: their count and open-string MIDI notes (index 0 is string 1, the
// highest). The capo is left out: diagrams show frets as fingered.
struct Manche {
    int NbCordes = 6;
    std::array<int, MaxCordes> Accordage{64, 59, 55, 50, 45, 40, -1};

    static Manche DePiste(const cPiste& piste);
};

// A fingering: its window's first fret, one fret per string (-1 not played, 0 open, otherwise the
// absolute fret; index 0 is string 1) and its barres.
struct Doigte {
    int FretteBase = 1;
    std::array<int, MaxCordes> Frettes{-1, -1, -1, -1, -1, -1, -1};
    std::array<cDiagramme::Barre, cDiagramme::MaxBarres> Barres{};
    int NbBarres = 0;

    int Frette(int corde) const { return Frettes[static_cast<size_t>(corde - 1)]; }
    static Doigte DeDiagramme(const cDiagramme& d);
    // Base fret, frets and barres into the record; the rest of it is left alone.
    void VersDiagramme(cDiagramme& d) const;
};

// What playability depends on besides the fingering.
struct ReglesDoigte {
    FiltreDoigtes Filtre = FiltreDoigtes::Moyen;
    bool Quinte = false;  // a power chord ("5") follows rules of its own
};

// The barres of the fingering's window: for each of its five frets, the strings from string 1
// fretted there, counted until a string is met that is fretted lower, open or not played; two or
// more make a barre to the last of them.
void CalculerBarres(Doigte& d, int nbCordes);

// Whether one hand can play the fingering: no two neighbouring strings sounding the same pitch, at
// most four fingers, a reach the filter allows, and the power chord's shape.
bool Jouable(const Doigte& d, const Manche& manche, const ReglesDoigte& regles);

inline constexpr int MaxDoigtes = 300;
inline constexpr int FretteBaseMax = 20;

struct RechercheDoigtes {
    std::vector<cDiagramme> Doigtes;     // in search order, at most MaxDoigtes
    bool DemanderOmissions = false;      // more than six tones: the user must leave some out
};

// Every playable fingering of the chord's ticked tones on the neck, lower windows first, then the
// bass on the lower string first. Each is a record with the given name and spelling. The bass is
// the chosen one, or the root when none is chosen. Nothing is searched for fewer than two or more
// than six distinct tones, or for the user root.
RechercheDoigtes ChercherDoigtes(const ChoixAccord& choix, const TonsAccord& tons, const Manche& manche,
                                 FiltreDoigtes filtre, const std::string& nom);

}  // namespace tablo
