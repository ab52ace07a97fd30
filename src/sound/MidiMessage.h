#pragma once

#include <cstdint>

// TicksParNoire, the clock's ticks per quarter note, is the song model's tick unit: every event
// time of the sound subsystem counts in it.
#include "model/Limits.h"

namespace tablo {

// One message of an output or of a file track. Delta counts ticks since the previous message of
// the same output or track; Data3 is used by tempo and meta events only (0 for channel messages).
struct TimedMidiMessage {
    std::int32_t Delta = 0;
    std::uint8_t Status = 0;
    std::uint8_t Data1 = 0;
    std::uint8_t Data2 = 0;
    std::uint8_t Data3 = 0;
    bool operator==(const TimedMidiMessage&) const = default;
};

// Anything that takes messages in order: an output device, a file track, a test recorder.
// Channel set-up messages are handed to one directly, not through the event stacks.
// Data bytes that follow a channel status (program change and channel pressure take one);
// -1 for a byte that is not a channel status.
constexpr int MidiDataBytes(std::uint8_t status) {
    if (status < 0x80 || status >= 0xF0) return -1;
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// A channel message whose bytes a device or a file can take as they are.
constexpr bool MessageCanal(const TimedMidiMessage& m) {
    const int n = MidiDataBytes(m.Status);
    return n > 0 && m.Data1 < 0x80 && (n == 1 || m.Data2 < 0x80);
}

class MidiSink {
public:
    virtual ~MidiSink() = default;
    virtual void PutMidiOut(const TimedMidiMessage& message) = 0;
};

}  // namespace tablo
