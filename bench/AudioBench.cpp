// One minute of a dense song rendered offline through the built-in synthesizer, as a wave export
// with no sound card does it. Run by hand: build/audio_bench.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiOut.h"
#include "sound/SynthBackend.h"
#include "sound/SynthRender.h"

namespace tablo {
namespace {

TimedMidiMessage Msg(std::int32_t delta, int status, int d1, int d2 = 0) {
    return {delta, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2), 0};
}

// At 120 quarters a minute, one minute is 120 quarters: a six-string chord struck on every
// quarter with a short stroke, a bass in eighths, drums in eighths, and a lead in sixteenths
// with pitch-wheel bends on the second port.
void QueueMinute(MidiOut& port1, MidiOut& port2) {
    port1.PutMidiOut(Msg(0, 0xC0, 25));
    port1.PutMidiOut(Msg(0, 0xC1, 33));
    port2.PutMidiOut(Msg(0, 0xC0, 29));
    const int chord[6] = {40, 47, 52, 56, 59, 64};
    for (int q = 0; q < 120; ++q) {
        for (int s = 0; s < 6; ++s) port1.PutMidiOut(Msg(s == 0 ? 0 : 10, 0x90, chord[s] + q % 5, 90));
        port1.PutMidiOut(Msg(0, 0x91, 28 + q % 7, 100));
        port1.PutMidiOut(Msg(0, 0x99, q % 2 ? 38 : 36, 110));
        port1.PutMidiOut(Msg(0, 0x99, 42, 70));
        port1.PutMidiOut(Msg(190, 0x81, 28 + q % 7, 80));
        port1.PutMidiOut(Msg(0, 0x99, 42, 60));
        port1.PutMidiOut(Msg(0, 0x91, 35 + q % 7, 100));
        for (int s = 0; s < 6; ++s) port1.PutMidiOut(Msg(s == 0 ? 180 : 0, 0x80, chord[s] + q % 5, 80));
        port1.PutMidiOut(Msg(0, 0x81, 35 + q % 7, 80));
        port1.PutMidiOut(Msg(0, 0x89, 36, 80));
        for (int n = 0; n < 4; ++n) {
            port2.PutMidiOut(Msg(n == 0 && q == 0 ? 0 : 40, 0x90, 64 + (q + n) % 12, 100));
            port2.PutMidiOut(Msg(40, 0xE0, 0, 64 + n * 4));
            port2.PutMidiOut(Msg(40, 0x80, 64 + (q + n) % 12, 80));
        }
        port2.PutMidiOut(Msg(0, 0xE0, 0, 64));
    }
}

void BM_RenderOneMinute(benchmark::State& state) {
    std::string error;
    SynthOptions options;
    std::shared_ptr<Synth> synth(Synth::Create(options, error));
    if (!synth) {
        state.SkipWithError(error.c_str());
        return;
    }
    SynthBackend backend(synth);
    const std::int64_t frames = 60LL * synth->SampleRate();
    for (auto _ : state) {
        ManualTimeSource time;
        DirectDispatcher direct;
        MidiClock clock(time, direct);
        clock.SetTempo(500000);
        MidiOut port1(clock, backend.Open(0, 1, error), 1);
        MidiOut port2(clock, backend.Open(0, 2, error), 2);
        QueueMinute(port1, port2);
        clock.StartSync();
        std::vector<std::int16_t> samples = RenderOffline(*synth, clock, time, frames);
        benchmark::DoNotOptimize(samples.data());
        clock.StopSync();
    }
    state.counters["audio_s_per_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneMinute)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tablo
