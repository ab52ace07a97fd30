#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace tablo {

inline constexpr const char* kSoundFontDefaut = "/usr/share/sounds/sf2/default-GM.sf2";

struct SynthOptions {
    std::string SoundFont = kSoundFontDefaut;
    double SampleRate = 44100;
    double Gain = 0.4;
    // Reverb and chorus of the sound font's presets; off makes offline rendering cheaper.
    bool Effects = true;
    // Sample interpolation: 1 linear, 4 fourth order (FluidSynth's default), 7 seventh order.
    int Interpolation = 4;
    // Voices at once; past it the quietest ringing-out voices are taken for new notes. The
    // default font sounds most notes with two voices whose release rings for seconds: a strummed
    // song keeps 130 voices busy with no audible gain over 64, at twice the cost.
    int Polyphony = 64;
};

// The built-in synthesizer: one FluidSynth instance with 16 channels for each of the four song
// ports. Channel 10 of every port plays drums. It renders into memory whether or not a sound
// card answers; live sound is an extra that may fail.
class Synth {
public:
    static constexpr int kPorts = 4;
    // Pitch-wheel range, in semitones, until a track's set-up says otherwise: the one the
    // generator's wheel values assume when pitch variations are not limited.
    static constexpr int kPitchBendRange = 12;

    // nullptr with `error` set when FluidSynth or the sound font cannot be loaded.
    static std::unique_ptr<Synth> Create(const SynthOptions& options, std::string& error);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    // Plays live through an audio driver ("pulseaudio", "alsa", ...). Failing is a normal state:
    // false with the reason in `error`, and rendering into memory still works.
    bool StartAudio(const std::string& driver, std::string& error);
    void StopAudio();
    bool AudioRunning() const;

    // Replaces the sound font while running; the programs chosen on every channel are looked up
    // again in it. On failure the font in use stays, and `error` says why.
    bool LoadSoundFont(const std::string& path, std::string& error);
    const std::string& SoundFont() const { return soundFont_; }
    // Voices at once from now on (16-1024).
    void SetPolyphony(int voices);

    // A channel message of song port `port` (1-4); other bytes are ignored.
    void Send(int port, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    // Renders `frames` stereo frames, interleaved left and right.
    void Render(std::int16_t* interleaved, int frames);
    int SampleRate() const { return sampleRate_; }
    // Voices sounding now (notes still ringing out count).
    int ActiveVoices() const;

    // A port's 16 channels serve one open output at a time.
    bool ClaimPort(int port);
    void ReleasePort(int port);

private:
    struct Handles;
    explicit Synth(std::unique_ptr<Handles> handles, int sampleRate);

    std::unique_ptr<Handles> h_;
    int sampleRate_;
    std::string soundFont_;
    std::mutex portsMutex_;
    std::array<bool, kPorts> claimed_{};
};

}  // namespace tablo
