#include "app/document/Playback.h"

#include <cstdlib>

#include "config/Config.h"
#include "config/Settings.h"
#include "sound/AlsaErrors.h"
#include "sound/MidiSystem.h"
#include "sound/RenduWav.h"
#include "sound/Synth.h"

namespace tablo {

namespace {

// The synthesizer's own reason, and the first complaint of the ALSA library when it had one.
std::string AvecErreurAlsa(std::string raison) {
    const std::string alsa = PremiereErreurAlsa();
    if (alsa.empty() || raison.find(alsa) != std::string::npos) return raison;
    return raison.empty() ? alsa : raison + "; " + alsa;
}

}  // namespace

Playback::Playback(Dispatcher& dispatcher, const std::string& dossierPatches) {
    InstallerErreursAlsaSilencieuses();
    const cConfig& config = reglages().Config;
    std::string erreur;
    synth_ = Synth::Create(OptionsSynthetiseur(config), erreur);
    if (!synth_) probleme_ = AvecErreurAlsa(erreur);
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
        probleme_ = AvecErreurAlsa(audio);
}

void Playback::settingsChanged(unsigned parts) {
    if (!(parts & GeneralSettings)) return;
    const cConfig& config = reglages().Config;
    midi_->LireReglages(config);
    if (!synth_) return;
    synth_->SetPolyphony(config.SynthPolyphony);
    std::string erreur;
    const SynthOptions options = OptionsSynthetiseur(config);
    // A font that cannot be read leaves the one in use; playing says why, once.
    if (!synth_->LoadSoundFont(options.SoundFont, erreur)) {
        probleme_ = erreur;
        signale_ = false;
    } else if (probleme_.find("sound font") != std::string::npos) {
        probleme_.clear();
    }
}

bool Playback::reportProblemOnce(const cPartition& song) {
    if (probleme_.empty() || signale_) return false;
    // The synthesizer, when it was made, is the first device of the system.
    const cConfig& config = reglages().Config;
    if (!PortSurPeripherique(song, ports_, synth_ ? 0 : -1, config.Metronome || config.CountDown)) return false;
    signale_ = true;
    return true;
}

}  // namespace tablo
