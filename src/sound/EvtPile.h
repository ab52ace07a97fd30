#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Array1.h"
#include "model/Limits.h"
#include "model/Piste.h"

namespace tablo {

struct CanalMidi;

// One pending event. Channel messages use Donnee1 and Donnee2; a tempo event has Statut 0 and the
// microseconds per quarter note in Donnee1 (most significant) to Donnee3.
struct cEvtPile {
    double Temps = 0;  // ticks on the port's timeline, rounded only when handed on
    std::uint8_t Statut = 0;
    std::uint8_t Donnee1 = 0;
    std::uint8_t Donnee2 = 0;
    std::uint8_t Donnee3 = 0;

    bool operator==(const cEvtPile&) const = default;
};

// The event stack of one track on one port, kept in time order, with the per-string state that a
// beat leaves for the next beat of the same track.
//
// Events are kept in a vector read from a moving head: a stack is filled one measure at a time
// and drained completely before the next, so the storage is reused and the memory stays flat.
class cBasePile {
public:
    cBasePile() = default;
    // A stack for a track, its mixer values taken from the song's channel entry.
    cBasePile(const cPiste* piste, const CanalMidi* canal);

    const cPiste* Piste = nullptr;     // null for the tempo stack
    bool EstMetronome = false;         // the metronome's stack, last of port 1
    Array1<bool, MaxCordes> Adoucir;   // play the string's next note softer
    Array1<bool, MaxCordes> Sauter;    // do not strike the string's next note
    std::int32_t DecalagePitch = 0;    // wheel offset a legato slide leaves for the next beat
    // The track's current mixer values, 0..16: where ramps start from.
    std::int32_t Volume = 0, Balance = 0, Chorus = 0, Reverb = 0, Phaser = 0, Tremolo = 0;

    // Inserts behind every event whose time is less than or equal to its own.
    void Inserer(const cEvtPile& e) {
        if (evts_.size() == debut_ || evts_.back().Temps <= e.Temps) evts_.push_back(e);
        else InsererAvant(e);
    }
    void Inserer(double temps, std::uint8_t statut, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3 = 0) {
        Inserer(cEvtPile{temps, statut, d1, d2, d3});
    }
    // The earliest (latest) event, or null when empty.
    const cEvtPile* Premier() const { return debut_ < evts_.size() ? &evts_[debut_] : nullptr; }
    const cEvtPile* Dernier() const { return debut_ < evts_.size() ? &evts_.back() : nullptr; }
    // Removes the earliest event and returns it; the stack must not be empty.
    cEvtPile Prendre();
    bool EstVide() const { return debut_ >= evts_.size(); }
    std::size_t Taille() const { return evts_.size() - debut_; }
    void Vider();

    const cEvtPile* begin() const { return evts_.data() + debut_; }
    const cEvtPile* end() const { return evts_.data() + evts_.size(); }

private:
    void InsererAvant(const cEvtPile& e);

    std::vector<cEvtPile> evts_;
    std::size_t debut_ = 0;
};

}  // namespace tablo
