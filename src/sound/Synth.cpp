/*
 * Wraps one FluidSynth instance. Create builds the settings, the synthesizer and the sound font,
 * and sets up 16 channels per port with drums on each port's tenth channel. The resulting object
 * owns these through Handles. Send maps a port and a message to a FluidSynth channel, Render pulls
 * stereo samples into memory, and an optional audio driver plays the same synthesizer live.
 * FluidSynth's error log is captured in a shared string so that failures can report its last
 * message, and ports are claimed and released under a mutex.
 */
#include "sound/Synth.h"

#include <fluidsynth.h>

#include <mutex>

namespace tablo {

namespace {

// FluidSynth reports through a global log; its errors are kept for the next message instead of
// being printed, since a missing sound card is an ordinary state here.
std::mutex logMutex;
std::string lastLog;

// Only levels up to FLUID_ERR are kept; milder messages are dropped. Each kept message replaces
// the previous one.
void KeepError(int level, const char* message, void*) {
    if (level > FLUID_ERR || !message) return;
    std::lock_guard lock(logMutex);
    lastLog = message;
}

// The log functions are installed once per process, for every level.
void QuietLogs() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, KeepError, nullptr);
    });
}

// Clearing the log means a message is reported only once.
std::string TakeLog(const std::string& fallback) {
    std::lock_guard lock(logMutex);
    std::string s = lastLog.empty() ? fallback : lastLog;
    lastLog.clear();
    return s;
}

}  // namespace

struct Synth::Handles {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* audio = nullptr;
    // Deleted in reverse order of creation: the driver first, then the synthesizer, then the
    // settings they were made from.
    ~Handles() {
        if (audio) delete_fluid_audio_driver(audio);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

Synth::Synth(std::unique_ptr<Handles> handles, int sampleRate) : h_(std::move(handles)), sampleRate_(sampleRate) {}

Synth::~Synth() = default;

std::unique_ptr<Synth> Synth::Create(const SynthOptions& options, std::string& error) {
    QuietLogs();
    // h owns each handle as it is made, so every early return frees whatever was created.
    auto h = std::make_unique<Handles>();
    h->settings = new_fluid_settings();
    if (!h->settings) {
        error = "cannot make the synthesizer's settings";
        return nullptr;
    }
    // Sixteen channels for each of the four ports: 64 in all.
    fluid_settings_setint(h->settings, "synth.midi-channels", 16 * kPorts);
    fluid_settings_setnum(h->settings, "synth.sample-rate", options.SampleRate);
    fluid_settings_setnum(h->settings, "synth.gain", options.Gain);
    fluid_settings_setint(h->settings, "synth.polyphony", options.Polyphony);
    fluid_settings_setint(h->settings, "synth.reverb.active", options.Effects ? 1 : 0);
    fluid_settings_setint(h->settings, "synth.chorus.active", options.Effects ? 1 : 0);
    // The default General MIDI font is large: load a preset's samples only once it is chosen,
    // and never pin them in memory.
    fluid_settings_setint(h->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(h->settings, "synth.lock-memory", 0);
    h->synth = new_fluid_synth(h->settings);
    if (!h->synth) {
        error = TakeLog("cannot start the synthesizer");
        return nullptr;
    }
    if (fluid_synth_sfload(h->synth, options.SoundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the sound font " + options.SoundFont + ": " + TakeLog("unreadable");
        return nullptr;
    }
    for (int channel = 0; channel < 16 * kPorts; ++channel) {
        fluid_synth_pitch_wheel_sens(h->synth, channel, kPitchBendRange);
        // This is channel 10 of each port: for example, FluidSynth channel 25 is port 2's channel
        // 10 (16 + 9).
        if (channel % 16 == 9) {
            fluid_synth_set_channel_type(h->synth, channel, CHANNEL_TYPE_DRUM);
            fluid_synth_program_change(h->synth, channel, 0);
        }
    }
    // -1 applies the interpolation method to all channels.
    fluid_synth_set_interp_method(h->synth, -1, options.Interpolation);
    double rate = options.SampleRate;
    // Reads back the sample rate the settings hold; if that read fails, the requested rate is
    // kept.
    fluid_settings_getnum(h->settings, "synth.sample-rate", &rate);
    auto synth = std::unique_ptr<Synth>(new Synth(std::move(h), static_cast<int>(rate)));
    synth->soundFont_ = options.SoundFont;
    return synth;
}

bool Synth::LoadSoundFont(const std::string& path, std::string& error) {
    if (path == soundFont_) return true;
    // The id of the font at position 0 of FluidSynth's font list, or -1 when no font is loaded.
    const int ancienne = fluid_synth_get_sfont(h_->synth, 0) ? fluid_sfont_get_id(fluid_synth_get_sfont(h_->synth, 0)) : -1;
    // The new font is loaded before the old one goes, so a font that fails to load changes nothing.
    const int nouvelle = fluid_synth_sfload(h_->synth, path.c_str(), 1);
    if (nouvelle == FLUID_FAILED) {
        error = "cannot load the sound font " + path + ": " + TakeLog("unreadable");
        return false;
    }
    // The old font is unloaded only when it is a different font; the final 1 resets the presets.
    if (ancienne >= 0 && ancienne != nouvelle) fluid_synth_sfunload(h_->synth, ancienne, 1);
    soundFont_ = path;
    return true;
}

// Clamped: 8 becomes 16, and 2000 becomes 1024.
void Synth::SetPolyphony(int voices) { fluid_synth_set_polyphony(h_->synth, voices < 16 ? 16 : voices > 1024 ? 1024 : voices); }

bool Synth::StartAudio(const std::string& driver, std::string& error) {
    // Stopping first means at most one audio driver exists at a time.
    StopAudio();
    if (fluid_settings_setstr(h_->settings, "audio.driver", driver.c_str()) != FLUID_OK) {
        error = "unknown audio driver " + driver;
        return false;
    }
    h_->audio = new_fluid_audio_driver(h_->settings, h_->synth);
    if (!h_->audio) {
        error = TakeLog("the audio driver " + driver + " did not open");
        return false;
    }
    return true;
}

void Synth::StopAudio() {
    if (h_->audio) delete_fluid_audio_driver(h_->audio);
    h_->audio = nullptr;
}

bool Synth::AudioRunning() const {
    return h_->audio != nullptr;
}

void Synth::Send(int port, std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    // Out-of-range ports, non-channel statuses and data bytes above 127 are dropped without
    // notice.
    if (port < 1 || port > kPorts || status < 0x80 || status >= 0xF0 || data1 > 127 || data2 > 127) return;
    fluid_synth_t* s = h_->synth;
    // Port 2 with status 0x93 maps to FluidSynth channel 16 + 3 = 19.
    const int channel = 16 * (port - 1) + (status & 0x0F);
    switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(s, channel, data1); break;
    case 0x90: fluid_synth_noteon(s, channel, data1, data2); break;  // velocity 0 is a note off
    case 0xA0: fluid_synth_key_pressure(s, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(s, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(s, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(s, channel, data1); break;
    // Data1 holds the low seven bits and data2 the high seven: 0x00 0x40 gives 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(s, channel, data1 | data2 << 7); break;
    }
}

void Synth::Render(std::int16_t* interleaved, int frames) {
    // Left samples go to even indices and right samples to odd ones of the same buffer, each with
    // a stride of 2.
    fluid_synth_write_s16(h_->synth, frames, interleaved, 0, 2, interleaved, 1, 2);
}

int Synth::ActiveVoices() const {
    return fluid_synth_get_active_voice_count(h_->synth);
}

bool Synth::ClaimPort(int port) {
    if (port < 1 || port > kPorts) return false;
    std::lock_guard lock(portsMutex_);
    // claimed_ is shared by every output of this synthesizer; a port already claimed gives false.
    bool& used = claimed_[static_cast<size_t>(port - 1)];
    if (used) return false;
    used = true;
    return true;
}

void Synth::ReleasePort(int port) {
    if (port < 1 || port > kPorts) return;
    std::lock_guard lock(portsMutex_);
    // Releasing a port that was never claimed simply leaves it free.
    claimed_[static_cast<size_t>(port - 1)] = false;
}

}  // namespace tablo
