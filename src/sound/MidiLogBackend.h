#pragma once

#include <memory>
#include <string>

#include "sound/MidiDevice.h"

namespace tablo {

// One output device, "MIDI Log", that writes every message it receives to a text file, one line
// each: the clock tick, the song port, the status and data bytes in hexadecimal, and the
// milliseconds since the device was opened (so tempos can be seen). It lets one see
// what the player sends (a mixer change while playing, a trainer's tempo) on a machine without
// any MIDI hardware.
class MidiLogBackend : public MidiBackend {
public:
    explicit MidiLogBackend(std::string path) : path_(std::move(path)) {}

    std::vector<std::string> Names() const override { return {"MIDI Log"}; }
    // Opens the file for appending; every port opened on it writes to the same file.
    std::unique_ptr<MidiDevice> Open(int index, int port, std::string& error) override;

private:
    std::string path_;
};

}  // namespace tablo
