#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "sound/MidiClock.h"

namespace tablo {

// Plays a clock's due messages from a thread of its own during live playback, about once a
// millisecond (a tick lasts about a millisecond at 120 quarters a minute). `before`, when given,
// runs first at each step on the same thread: the player's timers, which queue what is due next.
class MidiPacer {
public:
    explicit MidiPacer(MidiClock& clock, std::chrono::microseconds period = std::chrono::microseconds(1000),
                       std::function<void()> before = {});
    ~MidiPacer();
    MidiPacer(const MidiPacer&) = delete;
    MidiPacer& operator=(const MidiPacer&) = delete;

private:
    std::jthread thread_;
};

}  // namespace tablo
