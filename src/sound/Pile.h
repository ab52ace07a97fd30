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

private:
    // An event and its stack, packed into 16 bytes: the counting pass moves every event once.
    struct Trie {
        double Temps;
        std::uint8_t Statut, Donnee1, Donnee2, Donnee3;
        std::uint32_t pile;
        cEvtPile Evt() const { return cEvtPile{Temps, Statut, Donnee1, Donnee2, Donnee3}; }
    };
    // Puts every event, in merged order, into tri_ and empties the stacks; false (nothing done)
    // when the events spread over too many ticks for one counting pass.
    bool TrierParTicks();
    template <class F>
    void FusionnerTas(F&& recevoir);

    std::vector<Trie> tri_;
    std::vector<std::size_t> casiers_;
};

template <class F>
void cPile::Fusionner(F&& recevoir) {
    // The stacks of one generated measure cover a few thousand ticks: a counting pass by whole tick
    // sorts them in linear time. Events spread wider go through the heap.
    if (TrierParTicks()) {
        for (const Trie& t : tri_) recevoir(static_cast<const cBasePile&>(Piles[t.pile]), t.Evt());
        tri_.clear();
        return;
    }
    FusionnerTas(recevoir);
}

template <class F>
void cPile::FusionnerTas(F&& recevoir) {
    // A binary heap of (time of the stack's first event, stack index); the smaller index wins a
    // tie, which keeps the order a scan of the stacks in track order would give. The stack just
    // taken from is put back by sifting its new first event down from the top: consecutive events
    // of one stack then cost a comparison or two.
    struct Entree {
        double temps;
        std::size_t pile;
        bool avant(const Entree& o) const { return temps < o.temps || (temps == o.temps && pile < o.pile); }
    };
    std::vector<Entree> tas;
    tas.reserve(Piles.size());
    for (std::size_t i = 0; i < Piles.size(); ++i)
        if (const cEvtPile* e = Piles[i].Premier()) tas.push_back({e->Temps, i});
    const auto descendre = [&tas](std::size_t i) {
        const std::size_t n = tas.size();
        const Entree x = tas[i];
        for (;;) {
            std::size_t enfant = 2 * i + 1;
            if (enfant >= n) break;
            if (enfant + 1 < n && tas[enfant + 1].avant(tas[enfant])) ++enfant;
            if (!tas[enfant].avant(x)) break;
            tas[i] = tas[enfant];
            i = enfant;
        }
        tas[i] = x;
    };
    for (std::size_t i = tas.size() / 2; i-- > 0;) descendre(i);
    while (!tas.empty()) {
        cBasePile& pile = Piles[tas.front().pile];
        const cEvtPile e = pile.Prendre();
        recevoir(static_cast<const cBasePile&>(pile), e);
        if (const cEvtPile* suivant = pile.Premier()) {
            tas.front().temps = suivant->Temps;
        } else {
            tas.front() = tas.back();
            tas.pop_back();
            if (tas.empty()) break;
        }
        descendre(0);
    }
}

}  // namespace tablo
