// Scanning a collection of 10,000 songs in 100 folders with the song browser's worker, the title
// and author of each read for the filter. Reported: the time to the last row (the benchmark's own
// figure) and, as the counter "first_rows_ms", the time until the first batch reached the window.
// Goal: under 1 s to the last row, the first rows within 50 ms. Run: build/browser_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "files/SongFolder.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The tree is written once per run of the program and removed at its end.
class Collection {
public:
    Collection() : root_(fs::temp_directory_path() / ("tablo-browser-bench-" + std::to_string(::getpid()))) {
        cPartition song;
        song.Informations.Title = "A bench song";
        song.Informations.Author = "Nobody";
        for (int i = 0; i < 5; ++i) song.InsererPisteApres(song.DernierePiste());
        for (int i = 0; i < 40; ++i) song.InsererMesureApres(song.DerniereMesure());
        const std::vector<std::uint8_t> bytes = EcrirePartition(song);
        for (int f = 0; f < 100; ++f) {
            const fs::path folder = root_ / ("artist" + std::to_string(f));
            fs::create_directories(folder);
            for (int s = 0; s < 100; ++s)
                std::ofstream(folder / ("song" + std::to_string(s) + ".tx4"), std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    ~Collection() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string path() const { return root_.string(); }

private:
    fs::path root_;
};

// Plays the window: notes when the first rows and the end arrive.
class Window : public SortieScan {
public:
    explicit Window(Clock::time_point start) : start_(start) {}
    void Lignes(std::vector<cLigneList> rows) override {
        std::lock_guard lock(mutex_);
        if (rows_ == 0) first_ = Clock::now();
        rows_ += rows.size();
    }
    void Fin(bool) override {
        std::lock_guard lock(mutex_);
        done_ = true;
        ended_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return done_; });
    }
    double firstRowsMs() const { return std::chrono::duration<double, std::milli>(first_ - start_).count(); }
    size_t rows() const { return rows_; }

private:
    Clock::time_point start_, first_;
    std::mutex mutex_;
    std::condition_variable ended_;
    size_t rows_ = 0;
    bool done_ = false;
};

void BM_ScanTenThousandSongs(benchmark::State& state) {
    static const Collection collection;
    double firstMs = 0;
    size_t rows = 0;
    for (auto _ : state) {
        Window window(Clock::now());
        OptionsScan options;
        options.sousDossiers = true;
        ScanEnArrierePlan scan(collection.path(), options, window);
        window.wait();
        firstMs = std::max(firstMs, window.firstRowsMs());
        rows = window.rows();
    }
    state.counters["first_rows_ms"] = firstMs;  // the worst of the runs
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ScanTenThousandSongs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
