// The chord dialog's fingering search on a standard six-string guitar. Every chord the dialog's
// selectors can make (12 roots x 15 types x extensions, with and without "add") is timed once at
// start; the slowest of each filter is then benchmarked, with the whole sweep and open C beside it.
// Run: build/bench/chords_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "tools/Fingering.h"

namespace {

using namespace tablo;

std::vector<ChoixAccord> EveryChord() {
    std::vector<ChoixAccord> accords;
    std::set<std::string> vus;
    for (int racine = 0; racine < 12; ++racine)
        for (int type = 0; type < NbTypesAccord; ++type)
            for (int extension = SansExtension; extension <= Extension13; ++extension)
                for (bool add : {false, true}) {
                    ChoixAccord c;
                    c.Racine = racine;
                    c.Type = type;
                    c.Extension = extension;
                    c.Add = add;
                    ConstruireAccord(c);
                    if (vus.insert(FormaterNom(c, {})).second) accords.push_back(c);
                }
    return accords;
}

size_t Search(const ChoixAccord& c, FiltreDoigtes filtre) {
    const TonsAccord t = TonsDe(c);
    return ChercherDoigtes(c, t, Manche{}, filtre, "").Doigtes.size();
}

void BM_Chord(benchmark::State& state, ChoixAccord c, FiltreDoigtes filtre) {
    size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(n = Search(c, filtre));
    state.counters["fingerings"] = static_cast<double>(n);
}

void BM_EveryChord(benchmark::State& state, FiltreDoigtes filtre) {
    const std::vector<ChoixAccord> accords = EveryChord();
    for (auto _ : state)
        for (const ChoixAccord& c : accords) benchmark::DoNotOptimize(Search(c, filtre));
    state.counters["chords"] = static_cast<double>(accords.size());
}

const char* FilterName(FiltreDoigtes f) {
    return f == FiltreDoigtes::Simple ? "Simple" : f == FiltreDoigtes::Moyen ? "Medium" : "All";
}

bool RegisterAll() {
    const std::vector<ChoixAccord> accords = EveryChord();
    ChoixAccord openC;
    openC.Racine = 0;
    openC.Type = TypeM;
    for (FiltreDoigtes f : {FiltreDoigtes::Simple, FiltreDoigtes::Moyen, FiltreDoigtes::Tout}) {
        double pire = -1;
        ChoixAccord lent;
        for (const ChoixAccord& c : accords) {
            // The best of five runs, so that a busy machine does not pick the slowest chord.
            double s = 1e9;
            for (int i = 0; i < 5; ++i) {
                const auto debut = std::chrono::steady_clock::now();
                Search(c, f);
                s = std::min(s, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
            }
            if (s > pire) {
                pire = s;
                lent = c;
            }
        }
        const std::string filtre = FilterName(f);
        benchmark::RegisterBenchmark(("ChercherDoigtes/" + filtre + "/OpenC").c_str(), BM_Chord, openC, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ChercherDoigtes/" + filtre + "/Slowest:" + FormaterNom(lent, {})).c_str(),
                                     BM_Chord, lent, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ChercherDoigtes/" + filtre + "/EveryChord").c_str(), BM_EveryChord, f)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

const bool registered = RegisterAll();

}  // namespace
