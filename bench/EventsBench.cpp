// Event generation of a dense song, measure by measure as the player reads ahead: 1024 measures x
// 32 tracks, every cell eight beats of six-string chords with effects. Each measure's stacks are
// drained (merged in time order) before the next, as the player does, so memory stays flat.
// Run: build/bench/events_bench
#include <benchmark/benchmark.h>

#include "sound/Generateur.h"
#include "sound/Pile.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

// `fusionner` false empties the stacks without merging them: the generation's own share.
void GenererChanson(benchmark::State& state, bool limitBend, bool fusionner = true) {
    const cPartition& song = test::ChansonDense();
    cPiste metronome;
    metronome.Canal = 10;
    for (auto _ : state) {
        EtatLecteur etat;
        etat.EnLecture = true;
        etat.LimitBend[1] = limitBend;
        cBasePile tempo;
        cPile port;
        port.Preparer(song, 1, &metronome);
        cGenerateur g(song, etat, tempo);
        long evenements = 0;
        std::uint32_t somme = 0;
        for (int m = 1; m <= song.NbMesures(); ++m) {
            g.GenererMesure(port, 1, m, 0, song.Mesure(m)->DureeTicks);
            if (!fusionner) {
                for (cBasePile& p : port.Piles) {
                    evenements += static_cast<long>(p.Taille());
                    p.Vider();
                }
                continue;
            }
            port.Fusionner([&](const cBasePile&, const cEvtPile& e) {
                ++evenements;
                somme += e.Statut + e.Donnee1 + e.Donnee2;
            });
        }
        benchmark::DoNotOptimize(somme);
        state.counters["events"] = static_cast<double>(evenements);
    }
}

void BM_GenerateDenseSong(benchmark::State& state) { GenererChanson(state, false); }
BENCHMARK(BM_GenerateDenseSong)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GenerateDenseSongWithoutMerge(benchmark::State& state) { GenererChanson(state, false, false); }
BENCHMARK(BM_GenerateDenseSongWithoutMerge)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GenerateDenseSongLimitBend(benchmark::State& state) { GenererChanson(state, true); }
BENCHMARK(BM_GenerateDenseSongLimitBend)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
