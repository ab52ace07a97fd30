/*
 * Queues the metronome clicks of one span of a measure into a pile. The measure's length is split
 * into SignNum equal steps, and only the steps falling inside [a, b) sound. Each click is a note
 * on with its note off 60 ticks later, on channel 10.
 */
#include "Metronome.h"

#include <cmath>

#include "EvtPile.h"
#include "GenerateurCanaux.h"
#include "GenerateurEtat.h"
#include "model/Mesure.h"

namespace tablo {

void GenererMetronome(const cMesure& header, double a, double b, double origine, const EtatLecteur& etat,
                      cBasePile& pile) {
    const int n = header.SignNum;
    // A measure without a numerator gets no clicks, and the division below never runs on zero.
    if (n <= 0) return;
    const double pas = ArrondiPair(header.DureeTicks / n);
    for (int i = 0; i < n; ++i) {
        const double p = i * pas;
        // A click past the span belongs to the next span of the same measure.
        if (p < a || p >= b) continue;
        // Before scaling, velocity is 127 for an accented first click and 90 otherwise; a volume
        // setting of 16 keeps these values, 8 halves them.
        const int base = (i == 0 && etat.DifferentMetronomeFirstSound) ? 127 : 90;
        const std::uint8_t v = Octet7(std::lround(ArrondiPair(base * etat.MetronomeVolume / 16.0)));
        // A step at position 960 of a span starting at 480, with origine 0, is queued at 480.
        const double t = p - a + origine;
        pile.Inserer(t, Statut(NoteOn, 10), ToucheMetronome, v);
        pile.Inserer(t + 60, Statut(NoteOff, 10), ToucheMetronome, 50);
    }
}

}  // namespace tablo
