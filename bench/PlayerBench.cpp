// The player, run by hand: build/bench/player_bench.
//
// BM_PlayToFirstNote: from the play command to the first note handed to the output device, on the
// dense song (1024 measures x 32 tracks): unrolling the play order, opening and setting up the
// ports, generating the current measure and the next, and the first hand-over.
//
// BM_RenderWav_Tablomatic and BM_RenderWav_FluidsynthCli: one minute of a dense four-track song
// rendered into a wave file, by `tablomatic -o OUT.wav` (the player through the built-in
// synthesizer) and by FluidSynth's own command-line renderer on the MIDI file the program exports
// from the same song, with the same sound font. Both write a file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/resource.h>

#include "config/Config.h"
#include "sound/ExportMidi.h"
#include "sound/Midi.h"
#include "sound/RecorderBackend.h"
#include "sound/RenduWav.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

// Counts note ons as the device receives them.
class Compteur : public MidiDevice {
public:
    explicit Compteur(long& notes) : notes_(notes) {}
    void Send(std::uint8_t status, std::uint8_t, std::uint8_t data2, std::int64_t) override {
        if ((status & 0xF0) == 0x90 && data2 > 0) ++notes_;
    }

private:
    long& notes_;
};

class Peripheriques : public MidiBackend {
public:
    explicit Peripheriques(long& notes) : notes_(notes) {}
    std::vector<std::string> Names() const override { return {"Counter"}; }
    std::unique_ptr<MidiDevice> Open(int, int, std::string&) override { return std::make_unique<Compteur>(notes_); }

private:
    long& notes_;
};

void BM_PlayToFirstNote(benchmark::State& state) {
    const cPartition& song = test::ChansonDense();
    long notes = 0;
    MidiOutputs sorties;
    sorties.Add(std::make_unique<Peripheriques>(notes));
    ConfigurationPorts ports;
    ports.NomsPeripheriques = {"Counter"};
    ports.ChoisirPeripherique(1, 0);
    ManualTimeSource temps;
    DirectDispatcher direct;
    cMidi midi(temps, direct, sorties, ports);
    for (auto _ : state) {
        notes = 0;
        midi.Demarrer(song, PositionCurseur{500, 1, 1, 1});
        midi.Horloge().Service();  // the clock plays what is due at its start
        if (notes == 0) state.SkipWithError("no note reached the device");
        state.PauseTiming();
        midi.Arreter();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayToFirstNote)->Unit(benchmark::kMillisecond);

// One minute: 30 measures of 4/4 at 120, four tracks of eighth-note chords with effects.
struct MinuteDense {
    cPartition song;
    std::filesystem::path dossier = std::filesystem::temp_directory_path() / "tablo-player-bench";
    std::string midi = (dossier / "minute.mid").string();
    MinuteDense() {
        test::RemplirDense(song, 30, 4);
        std::filesystem::create_directories(dossier);
        Fichier_Export_MIDI(song, midi, cConfig{});
    }
};
MinuteDense& Minute() {
    static MinuteDense m;
    return m;
}

void BM_RenderWav_Tablomatic(benchmark::State& state) {
    MinuteDense& m = Minute();
    const std::string sortie = (m.dossier / "tablomatic.wav").string();
    for (auto _ : state) {
        std::string erreur;
        if (!Fichier_Export_WAV(m.song, sortie, cConfig{}, erreur)) state.SkipWithError(erreur.c_str());
    }
    state.counters["seconds_of_sound"] = static_cast<double>(std::filesystem::file_size(sortie) - 44) / (44100 * 4);
}
BENCHMARK(BM_RenderWav_Tablomatic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// `options`: FluidSynth's own options; with none it renders with its defaults (256 voices).
void RenderFluidsynth(benchmark::State& state, const std::string& options) {
    MinuteDense& m = Minute();
    const std::string sortie = (m.dossier / "fluidsynth.wav").string();
    const std::string commande = "fluidsynth -ni -q -r 44100 " + options + " -F '" + sortie + "' '" +
                                 cConfig{}.SoundFont + "' '" + m.midi + "' >/dev/null 2>&1";
    // The renderer runs in a child process: its processor time is counted apart.
    const auto cpuEnfants = [] {
        rusage u{};
        getrusage(RUSAGE_CHILDREN, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    const double avant = cpuEnfants();
    for (auto _ : state) {
        if (std::system(commande.c_str()) != 0) state.SkipWithError("fluidsynth failed");
    }
    state.counters["child_cpu_s"] = (cpuEnfants() - avant) / static_cast<double>(state.iterations());
    state.counters["seconds_of_sound"] = static_cast<double>(std::filesystem::file_size(sortie) - 44) / (44100 * 4);
}
void BM_RenderWav_FluidsynthCli(benchmark::State& state) { RenderFluidsynth(state, ""); }
BENCHMARK(BM_RenderWav_FluidsynthCli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// With as many voices as the built-in synthesizer's default: the same work.
void BM_RenderWav_FluidsynthCli64Voices(benchmark::State& state) { RenderFluidsynth(state, "-o synth.polyphony=64"); }
BENCHMARK(BM_RenderWav_FluidsynthCli64Voices)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
