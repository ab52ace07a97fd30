// MusicXML export of the dense song: 1024 measures x 32 tracks, every cell eight beats of six-string
// chords with effects. Goal: under a second, and less extra memory than the song itself takes.
// Run: build/bench/export_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/MusicXml.h"
#include "files/AtomicFile.h"
#include "model/Limits.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

std::string CheminTemporaire(const char* nom) {
    return (std::filesystem::temp_directory_path() / (std::string("tablo-bench-") + std::to_string(::getpid()) + nom))
        .string();
}

// Resident and peak resident memory of the process, in MiB, from /proc/self/status.
double LireStatus(const char* champ) {
    std::ifstream status("/proc/self/status");
    std::string ligne;
    while (std::getline(status, ligne))
        if (ligne.starts_with(champ)) return std::stod(ligne.substr(std::string(champ).size())) / 1024.0;
    return 0;
}

// The peak is reset so that the next reading of VmHWM covers only what follows.
void RemettrePic() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Exporter(benchmark::State& state, bool compresse) {
    const double avant = LireStatus("VmRSS:");
    const cPartition& song = test::ChansonDense();
    const double chanson = LireStatus("VmRSS:") - avant;
    const std::string chemin = CheminTemporaire(compresse ? "-export.mxl" : "-export.musicxml");
    double surplus = 0;
    for (auto _ : state) {
        const double depart = LireStatus("VmRSS:");
        RemettrePic();
        const ExportResult r = compresse ? ExportMxl(song, chemin) : ExportMusicXml(song, chemin);
        if (!r.ok) state.SkipWithError("export failed");
        surplus = std::max(surplus, LireStatus("VmHWM:") - depart);
    }
    state.counters["song_MB"] = chanson;
    state.counters["extra_peak_MB"] = surplus;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(chemin)) / (1024.0 * 1024.0);
    std::filesystem::remove(chemin);
}

void BM_ExportMusicXml(benchmark::State& state) { Exporter(state, false); }
BENCHMARK(BM_ExportMusicXml)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor under the export: the same number of bytes, already made, written the same way (64 KiB
// pieces into a file replaced atomically). What the export takes beyond this is its own work.
void BM_WriteSameBytes(benchmark::State& state) {
    const std::string probe = CheminTemporaire("-probe.musicxml");
    if (!ExportMusicXml(test::ChansonDense(), probe).ok) state.SkipWithError("export failed");
    const auto taille = static_cast<size_t>(std::filesystem::file_size(probe));
    std::filesystem::remove(probe);
    const std::string piece(1 << 16, 'x');
    const std::string chemin = CheminTemporaire("-floor.musicxml");
    for (auto _ : state) {
        const bool ok = EcrireFichierAtomique(chemin, [&](int fd) {
            for (size_t ecrit = 0; ecrit < taille; ecrit += piece.size()) {
                const size_t n = std::min(piece.size(), taille - ecrit);
                if (!EcrireTout(fd, reinterpret_cast<const std::uint8_t*>(piece.data()), n)) return false;
            }
            return true;
        });
        if (!ok) state.SkipWithError("write failed");
    }
    state.counters["file_MB"] = static_cast<double>(taille) / (1024.0 * 1024.0);
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ExportMxl(benchmark::State& state) { Exporter(state, true); }
BENCHMARK(BM_ExportMxl)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
