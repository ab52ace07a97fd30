/*
 * Computes a header's tick length from its signature and checks signatures.
 */
#include "Mesure.h"

#include "Limits.h"

namespace tablo {

void cMesure::CalculerDureeTicks() {
    // Example: 6/8 gives 6*4*480/8 = 1440 ticks.
    DureeTicks = SignDen > 0 ? static_cast<double>(SignNum) * 4 * TicksParNoire / SignDen : 0;
}

bool SignatureValide(int num, int den) {
    const bool denOk = den == 1 || den == 2 || den == 4 || den == 8 || den == 16 || den == 32;
    return num >= 1 && num <= 32 && denOk;
}

}  // namespace tablo
