// Layout of a dense song (1024 measures x 32 tracks) in page view, and its re-layout after one
// edited cell. Run: build/layout_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "app/Memory.h"
#include "display/Affichage.h"
#include "display/Peinture.h"
#include "display/QtCanvas.h"
#include "display/Portee.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

void Disposer(cAffichage& a, bool multipiste) {
    a.ScrollingVertical = true;
    a.VueMultipiste = multipiste;
    a.TailleZone(1600, 1000);
    a.PisteModifiee(1);
}

void BM_LayoutPage(benchmark::State& state) {
    const bool multipiste = state.range(0) != 0;
    for (auto _ : state) {
        cAffichage a(test::ChansonDense(), TParamEcran{});
        Disposer(a, multipiste);
        benchmark::DoNotOptimize(a.NbLignes());
    }
}
BENCHMARK(BM_LayoutPage)->Arg(0)->Arg(1)->ArgName("multitrack")->Unit(benchmark::kMillisecond);

// One edit in the middle of the song: the cell changes length, as typing a note does.
void BM_RelayoutOneCell(benchmark::State& state) {
    const bool multipiste = state.range(0) != 0;
    cPartition& song = test::ChansonDense();
    cAffichage a(song, TParamEcran{});
    Disposer(a, multipiste);
    song.AllerMesure(512);
    int duree = 0;
    for (auto _ : state) {
        cAccord& b = *song.EditerCellule(512, 1)->Accord(1);
        b.Duree = static_cast<std::int8_t>(duree++ % 2);
        b.CalculerDuree();
        song.CalculerDureeTotale(512, 1);
        a.Affiche();
        a.MesureModifiee({512, 1});
    }
}
BENCHMARK(BM_RelayoutOneCell)->Arg(0)->Arg(1)->ArgName("multitrack")->Unit(benchmark::kMicrosecond);

// One screen of the dense song in page view, scrolled to its 40th staff, and what paints it.
struct Ecran {
    cPartition& song = test::ChansonDense();
    cAffichage a{song, TParamEcran{}};
    QImage image{1600, 1000, QImage::Format_RGB32};
    QtCanvas ecran{image};
    std::unique_ptr<Canvas> portee;
    cDessinPartition dessin{song, a};

    explicit Ecran(bool multipiste) {
        Disposer(a, multipiste);
        a.BarreV.Position = 40;
        portee = ecran.makeImage(1600, a.HauteurPortee());
    }
    void Peindre() {
        a.ToutRedessiner = true;
        PeindrePortees(a, dessin, a.PorteesAPeindre(), ecran, *portee);
    }
};

// One screen of the score painted into an image, as a repaint of the score area does: every staff
// in sight drawn on its own staff image, then copied into place.
void BM_PaintScreen(benchmark::State& state) {
    Ecran e(state.range(0) != 0);
    for (auto _ : state) e.Peindre();
}
BENCHMARK(BM_PaintScreen)->Arg(0)->Arg(1)->ArgName("multitrack")->Unit(benchmark::kMillisecond);

// The same screen just after a full re-layout: the layout pass before painting lays out and
// measures every cell in sight again (the re-layout itself is not timed).
void BM_PaintScreenFreshLayout(benchmark::State& state) {
    Ecran e(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        e.a.PisteModifiee(1);
        e.a.BarreV.Position = 40;
        state.ResumeTiming();
        e.Peindre();
    }
}
BENCHMARK(BM_PaintScreenFreshLayout)->Arg(0)->Arg(1)->ArgName("multitrack")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tablo::ReglerMemoire();
    // Painting needs Qt's fonts, not a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
