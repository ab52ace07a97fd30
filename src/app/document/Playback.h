#pragma once

#include <memory>
#include <string>

#include "config/Settings.h"
#include "sound/Midi.h"
#include "sound/MidiTime.h"
#include "sound/Ports.h"

namespace tablo {

class Synth;
class cPartition;

// The player with what it plays through: the built-in synthesizer (sounding live when an audio
// driver opens), the ALSA ports, the four configured ports and the clock's thread. Having no sound
// at all is a normal state: the editor works, and playing says so once.
class Playback {
public:
    // `dossierPatches`: the "txi/" folder of the base folder. Notices reach `dispatcher`'s thread.
    Playback(Dispatcher& dispatcher, const std::string& dossierPatches);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    cMidi& player() { return *midi_; }
    ConfigurationPorts& ports() { return ports_; }
    // Opens the sound card for the built-in synthesizer, the first time only: the program starts
    // without touching the audio system, and never opens it when nothing is played.
    void ensureAudio();
    // Why nothing can sound (the synthesizer's or the audio driver's own words), or empty.
    const std::string& problem() const { return probleme_; }
    // The problem, once: true the first time `song` is played while there is one and a port it
    // plays through is the built-in synthesizer. A song sent to other devices is heard there.
    bool reportProblemOnce(const cPartition& song);
    // The devices of the system read again (MIDI setup's "Refresh").
    void refreshDevices() { ports_.RescannerPeripheriques(sorties_); }
    // The built-in synthesizer, or null when it could not be made.
    Synth* synth() { return synth_.get(); }

private:
    // The player takes the general options again, the synthesizer its sound font and voices.
    void settingsChanged(unsigned parts);

    SteadyTimeSource temps_;
    std::shared_ptr<Synth> synth_;
    MidiOutputs sorties_;
    ConfigurationPorts ports_;
    std::unique_ptr<cMidi> midi_;
    std::string probleme_;
    bool audioEssaye_ = false;
    bool signale_ = false;
    SettingsSubscription settings_{[this](unsigned parts) { settingsChanged(parts); }};
};

}  // namespace tablo
