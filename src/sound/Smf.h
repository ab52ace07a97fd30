#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sound/MidiMessage.h"

namespace tablo {

// A standard MIDI file (formats 0 and 1), read whole into memory or built in memory and written
// on closing. Reading refuses a damaged file at opening, so reading its events never fails.
class SmfFile {
public:
    // Reading refuses a file with more channel and meta events than this, or a larger file, so
    // that a damaged or hostile file cannot make it allocate without bound.
    static constexpr size_t MaxEvenements = 2'000'000;
    static constexpr std::uintmax_t MaxOctets = 64u << 20;

    // Opens `path` for reading (mode 'r'; `format` is ignored) or writing (mode 'w' with format 0
    // or 1). False with Error() set on failure.
    bool OpenSMF(const std::string& path, char mode, int format = 1);
    // Reads a file held in memory, as OpenSMF does.
    bool OpenBytes(const std::vector<std::uint8_t>& bytes);
    // Writing: writes the file (through a temporary file) and closes it; false when it could not
    // be written. Reading: closes.
    bool CloseSMF();

    int Format() const { return format_; }
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    const std::string& Error() const { return error_; }
    // Whether the last opening was refused for passing MaxEvenements or MaxOctets.
    bool TropGrand() const { return tropGrand_; }

    // Ticks per quarter note: 1 to 32767 (a time-code division is not supported).
    bool SetSMFResolution(int ticksPerQuarter);
    int GetSMFResolution() const { return division_; }

    // Appends a channel message to a track (tracks are made as they are first written; a
    // format-0 file has track 0 only). A negative delta counts as 0. False for anything but a
    // channel message with valid data bytes.
    bool WriteSMF(int track, const TimedMidiMessage& message);
    // Appends a meta event. A tempo (0x51) takes 3 bytes; a time signature (0x58) takes 4, and
    // given 2 (numerator, power of two of the denominator) it is completed with 24 clocks per
    // click and 8 thirty-seconds per quarter. The end of a track is written by CloseSMF.
    bool WriteMetaEvent(int track, std::uint8_t type, const std::vector<std::uint8_t>& data, std::int32_t delta);
    bool WriteMetaEvent(int track, std::uint8_t type, std::string_view text, std::int32_t delta);
    // The bytes of the file as it would be written now.
    std::vector<std::uint8_t> Bytes() const;

    // The track's next channel message, in file order, with its delta from the previous one read
    // (meta and system exclusive events are passed over, their time kept). False at the end.
    bool ReadSMF(int track, TimedMidiMessage& message);
    // The absolute time in file ticks of the track's next meta event of `type`, its data in
    // `data`; -1 when none is left. Each type is followed on its own.
    std::int64_t ReadMetaEvent(int track, std::uint8_t type, std::vector<std::uint8_t>& data);
    // Every track back to its first event.
    void RewindSMF();

    struct Channel {
        std::int64_t Time;
        std::uint8_t Status, Data1, Data2;
    };
    struct Meta {
        std::int64_t Time;
        std::uint8_t Type;
        std::vector<std::uint8_t> Data;
    };

private:
    struct Track {
        // Reading.
        std::vector<Channel> channel;
        std::vector<Meta> meta;
        size_t next = 0;
        std::int64_t lastTime = 0;
        std::map<std::uint8_t, size_t> nextMeta;
        // Writing.
        std::vector<std::uint8_t> bytes;
        std::uint8_t running = 0;
    };
    enum class Mode { Closed, Reading, Writing };

    void Reset();
    bool Fail(const std::string& message);
    bool Parse(const std::vector<std::uint8_t>& bytes);
    bool ParseTrack(const std::uint8_t* p, size_t size, Track& track);
    Track* WritableTrack(int track);
    void PutEvent(Track& t, std::int32_t delta);

    Mode mode_ = Mode::Closed;
    std::string path_;
    std::string error_;
    bool tropGrand_ = false;
    size_t evenements_ = 0;
    int format_ = 1;
    int division_ = 480;
    std::vector<Track> tracks_;
};

}  // namespace tablo
