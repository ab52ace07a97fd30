/*
 * Tests for SmfFile. A sample export is written to disk and its midicsv dump compared line for
 * line. Exact bytes are checked for running status and variable-length deltas. Invalid events,
 * meta events, resolutions and opens are refused without changing the in-memory file, which
 * Bytes() returns with its end-of-track events and without closing. A written file is read back
 * message by message, with meta events followed per type and a rewind. A file in a missing folder
 * fails on close and leaves nothing.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SmfSupport.h"
#include "files/AtomicFile.h"
#include "sound/Smf.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// The file of an export: tempo map, title and time signatures in track 0, a track's set-up and
// notes in track 1 (with running status and deltas of every encoded length), drums in track 2.
void WriteSample(SmfFile& f) {
    // 480 ticks per quarter note; this is the last field of the midicsv Header line.
    ASSERT_TRUE(f.SetSMFResolution(480));
    // The three tempo bytes are 0x07A120, which is 500000 microseconds per quarter note, as the
    // Tempo line shows.
    ASSERT_TRUE(f.WriteMetaEvent(0, 0x51, Bytes{0x07, 0xA1, 0x20}, 0));
    ASSERT_TRUE(f.WriteMetaEvent(0, 0x03, std::string_view("My song"), 0));
    // Only two time-signature bytes are given, yet midicsv shows 4, 2, 24, 8 and the read-back
    // returns four bytes, so the writer completes a 2-byte time signature (a 3-byte one is refused
    // below).
    ASSERT_TRUE(f.WriteMetaEvent(0, 0x58, Bytes{4, 2}, 0));
    // The last argument is a delta. This is track 0's last event, so its end of track falls at
    // 3840 as well.
    ASSERT_TRUE(f.WriteMetaEvent(0, 0x58, Bytes{3, 3, 12, 8}, 3840));
    ASSERT_TRUE(f.WriteMetaEvent(1, 0x03, std::string_view("Guitar"), 0));
    // Deltas 127, 128, 16384, 2097152 and 0x0FFFFFFF sit at the edges of one-, two-, three- and
    // four-byte variable lengths. Running sums give midicsv's times: 127, 255, 16639, 2113791,
    // then 2113791+268435455=270549246. The final -5 is written as 0, so the last bend shares that
    // time.
    for (const TimedMidiMessage& m : {Msg(0, 0xC0, 25), Msg(0, 0xB0, 7, 127), Msg(0, 0xB0, 10, 64),
                                      Msg(0, 0xE0, 0, 64), Msg(0, 0x90, 64, 95), Msg(127, 0x90, 67, 95),
                                      Msg(128, 0x80, 64, 80), Msg(16384, 0x80, 67, 80), Msg(2097152, 0xD1, 33),
                                      Msg(0x0FFFFFFF, 0xA2, 60, 20), Msg(-5, 0xE3, 0x7F, 0x7F)})
        ASSERT_TRUE(f.WriteSMF(1, m));
    // Status 0x99 puts the drums on channel 9 counted from 0. Writing to track 2 gives a header of
    // 3 tracks.
    ASSERT_TRUE(f.WriteSMF(2, Msg(0, 0x99, 37, 90)));
}

// Skipped rather than failed where midicsv is absent, so the test only runs where the tool exists.
TEST(SmfWriter, MidicsvDecodesTheFileAsWritten) {
    if (!Executable("/usr/bin/midicsv")) GTEST_SKIP() << "midicsv is not installed";
    DossierTemporaire dir;
    SmfFile f;
    ASSERT_TRUE(f.OpenSMF(dir.Chemin("song.mid"), 'w', 1));
    WriteSample(f);
    ASSERT_TRUE(f.CloseSMF()) << f.Error();
    std::string csv;
    // stderr is merged into the capture, so a complaint from midicsv shows in the failure message.
    ASSERT_TRUE(RunCommand("/usr/bin/midicsv " + dir.Chemin("song.mid") + " 2>&1", csv)) << csv;
    // midicsv numbers tracks from 1 and channels from 0. Pitch bend 0,64 reads as 64*128=8192, and
    // 0x7F,0x7F as 16383.
    const char* expected =
        "0, 0, Header, 1, 3, 480\n"
        "1, 0, Start_track\n"
        "1, 0, Tempo, 500000\n"
        "1, 0, Title_t, \"My song\"\n"
        "1, 0, Time_signature, 4, 2, 24, 8\n"
        "1, 3840, Time_signature, 3, 3, 12, 8\n"
        "1, 3840, End_track\n"
        "2, 0, Start_track\n"
        "2, 0, Title_t, \"Guitar\"\n"
        "2, 0, Program_c, 0, 25\n"
        "2, 0, Control_c, 0, 7, 127\n"
        "2, 0, Control_c, 0, 10, 64\n"
        "2, 0, Pitch_bend_c, 0, 8192\n"
        "2, 0, Note_on_c, 0, 64, 95\n"
        "2, 127, Note_on_c, 0, 67, 95\n"
        "2, 255, Note_off_c, 0, 64, 80\n"
        "2, 16639, Note_off_c, 0, 67, 80\n"
        "2, 2113791, Channel_aftertouch_c, 1, 33\n"
        "2, 270549246, Poly_aftertouch_c, 2, 60, 20\n"
        "2, 270549246, Pitch_bend_c, 3, 16383\n"
        "2, 270549246, End_track\n"
        "3, 0, Start_track\n"
        "3, 0, Note_on_c, 9, 37, 90\n"
        "3, 0, End_track\n"
        "0, 0, End_of_file\n";
    EXPECT_EQ(csv, expected);
}

// Uses Bytes() on a file that is never closed, so nothing reaches the disk and the name is never
// used.
TEST(SmfWriter, RunningStatusAndVariableLengthsAreEncodedCompactly) {
    SmfFile f;
    ASSERT_TRUE(f.OpenSMF("unused.mid", 'w', 0));
    ASSERT_TRUE(f.SetSMFResolution(96));
    ASSERT_TRUE(f.WriteSMF(0, Msg(0, 0x90, 60, 100)));
    ASSERT_TRUE(f.WriteSMF(0, Msg(128, 0x90, 60, 0)));          // running status: no status byte
    ASSERT_TRUE(f.WriteMetaEvent(0, 0x01, std::string_view("x"), 0x3FFF));
    ASSERT_TRUE(f.WriteSMF(0, Msg(0x0FFFFFFF, 0x90, 61, 1)));   // after a meta event: status again
    // Traced: delta 0 and note-on; delta 128 as 0x81 0x00 without a status byte; 0x3FFF as 0xFF
    // 0x7F with meta text 'x'; 0x0FFFFFFF as 0xFF 0xFF 0xFF 0x7F, then 0x90 again; end of track at
    // delta 0. Format 0 gives Header(0, 1, 96).
    const Bytes expected = Join({Header(0, 1, 96), Track({0x00, 0x90, 60, 100, 0x81, 0x00, 60, 0, 0xFF, 0x7F, 0xFF,
                                                         0x01, 0x01, 'x', 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 61, 1,
                                                         0x00, 0xFF, 0x2F, 0x00})});
    EXPECT_EQ(f.Bytes(), expected);
}

// Each call runs while the array is built, in order, on one open format-0 file. Only afterwards is
// each result checked.
TEST(SmfWriter, WhatAFileCannotHoldIsRefused) {
    SmfFile f;
    ASSERT_TRUE(f.OpenSMF("unused.mid", 'w', 0));
    const struct {
        const char* what;
        bool ok;
    } cases[] = {
        {"status below 0x80", f.WriteSMF(0, Msg(0, 0x40, 1, 2))},
        {"system status", f.WriteSMF(0, Msg(0, 0xF0, 1, 2))},
        {"meta status", f.WriteSMF(0, Msg(0, 0xFF, 0x51, 2))},
        {"key above 127", f.WriteSMF(0, Msg(0, 0x90, 128, 2))},
        {"velocity above 127", f.WriteSMF(0, Msg(0, 0x90, 60, 200))},
        {"delta beyond four bytes", f.WriteSMF(0, Msg(0x10000000, 0x90, 60, 1))},
        {"second track of a format 0 file", f.WriteSMF(1, Msg(0, 0x90, 60, 1))},
        {"negative track", f.WriteSMF(-1, Msg(0, 0x90, 60, 1))},
        {"tempo of 2 bytes", f.WriteMetaEvent(0, 0x51, Bytes{1, 2}, 0)},
        {"time signature of 3 bytes", f.WriteMetaEvent(0, 0x58, Bytes{4, 2, 24}, 0)},
        {"end of track by hand", f.WriteMetaEvent(0, 0x2F, Bytes{}, 0)},
        {"meta type above 127", f.WriteMetaEvent(0, 0x80, Bytes{}, 0)},
        {"division 0", f.SetSMFResolution(0)},
        {"time-code division", f.SetSMFResolution(0x8000)},
    };
    // The label names the refused case when one is accepted. The resolution of 480 in the expected
    // header shows that the two refused resolutions left the default in place.
    for (const auto& c : cases) EXPECT_FALSE(c.ok) << c.what;
    // Nothing refused reached the file: it holds an empty track.
    EXPECT_EQ(f.Bytes(), Join({Header(0, 1, 480), Track({0x00, 0xFF, 0x2F, 0x00})}));

    SmfFile g;
    // Format 2 cannot be opened for writing, and only modes 'w' and 'r' appear elsewhere.
    EXPECT_FALSE(g.OpenSMF("unused.mid", 'w', 2));
    EXPECT_FALSE(g.OpenSMF("unused.mid", 'x'));
    EXPECT_FALSE(g.WriteSMF(0, Msg(0, 0x90, 60, 1))) << "not open";
}

// Writes the sample, closes it, then reopens the same SmfFile object in 'r' mode.
TEST(SmfWriter, WhatIsWrittenReadsBackEventForEvent) {
    DossierTemporaire dir;
    SmfFile f;
    ASSERT_TRUE(f.OpenSMF(dir.Chemin("a.mid"), 'w', 1));
    WriteSample(f);
    ASSERT_TRUE(f.CloseSMF());
    // The object is reused after CloseSMF, so closing must leave it ready for another open.
    ASSERT_TRUE(f.OpenSMF(dir.Chemin("a.mid"), 'r')) << f.Error();
    EXPECT_EQ(f.Format(), 1);
    EXPECT_EQ(f.TrackCount(), 3);
    EXPECT_EQ(f.GetSMFResolution(), 480);
    std::vector<TimedMidiMessage> track1;
    TimedMidiMessage m;
    while (f.ReadSMF(1, m)) track1.push_back(m);
    // Matches what was written, except that the -5 delta comes back as 0.
    EXPECT_EQ(track1, (std::vector{Msg(0, 0xC0, 25), Msg(0, 0xB0, 7, 127), Msg(0, 0xB0, 10, 64), Msg(0, 0xE0, 0, 64),
                                   Msg(0, 0x90, 64, 95), Msg(127, 0x90, 67, 95), Msg(128, 0x80, 64, 80),
                                   Msg(16384, 0x80, 67, 80), Msg(2097152, 0xD1, 33), Msg(0x0FFFFFFF, 0xA2, 60, 20),
                                   Msg(0, 0xE3, 0x7F, 0x7F)}));
    Bytes data;
    // ReadMetaEvent returns the time of the next meta event of that type in the track and fills
    // data, or -1 when none remain.
    EXPECT_EQ(f.ReadMetaEvent(0, 0x58, data), 0);
    EXPECT_EQ(data, (Bytes{4, 2, 24, 8}));
    EXPECT_EQ(f.ReadMetaEvent(0, 0x58, data), 3840);
    EXPECT_EQ(data, (Bytes{3, 3, 12, 8}));
    EXPECT_EQ(f.ReadMetaEvent(0, 0x58, data), -1);
    // Each meta type keeps its own position: the time signatures are used up, yet the tempo at 0
    // is still found.
    EXPECT_EQ(f.ReadMetaEvent(0, 0x51, data), 0) << "each type is followed on its own";
    EXPECT_EQ(data, (Bytes{0x07, 0xA1, 0x20}));
    EXPECT_EQ(f.ReadMetaEvent(1, 0x03, data), 0);
    EXPECT_EQ(std::string(data.begin(), data.end()), "Guitar");
    EXPECT_TRUE(f.ReadSMF(2, m));
    EXPECT_EQ(m, Msg(0, 0x99, 37, 90));
    // Track 2 holds one message, so the second read fails.
    EXPECT_FALSE(f.ReadSMF(2, m));
    // Only tracks 0 to 2 exist, so track 3 gives no message and no meta event.
    EXPECT_FALSE(f.ReadSMF(3, m));
    EXPECT_EQ(f.ReadMetaEvent(3, 0x03, data), -1);

    // Rewinding resets both the message and the meta positions to the start of every track.
    f.RewindSMF();
    EXPECT_TRUE(f.ReadSMF(1, m));
    EXPECT_EQ(m, Msg(0, 0xC0, 25));
    EXPECT_EQ(f.ReadMetaEvent(0, 0x58, data), 0);
    EXPECT_TRUE(f.CloseSMF());
    EXPECT_FALSE(f.ReadSMF(1, m)) << "closed";
}

// The folder "missing" does not exist, yet open and write succeed. Only CloseSMF writes to disk,
// so it alone fails, sets Error() and leaves the temporary folder empty.
TEST(SmfWriter, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    DossierTemporaire dir;
    SmfFile f;
    ASSERT_TRUE(f.OpenSMF(dir.Chemin("missing/a.mid"), 'w', 1));
    ASSERT_TRUE(f.WriteSMF(0, Msg(0, 0x90, 60, 1)));
    EXPECT_FALSE(f.CloseSMF());
    EXPECT_FALSE(f.Error().empty());
    EXPECT_TRUE(dir.Contenu().empty());
}

}  // namespace
}  // namespace tablo::test
