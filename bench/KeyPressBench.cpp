// One key press that enters a fret in the dense song (1024 measures x 32 tracks), measured from the
// key event to the score widget repainted, as a user sees it. Run: build/keypress_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <filesystem>

#include "app/Memory.h"
#include "app/document/Session.h"
#include "app/window/MainWindow.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

void Frappe(QWidget* vue, Qt::Key touche, bool peindre) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &appui);
    // The widget's pending repaint is delivered now, as the next frame would show it.
    if (peindre) QApplication::processEvents();
}

// With `state.range(0)` 0 only the edit and its layout are measured, for comparison.
void BM_KeyPressToRepaint(benchmark::State& state) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "tablo-keypress-bench";
    std::filesystem::create_directories(base / "tmp");
    Session session(base.string());
    // The editor's own cost: the entered beat is not sent to the synthesizer.
    reglages().Config.JouerPendantSaisie = false;
    MainWindow fenetre(session);
    fenetre.resize(1600, 1000);
    SongDocument& doc = fenetre.document();
    cPartition::Copier(test::ChansonDense(), doc.song());
    doc.song().Curseur = {512, 1, 3, 2};
    doc.relayoutAll();
    fenetre.show();
    QWidget* vue = fenetre.scoreArea().view();
    vue->setFocus();
    QApplication::processEvents();
    // 5 and 7 in turn: neither waits for a second digit, and each changes the fret.
    bool cinq = true;
    for (auto _ : state) {
        Frappe(vue, cinq ? Qt::Key_5 : Qt::Key_7, state.range(0) != 0);
        cinq = !cinq;
    }
    std::filesystem::remove_all(base);
}
BENCHMARK(BM_KeyPressToRepaint)->Arg(1)->Arg(0)->ArgName("paint")->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    tablo::ReglerMemoire();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
