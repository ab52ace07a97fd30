/*
 * Implements the stack's out-of-line steps. The constructor copies a channel entry's mixer values
 * as the starting point for ramps. Trier stably sorts only the unread part, from the head on.
 * Prendre sorts if needed, reads the head and then either resets or compacts the storage.
 */
#include "EvtPile.h"

#include <algorithm>
#include <cassert>

#include "model/Partition.h"

namespace tablo {

cBasePile::cBasePile(const cPiste* piste, const CanalMidi* canal) : Piste(piste) {
    if (!canal) return;
    Volume = canal->Volume;
    Balance = canal->Balance;
    Chorus = canal->Chorus;
    Reverb = canal->Reverb;
    Phaser = canal->Phaser;
    Tremolo = canal->Tremolo;
}

void cBasePile::Trier() const {
    std::stable_sort(evts_.begin() + static_cast<std::ptrdiff_t>(debut_), evts_.end(),
                     [](const cEvtPile& a, const cEvtPile& b) { return a.Temps < b.Temps; });
    range_ = true;
}

cEvtPile cBasePile::Prendre() {
    assert(!EstVide());
    Ranger();
    const cEvtPile e = evts_[debut_++];
    // Reading the last event empties the stack, so the next measure fills it again from index 0.
    if (debut_ == evts_.size()) {
        Vider();
    } else if (debut_ >= 4096 && debut_ * 2 >= evts_.size()) {
        // A stack that is never drained completely still gives back the space it has read.
        evts_.erase(evts_.begin(), evts_.begin() + static_cast<std::ptrdiff_t>(debut_));
        debut_ = 0;
    }
    return e;
}

void cBasePile::Vider() {
    evts_.clear();
    debut_ = 0;
    range_ = true;
}

}  // namespace tablo
