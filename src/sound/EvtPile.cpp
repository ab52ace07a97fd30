#include "EvtPile.h"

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

void cBasePile::Inserer(const cEvtPile& e) {
    // Events of a beat arrive nearly in order, so the place is looked for from the back.
    std::size_t i = evts_.size();
    while (i > debut_ && evts_[i - 1].Temps > e.Temps) --i;
    evts_.insert(evts_.begin() + static_cast<std::ptrdiff_t>(i), e);
}

cEvtPile cBasePile::Prendre() {
    assert(!EstVide());
    const cEvtPile e = evts_[debut_++];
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
}

}  // namespace tablo
