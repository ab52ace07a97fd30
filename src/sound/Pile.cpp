#include "Pile.h"

#include <cmath>

#include "GenerateurCanaux.h"
#include "model/Partition.h"

namespace tablo {

void cPile::Preparer(const cPartition& song, int port, const cPiste* metronome) {
    Piles.clear();
    TempsCourant = 0;
    DecalagePitch = 0;
    for (int p = 1; p <= song.NbPistes(); ++p) {
        const cPiste& t = *song.Piste(p);
        if (t.Port != port) continue;
        Piles.emplace_back(&t, &EntreeCanal(song, t));
    }
    if (metronome) {
        cBasePile& m = Piles.emplace_back(metronome, nullptr);
        m.EstMetronome = true;
        m.Volume = 16;
    }
}

cBasePile* cPile::PileMetronome() {
    return !Piles.empty() && Piles.back().EstMetronome ? &Piles.back() : nullptr;
}

bool cPile::TrierParTicks() {
    // The stacks are read in insertion order: the counting pass and the sort within a tick give
    // the merged order of stacks kept in time order, without sorting each stack first.
    std::size_t total = 0;
    double tmin = HUGE_VAL, tmax = -HUGE_VAL;
    for (const cBasePile& p : Piles) {
        for (const cEvtPile& e : p.Inseres()) {
            tmin = e.Temps < tmin ? e.Temps : tmin;
            tmax = e.Temps > tmax ? e.Temps : tmax;
        }
        total += p.Inseres().size();
    }
    if (total == 0) return true;
    const double base = std::floor(tmin);
    const double etendue = tmax - base;
    // Not finite, or so sparse that the tick counters would outweigh the events.
    if (!(etendue >= 0) || etendue > 8.0 * static_cast<double>(total) + 4096) return false;
    // A tick's counter by truncating the offset from the first whole tick: any rounding of the
    // subtraction keeps later times in the same or a later counter, which is all the sort needs.
    const auto casier = [base](double t) { return static_cast<std::size_t>(static_cast<std::int64_t>(t - base)); };

    casiers_.assign(casier(tmax) + 2, 0);
    for (const cBasePile& p : Piles)
        for (const cEvtPile& e : p.Inseres()) ++casiers_[casier(e.Temps) + 1];
    for (std::size_t i = 1; i < casiers_.size(); ++i) casiers_[i] += casiers_[i - 1];
    tri_.resize(total);
    // Stacks in track order, each in insertion order: within a tick the order a merge gives to
    // equal times is already there.
    for (std::size_t i = 0; i < Piles.size(); ++i) {
        for (const cEvtPile& e : Piles[i].Inseres())
            tri_[casiers_[casier(e.Temps)]++] =
                Trie{e.Temps, e.Statut, e.Donnee1, e.Donnee2, e.Donnee3, static_cast<std::uint32_t>(i)};
        Piles[i].Vider();
    }
    // Within one tick, fractions of a tick still order the events: a stable insertion sort, which
    // finds the usual tick of equal times already sorted. casiers_[c] now ends tick c.
    std::size_t debut = 0;
    for (std::size_t c = 0; c + 1 < casiers_.size(); ++c) {
        const std::size_t fin = casiers_[c];
        for (std::size_t i = debut + 1; i < fin; ++i) {
            if (!(tri_[i].Temps < tri_[i - 1].Temps)) continue;
            const Trie x = tri_[i];
            std::size_t j = i;
            for (; j > debut && x.Temps < tri_[j - 1].Temps; --j) tri_[j] = tri_[j - 1];
            tri_[j] = x;
        }
        debut = fin;
    }
    return true;
}

}  // namespace tablo
