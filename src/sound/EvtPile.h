#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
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

// The event stack of one track on one port, read in time order, with the per-string state that a
// beat leaves for the next beat of the same track.
//
// Events are kept in a vector read from a moving head: a stack is filled one measure at a time
// and drained completely before the next, so the storage is reused and the memory stays flat.
// The effects of a beat's notes interleave in time, so events are appended as they come and put
// in order (stably: equal times keep their insertion order) only when the stack is read. The
// order read is the one that inserting each event behind every event of the same or an earlier
// time would give.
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
    // An event without a finite time (from a damaged duration) has no place and is dropped.
    void Inserer(const cEvtPile& e) {
        if (!std::isfinite(e.Temps)) return;
        if (range_ && evts_.size() > debut_ && e.Temps < evts_.back().Temps) range_ = false;
        evts_.push_back(e);
    }
    void Inserer(double temps, std::uint8_t statut, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3 = 0) {
        Inserer(cEvtPile{temps, statut, d1, d2, d3});
    }
    // The earliest (latest) event, or null when empty.
    const cEvtPile* Premier() const {
        Ranger();
        return debut_ < evts_.size() ? &evts_[debut_] : nullptr;
    }
    const cEvtPile* Dernier() const {
        Ranger();
        return debut_ < evts_.size() ? &evts_.back() : nullptr;
    }
    // Removes the earliest event and returns it; the stack must not be empty.
    cEvtPile Prendre();
    bool EstVide() const { return debut_ >= evts_.size(); }
    std::size_t Taille() const { return evts_.size() - debut_; }
    void Vider();

    // The events in time order.
    const cEvtPile* begin() const {
        Ranger();
        return evts_.data() + debut_;
    }
    const cEvtPile* end() const { return evts_.data() + evts_.size(); }

    // The events in insertion order, for a merge that sorts them itself.
    std::span<const cEvtPile> Inseres() const { return {evts_.data() + debut_, evts_.size() - debut_}; }

private:
    void Ranger() const {
        if (!range_) Trier();
    }
    void Trier() const;

    mutable std::vector<cEvtPile> evts_;
    mutable bool range_ = true;  // evts_ is in time order from debut_ on
    std::size_t debut_ = 0;
};

}  // namespace tablo
