#pragma once

// The arithmetic of the score layout, as pure functions of the screen style and the song's
// headers, so that each rule can be checked on its own and shared by screen and export.

#include <cmath>

#include "config/Config.h"
#include "model/Mesure.h"

namespace tablo {

// Rounding to the nearest integer, halves to even, as everywhere in the layout.
inline int Arrondi(double x) { return static_cast<int>(std::nearbyint(x)); }

// Vertical metrics of one staff (one system of one track), in pixels from the staff's top.
struct MetriquesPortee {
    int HauteurBloc = 0;
    int HauteurPortee = 0;   // the same for every track: it does not depend on the string count
    int YPremiereCorde = 0;
    int YDerniereCorde = 0;
    int YRythme1 = 0;
    int YRythme2 = 0;
    int YPortee = 0;         // top line of the standard staff (0 when it is hidden)
    int YPorteeBas = 0;
    int YBaseNotation = 0;   // staff position q lies at YBaseNotation - ceil(3.5 q)

    bool operator==(const MetriquesPortee&) const = default;
};

inline constexpr int EcartLignesPortee = 7;  // between two lines of the standard staff
// The room of the clef before the key signature, as the first measure reserves it.
inline constexpr int LargeurCleSysteme = 20;

MetriquesPortee CalculerMetriques(const TParamEcran& param, bool notationStandard, int nbCordes);

// The width scale s and the spacing exponent p of the screen style.
double EchelleLargeur(const TParamEcran& param);
double ExposantEspacement(const TParamEcran& param);

// Base width of one beat of the shortest length e, before the length ratio: Round(w x s).
int LargeurBase(double plusCourte, double echelle);

// Width of the time and key signature drawn at the head of measure h; `precedente` is the header
// of the measure before it, or null for the song's first measure.
int LargeurSignature(const cMesure& h, const cMesure* precedente, bool notationStandard);

// What a measure needs beyond LargeurSignature when it starts a system after the first: the clef
// and the whole key signature (with the naturals of a key change) are drawn again there, as in
// every engraved score. 0 without the standard staff and for the song's first measure.
int LargeurRepriseCleArmure(const cMesure& h, const cMesure* precedente, bool notationStandard);

// Width of the measure's fixed parts: bar line, repeat signs and signatures.
int LargeurFixe(const cMesure& h, const cMesure* precedente, bool notationStandard);

// Distance from a measure's left edge (from the margin, before rounding) to its beat area.
int DebutZoneAccords(const cMesure& h, const cMesure* precedente, bool notationStandard);

// The stretch factor of one system of natural beat width C and fixed width F in the available
// width A. Never at or below zero: see the definition.
double FacteurSysteme(double largeurNotes, double largeurFixe, double disponible, bool contientDerniere);

// The smallest stretch factor a system may get.
inline constexpr double EchelleMinimale = 0.1;

// Clef offset of a track on the standard staff: 12 for the bass clef, 0 for the treble clef.
int DecalageCle(bool batterie, int accordageCordeGrave);

}  // namespace tablo
