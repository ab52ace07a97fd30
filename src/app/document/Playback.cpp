#include "app/document/Playback.h"

#include <cstdlib>

#include "config/Config.h"
#include "config/Settings.h"
#include "sound/MidiSystem.h"
#include "sound/RenduWav.h"
#include "sound/Synth.h"

namespace tablo {

Playback::Playback(Dispatcher& dispatcher, const std::string& dossierPatches) {
    const cConfig& config = reglages().Config;
    std::string erreur;
    synth_ = Synth::Create(OptionsSynthetiseur(config), erreur);
    if (!synth_) probleme_ = erreur;
    // A file to log the MIDI output in, offered as one more device (see the README).
    const char* journal = std::getenv("TABLOMATIC_MIDI_LOG");
    sorties_ = SystemOutputs(synth_, journal ? journal : "");
    ports_.Demarrer(sorties_, config, dossierPatches);
    midi_ = std::make_unique<cMidi>(temps_, dispatcher, sorties_, ports_);
    midi_->LireReglages(config);
    midi_->DemarrerPilote();
}

Playback::~Playback() {
    midi_->DefinirEcouteur(nullptr);
    midi_->ArreterPilote();
    midi_->FermerSorties();
    midi_.reset();
}

void Playback::ensureAudio() {
    if (audioEssaye_ || !synth_) return;
    audioEssaye_ = true;
    // The sound server first, then the sound card directly; without either the synthesizer still
    // serves exports, and playing reports the missing sound.
    std::string audio;
    if (!synth_->StartAudio("pulseaudio", audio) && !synth_->StartAudio("alsa", audio))
        probleme_ = audio;
}

bool Playback::reportProblemOnce() {
    if (probleme_.empty() || signale_) return false;
    signale_ = true;
    return true;
}

}  // namespace tablo
