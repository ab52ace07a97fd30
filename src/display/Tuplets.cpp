/*
 * Splits a cell's beats into runs of equal `Triolet` and marks each run whose tick lengths add up
 * to one plain note value as a complete group. Beats of a run that never closes keep a size of 0,
 * and so do beats left over once a run has closed.
 */
#include "display/Tuplets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tablo {

namespace {

// A run closes when its beats add up to one plain note value.
bool ValeurSimple(double ticks) {
    static constexpr std::array<double, 7> valeurs{60, 120, 240, 480, 960, 1920, 3840};
    // Rounding to four decimals lets a sum of fractional tick lengths that should land exactly on
    // a value compare equal to it.
    const double arrondi = std::nearbyint(ticks * 10000) / 10000;
    return std::find(valeurs.begin(), valeurs.end(), arrondi) != valeurs.end();
}

}  // namespace

std::vector<PlaceTuplet> GrouperTuplets(const cMesurePiste& cell) {
    const int n = cell.NbAccords();
    std::vector<PlaceTuplet> places(static_cast<size_t>(n));
    int compte = 0;
    double somme = 0;
    int triolet = 0;
    for (int i = 0; i < n; ++i) {
        const cAccord& b = cell.Accords[static_cast<size_t>(i)];
        // A change of `Triolet` restarts the count even when the run before never closed, so that
        // run's beats keep `TailleTuplet` 0.
        if (compte == 0 || b.Triolet != triolet) {
            compte = 0;
            somme = 0;
            triolet = b.Triolet;
        }
        ++compte;
        somme += b.DureeTicks;
        places[static_cast<size_t>(i)].RangTuplet = compte;
        // A run closes only once it holds at least `triolet` beats and its sum is plain. Plain
        // beats (`Triolet` 0 or 1) close on the first beat where the running sum is plain, with
        // `TupletComplet` false.
        if (compte >= triolet && ValeurSimple(somme)) {
            for (int k = i - compte + 1; k <= i; ++k) {
                places[static_cast<size_t>(k)].TailleTuplet = compte;
                places[static_cast<size_t>(k)].TupletComplet = triolet > 1;
            }
            compte = 0;
        }
    }
    return places;
}

}  // namespace tablo
