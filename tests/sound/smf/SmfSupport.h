/*
 * Helpers for the MIDI file tests. Msg builds a timed message, and RunCommand and Executable run
 * an outside tool and check that it can be run. Big, Header, Chunk, Track and Join assemble
 * standard MIDI file bytes by hand, so that a test can compare a writer's output with an exact
 * buffer, or give a reader a chunk whose declared length is skewed on purpose.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "sound/MidiMessage.h"

namespace tablo::test {

// Each value is cut to a byte, so tests can pass data above 127 or a status below 0x80 and check
// that the writer refuses it.
inline TimedMidiMessage Msg(std::int32_t delta, int status, int d1, int d2 = 0) {
    return {delta, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2), 0};
}

// Runs a command and returns what it printed; false when it could not run or failed.
inline bool RunCommand(const std::string& command, std::string& output) {
    // Cleared first, so on failure the output holds only what this command printed, and tests show
    // it in their message.
    output.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return false;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    const int status = ::pclose(pipe);
    // pclose returns -1 when it fails, and WIFEXITED is false for a process ended by a signal, so
    // only a normal exit with code 0 counts as success.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool Executable(const char* path) {
    return ::access(path, X_OK) == 0;
}

// Hand-made file pieces: a header chunk and track chunks around raw event bytes.
using Bytes = std::vector<std::uint8_t>;

// Appends the low n bytes of v, most significant first: v=480 with n=2 gives 0x01, 0xE0. Bits
// above 8*n are dropped.
inline void Big(Bytes& out, std::uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// An MThd chunk: the tag, a 4-byte length, then format, track count and division as 2-byte fields.
// A length above 6 adds length-6 zero bytes so the chunk matches its declared size, while a length
// below 6 still writes all six bytes, which makes the chunk disagree with its length.
inline Bytes Header(int format, int tracks, int division, std::uint32_t length = 6) {
    Bytes b = {'M', 'T', 'h', 'd'};
    Big(b, length, 4);
    Big(b, static_cast<std::uint32_t>(format), 2);
    Big(b, static_cast<std::uint32_t>(tracks), 2);
    Big(b, static_cast<std::uint32_t>(division), 2);
    for (std::uint32_t i = 6; i < length; ++i) b.push_back(0);
    return b;
}

// The declared length is the body size plus lengthChange, so a negative or positive change builds
// a chunk whose length field disagrees with its bytes. Only the first four characters of tag are
// used, and each body int is cut to a byte.
inline Bytes Chunk(const char* tag, std::initializer_list<int> body, long lengthChange = 0) {
    Bytes b(tag, tag + 4);
    Big(b, static_cast<std::uint32_t>(static_cast<long>(body.size()) + lengthChange), 4);
    for (int x : body) b.push_back(static_cast<std::uint8_t>(x));
    return b;
}

inline Bytes Track(std::initializer_list<int> body, long lengthChange = 0) {
    return Chunk("MTrk", body, lengthChange);
}

// Concatenates the pieces in order, e.g. a header followed by its tracks.
inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

}  // namespace tablo::test
