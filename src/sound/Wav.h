#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tablo {

// 16-bit PCM sound: interleaved samples of `Channels` channels.
struct WavSound {
    int Channels = 2;
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;
};

// The bytes of a RIFF/WAVE file of 16-bit PCM.
std::vector<std::uint8_t> EncodeWav(const WavSound& sound);
// Reads a RIFF/WAVE file of 16-bit PCM; false with `error` set for anything else or a damaged file.
bool DecodeWav(const std::vector<std::uint8_t>& bytes, WavSound& sound, std::string& error);
// Writes a wave file, replacing the target only by a complete file.
bool WriteWavFile(const std::string& path, const WavSound& sound);

}  // namespace tablo
