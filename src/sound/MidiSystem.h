#pragma once

#include <memory>

#include "sound/MidiOutputs.h"
#include "sound/Synth.h"

namespace tablo {

// The program's outputs: the built-in synthesizer first (when it could be made), then the ALSA
// sequencer's ports.
MidiOutputs SystemOutputs(std::shared_ptr<Synth> synth);

}  // namespace tablo
