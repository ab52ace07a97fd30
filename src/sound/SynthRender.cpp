#include "sound/SynthRender.h"

#include <algorithm>

namespace tablo {

std::vector<std::int16_t> RenderOffline(Synth& synth, MidiClock& clock, ManualTimeSource& time, std::int64_t frames) {
    constexpr std::int64_t kBlock = 64;
    std::vector<std::int16_t> samples(static_cast<size_t>(std::max<std::int64_t>(frames, 0)) * 2);
    const std::int64_t start = time.NowNs();
    const double nsPerFrame = 1e9 / synth.SampleRate();
    for (std::int64_t done = 0; done < frames; done += kBlock) {
        // Set from the frame count, not advanced, so no rounding builds up over a long render.
        time.Set(start + static_cast<std::int64_t>(static_cast<double>(done) * nsPerFrame));
        clock.Service();
        const auto n = static_cast<int>(std::min(kBlock, frames - done));
        synth.Render(samples.data() + 2 * done, n);
    }
    time.Set(start + static_cast<std::int64_t>(static_cast<double>(frames) * nsPerFrame));
    return samples;
}

}  // namespace tablo
