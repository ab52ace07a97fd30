/*
 * Converts between a WavSound and the bytes of a RIFF/WAVE file of 16-bit little-endian PCM.
 * EncodeWav writes a fixed 44-byte header and then the samples. DecodeWav walks the chunks after
 * the 12-byte RIFF header and needs "fmt " before "data". WriteWavFile passes the encoded bytes to
 * the atomic file writer.
 */
#include "sound/Wav.h"

#include <cstring>

#include "files/AtomicFile.h"

namespace tablo {

namespace {

// Little-endian, low byte first, and only the low 16 bits of v are written.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
// Readers assume the bytes exist; DecodeWav checks sizes before each call.
std::uint32_t Get16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}
std::uint32_t Get32(const std::uint8_t* p) {
    return Get16(p) | Get16(p + 2) << 16;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const WavSound& sound) {
    // Two bytes a sample: one second of stereo at 44100 Hz is 88200 samples, or 176400 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(sound.Samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(sound.Channels);
    const auto rate = static_cast<std::uint32_t>(sound.SampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8
    // for the data header, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    // Byte rate, then block align: for stereo at 44100 Hz that is 176400 bytes a second and 4
    // bytes a frame.
    Put32(out, rate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps the two's-complement bit pattern, so -1 is written as FF FF.
    for (std::int16_t s : sound.Samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool DecodeWav(const std::vector<std::uint8_t>& bytes, WavSound& sound, std::string& error) {
    const std::uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        error = "not a wave file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    // Runs while a whole chunk header remains; `at` never exceeds size here, so the subtraction
    // cannot wrap.
    while (size - at >= 8) {
        const std::uint32_t length = Get32(p + at + 4);
        const size_t body = at + 8;
        // Compared with the bytes left rather than by adding to `body`, so a huge length cannot
        // overflow the test.
        if (length > size - body) {
            error = "truncated wave chunk";
            return false;
        }
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            // Format body offsets: 0 holds the format tag (1 for PCM), 2 the channels, 4 the
            // sample rate and 14 the bits per sample.
            if (length < 16 || Get16(p + body) != 1 || Get16(p + body + 14) != 16) {
                error = "only 16-bit PCM wave files are read";
                return false;
            }
            sound.Channels = static_cast<int>(Get16(p + body + 2));
            sound.SampleRate = static_cast<int>(Get32(p + body + 4));
            if (sound.Channels < 1) {
                error = "wave file without channels";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (!haveFormat) {
                error = "wave data before its format";
                return false;
            }
            // An odd trailing byte in the data chunk is dropped.
            sound.Samples.resize(length / 2);
            for (size_t i = 0; i < sound.Samples.size(); ++i)
                sound.Samples[i] = static_cast<std::int16_t>(Get16(p + body + 2 * i));
            return true;
        }
        at = body + length + (length & 1);  // chunks are padded to an even length
        // The pad byte of a final odd chunk can point past the end, and that ends the search.
        if (at > size) break;
    }
    error = "wave file without data";
    return false;
}

bool WriteWavFile(const std::string& path, const WavSound& sound) {
    return EcrireFichierAtomique(path, EncodeWav(sound));
}

}  // namespace tablo
