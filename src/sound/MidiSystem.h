#pragma once

#include <memory>
#include <string>

#include "sound/MidiOutputs.h"
#include "sound/Synth.h"

namespace tablo {

// The program's outputs: the built-in synthesizer first (when it could be made), then the ALSA
// sequencer's ports, then, when `logPath` is given, a device that logs what it receives there.
MidiOutputs SystemOutputs(std::shared_ptr<Synth> synth, const std::string& logPath = {});

}  // namespace tablo
