/*
 * Reads standard MIDI files into memory and holds the state that reading and writing share.
 * Opening checks the size first. Parse then checks the header and walks the chunks, and ParseTrack
 * decodes each track into absolute-time channel and meta lists. Anything damaged is refused
 * through Fail, which resets the object and records the message. Once a file is open for reading,
 * ReadSMF and ReadMetaEvent hand out events from per-track cursors, which RewindSMF resets.
 * Writing mode only keeps the path here; CloseSMF writes the bytes the writing methods built.
 */
#include "sound/Smf.h"

#include <cstring>
#include <filesystem>
#include <limits>

#include "files/AtomicFile.h"

namespace tablo {

namespace {

// Big-endian, as MIDI file headers store numbers. Big32 joins two of these: bytes 00 00 01 E0 give
// 480.
std::uint32_t Big16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 8 | p[1];
}
std::uint32_t Big32(const std::uint8_t* p) {
    return Big16(p) << 16 | Big16(p + 2);
}

// Reads within one chunk; every read is checked against its end.
class ChunkReader {
public:
    // p_ is the next unread byte and end_ is one past the chunk.
    ChunkReader(const std::uint8_t* p, size_t size) : p_(p), end_(p + size) {}
    bool AtEnd() const { return p_ == end_; }
    size_t Left() const { return static_cast<size_t>(end_ - p_); }
    bool Byte(std::uint8_t& b) {
        if (p_ == end_) return false;
        b = *p_++;
        return true;
    }
    bool Peek(std::uint8_t& b) const {
        if (p_ == end_) return false;
        b = *p_;
        return true;
    }
    // A variable-length quantity: at most four bytes, seven bits each, the high bit continuing.
    bool Vlq(std::uint32_t& v, std::string& why) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!Byte(b)) {
                why = "truncated variable-length number";
                return false;
            }
            // Seven bits shift in per byte: 0x81 0x00 gives 1, then 1<<7 | 0 = 128.
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        why = "variable-length number longer than four bytes";
        return false;
    }
    // Hands out a pointer to the next n bytes without copying them and skips past them. If fewer
    // than n bytes are left, the position does not move.
    bool Take(size_t n, const std::uint8_t*& at) {
        if (n > Left()) return false;
        at = p_;
        p_ += n;
        return true;
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

}  // namespace

// error_ is left as it is: the openers clear it, and Fail sets it after resetting.
void SmfFile::Reset() {
    mode_ = Mode::Closed;
    tropGrand_ = false;
    evenements_ = 0;
    path_.clear();
    format_ = 1;
    division_ = 480;
    tracks_.clear();
}

// Always returns false, so callers can return it directly.
bool SmfFile::Fail(const std::string& message) {
    const int format = format_;
    Reset();
    format_ = format;  // the caller may name an unknown format
    error_ = message;
    return false;
}

bool SmfFile::OpenSMF(const std::string& path, char mode, int format) {
    Reset();
    error_.clear();
    if (mode == 'w') {
        if (format != 0 && format != 1) return Fail("only formats 0 and 1 are written");
        mode_ = Mode::Writing;
        path_ = path;
        format_ = format;
        return true;
    }
    if (mode != 'r') return Fail("unknown opening mode");
    std::error_code ec;
    // If the size cannot be queried, this check is skipped and the result of reading the file
    // decides.
    const std::uintmax_t taille = std::filesystem::file_size(path, ec);
    if (!ec && taille > MaxOctets) {
        // tropGrand_ is set after Fail, because Fail's Reset clears it.
        Fail("MIDI file too large");
        tropGrand_ = true;
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!LireFichier(path, bytes)) return Fail("cannot read " + path);
    return OpenBytes(bytes);
}

bool SmfFile::OpenBytes(const std::vector<std::uint8_t>& bytes) {
    Reset();
    error_.clear();
    // The same size limit applies to bytes already in memory.
    if (bytes.size() > MaxOctets) {
        Fail("MIDI file too large");
        tropGrand_ = true;
        return false;
    }
    if (!Parse(bytes)) return false;
    // The mode becomes Reading only once the whole file has parsed; on failure Fail has already
    // reset everything.
    mode_ = Mode::Reading;
    return true;
}

bool SmfFile::CloseSMF() {
    bool ok = true;
    if (mode_ == Mode::Writing) {
        // Bytes() assembles the whole file now, from the tracks written so far.
        ok = EcrireFichierAtomique(path_, Bytes());
        if (!ok) error_ = "cannot write " + path_;
    }
    // The object resets even when the write fails, so the track bytes are dropped, but error_
    // survives because Reset does not clear it.
    Reset();
    return ok;
}

bool SmfFile::Parse(const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    // Fourteen bytes is the least a header can take: the tag, a 4-byte length and 6 bytes of data.
    if (size < 14 || std::memcmp(p, "MThd", 4) != 0) return Fail("not a MIDI file");
    const std::uint32_t headerLength = Big32(p + 4);
    if (headerLength < 6) return Fail("MIDI file header too short");
    // size - 8 cannot wrap, because size is at least 14. A header longer than 6 bytes is accepted,
    // and the extra bytes are skipped because tracks start at 8 + headerLength.
    if (headerLength > size - 8) return Fail("truncated MIDI file header");
    format_ = static_cast<int>(Big16(p + 8));
    const std::uint32_t declared = Big16(p + 10);
    const std::uint32_t division = Big16(p + 12);
    if (format_ > 2) return Fail("unknown MIDI file format " + std::to_string(format_));
    if (declared == 0) return Fail("MIDI file without tracks");
    if (format_ == 0 && declared != 1) return Fail("a format 0 MIDI file holds one track");
    // Bit 15 of the division marks a time-code division.
    if (division & 0x8000) return Fail("time-code division is not supported");
    if (division == 0) return Fail("division of 0 ticks per quarter");
    division_ = static_cast<int>(division);

    size_t at = 8 + headerLength;
    // Only MTrk chunks count towards the declared number, so a file with fewer of them fails as
    // truncated. Bytes after the last declared track are never looked at.
    while (tracks_.size() < declared) {
        // at never passes size, since both the header check and each chunk's length check keep it
        // within the file, so this subtraction cannot wrap.
        if (size - at < 8) return Fail("truncated MIDI file: track " + std::to_string(tracks_.size()) + " missing");
        const std::uint32_t length = Big32(p + at + 4);
        const size_t body = at + 8;
        if (length > size - body) return Fail("truncated track chunk");
        if (std::memcmp(p + at, "MTrk", 4) == 0) {
            tracks_.emplace_back();
            if (!ParseTrack(p + body, length, tracks_.back())) return false;
        }  // chunks of other kinds are passed over
        at = body + length;
    }
    return true;
}

bool SmfFile::ParseTrack(const std::uint8_t* data, size_t size, Track& track) {
    ChunkReader r(data, size);
    std::string why;
    // time accumulates the deltas into absolute ticks. running holds the last channel status; 0
    // means none yet.
    std::int64_t time = 0;
    std::uint8_t running = 0;
    // The track being parsed was just appended, so its index is the last one.
    const std::string where = " in track " + std::to_string(tracks_.size() - 1);
    while (!r.AtEnd()) {
        std::uint32_t delta;
        if (!r.Vlq(delta, why)) return Fail(why + where);
        time += delta;
        // Capping absolute time at the int32 maximum keeps the deltas ReadSMF returns within
        // int32.
        if (time > std::numeric_limits<std::int32_t>::max()) return Fail("track too long" + where);
        // evenements_ counts every event of every track, system exclusive included, because it is
        // counted before the status is decoded.
        if (++evenements_ > MaxEvenements) {
            Fail("more than " + std::to_string(MaxEvenements) + " events");
            tropGrand_ = true;
            return false;
        }
        std::uint8_t status;
        if (!r.Peek(status)) return Fail("truncated event" + where);
        if (status & 0x80) {
            // The peeked byte is consumed only when it is a status; under running status it is the
            // first data byte.
            r.Byte(status);
        } else if (running) {
            status = running;  // running status: the data bytes follow at once
        } else {
            return Fail("data byte without a status" + where);
        }
        if (status < 0xF0) {
            // The unused second data byte stays 0 for one-byte messages.
            const int n = MidiDataBytes(status);
            std::uint8_t d[2] = {0, 0};
            for (int i = 0; i < n; ++i) {
                if (!r.Byte(d[i])) return Fail("truncated event" + where);
                if (d[i] & 0x80) return Fail("status byte where a data byte belongs" + where);
            }
            track.channel.push_back({time, status, d[0], d[1]});
            // Only channel messages set running status; system exclusive and meta events leave it
            // as it was.
            running = status;
        } else if (status == 0xF0 || status == 0xF7) {
            // System exclusive: its length is given, its content is of no use here.
            std::uint32_t length;
            const std::uint8_t* skipped;
            if (!r.Vlq(length, why)) return Fail(why + where);
            if (!r.Take(length, skipped)) return Fail("truncated system exclusive event" + where);
        } else if (status == 0xFF) {
            std::uint8_t type;
            std::uint32_t length;
            const std::uint8_t* body;
            if (!r.Byte(type)) return Fail("truncated meta event" + where);
            if (type & 0x80) return Fail("bad meta event type" + where);
            if (!r.Vlq(length, why)) return Fail(why + where);
            if (!r.Take(length, body)) return Fail("truncated meta event" + where);
            // The end marker itself is not stored in the meta list.
            if (type == 0x2F) return true;  // end of track: anything after it is not read
            if (type == 0x51 && length != 3) return Fail("tempo event without 3 data bytes" + where);
            if (type == 0x58 && length != 4) return Fail("time signature without 4 data bytes" + where);
            track.meta.push_back({time, type, std::vector<std::uint8_t>(body, body + length)});
        } else {
            return Fail("system message in a MIDI file" + where);
        }
    }
    return true;  // a track that ends on an event boundary without its end marker is kept
}

bool SmfFile::SetSMFResolution(int ticksPerQuarter) {
    // The top bit of the division is reserved for time code, so 32767 is the largest value.
    if (ticksPerQuarter < 1 || ticksPerQuarter > 0x7FFF) return false;
    division_ = ticksPerQuarter;
    return true;
}

bool SmfFile::ReadSMF(int track, TimedMidiMessage& message) {
    // Works only in reading mode; a closed or writing file gives false.
    if (mode_ != Mode::Reading || track < 0 || track >= TrackCount()) return false;
    Track& t = tracks_[static_cast<size_t>(track)];
    if (t.next >= t.channel.size()) return false;
    const Channel& c = t.channel[t.next++];
    // The delta is counted from the previous channel message read, so meta events in between do
    // not split it: messages at 100 and 250 give deltas 100 and 150. The cast cannot overflow
    // because parsing capped times at the int32 maximum.
    message = {static_cast<std::int32_t>(c.Time - t.lastTime), c.Status, c.Data1, c.Data2, 0};
    t.lastTime = c.Time;
    return true;
}

std::int64_t SmfFile::ReadMetaEvent(int track, std::uint8_t type, std::vector<std::uint8_t>& data) {
    if (mode_ != Mode::Reading || track < 0 || track >= TrackCount()) return -1;
    Track& t = tracks_[static_cast<size_t>(track)];
    // operator[] creates this type's cursor at 0 on first use.
    size_t& i = t.nextMeta[type];
    while (i < t.meta.size() && t.meta[i].Type != type) ++i;
    if (i >= t.meta.size()) return -1;
    data = t.meta[i].Data;
    // The cursor moves past the event returned. With metas of types 51, 58, 51, the first request
    // for 51 returns index 0; the next one scans from 1, skips the 58 and returns index 2.
    return t.meta[i++].Time;
}

void SmfFile::RewindSMF() {
    // Only the cursors are reset; the parsed events are kept.
    for (Track& t : tracks_) {
        t.next = 0;
        t.lastTime = 0;
        t.nextMeta.clear();
    }
}

}  // namespace tablo
