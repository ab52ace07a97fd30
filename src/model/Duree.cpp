/*
 * Converts between notated durations (code, dot, tuplet) and tick lengths, a quarter being 480.
 * TicksDuree works forward with integer arithmetic. DecomposerTicks works back by counting 15-tick
 * units against a threshold table. ComparerDurees applies the measure check's tolerance.
 */
#include "Duree.h"

#include <cmath>
#include <initializer_list>

#include "Limits.h"

namespace tablo {

bool DureeValide(int duree) { return duree >= DureeRonde && duree <= DureeQuadruple; }

// Codes 2, 4 and 8, and anything above 13, are rejected.
bool TripletValide(int triolet) {
    switch (triolet) {
    case 1: case 3: case 5: case 6: case 7: case 9: case 10: case 11: case 12: case 13:
        return true;
    default:
        return false;
    }
}

// A tuplet fits its notes into the next lower power of two, for example 7 into 4; 6 and 12 share
// 2/3.
Ratio RatioTriolet(int triolet) {
    switch (triolet) {
    case 3: case 6: case 12: return {2, 3};
    case 5: case 10: return {4, 5};
    case 7: return {4, 7};
    case 9: return {8, 9};
    case 11: return {8, 11};
    case 13: return {8, 13};
    default: return {1, 1};
    }
}

double TicksDuree(int duree, bool pointe, int triolet) {
    // 480 * 2^-duree is whole for every valid code (30 for a sixty-fourth), and so is its dotted length.
    long long ticks = duree <= 0 ? 480LL << (-duree < 8 ? -duree : 8) : 480LL >> (duree < 8 ? duree : 8);
    if (pointe) ticks = ticks * 3 / 2;
    // A sixteenth in a 7-tuplet gives 120 * 4 / 7 = 68.571…
    const Ratio r = RatioTriolet(triolet);
    return static_cast<double>(ticks * r.num) / r.den;
}

namespace {

bool EstDans(double t, std::initializer_list<int> valeurs) {
    for (int v : valeurs)
        if (t == v) return true;
    return false;
}

}  // namespace

// Lengths that are not multiples of 15 are recognised only as exact triplet or quintuplet values.
// These are scaled back before the lookup: 320 (a triplet quarter) becomes 480, which is 32 units.
// Any other length is rounded to the nearest unit.
DureeNotee DecomposerTicks(double t) {
    DureeNotee d;
    double u = std::nearbyint(t / 15.0);
    if (std::fmod(t, 15.0) != 0.0) {
        if (EstDans(t, {1280, 640, 320, 160, 80, 40, 20})) {
            d.Triolet = 3;
            u = std::nearbyint(t * 3.0 / 2.0 / 15.0);
        } else if (EstDans(t, {1536, 768, 384, 192, 96, 48, 24})) {
            d.Triolet = 5;
            u = std::nearbyint(t * 5.0 / 4.0 / 15.0);
        }
    }
    struct Seuil {
        int unites;
        std::int8_t duree;
        bool pointe;
    };
    // The first threshold reached wins, so an in-between length takes the shorter notation: 40
    // units (600 ticks) gives a plain quarter. Below 3 units the sixty-fourth default stays.
    static constexpr Seuil seuils[] = {
        {128, -2, false}, {96, -1, true}, {64, -1, false}, {48, 0, true}, {32, 0, false},
        {24, 1, true},    {16, 1, false}, {12, 2, true},   {8, 2, false},  {6, 3, true},
        {4, 3, false},    {3, 4, true},
    };
    d.Duree = 4;
    d.Pointe = false;
    for (const Seuil& s : seuils) {
        if (u >= s.unites) {
            d.Duree = s.duree;
            d.Pointe = s.pointe;
            break;
        }
    }
    return d;
}

double Arrondi3(double x) { return std::nearbyint(x * 1000.0) / 1000.0; }

// Each side is rounded on its own before comparing.
int ComparerDurees(double a, double b) {
    const double qa = Arrondi3(a / TicksParNoire);
    const double qb = Arrondi3(b / TicksParNoire);
    return qa < qb ? -1 : qa > qb ? 1 : 0;
}

}  // namespace tablo
