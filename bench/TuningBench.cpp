// Opening the track properties dialog over a tuning library of 100,000 lines (each section past
// the cap), as F6 does: the library is read and the list filled. Run: build/tuning_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <filesystem>
#include <fstream>

#include "app/Memory.h"
#include "app/dialogs/TrackDialog.h"
#include "config/MessageBox.h"

namespace {

using namespace tablo;

// Answers every message at once: the cut list is reported once a dialog.
class SilentBox : public MessageBoxService {
public:
    Bouton Afficher(const std::string&, const std::string&, TypeMessage, Boutons, Bouton parDefaut) override {
        return parDefaut;
    }
};

// Writes four sections, for 4 to 7 strings, each holding lines / 4 tunings, so any remainder is
// dropped: 1000 lines give 250 a section. String s gets 40 + 5 * s, so a six-string line reads
// "Tuning 0=40,45,50,55,60,65".
std::string WriteLibrary(const std::filesystem::path& folder, int lines) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Tunings.dat").string();
    std::ofstream out(path, std::ios::binary);
    for (int n = 4; n <= 7; ++n) {
        out << "[Tunings " << n << "]\n";
        for (int i = 0; i < lines / 4; ++i) {
            out << "Tuning " << i << '=';
            for (int s = 0; s < n; ++s) out << (s ? "," : "") << 40 + 5 * s;
            out << '\n';
        }
    }
    return path;
}

void BM_TrackDialogOpens(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tablo-tuning-bench";
    TrackDialogContext context;
    // state.range(0) is the registered argument: 1000, 10000 or 100000 lines.
    context.libraryPath = WriteLibrary(folder, static_cast<int>(state.range(0)));
    context.play = [](const std::vector<PreviewNote>&) {};
    context.stopPlaying = [] {};
    context.showColour = [](std::int32_t) {};
    SilentBox box;
    // The service points at a local object, so it is cleared before that object goes out of scope.
    setMessageBox(&box);
    ChoixPiste guitar;
    guitar.Nom = "Guitar";
    guitar.NbCordes = 6;
    guitar.Accordage.v = {64, 59, 55, 50, 45, 40, -1};
    guitar.NbFrets = 24;
    for (auto _ : state) {
        // Each iteration builds a new dialog, which reads the library and fills the list, and then
        // destroys it, so the timing includes both.
        TFPisteProprietes dialog(guitar, context, false);
        // Reading the list's count keeps the fill from being optimised away.
        benchmark::DoNotOptimize(dialog.ModeleList->count());
    }
    setMessageBox(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TrackDialogOpens)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("lines")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tablo::ReglerMemoire();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialog is made of widgets, which need QApplication rather than QGuiApplication.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
