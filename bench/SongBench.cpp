// Open, save and copy of a dense song: 1024 measures x 32 tracks, every cell eight beats of
// six-string chords with effects. Run: build/bench/song_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "files/SongFormat.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

std::string CheminTemporaire(const char* nom) {
    return (std::filesystem::temp_directory_path() / (std::string("tablo-bench-") + std::to_string(::getpid()) + nom))
        .string();
}

void BM_Open(benchmark::State& state) {
    const std::string chemin = CheminTemporaire("-open.tx4");
    EcrireFichierAtomique(chemin, EcrirePartition(test::ChansonDense()));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(chemin));
    // The editor keeps one current song and replaces it at every open, as here.
    cPartition song;
    for (auto _ : state) {
        if (!OuvrirPartition(chemin, song).ok) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(song.NbMesures());
    }
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Opening into a new song, as after starting the editor: freeing the previous song is left out.
void BM_OpenIntoNewSong(benchmark::State& state) {
    const std::string chemin = CheminTemporaire("-open-new.tx4");
    EcrireFichierAtomique(chemin, EcrirePartition(test::ChansonDense()));
    cPartition song;
    for (auto _ : state) {
        state.PauseTiming();
        song.NouvellePartition();
        state.ResumeTiming();
        if (!OuvrirPartition(chemin, song).ok) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(song.NbMesures());
    }
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_OpenIntoNewSong)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Parsing alone: the file's bytes already in memory, the song kept between runs.
void BM_Parse(benchmark::State& state) {
    const std::vector<std::uint8_t> octets = EcrirePartition(test::ChansonDense());
    cPartition song;
    for (auto _ : state) {
        if (!LirePartition(octets, song).ok) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(song.NbMesures());
    }
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Save(benchmark::State& state) {
    const std::string chemin = CheminTemporaire("-save.tx4");
    cPartition song;
    cPartition::Copier(test::ChansonDense(), song);
    for (auto _ : state) {
        if (!EnregistrerPartition(song, chemin, 406, true).ok) state.SkipWithError("save failed");
    }
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor a save can reach: the same bytes, already in memory, written through the same
// temporary-file, fsync and rename path. A save should stay close to this.
void BM_WriteFsyncRename(benchmark::State& state) {
    const std::string chemin = CheminTemporaire("-raw.tx4");
    const std::vector<std::uint8_t> octets = EcrirePartition(test::ChansonDense());
    state.counters["bytes"] = static_cast<double>(octets.size());
    for (auto _ : state) {
        if (!EcrireFichierAtomique(chemin, octets)) state.SkipWithError("write failed");
    }
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_WriteFsyncRename)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Saves and plain writes alternated in one run, so that both see the same disk and load; the
// "ratio" counter is the save's time over the plain write's.
void BM_SaveOverWrite(benchmark::State& state) {
    const std::string chemin = CheminTemporaire("-ratio.tx4");
    cPartition song;
    cPartition::Copier(test::ChansonDense(), song);
    const std::vector<std::uint8_t> octets = EcrirePartition(song);
    double save = 0, write = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!EnregistrerPartition(song, chemin, 406, true).ok) state.SkipWithError("save failed");
        const auto t1 = std::chrono::steady_clock::now();
        if (!EcrireFichierAtomique(chemin, octets)) state.SkipWithError("write failed");
        const auto t2 = std::chrono::steady_clock::now();
        save += std::chrono::duration<double>(t1 - t0).count();
        write += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["save_ms"] = 1000 * save / static_cast<double>(state.iterations());
    state.counters["write_ms"] = 1000 * write / static_cast<double>(state.iterations());
    state.counters["ratio"] = write > 0 ? save / write : 0;
    std::filesystem::remove(chemin);
}
BENCHMARK(BM_SaveOverWrite)->Unit(benchmark::kMillisecond)->MinTime(4.0);

// Serialising alone, streamed as a save streams it, the bytes discarded instead of written.
void BM_Serialise(benchmark::State& state) {
    for (auto _ : state) {
        size_t total = 0;
        ByteWriter out([&](const std::uint8_t*, size_t n) {
            total += n;
            return true;
        });
        EcrireCorps(out, test::ChansonDense(), Version406);
        out.Terminer();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Copier(benchmark::State& state) {
    cPartition copie;
    for (auto _ : state) {
        cPartition::Copier(test::ChansonDense(), copie);
        benchmark::DoNotOptimize(copie.NbPistes());
    }
}
BENCHMARK(BM_Copier)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A copy followed by an edit of one cell, as an undo step does: only that cell is duplicated.
void BM_CopierPuisEditer(benchmark::State& state) {
    cPartition copie;
    for (auto _ : state) {
        cPartition::Copier(test::ChansonDense(), copie);
        copie.EditerCellule(512, 16)->Accord(1)->Note(1)->Frette = 7;
    }
}
BENCHMARK(BM_CopierPuisEditer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
