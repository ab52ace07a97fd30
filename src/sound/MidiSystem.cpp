#include "sound/MidiSystem.h"

#include "sound/AlsaBackend.h"
#include "sound/SynthBackend.h"

namespace tablo {

MidiOutputs SystemOutputs(std::shared_ptr<Synth> synth) {
    MidiOutputs outputs;
    if (synth) outputs.Add(std::make_unique<SynthBackend>(std::move(synth)));
    outputs.Add(std::make_unique<AlsaBackend>());
    return outputs;
}

}  // namespace tablo
