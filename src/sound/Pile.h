#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "EvtPile.h"

namespace tablo {

class cPartition;

// The generation state of one MIDI port: one stack per track of the port, in track order (port 1
// also holds the metronome's stack, last), and the port's running time.
struct cPile {
    std::vector<cBasePile> Piles;
    double TempsCourant = 0;          // port time at which the next generated span starts
    std::int32_t DecalagePitch = 0;   // wheel offset of the beat being generated

    // Makes the stacks of port `port` for `song`: one per track whose Port is `port`, mixer values
    // from the song's channel table; then, when `metronome` is given, the metronome's stack
    // (volume 16, the other values 0). Resets the running time and the offset.
    void Preparer(const cPartition& song, int port, const cPiste* metronome = nullptr);

    // The metronome's stack, or null.
    cBasePile* PileMetronome();

    bool EstVide() const {
        return std::all_of(Piles.begin(), Piles.end(), [](const cBasePile& p) { return p.EstVide(); });
    }

    // Takes every event out of the stacks in time order, the first stack in track order first on
    // equal times, and hands each to `recevoir(const cBasePile&, const cEvtPile&)`.
    template <class F>
    void Fusionner(F&& recevoir);
};

template <class F>
void cPile::Fusionner(F&& recevoir) {
    // A small heap of (time of the stack's first event, stack index): the smallest index wins a
    // tie, which keeps the order a linear scan in track order would give.
    using Entree = std::pair<double, std::size_t>;
    std::vector<Entree> tas;
    tas.reserve(Piles.size());
    const auto plusTard = [](const Entree& a, const Entree& b) {
        return a.first > b.first || (a.first == b.first && a.second > b.second);
    };
    for (std::size_t i = 0; i < Piles.size(); ++i)
        if (const cEvtPile* e = Piles[i].Premier()) tas.emplace_back(e->Temps, i);
    std::make_heap(tas.begin(), tas.end(), plusTard);
    while (!tas.empty()) {
        std::pop_heap(tas.begin(), tas.end(), plusTard);
        const std::size_t i = tas.back().second;
        tas.pop_back();
        cBasePile& pile = Piles[i];
        const cEvtPile e = pile.Prendre();
        recevoir(static_cast<const cBasePile&>(pile), e);
        if (const cEvtPile* suivant = pile.Premier()) {
            tas.emplace_back(suivant->Temps, i);
            std::push_heap(tas.begin(), tas.end(), plusTard);
        }
    }
}

}  // namespace tablo
