#include "Pile.h"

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

}  // namespace tablo
