#pragma once

namespace tablo {

struct cMesure;
class cBasePile;
struct EtatLecteur;

// Key and channel of the metronome's click (side stick on the drum channel).
inline constexpr int ToucheMetronome = 37;

// The metronome's clicks of the span [a, b) of a measure: one per numerator beat, the first
// accented when the settings ask for it, placed at (click position - a + origine) in `pile`.
void GenererMetronome(const cMesure& header, double a, double b, double origine, const EtatLecteur& etat,
                      cBasePile& pile);

}  // namespace tablo
