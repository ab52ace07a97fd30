// The whole-track tools over one track of the dense song (1024 measures x 32 tracks, eight
// six-note chords a measure): fingering placement and re-splitting, each with its progress
// reported once a measure. Run: build/tools_bench
#include <benchmark/benchmark.h>

#include "model/edit/DurationTools.h"
#include "model/edit/Placement.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

// A copy of the dense song for one run: it shares every cell, so only the track the run changes
// is copied.
void Copie(cPartition& song) { cPartition::Copier(test::ChansonDense(), song); }

void BM_OptimiserPlacementOneTrack(benchmark::State& state) {
    int appels = 0;
    const Progression progression = [&](int, int) { return ++appels > 0; };
    for (auto _ : state) {
        state.PauseTiming();
        cPartition song;
        Copie(song);
        state.ResumeTiming();
        benchmark::DoNotOptimize(OptimiserPlacement(song, 1, 1, song.NbMesures(), progression));
    }
    state.counters["progress_calls_per_run"] = static_cast<double>(appels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OptimiserPlacementOneTrack)->Unit(benchmark::kMillisecond);

void BM_RedecouperOneTrack(benchmark::State& state) {
    int appels = 0;
    const Progression progression = [&](int, int) { return ++appels > 0; };
    for (auto _ : state) {
        state.PauseTiming();
        cPartition song;
        Copie(song);
        state.ResumeTiming();
        Redecoupage plan(song, 1);
        plan.Preparer(progression);
        plan.Appliquer(song);
        benchmark::DoNotOptimize(song.Cellule(1, 1));
    }
    state.counters["progress_calls_per_run"] = static_cast<double>(appels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RedecouperOneTrack)->Unit(benchmark::kMillisecond);

}  // namespace
