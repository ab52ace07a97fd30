/*
 * Builds standard MIDI file bytes in memory. WriteSMF and WriteMetaEvent encode events into
 * per-track byte buffers, which WritableTrack creates on demand. Bytes then assembles the header
 * and one chunk per track, closing each chunk with an end-of-track event, and CloseSMF writes the
 * result.
 */
#include "sound/Smf.h"

#include <algorithm>

namespace tablo {

namespace {

constexpr std::int32_t kLongestDelta = 0x0FFFFFFF;  // four bytes of seven bits

// Collects seven-bit groups lowest first, then emits them highest first with the continuation bit
// set on all but the last. For 200, the groups are 0x48 and 0x01, written as 0x81 0x48. Callers
// keep values within 28 bits.
void PutVlq(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t buf[4];
    int n = 0;
    do {
        buf[n++] = static_cast<std::uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v && n < 4);
    while (n > 1) out.push_back(buf[--n] | 0x80);
    out.push_back(buf[0]);
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

SmfFile::Track* SmfFile::WritableTrack(int track) {
    // The limit of 0xFFFE keeps the track count within the header's 16 bits. Growing the list also
    // creates any skipped tracks, which Bytes writes out as empty tracks.
    if (mode_ != Mode::Writing || track < 0 || track > 0xFFFE || (format_ == 0 && track != 0)) return nullptr;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return &tracks_[static_cast<size_t>(track)];
}

void SmfFile::PutEvent(Track& t, std::int32_t delta) {
    // Negative deltas are written as 0.
    PutVlq(t.bytes, static_cast<std::uint32_t>(std::max(0, delta)));
}

bool SmfFile::WriteSMF(int track, const TimedMidiMessage& message) {
    // Everything is checked before a byte is appended, so a refused message leaves the track
    // unchanged.
    if (!MessageCanal(message) || message.Delta > kLongestDelta) return false;
    Track* t = WritableTrack(track);
    if (!t) return false;
    PutEvent(*t, message.Delta);
    // Running status: a repeated status byte is left out.
    if (message.Status != t->running) t->bytes.push_back(message.Status);
    t->running = message.Status;
    t->bytes.push_back(message.Data1);
    // Data2 is written only when the status takes two data bytes.
    if (MidiDataBytes(message.Status) == 2) t->bytes.push_back(message.Data2);
    return true;
}

bool SmfFile::WriteMetaEvent(int track, std::uint8_t type, const std::vector<std::uint8_t>& data, std::int32_t delta) {
    // The end of a track is refused here because Bytes appends it to every track.
    if (type >= 0x80 || type == 0x2F || delta > kLongestDelta || data.size() > 0x0FFFFFFF) return false;
    std::vector<std::uint8_t> body = data;
    if (type == 0x51 && body.size() != 3) return false;
    if (type == 0x58) {
        // For example, 3/4 given as {3, 2} becomes {3, 2, 24, 8}.
        if (body.size() == 2) body.insert(body.end(), {24, 8});
        if (body.size() != 4) return false;
    }
    Track* t = WritableTrack(track);
    if (!t) return false;
    PutEvent(*t, delta);
    t->bytes.push_back(0xFF);
    t->bytes.push_back(type);
    PutVlq(t->bytes, static_cast<std::uint32_t>(body.size()));
    t->bytes.insert(t->bytes.end(), body.begin(), body.end());
    t->running = 0;  // a meta event ends running status
    return true;
}

bool SmfFile::WriteMetaEvent(int track, std::uint8_t type, std::string_view text, std::int32_t delta) {
    return WriteMetaEvent(track, type, std::vector<std::uint8_t>(text.begin(), text.end()), delta);
}

std::vector<std::uint8_t> SmfFile::Bytes() const {
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    PutBig(out, 6, 4);
    PutBig(out, static_cast<std::uint32_t>(format_), 2);
    // A file with no tracks written still gets one empty track, so the header's count is at least
    // 1.
    const size_t count = std::max<size_t>(tracks_.size(), 1);
    PutBig(out, static_cast<std::uint32_t>(count), 2);
    PutBig(out, static_cast<std::uint32_t>(division_), 2);
    static const Track empty;
    for (size_t i = 0; i < count; ++i) {
        const std::vector<std::uint8_t>& body = i < tracks_.size() ? tracks_[i].bytes : empty.bytes;
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        // The extra 4 bytes are the end-of-track event appended after the body.
        PutBig(out, static_cast<std::uint32_t>(body.size() + 4), 4);
        out.insert(out.end(), body.begin(), body.end());
        out.insert(out.end(), {0x00, 0xFF, 0x2F, 0x00});
    }
    return out;
}

}  // namespace tablo
