// A cursor move in the dense song (1024 measures x 32 tracks) redraws the fretboard and the
// keyboard views, as the window does after each move: the marks worked out again and both
// pictures drawn over their cached backgrounds. Goal: under 2 ms for both together.
// Run: build/boards_bench
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/Memory.h"
#include "app/commands/CursorMoves.h"
#include "app/document/SongDocument.h"
#include "app/window/BoardViews.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "display/QtCanvas.h"
#include "support/RandomSong.h"
#include "tools/Scales.h"

namespace {

using namespace tablo;

// Arguments: the display mode of both views (2 the bar, 5 a scale) and the pixel ratio.
void BM_CursorMoveRedrawsBothViews(benchmark::State& state) {
    SongDocument doc;
    cPartition::Copier(test::ChansonDense(), doc.song());
    doc.song().Curseur = {512, 1, 1, 1};
    reglages().Config.FretBoard_DisplayMode = static_cast<int>(state.range(0));
    reglages().Config.KeyBoard_DisplayMode = static_cast<int>(state.range(0));
    reglages().Config.FretBoard_DisplayNom = 2;
    GammeAffichee gamme;
    gamme.Notes = NotesGamme(9, {"Minor Pentatonic", {1, 4, 6, 8, 11}}, false);
    gamme.Touches = TouchesGamme(gamme.Notes);
    BoardHost host;
    host.scale = [&]() -> const GammeAffichee& { return gamme; };
    FretboardView fretboard(doc, host);
    KeyboardView keyboard(doc, host);
    const double ratio = static_cast<double>(state.range(1));
    const GeometrieManche g = fretboard.geometry();
    QtCanvas ecranManche(g.Largeur, g.Hauteur, ratio);
    QtCanvas ecranClavier(LargeurClavier, HauteurClavier, ratio);
    fretboard.draw(ecranManche);  // the backgrounds are made once, as the views keep them
    keyboard.draw(ecranClavier);
    bool avant = true;
    for (auto _ : state) {
        DeplacerCurseur(doc, Groupe::Accords, avant ? Sens::Suivant : Sens::Precedent);
        avant = !avant;
        fretboard.draw(ecranManche);
        keyboard.draw(ecranClavier);
    }
}
BENCHMARK(BM_CursorMoveRedrawsBothViews)
    ->Args({2, 1})
    ->Args({5, 1})
    ->Args({2, 2})
    ->Args({5, 2})
    ->ArgNames({"mode", "ratio"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tablo::ReglerMemoire();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
