#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiDevice.h"
#include "sound/MidiOut.h"

namespace tablo {

// The output devices of the system, numbered from 0 across the back ends in the order they were
// added (the built-in synthesizer first).
class MidiOutputs {
public:
    void Add(std::unique_ptr<MidiBackend> backend);

    int GetNumOutDevices() const;
    // The device's name; empty for an index out of range.
    std::string GetMidiOutDescription(int index) const;
    // Opens device `index` for song port `port` (1-4) on `clock`. nullptr on failure, with the
    // reason in LastError().
    std::unique_ptr<MidiOut> OpenMidiOut(int index, int port, MidiClock& clock);
    const std::string& LastError() const { return error_; }

private:
    std::vector<std::unique_ptr<MidiBackend>> backends_;
    std::string error_;
};

}  // namespace tablo
