/*
 * Checks SmfFile's reader. Files written by the Python library mido must read back event for
 * event, matching the listing that make_files.py prints. Damaged or truncated bytes must be
 * refused with an error message, leaving no tracks. Irregular files that can be read only one way
 * must still be read. Listing prints what SmfFile reads in the script's line format (H for the
 * header, M for metas, C for channel messages). Canonical sorts both listings by file, track, kind
 * and meta type, so only the order within each group is compared. Header, Track, Chunk, Join and
 * Msg build the bytes and messages used by the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <set>
#include <sstream>

#include "SmfSupport.h"
#include "sound/Smf.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// A listing line split into its fields.
std::vector<std::string> Fields(const std::string& line) {
    // Splits on whitespace; a blank line gives an empty vector.
    std::istringstream in(line);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    return f;
}

// What one file read with the class under test holds, in the listing format of make_files.py:
// per track, the meta events of each type, then the channel messages.
std::vector<std::string> Listing(SmfFile& f, const std::string& name, const std::set<int>& metaTypes) {
    std::vector<std::string> lines;
    std::ostringstream h;
    // The header line: file name, format, track count and ticks per quarter.
    h << "H " << name << " " << f.Format() << " " << f.TrackCount() << " " << f.GetSMFResolution();
    lines.push_back(h.str());
    for (int t = 0; t < f.TrackCount(); ++t) {
        // Each meta type seen in the expected listing is read on every track. The loop expects
        // ReadMetaEvent to give the tick of the next meta of that type and to turn negative once
        // none remain.
        for (int type : metaTypes) {
            Bytes data;
            for (std::int64_t at; (at = f.ReadMetaEvent(t, static_cast<std::uint8_t>(type), data)) >= 0;) {
                std::ostringstream s;
                s << "M " << name << " " << t << " " << at << " " << type << " ";
                // An empty payload prints "-", so the line keeps its number of fields.
                if (data.empty()) s << "-";
                // Each byte is written as two lowercase hex digits.
                for (std::uint8_t b : data) s << "0123456789abcdef"[b >> 4] << "0123456789abcdef"[b & 15];
                lines.push_back(s.str());
            }
        }
        std::int64_t now = 0;
        TimedMidiMessage m;
        // ReadSMF returns the track's channel messages in order with their deltas; now adds them
        // up into absolute ticks.
        while (f.ReadSMF(t, m)) {
            now += m.Delta;
            std::ostringstream s;
            s << "C " << name << " " << t << " " << now << " " << int(m.Status) << " " << int(m.Data1);
            // A second data byte is printed only when the status has one, so a program change line
            // ends after Data1.
            if (MidiDataBytes(m.Status) == 2) s << " " << int(m.Data2);
            lines.push_back(s.str());
        }
    }
    return lines;
}

// Groups a listing by file, track, kind and meta type, keeping the file order within a group.
std::vector<std::string> Canonical(std::vector<std::string> lines) {
    // The header gets track -1, so it sorts before every track of its file. Meta lines group by
    // their type, and channel lines all take 0.
    auto key = [](const std::string& line) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "H") return std::make_tuple(f[1], -1, f[0], 0);
        return std::make_tuple(f[1], std::stoi(f[2]), f[0], f[0] == "M" ? std::stoi(f[4]) : 0);
    };
    // The sort is stable, so events keep their order within a group and a wrong order inside one
    // track still fails the comparison.
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return lines;
}

TEST(SmfReader, FilesWrittenByMidoReadBackWithEveryEvent) {
    // Runs only where python3 and mido are present. make_files.py writes format0.mid and
    // format1.mid into the temporary folder and prints the listing expected for them.
    if (!Executable("/usr/bin/python3")) GTEST_SKIP() << "python3 is not installed";
    std::string probe;
    if (!RunCommand("/usr/bin/python3 -c 'import mido' 2>&1", probe)) GTEST_SKIP() << "mido is not installed";
    DossierTemporaire dir;
    std::string listing;
    ASSERT_TRUE(RunCommand("/usr/bin/python3 " TABLO_FIXTURES "/../../sound/smf/make_files.py " + dir.Chemin() + " 2>&1", listing))
        << listing;
    std::vector<std::string> expected;
    std::set<int> metaTypes;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        expected.push_back(line);
        // The meta types are taken from the expected listing, so Listing reads back exactly those
        // types.
        if (line[0] == 'M') metaTypes.insert(std::stoi(Fields(line)[4]));
    }
    // Requiring more than 40 lines and time-signature, tempo and track-name metas keeps a broken
    // or empty listing from passing.
    ASSERT_GT(expected.size(), 40u);
    EXPECT_TRUE(metaTypes.count(0x58) && metaTypes.count(0x51) && metaTypes.count(0x03));

    std::vector<std::string> actual;
    for (const char* name : {"format0.mid", "format1.mid"}) {
        SmfFile f;
        ASSERT_TRUE(f.OpenSMF(dir.Chemin(name), 'r')) << name << ": " << f.Error();
        for (const std::string& line : Listing(f, name, metaTypes)) actual.push_back(line);
    }
    EXPECT_EQ(Canonical(actual), Canonical(expected));
}

// The smallest correct file: one track holding one note.
Bytes OneNote() {
    // The note-off comes 0x60 ticks later, one quarter at a division of 96.
    return Join({Header(0, 1, 96), Track({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0x40, 0x00, 0xFF, 0x2F, 0x00})});
}

TEST(SmfReader, DamagedFilesAreRefusedWithAReason) {
    // Each case breaks one rule. Five continuation bytes exceed the four allowed for a delta. A
    // division of 0xE728 has its top bit set, which marks time-code timing. In the last case, each
    // FF FF FF 7F delta is 268435455 ticks; nine of them total 2415919095, which passes 2^31,
    // while eight would stay just under it.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"another kind of file", Join({Chunk("RIFF", {0, 0, 0, 0, 0, 0}), Track({})})},
        {"header of 5 bytes", Join({Header(0, 1, 96, 5), Track({})})},
        {"header longer than the file", Join({Header(0, 1, 96, 200)})},
        {"format 3", Join({Header(3, 1, 96), Track({})})},
        {"format 0 with two tracks", Join({Header(0, 2, 96), Track({}), Track({})})},
        {"no track", Join({Header(1, 0, 96)})},
        {"division 0", Join({Header(0, 1, 0), Track({})})},
        {"time-code division", Join({Header(0, 1, 0xE728), Track({})})},
        {"a declared track missing", Join({Header(1, 2, 96), Track({})})},
        {"track longer than the file", Join({Header(0, 1, 96), Track({0x00, 0x90, 60, 100}, 1)})},
        {"delta of five bytes", Join({Header(0, 1, 96), Track({0x81, 0x81, 0x81, 0x81, 0x00, 0x90, 60, 100})})},
        {"delta cut by the track's end", Join({Header(0, 1, 96), Track({0x00, 0x90, 60, 100, 0x81})})},
        {"data byte without status", Join({Header(0, 1, 96), Track({0x00, 0x40, 0x40})})},
        {"note cut by the track's end", Join({Header(0, 1, 96), Track({0x00, 0x90, 60})})},
        {"status where a data byte belongs", Join({Header(0, 1, 96), Track({0x00, 0x90, 60, 0x90, 0x00, 0x80, 60, 0})})},
        {"program change cut", Join({Header(0, 1, 96), Track({0x00, 0xC0})})},
        {"system exclusive longer than its track", Join({Header(0, 1, 96), Track({0x00, 0xF0, 0x10, 0x01, 0x02, 0xF7})})},
        {"system exclusive length cut", Join({Header(0, 1, 96), Track({0x00, 0xF0, 0x81})})},
        {"meta longer than its track", Join({Header(0, 1, 96), Track({0x00, 0xFF, 0x03, 0x05, 'a', 'b'})})},
        {"meta type cut", Join({Header(0, 1, 96), Track({0x00, 0xFF})})},
        {"meta type above 127", Join({Header(0, 1, 96), Track({0x00, 0xFF, 0x81, 0x00})})},
        {"tempo of 2 bytes", Join({Header(0, 1, 96), Track({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1})})},
        {"time signature of 2 bytes", Join({Header(0, 1, 96), Track({0x00, 0xFF, 0x58, 0x02, 0x04, 0x02})})},
        {"system common message", Join({Header(0, 1, 96), Track({0x00, 0xF2, 0x00, 0x00})})},
        {"real-time message", Join({Header(0, 1, 96), Track({0x00, 0xF8})})},
        {"track of more than 2^31 ticks",
         Join({Header(0, 1, 96), Track({0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 1, 0xFF, 0xFF,
                                        0xFF, 0x7F, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 1,
                                        0xFF, 0xFF, 0xFF, 0x7F, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 1, 0xFF, 0xFF, 0xFF,
                                        0x7F, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 1})})},
    };
    for (const auto& c : cases) {
        SmfFile f;
        EXPECT_FALSE(f.OpenBytes(c.bytes)) << c.what;
        EXPECT_FALSE(f.Error().empty()) << c.what;
        TimedMidiMessage m;
        // After a refusal nothing from the bytes is kept, so track 0 has nothing to read.
        EXPECT_FALSE(f.ReadSMF(0, m)) << c.what << ": nothing is left to read";
        EXPECT_EQ(f.TrackCount(), 0) << c.what;
    }
}

// The refused format is still given by Format(), and the error message carries its number.
TEST(SmfReader, UnknownFormatIsNamedForTheMessage) {
    SmfFile f;
    EXPECT_FALSE(f.OpenBytes(Join({Header(7, 1, 96), Track({})})));
    EXPECT_EQ(f.Format(), 7);
    EXPECT_NE(f.Error().find('7'), std::string::npos) << f.Error();
}

// A format 1 file with metas on track 0 and notes on track 1. The program change at delta 20000
// needs a three-byte delta. The whole file must open, and every shorter prefix, from zero bytes up
// to one byte short, must be refused.
TEST(SmfReader, EveryTruncationOfAFileIsRefused) {
    SmfFile w;
    ASSERT_TRUE(w.OpenSMF("unused.mid", 'w', 1));
    ASSERT_TRUE(w.WriteMetaEvent(0, 0x51, Bytes{0x07, 0xA1, 0x20}, 0));
    ASSERT_TRUE(w.WriteMetaEvent(0, 0x03, std::string_view("T"), 0));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.WriteSMF(1, Msg(200 * i, 0x90, 60 + i, 100)));
    ASSERT_TRUE(w.WriteSMF(1, Msg(20000, 0xC0, 3)));
    const Bytes whole = w.Bytes();
    SmfFile f;
    ASSERT_TRUE(f.OpenBytes(whole)) << f.Error();
    for (size_t n = 0; n < whole.size(); ++n) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
        EXPECT_FALSE(f.OpenBytes(cut)) << "cut at " << n << " of " << whole.size();
    }
}

// Cases read as written: a longer header and unknown chunks are skipped, and a track may end
// without its end marker. Deltas of metas and system-exclusive events still count toward the next
// message: 0x10 three times gives the second note its delta of 0x30 under running status.
TEST(SmfReader, LenientWhereNothingIsAmbiguous) {
    const struct {
        const char* what;
        Bytes bytes;
        std::vector<TimedMidiMessage> messages;
    } cases[] = {
        {"the smallest file", OneNote(), {Msg(0, 0x90, 60, 100), Msg(0x60, 0x80, 60, 0x40)}},
        {"longer header", Join({Header(0, 1, 96, 10), Track({0x00, 0x90, 60, 100})}), {Msg(0, 0x90, 60, 100)}},
        {"unknown chunk passed over", Join({Header(0, 1, 96), Chunk("XFIH", {1, 2, 3}), Track({0x00, 0x90, 60, 100})}),
         {Msg(0, 0x90, 60, 100)}},
        {"no end of track marker", Join({Header(0, 1, 96), Track({0x00, 0xC5, 0x05, 0x10, 0x05})}),
         {Msg(0, 0xC5, 5), Msg(0x10, 0xC5, 5)}},
        {"bytes after the end of track are not read",
         Join({Header(0, 1, 96), Track({0x00, 0x90, 60, 100, 0x00, 0xFF, 0x2F, 0x00, 0x00, 0x40})}),
         {Msg(0, 0x90, 60, 100)}},
        {"running status across meta and system exclusive, their time kept",
         Join({Header(0, 1, 96),
               Track({0x00, 0x90, 60, 100, 0x10, 0xFF, 0x01, 0x01, 'a', 0x10, 0xF0, 0x02, 0x7E, 0xF7, 0x10, 61, 100})}),
         {Msg(0, 0x90, 60, 100), Msg(0x30, 0x90, 61, 100)}},
    };
    for (const auto& c : cases) {
        SmfFile f;
        ASSERT_TRUE(f.OpenBytes(c.bytes)) << c.what << ": " << f.Error();
        std::vector<TimedMidiMessage> read;
        TimedMidiMessage m;
        while (f.ReadSMF(0, m)) read.push_back(m);
        // Messages compare whole, deltas included.
        EXPECT_EQ(read, c.messages) << c.what;
    }
}

// The error message names the path that could not be opened.
TEST(SmfReader, AMissingFileIsReported) {
    SmfFile f;
    EXPECT_FALSE(f.OpenSMF("/nonexistent/a.mid", 'r'));
    EXPECT_NE(f.Error().find("/nonexistent/a.mid"), std::string::npos);
}

}  // namespace
}  // namespace tablo::test
