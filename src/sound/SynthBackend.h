#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/MidiDevice.h"
#include "sound/Synth.h"

namespace tablo {

// The built-in synthesizer as one output device that every song port may open: each port plays
// on its own 16 channels of the one instrument.
class SynthBackend : public MidiBackend {
public:
    explicit SynthBackend(std::shared_ptr<Synth> synth) : synth_(std::move(synth)) {}

    std::vector<std::string> Names() const override;
    std::unique_ptr<MidiDevice> Open(int index, int port, std::string& error) override;
    Synth& Instrument() { return *synth_; }

private:
    std::shared_ptr<Synth> synth_;
};

}  // namespace tablo
