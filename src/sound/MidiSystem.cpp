/*
 * Builds the program's device list; the order of the Add calls fixes the device numbers.
 */
#include "sound/MidiSystem.h"

#include "sound/AlsaBackend.h"
#include "sound/MidiLogBackend.h"
#include "sound/SynthBackend.h"

namespace tablo {

MidiOutputs SystemOutputs(std::shared_ptr<Synth> synth, const std::string& logPath) {
    MidiOutputs outputs;
    // Without a synthesizer, the ALSA ports start at index 0.
    if (synth) outputs.Add(std::make_unique<SynthBackend>(std::move(synth)));
    outputs.Add(std::make_unique<AlsaBackend>());
    if (!logPath.empty()) outputs.Add(std::make_unique<MidiLogBackend>(logPath));
    return outputs;
}

}  // namespace tablo
