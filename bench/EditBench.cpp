// One edit of a dense song (1024 measures x 32 tracks) through the whole protocol, undo and redo,
// and the memory that undo snapshots take. Run: build/edit_bench
// Run the memory figure on its own (--benchmark_filter=Memory) or first, as it is now: memory
// freed by other benchmarks stays with the process and would hide what the snapshots take.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "display/Affichage.h"
#include "model/SongContext.h"
#include "model/edit/UndoRedo.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

constexpr int NbPistesDense = 32;

double MegaOctetsResidents() {
    std::ifstream statm("/proc/self/statm");
    long taille = 0, residents = 0;
    statm >> taille >> residents;
    return static_cast<double>(residents) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Disposer(cAffichage& a) {
    a.ScrollingVertical = true;
    a.TailleZone(1600, 1000);
    a.PisteModifiee(1);
}

// A fret typed at the cursor, as the key handler writes it.
void TaperFrette(cPartition& song, int m, int p, int frette) {
    cAccord& b = *song.EditerCellule(m, p)->Accord(1);
    b.Etat = AccordNotes;
    cNote& n = *b.Note(1);
    n.Genre = NoteNormale;
    n.Frette = static_cast<std::int8_t>(frette);
}

// The song alone against the song with 100 snapshots, each taken after a one-note edit.
void BM_Memory100Snapshots(benchmark::State& state) {
    struct Profond : SongContext {
        int undoLevels() const override { return 1000; }
    } profond;
    setSongContext(&profond);
    for (auto _ : state) {
        const double depart = MegaOctetsResidents();
        cPartition song;
        test::RemplirDense(song, MaxMesures, NbPistesDense);
        const double seul = MegaOctetsResidents() - depart;
        cUndoRedo undo;
        undo.Enregistrer(song, true);
        for (int i = 0; i < 100; ++i) {
            undo.MemoriserCurseur(song);
            TaperFrette(song, 1 + (i * 37) % MaxMesures, 1 + i % NbPistesDense, i % 25);
            song.Modifier();
            undo.Enregistrer(song);
        }
        const double avec = MegaOctetsResidents() - depart;
        state.counters["song_MB"] = seul;
        state.counters["with_100_snapshots_MB"] = avec;
        state.counters["ratio"] = avec / seul;
    }
    setSongContext(nullptr);
}
BENCHMARK(BM_Memory100Snapshots)->Iterations(1)->Unit(benchmark::kMillisecond);

// MemoriserCurseur, a fret change, Modifier, Enregistrer and the re-layout of the edited cell, with
// the default five snapshots kept (each step also drops the oldest).
void BM_OneCompleteEdit(benchmark::State& state) {
    cPartition& song = test::ChansonDense();
    cUndoRedo undo;
    undo.Enregistrer(song, true);
    cAffichage a(song, TParamEcran{});
    Disposer(a);
    song.AllerMesure(512);
    int frette = 0;
    for (auto _ : state) {
        undo.MemoriserCurseur(song);
        TaperFrette(song, 512, 1, frette++ % 25);
        a.MesureModifiee({512, 1});
        song.Modifier();
        undo.Enregistrer(song);
    }
}
BENCHMARK(BM_OneCompleteEdit)->Unit(benchmark::kMicrosecond);

// Undo or redo of a one-note edit; with the argument 1 the current track is also laid out again,
// as the window does after restoring a snapshot.
template <bool Redo>
void BM_UndoRedo(benchmark::State& state) {
    const bool disposer = state.range(0) != 0;
    cPartition& song = test::ChansonDense();
    cUndoRedo undo;
    undo.Enregistrer(song, true);
    cAffichage a(song, TParamEcran{});
    Disposer(a);
    undo.MemoriserCurseur(song);
    TaperFrette(song, 300, 2, 7);
    song.Modifier();
    undo.Enregistrer(song);
    for (auto _ : state) {
        if (Redo) {
            state.PauseTiming();
            undo.Annuler(song);
            state.ResumeTiming();
            undo.Retablir(song);
        } else {
            undo.Annuler(song);
        }
        if (disposer) a.PisteModifiee(song.Curseur.Piste);
        if (!Redo) {
            state.PauseTiming();
            undo.Retablir(song);
            state.ResumeTiming();
        }
    }
}
void BM_Annuler(benchmark::State& state) { BM_UndoRedo<false>(state); }
void BM_Retablir(benchmark::State& state) { BM_UndoRedo<true>(state); }
BENCHMARK(BM_Annuler)->Arg(0)->Arg(1)->ArgName("relayout")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retablir)->Arg(0)->Arg(1)->ArgName("relayout")->Unit(benchmark::kMillisecond);

}  // namespace
