// The whole-track tools over one track of the dense song (1024 measures x 32 tracks, eight
// six-note chords a measure): fingering placement and re-splitting, each with its progress
// reported once a measure. Run: build/tools_bench
#include <benchmark/benchmark.h>

#include "model/edit/DurationTools.h"
#include "model/edit/Placement.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

// Runs `outil` on a fresh copy of the dense song each iteration. The copy shares every cell, so
// only the track the tool changes is copied, and the copy is not timed.
template <class F>
void Mesurer(benchmark::State& state, F outil) {
    int appels = 0;
    const Progression progression = [&](int, int) { return ++appels > 0; };
    for (auto _ : state) {
        state.PauseTiming();
        cPartition song;
        cPartition::Copier(test::ChansonDense(), song);
        state.ResumeTiming();
        outil(song, progression);
        benchmark::DoNotOptimize(song.Cellule(1, 1));
    }
    state.counters["progress_calls_per_run"] = static_cast<double>(appels) / static_cast<double>(state.iterations());
}

void BM_OptimiserPlacementOneTrack(benchmark::State& state) {
    Mesurer(state, [](cPartition& song, const Progression& p) { OptimiserPlacement(song, 1, 1, song.NbMesures(), p); });
}
BENCHMARK(BM_OptimiserPlacementOneTrack)->Unit(benchmark::kMillisecond);

void BM_RedecouperOneTrack(benchmark::State& state) {
    Mesurer(state, [](cPartition& song, const Progression& p) {
        Redecoupage plan(song, 1);
        plan.Preparer(p);
        plan.Appliquer(song);
    });
}
BENCHMARK(BM_RedecouperOneTrack)->Unit(benchmark::kMillisecond);

}  // namespace
