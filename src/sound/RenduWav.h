#pragma once

#include <string>

#include "Synth.h"
#include "Wav.h"

namespace tablo {

class cPartition;
struct cConfig;

// The synthesizer options the settings choose: sound font and polyphony.
SynthOptions OptionsSynthetiseur(const cConfig& config);

// Plays the song from its first measure through the built-in synthesizer, without a sound card
// and faster than real time: the player's own play order, events, tempo changes and mix-table
// changes, with the export's repeats and effects settings and neither metronome nor count-down.
// The sound ends where the song ends. False with `erreur` set when the synthesizer cannot start.
bool RendreChanson(const cPartition& song, const cConfig& config, const SynthOptions& options, WavSound& son,
                   std::string& erreur);

// The same into a wave file, written whole or not at all.
bool Fichier_Export_WAV(const cPartition& song, const std::string& chemin, const cConfig& config,
                        std::string& erreur);

}  // namespace tablo
