#pragma once

#include <cstdint>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiTime.h"
#include "sound/Synth.h"

namespace tablo {

// Renders `frames` stereo frames with no sound card: `time` follows the samples rendered, so the
// clock plays its queued messages at their place in the sound (within one block of 64 frames).
// The clock must run on `time`. Interleaved left and right.
std::vector<std::int16_t> RenderOffline(Synth& synth, MidiClock& clock, ManualTimeSource& time, std::int64_t frames);

}  // namespace tablo
