#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "sound/MidiNotice.h"
#include "sound/MidiTime.h"

namespace tablo {

class MidiOut;

// The play clock: counts TicksParNoire ticks per quarter at a tempo that can change at once, and
// plays the messages queued on its outputs when their tick comes. Service() does the playing; a
// MidiPacer calls it from its own thread during playback, tests and offline rendering call it
// after moving their time source. Every public call may come from any thread.
class MidiClock {
public:
    // What the user interface is told, on its own thread through `dispatcher`; `port` is the
    // port of the output concerned.
    using NoticeHandler = std::function<void(MidiNotice notice, int port)>;

    MidiClock(const TimeSource& time, Dispatcher& dispatcher, NoticeHandler handler = {});
    ~MidiClock();
    MidiClock(const MidiClock&) = delete;
    MidiClock& operator=(const MidiClock&) = delete;

    // Microseconds per quarter note, from now on; what is queued follows since it waits in ticks.
    void SetTempo(int microsecondsPerQuarter);
    int Tempo() const;

    // The position restarts from 0 and the queued messages start playing.
    void StartSync();
    // Freezes the position, drops every message not yet played and silences every channel of
    // every output, so that no note is left sounding.
    void StopSync();
    bool Running() const;
    // Ticks since the start (frozen while stopped).
    std::int64_t GetPosition() const;

    // Plays what is due and posts the notices that follow.
    void Service();

    // An output whose queue falls below this many messages asks for more.
    void SetLowWater(std::size_t messages);

private:
    friend class MidiOut;
    using Notices = std::vector<std::pair<MidiNotice, int>>;

    double PositionLocked() const;
    void Attach(MidiOut* out);
    void Detach(MidiOut* out);
    void Post(const Notices& notices);

    const TimeSource& time_;
    Dispatcher& dispatcher_;
    // Shared with the posted tasks, which do nothing once the clock is gone.
    std::shared_ptr<NoticeHandler> handler_;

    mutable std::mutex mutex_;
    std::vector<MidiOut*> outputs_;
    int tempo_ = 500000;  // 120 quarters a minute
    bool running_ = false;
    double basePosition_ = 0;  // ticks at baseNs_
    std::int64_t baseNs_ = 0;
    std::size_t lowWater_ = 64;
};

}  // namespace tablo
