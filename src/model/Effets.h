#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DeepPtr.h"
#include "Pool.h"

namespace tablo {

// A point of a bend or tremolo-bar curve. Position 0..60 runs along the note (60 = its end);
// Valeur is in hundredths of a whole tone.
struct cEffet_Forme {
    std::int32_t Position = 0;
    std::int32_t Valeur = 0;
    // Vibrato of the segment that starts here: 0 none, 1..3 ever wider (a file may hold any byte).
    std::int8_t Vibrato = 0;

    bool operator==(const cEffet_Forme&) const = default;
};

inline constexpr int PositionMaxForme = 60;
inline constexpr int MaxPointsForme = PositionMaxForme + 1;

// Bend kinds 1..5 (note bends) and tremolo-bar kinds 6..11.
inline constexpr int GenreBendMin = 1, GenreBendMax = 5;
inline constexpr int GenreTremoloMin = 6, GenreTremoloMax = 11;

struct ValeurCourbe {
    int Valeur = 0;
    int Vibrato = 0;  // the segment's vibrato amount, 0 none
};

struct cEffet_Bend {
    std::int8_t Genre = 0;
    std::int32_t Valeur = 0;
    std::vector<cEffet_Forme, PoolAllocator<cEffet_Forme>> Points;  // ordered by increasing Position

    // Value of the curve at a position, and how much that segment vibrates; `vibratoNote` is the
    // note's own vibrato, which makes the flat parts of a bend vibrate (amount 1).
    ValeurCourbe ValeurA(int position, bool vibratoNote) const;
    // Largest value among the points, the last one excepted.
    std::int32_t ValeurMax() const;
    // Inserts a zero point after point `apres` (1-based; 0 inserts at the head) and returns it.
    cEffet_Forme& AjouterApres(int apres);

    bool operator==(const cEffet_Bend&) const = default;
};

struct cEffet_Appogiature {
    std::int8_t Frette = 0;      // -1: dead grace note
    std::int8_t Dynamic = 0;     // 1..8
    std::int8_t Transition = 0;  // 0 none, 1 slide, 2 bend, 3 hammer
    std::int8_t Duree = 0;       // 1: 30 ticks, 2: 60 ticks, 3: 120 ticks

    bool operator==(const cEffet_Appogiature&) const = default;
};

// Harmonic kinds of a note.
bool HarmoniqueValide(int harmonic);

struct cEffets_Note {
    DeepPtr<cEffet_Bend> Bend;
    std::optional<cEffet_Appogiature> Appogiature;
    bool HOPO = false;
    std::int8_t Slide = 0;  // 0 none, 1 shift, 2 legato, 3 out down, 4 out up, -1 in from below, -2 in from above
    bool LetRing = false;
    bool Staccato = false;
    bool PM = false;
    bool Vibrato = false;
    std::int8_t TrillFrette = -1;
    std::int8_t TrillPeriode = 0;  // 1 eighth, 2 sixteenth, 3 thirty-second
    std::int8_t Harmonic = 0;
    std::int8_t TremoloP = 0;      // 0 none, 1 eighth, 2 sixteenth, 3 thirty-second

    // True when nothing in it is set: the object may then be dropped.
    bool EstVide() const;
    bool operator==(const cEffets_Note&) const = default;
};

struct cEffets_Accord {
    DeepPtr<cEffet_Bend> TremoloBar;
    bool WideVibrato = false;
    bool FadeIn = false;
    std::int8_t TapSlapPop = 0;  // 0 none, 1 tapping, 2 slapping, 3 popping
    std::int8_t BrushDown = 0;   // speed 1..6
    std::int8_t BrushUp = 0;
    bool Rasgueado = false;
    std::int8_t PickStroke = 0;  // 0 none, 1 up, 2 down
    // Whole-beat harmonics and vibrato of version-3 files.
    bool HarmN = false;
    bool HarmA = false;
    bool VibratoBeat = false;

    // True when nothing keeps the object: Rasgueado and the version-3 flags alone do not.
    bool EstVide() const;
    bool operator==(const cEffets_Accord&) const = default;
};

// The number by which commands name an effect toggle.
enum CodeEffet : int {
    EffetBend = 0,
    EffetHOPO = 1,
    EffetSlideShift = 2,
    EffetSlideLegato = 3,
    EffetSlideOutBas = 4,
    EffetSlideOutHaut = 5,
    EffetSlideInBas = 6,
    EffetSlideInHaut = 7,
    EffetLetRing = 8,
    EffetStaccato = 9,
    EffetSugeree = 10,
    EffetAccentued = 11,
    EffetVibrato = 12,
    EffetWideVibrato = 13,
    EffetHarmNAccord = 14,
    EffetHarmAAccord = 15,
    EffetFadeIn = 16,
    EffetTapping = 17,
    EffetSlapping = 18,
    EffetPopping = 19,
    EffetAppogiature = 20,
    EffetBrushDown = 21,
    EffetBrushUp = 22,
    EffetPickStrokeUp = 23,
    EffetPickStrokeDown = 24,
    EffetTremoloBar = 25,
    EffetPalmMute = 26,
    EffetTrill = 27,
    EffetHarmNaturelle = 28,
    EffetHarmArtificielle5 = 29,
    EffetHarmArtificielle7 = 30,
    EffetHarmArtificielle12 = 31,
    EffetHarmTapped = 32,
    EffetHarmPinch = 33,
    EffetHarmSemi = 34,
    EffetTremoloP8 = 35,
    EffetTremoloP16 = 36,
    EffetTremoloP32 = 37,
};
inline constexpr int NbCodesEffet = 38;

// True for the codes that act on a beat rather than on a note.
bool EffetDeBeat(int code);

// After the effect `code` has been switched on a note (or on a beat), clears what it excludes.
// The switched effect itself is never touched.
void ExclureEffetsNote(int code, cEffets_Note& effets);
void ExclureEffetsAccord(int code, cEffets_Accord& effets);

}  // namespace tablo
