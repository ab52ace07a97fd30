#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiDevice.h"
#include "sound/MidiMessage.h"

namespace tablo {

// An opened output of a song port: messages queued with their tick deltas reach the device when
// the clock reaches their tick. The delta of the first message after a stop counts from tick 0.
class MidiOut : public MidiSink {
public:
    MidiOut(MidiClock& clock, std::unique_ptr<MidiDevice> device, int port);
    // Closing silences every channel, as a stop does.
    ~MidiOut() override;
    MidiOut(const MidiOut&) = delete;
    MidiOut& operator=(const MidiOut&) = delete;

    // Queues a message `Delta` ticks after the previous one (a negative delta counts as 0).
    // Anything but a channel message with valid data bytes is not sent, though its delta counts.
    void PutMidiOut(const TimedMidiMessage& message) override;
    // Sends a channel message at once, outside the queue (the mixer's live changes).
    void SendNow(const TimedMidiMessage& message);

    // Removes the queued note ons (velocity above 0) of the channels whose bit (0..15) is set in
    // `channels`, and answers them as (status, key): a track muted while its notes wait here must
    // not start one. Queued note offs stay.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> DropQueuedNoteOns(std::uint16_t channels);

    std::size_t Pending() const;
    int Port() const { return port_; }

private:
    friend class MidiClock;
    struct Queued {
        std::int64_t tick;
        std::uint8_t status, data1, data2;
    };

    // Called by the clock with its lock held.
    void PlayDueLocked(std::int64_t position, std::size_t lowWater, MidiClock::Notices& notices);
    void DropAndSilenceLocked(std::int64_t tick);
    // Sends to the device and keeps count of the notes it holds.
    void SendLocked(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t tick);

    MidiClock* clock_;
    std::unique_ptr<MidiDevice> device_;
    int port_;
    std::deque<Queued> queue_;
    std::int64_t lastTick_ = 0;
    // Notes on not yet released, per channel and key: each gets its note off when the output
    // is silenced, so that a device that ignores "all notes off" holds nothing either.
    std::array<std::uint8_t, 16 * 128> held_{};
};

}  // namespace tablo
