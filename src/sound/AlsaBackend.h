#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/MidiDevice.h"

namespace tablo {

// The ALSA sequencer's output ports, through RtMidi. A system without a sequencer simply has
// no such devices.
class AlsaBackend : public MidiBackend {
public:
    std::vector<std::string> Names() const override;
    std::unique_ptr<MidiDevice> Open(int index, int port, std::string& error) override;
};

}  // namespace tablo
