/*
 * Renders a song offline into stereo 16-bit samples by driving the player against a manual clock.
 * For each 64-frame block, the clock is set to the time of the frames rendered so far, and the
 * player sends the messages now due to the synthesizer, which then renders the block. The player
 * runs with the export's repeat and effect settings and with no metronome or count-down.
 * Fichier_Export_WAV then writes the rendered sound to a wave file.
 */
#include "RenduWav.h"

#include <cerrno>
#include <chrono>
#include <memory>

#include "Midi.h"
#include "SynthBackend.h"
#include "config/Config.h"
#include "files/AtomicFile.h"
#include "model/Partition.h"

namespace tablo {

namespace {

constexpr std::int64_t FramesParBloc = 64;  // the synthesizer's own block
constexpr double DureeMaximale = 4 * 3600;  // seconds: a damaged tempo cannot render for ever

}  // namespace

SynthOptions OptionsSynthetiseur(const cConfig& config) {
    SynthOptions o;
    // An empty sound-font setting keeps the default path that SynthOptions already holds.
    if (!config.SoundFont.empty()) o.SoundFont = config.SoundFont;
    o.Polyphony = config.SynthPolyphony;
    return o;
}

bool RendreChanson(const cPartition& song, const cConfig& config, const SynthOptions& options, WavSound& son,
                   std::string& erreur) {
    std::shared_ptr<Synth> synth(Synth::Create(options, erreur));
    if (!synth) return false;
    MidiOutputs sorties;
    sorties.Add(std::make_unique<SynthBackend>(synth));
    ConfigurationPorts ports;
    ports.NomsPeripheriques = {sorties.GetMidiOutDescription(0)};
    for (int p = 1; p <= NbPorts; ++p) {
        ports.ChoisirPeripherique(p, 0);  // every port on its own channels of the one synthesizer
        ports.LimitBend[p] = config.LimitBend[static_cast<size_t>(p - 1)];
    }

    ManualTimeSource temps;
    DirectDispatcher direct;
    cMidi midi(temps, direct, sorties, ports);
    cConfig reglages = config;
    reglages.PlayRepeats = config.ExportRepeats;
    reglages.PlayEffects = config.ExportEffects;
    reglages.Metronome = reglages.CountDown = false;
    midi.LireReglages(reglages);
    // The player's period is one block's duration in microseconds, truncated, plus one. At 44100
    // Hz, 64 frames last about 1451.25 µs, which gives 1452 µs.
    const double nsParFrame = 1e9 / synth->SampleRate();
    midi.DefinirPeriodeRemise(std::chrono::microseconds(
        static_cast<std::int64_t>(static_cast<double>(FramesParBloc) * nsParFrame / 1000) + 1));

    son = WavSound{2, synth->SampleRate(), {}};
    // Rendering stops at four hours of frames even if the player never stops: at 44100 Hz that is
    // 635,040,000 frames.
    const auto maximum = static_cast<std::int64_t>(DureeMaximale * synth->SampleRate());
    midi.Demarrer(song, PositionCurseur{1, 1, 1, 1});
    for (std::int64_t fait = 0; fait < maximum; fait += FramesParBloc) {
        // Time follows the frames rendered; set, not advanced, so that no rounding builds up.
        temps.Set(static_cast<std::int64_t>(static_cast<double>(fait) * nsParFrame));
        midi.Avancer();
        // The check comes after Avancer, so the block in which playing stops is not rendered.
        if (!midi.EnLecture()) break;
        // Each block adds 128 samples, left and right interleaved, and the buffer grows before
        // Render writes into its tail.
        son.Samples.resize(son.Samples.size() + 2 * FramesParBloc);
        synth->Render(son.Samples.data() + son.Samples.size() - 2 * FramesParBloc, FramesParBloc);
    }
    midi.Arreter();
    // True even when rendering was cut off at the four-hour limit.
    return true;
}

bool Fichier_Export_WAV(const cPartition& song, const std::string& chemin, const cConfig& config,
                        std::string& erreur) {
    WavSound son;
    if (!RendreChanson(song, config, OptionsSynthetiseur(config), son, erreur)) return false;
    if (!WriteWavFile(chemin, son)) {
        // The errno left by the failed write chooses the error key.
        erreur = CleCauseEcriture(errno, "MidiExp-EcritureFichierImpossibleEnregAb");
        return false;
    }
    return true;
}

}  // namespace tablo
