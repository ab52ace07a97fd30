#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tablo {

// One opened output device: takes a channel message now. `tick` is the play clock's position
// when the message is due; only a recorder keeps it.
class MidiDevice {
public:
    virtual ~MidiDevice() = default;
    virtual void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t tick) = 0;
};

// A family of output devices (the synthesizer, the ALSA sequencer, a recorder).
class MidiBackend {
public:
    virtual ~MidiBackend() = default;
    // The names of its devices now, in device order.
    virtual std::vector<std::string> Names() const = 0;
    // Opens device `index` for a song port (1-4). nullptr and `error` set when it cannot.
    virtual std::unique_ptr<MidiDevice> Open(int index, int port, std::string& error) = 0;
};

}  // namespace tablo
