#pragma once

#include <cstdint>

namespace tablo {

// Duration codes: -2 whole ... 4 sixty-fourth. Tuplet codes: 1 (none), 3, 5, 6, 7, 9, 10, 11, 12, 13.
inline constexpr int DureeRonde = -2;
inline constexpr int DureeQuadruple = 4;

bool DureeValide(int duree);
bool TripletValide(int triolet);

// Length ratio of a tuplet code as numerator / denominator (1/1 for unknown codes).
struct Ratio {
    int num;
    int den;
};
Ratio RatioTriolet(int triolet);

// Ticks of a notated duration, computed exactly: integer ticks first, one division last.
double TicksDuree(int duree, bool pointe, int triolet);

struct DureeNotee {
    std::int8_t Duree = 0;
    bool Pointe = false;
    int Triolet = 1;
};
// The notated duration closest to a tick length (see cAccord::DecomposerDuree).
DureeNotee DecomposerTicks(double ticks);

// Rounds to three decimals, halves to even.
double Arrondi3(double x);

// Compares two lengths in ticks as the measure check does: in quarter notes rounded to three
// decimals, so that the rounding left by tuplets (seven sixteenths of a 7-tuplet sum to
// 480.0000000000001) does not make a full measure look wrong. -1, 0 or 1 as a is shorter, equal
// or longer.
int ComparerDurees(double a, double b);
inline bool MemeDuree(double a, double b) { return ComparerDurees(a, b) == 0; }

}  // namespace tablo
