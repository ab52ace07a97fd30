/*
 * Evaluates bend and tremolo-bar curves, tells whether an effects object holds anything, and
 * enforces which effects may coexist. Each effect code maps to a bit mask of the fields it
 * excludes, one table for notes and one for beats. The Exclure functions read the mask and reset
 * each listed field to its unset value. The caller therefore switches an effect on first and calls
 * them after. EstVide tests fields against those same unset values.
 */
#include "Effets.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tablo {

// The loop stops at the first point lying after p, or at the last point. Before the first point,
// or with fewer than two points, the result is zero. For points (0,0),(30,100),(60,100) and p 15,
// the segment is 0..30 and the value is 0 + 100*15/30 = 50.
ValeurCourbe cEffet_Bend::ValeurA(int p, bool vibratoNote) const {
    const int n = static_cast<int>(Points.size());
    int i = 0;
    while (i + 1 < n && p >= Points[static_cast<size_t>(i)].Position) ++i;
    if (i == 0) return {};
    const cEffet_Forme& a = Points[static_cast<size_t>(i - 1)];
    const cEffet_Forme& b = Points[static_cast<size_t>(i)];
    // A segment that does not advance yields zero instead of dividing by zero.
    if (b.Position <= a.Position) return {};
    ValeurCourbe r;
    // A point's own vibrato wins. Otherwise the note's vibrato shows only on a flat segment, such
    // as 30..60 above, with amount 1.
    r.Vibrato = a.Vibrato != 0 ? a.Vibrato : vibratoNote && a.Valeur == b.Valeur ? 1 : 0;
    const double v = a.Valeur + static_cast<double>(b.Valeur - a.Valeur) * (p - a.Position) / (b.Position - a.Position);
    r.Valeur = static_cast<int>(std::nearbyint(v));
    return r;
}

// Values 0, 100, 50 give 100; values 0, 0, 200 give 0.
std::int32_t cEffet_Bend::ValeurMax() const {
    if (Points.size() <= 1) return 0;
    std::int32_t m = INT32_MIN;
    for (size_t i = 0; i + 1 < Points.size(); ++i) m = std::max(m, Points[i].Valeur);
    return m;
}

// apres is clamped to 0..size, so a large index appends and a negative one inserts at the head.
// The returned reference is invalidated by any later insertion into Points.
cEffet_Forme& cEffet_Bend::AjouterApres(int apres) {
    const size_t at = static_cast<size_t>(std::clamp(apres, 0, static_cast<int>(Points.size())));
    return *Points.insert(Points.begin() + static_cast<std::ptrdiff_t>(at), cEffet_Forme{});
}

bool HarmoniqueValide(int h) {
    switch (h) {
    case 0: case 1: case 3: case 4: case 5: case 15: case 17: case 22:
        return true;
    default:
        return false;
    }
}

bool cEffets_Note::EstVide() const {
    return !Bend && !Appogiature && !HOPO && Slide == 0 && !LetRing && !Staccato && !PM && !Vibrato &&
           TrillFrette == -1 && Harmonic == 0 && TremoloP == 0;
}

bool cEffets_Accord::EstVide() const {
    return !TremoloBar && !WideVibrato && !FadeIn && TapSlapPop == 0 && BrushDown == 0 && BrushUp == 0 &&
           PickStroke == 0;
}

// These are codes 13..19 and 21..25. The grace-note code 20 lying between them is a note effect.
bool EffetDeBeat(int code) {
    return (code >= EffetWideVibrato && code <= EffetPopping) ||
           (code >= EffetBrushDown && code <= EffetTremoloBar);
}

namespace {

// The four slide codes share NSlide and all harmonic kinds share NHarmonic, as each group writes
// one field.
enum ChampNote : unsigned {
    NBend = 1u << 0,
    NHOPO = 1u << 1,
    NSlide = 1u << 2,
    NLetRing = 1u << 3,
    NStaccato = 1u << 4,
    NPM = 1u << 5,
    NVibrato = 1u << 6,
    NTrill = 1u << 7,
    NHarmonic = 1u << 8,
    NTremoloP = 1u << 9,
};

// The masks are not symmetric: vibrato clears a harmonic, but a harmonic keeps vibrato; bend keeps
// vibrato and harmonics. The slide-in, ghost, accent and grace codes exclude nothing.
unsigned ExclusionsNote(int code) {
    switch (code) {
    case EffetBend: return NHOPO | NSlide | NLetRing | NStaccato | NPM | NTrill | NTremoloP;
    case EffetHOPO: return NBend | NSlide | NLetRing | NStaccato | NPM | NVibrato | NTrill | NHarmonic | NTremoloP;
    case EffetSlideShift: case EffetSlideLegato: case EffetSlideOutBas: case EffetSlideOutHaut:
        return NBend | NHOPO | NLetRing | NStaccato | NPM | NVibrato | NTrill | NHarmonic | NTremoloP;
    case EffetLetRing: return NBend | NHOPO | NSlide | NStaccato | NPM | NTrill | NTremoloP;
    case EffetStaccato: return NBend | NHOPO | NSlide | NLetRing | NPM | NTrill | NTremoloP;
    case EffetVibrato: return NHOPO | NSlide | NStaccato | NPM | NHarmonic | NTrill | NTremoloP;
    case EffetPalmMute: return NBend | NHOPO | NSlide | NLetRing | NStaccato | NTrill | NTremoloP;
    case EffetTrill: return NBend | NHOPO | NSlide | NLetRing | NStaccato | NPM | NVibrato | NHarmonic | NTremoloP;
    case EffetTremoloP8: case EffetTremoloP16: case EffetTremoloP32:
        return NBend | NHOPO | NSlide | NLetRing | NStaccato | NPM | NVibrato | NHarmonic | NTrill;
    default:
        if (code >= EffetHarmNaturelle && code <= EffetHarmSemi) return NHOPO | NSlide | NTrill | NTremoloP;
        return 0;
    }
}

// Tapping, slapping and popping share one bit, as they share the TapSlapPop field.
enum ChampAccord : unsigned {
    ATremoloBar = 1u << 0,
    AWideVibrato = 1u << 1,
    AHarmN = 1u << 2,
    AHarmA = 1u << 3,
    AVibratoBeat = 1u << 4,
    AFadeIn = 1u << 5,
    ATapSlapPop = 1u << 6,
    ABrushDown = 1u << 7,
    ABrushUp = 1u << 8,
};

// Tremolo bar, wide vibrato, the two beat harmonics, fade-in and tap/slap/pop exclude each other,
// and each also clears VibratoBeat. The brushes exclude only each other. Pick strokes exclude
// nothing.
unsigned ExclusionsAccord(int code) {
    switch (code) {
    case EffetWideVibrato: return ATremoloBar | AHarmN | AHarmA | AVibratoBeat | AFadeIn | ATapSlapPop;
    case EffetHarmNAccord: return ATremoloBar | AWideVibrato | AHarmA | AVibratoBeat | AFadeIn | ATapSlapPop;
    case EffetHarmAAccord: return ATremoloBar | AWideVibrato | AHarmN | AVibratoBeat | AFadeIn | ATapSlapPop;
    case EffetFadeIn: return ATremoloBar | AWideVibrato | AHarmN | AHarmA | AVibratoBeat | ATapSlapPop;
    case EffetTapping: case EffetSlapping: case EffetPopping:
        return ATremoloBar | AWideVibrato | AHarmN | AHarmA | AVibratoBeat | AFadeIn;
    case EffetTremoloBar: return AWideVibrato | AHarmN | AHarmA | AVibratoBeat | AFadeIn | ATapSlapPop;
    case EffetBrushDown: return ABrushUp;
    case EffetBrushUp: return ABrushDown;
    default: return 0;
    }
}

}  // namespace

// TrillFrette goes back to -1, the value EstVide reads as unset. TrillPeriode and Appogiature are
// never touched.
void ExclureEffetsNote(int code, cEffets_Note& e) {
    const unsigned m = ExclusionsNote(code);
    if (m & NBend) e.Bend.reset();
    if (m & NHOPO) e.HOPO = false;
    if (m & NSlide) e.Slide = 0;
    if (m & NLetRing) e.LetRing = false;
    if (m & NStaccato) e.Staccato = false;
    if (m & NPM) e.PM = false;
    if (m & NVibrato) e.Vibrato = false;
    if (m & NTrill) e.TrillFrette = -1;
    if (m & NHarmonic) e.Harmonic = 0;
    if (m & NTremoloP) e.TremoloP = 0;
}

// Resetting TremoloBar returns its curve to the pool through DeepPtr.
void ExclureEffetsAccord(int code, cEffets_Accord& e) {
    const unsigned m = ExclusionsAccord(code);
    if (m & ATremoloBar) e.TremoloBar.reset();
    if (m & AWideVibrato) e.WideVibrato = false;
    if (m & AHarmN) e.HarmN = false;
    if (m & AHarmA) e.HarmA = false;
    if (m & AVibratoBeat) e.VibratoBeat = false;
    if (m & AFadeIn) e.FadeIn = false;
    if (m & ATapSlapPop) e.TapSlapPop = 0;
    if (m & ABrushDown) e.BrushDown = 0;
    if (m & ABrushUp) e.BrushUp = 0;
}

}  // namespace tablo
