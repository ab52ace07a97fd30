// The track overview of the dense song (1024 measures x 32 tracks) drawn into its screen images:
// the full redraw (a new song, a scroll, a resize), the redraw after one edit (its cell), and one
// step of playback (the old and the new cursor's cells). Run: build/overview_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "display/Overview.h"
#include "display/QtCanvas.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

// A grid as large as a maximised window's lower panel shows: 60 measures by 33 tracks.
struct Apercu {
    QtCanvas modele{1, 1};
    TrackOverview vue{modele};
    cPartition& song = test::ChansonDense();
    Apercu() {
        vue.MontrerDensite = true;
        vue.Dimensionner(1200, 660);
        song.Curseur = {512, 5, 1, 1};
        vue.BarreH.Position = 490;
        vue.DessinerEntete(song);
        vue.DessinerGrille(song, 0, false);
    }
};

void BM_OverviewFullRedraw(benchmark::State& state) {
    Apercu a;
    for (auto _ : state) {
        a.vue.DessinerEntete(a.song);
        benchmark::DoNotOptimize(a.vue.DessinerGrille(a.song, 0, false));
    }
}
BENCHMARK(BM_OverviewFullRedraw)->Unit(benchmark::kMillisecond);

// The edited cell is the cursor's: the shaded row's cell, the most drawing a cell takes.
void BM_OverviewAfterOneEdit(benchmark::State& state) {
    Apercu a;
    for (auto _ : state) benchmark::DoNotOptimize(a.vue.DessinerCellule(a.song, 512, 5));
}
BENCHMARK(BM_OverviewAfterOneEdit)->Unit(benchmark::kMicrosecond);

void BM_OverviewPlaybackStep(benchmark::State& state) {
    Apercu a;
    int m = 500;
    for (auto _ : state) {
        const int avant = m;
        m = m == 540 ? 500 : m + 1;
        a.song.Curseur.Mesure = m;
        if (a.vue.SuivreCurseur(a.song)) a.vue.DessinerGrille(a.song, 0, false);
        a.vue.DessinerCellule(a.song, avant, 5);
        benchmark::DoNotOptimize(a.vue.DessinerCellule(a.song, m, 5));
    }
}
BENCHMARK(BM_OverviewPlaybackStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
