#pragma once

#include <chrono>
#include <thread>

#include "sound/MidiClock.h"

namespace tablo {

// Plays a clock's due messages from a thread of its own during live playback, about once a
// millisecond (a tick lasts about a millisecond at 120 quarters a minute).
class MidiPacer {
public:
    explicit MidiPacer(MidiClock& clock, std::chrono::microseconds period = std::chrono::microseconds(1000));
    ~MidiPacer();
    MidiPacer(const MidiPacer&) = delete;
    MidiPacer& operator=(const MidiPacer&) = delete;

private:
    std::jthread thread_;
};

}  // namespace tablo
