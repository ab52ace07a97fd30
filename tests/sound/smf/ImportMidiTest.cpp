/*
 * Checks the MIDI importer end to end. MakeFile writes small Standard MIDI Files through the
 * SmfFile writer, ImportMidi::OuvrirOctets opens them, and ImportRapide (or ImporterSignatures
 * followed by ImporterCochees) converts them into a cPartition that the tests inspect. Sounding
 * flattens one song track into sorted (start, pitch) pairs in song ticks of 480 per quarter, so
 * expected notes can be written as short lists. ExpectPlayable checks that every converted note
 * fits a string of its track. The report counters for notes read, dropped and out of range are
 * also compared with what the file holds, including for example songs exported by ExporterMidi and
 * read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "config/Config.h"
#include "files/SongFile.h"
#include "model/SongContext.h"
#include "sound/ExportMidi.h"
#include "sound/ImportMidi.h"
#include "sound/Smf.h"
#include "sound/smf/SmfSupport.h"

namespace tablo {
namespace {

using test::Bytes;

// A note of a hand-made file: absolute times in the file's ticks; a length of 0 writes no note-off.
struct N {
    // Index of the file track, 0 for the first. In the format 1 files here, track 0 holds only
    // metas such as names and tempo.
    int track;
    std::int64_t time;
    int key;
    // Length in file ticks; the note-off is written at time plus length.
    int length = 0;
    int velocity = 100;
    // The channel is counted from 1. MakeFile subtracts 1 for the status byte, so channel 10 gives
    // note-on 0x99.
    int channel = 1;
};

// A meta event at an absolute tick of one track. Type is the meta byte (0x03 track name, 0x51
// tempo, 0x58 time signature) and data is its payload.
struct Meta {
    int track;
    std::int64_t time;
    std::uint8_t type;
    std::vector<std::uint8_t> data;
};

// Builds a file through the writer: every track's events sorted by time, note-offs before
// note-ons at one instant, as files usually have them.
Bytes MakeFile(int format, int division, int tracks, const std::vector<N>& notes, const std::vector<Meta>& metas = {},
               const std::vector<std::tuple<int, std::int64_t, TimedMidiMessage>>& extra = {}) {
    SmfFile f;
    // Opened in write mode; the finished bytes are taken from f.Bytes() at the end.
    EXPECT_TRUE(f.OpenSMF("unused.mid", 'w', format));
    f.SetSMFResolution(division);
    // One pending event. At equal times, order puts metas first (-1), then note-offs and extra
    // messages (0), then note-ons (1). A note ending at a tick therefore releases before one
    // starting there, and a tempo or a program change comes before the notes at its tick.
    struct E {
        std::int64_t time;
        int order;
        bool meta;
        TimedMidiMessage m;
        Meta mt;
    };
    // One event list per track, indexed by the track number given in notes, metas and extras, so
    // each such number must be below tracks.
    std::vector<std::vector<E>> byTrack(static_cast<size_t>(tracks));
    for (const N& n : notes) {
        const auto ch = static_cast<std::uint8_t>(n.channel - 1);
        byTrack[static_cast<size_t>(n.track)].push_back(
            {n.time, 1, false, {0, static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(n.key),
                                static_cast<std::uint8_t>(n.velocity), 0}, {}});
        if (n.length > 0)
            byTrack[static_cast<size_t>(n.track)].push_back(
                {n.time + n.length, 0, false, {0, static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(n.key), 0, 0}, {}});
    }
    // Extra messages share order 0 with note-offs. A stray note-off or a controller at a note's
    // tick is therefore written before that note-on.
    for (const auto& [track, time, m] : extra) byTrack[static_cast<size_t>(track)].push_back({time, 0, false, m, {}});
    for (const Meta& m : metas) byTrack[static_cast<size_t>(m.track)].push_back({m.time, -1, true, {}, m});
    for (int t = 0; t < tracks; ++t) {
        auto& ev = byTrack[static_cast<size_t>(t)];
        // stable_sort keeps the given order among events of equal time and order, so two extras at
        // one tick are written as listed.
        std::stable_sort(ev.begin(), ev.end(), [](const E& a, const E& b) {
            return a.time != b.time ? a.time < b.time : a.order < b.order;
        });
        std::int64_t last = 0;
        for (E& e : ev) {
            // The delta is the gap from the previous event written on this track, never negative
            // after the sort. Example: a 480-long note at 0 followed by one at 480 gives on (delta
            // 0), off (delta 480), on (delta 0).
            const auto delta = static_cast<std::int32_t>(e.time - last);
            last = e.time;
            if (e.meta) {
                f.WriteMetaEvent(t, e.mt.type, e.mt.data, delta);
            } else {
                e.m.Delta = delta;
                f.WriteSMF(t, e.m);
            }
        }
        // A track with no events still gets one text meta, so every declared track is written with
        // content.
        if (ev.empty()) f.WriteMetaEvent(t, 0x01, std::string_view("empty"), 0);
    }
    return f.Bytes();
}

// Builds a track-name meta (type 0x03) at tick 0 whose payload is the bytes of the text.
Meta Name(int track, const std::string& text) { return {track, 0, 0x03, {text.begin(), text.end()}}; }

// The sounding notes of a track: (start in ticks, pitch), tied notes left out.
std::vector<std::pair<double, int>> Sounding(const cPartition& song, int piste) {
    std::vector<std::pair<double, int>> r;
    double start = 0;
    const cPiste& t = *song.Piste(piste);
    // start adds up every beat's DureeTicks, rests included, so it is each beat's absolute tick in
    // the song.
    for (int m = 1; m <= song.NbMesures(); ++m) {
        for (const cAccord& b : song.Cellule(m, piste)->Accords) {
            for (int s = 1; s <= b.NbNotes(); ++s)
                if (b.Note(s)->Genre == NoteNormale)
                    r.emplace_back(start, t.Batterie ? b.Note(s)->Frette : t.Hauteur(s, b.Note(s)->Frette));
            start += b.DureeTicks;
        }
    }
    // Sorting makes the notes of a chord compare equal whatever strings they landed on.
    std::sort(r.begin(), r.end());
    return r;
}

// Keeps the reader next to the song and its report, so a test can also read the reader's track
// list after the conversion.
struct Imported {
    ImportMidi file;
    cPartition song;
    BilanImport report;
};

std::unique_ptr<Imported> Import(const Bytes& bytes, OptionsImportMidi options = {}) {
    auto r = std::make_unique<Imported>();
    // The path only names the song; ATitleLessFileIsNamedAfterItsFile expects the title Song from
    // /tmp/song.mid.
    EXPECT_TRUE(r->file.OuvrirOctets(bytes, "/tmp/song.mid")) << r->file.CleErreur() << " " << r->file.ValeurErreur();
    r->report = r->file.ImportRapide(r->song, options);
    return r;
}

// Every normal note of the song lies on a string that can play it, and no beat holds more notes
// than its track has strings.
void ExpectPlayable(const cPartition& song) {
    // Tracks and measures are counted from 1.
    for (int p = 1; p <= song.NbPistes(); ++p) {
        const cPiste& t = *song.Piste(p);
        for (int m = 1; m <= song.NbMesures(); ++m) {
            for (const cAccord& b : song.Cellule(m, p)->Accords) {
                EXPECT_LE(b.NbNotes(), t.NbCordes);
                // Drum notes store a key rather than a fret, so only the beat's note count is
                // checked for them.
                if (t.Batterie) continue;
                for (const cNote& n : b.Notes)
                    if (n.Genre == NoteNormale) {
                        EXPECT_GE(n.Frette, 0) << "track " << p << " measure " << m;
                        EXPECT_LE(n.Frette, t.NbFrets) << "track " << p << " measure " << m;
                    }
            }
        }
    }
}

// Every ListePistes entry starts ticked. In format 0, each channel that plays notes becomes an
// entry named trackWord plus its channel, listed in order of first note. In format 1, each track
// after the first becomes an entry under its name, or under trackWord plus its number when it has
// none.
TEST(ImportMidi, TrackListOfEachFormat) {
    const std::string word = songContext().trackWord();
    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"format 0 lists each channel that plays notes, in order of first note",
         MakeFile(0, 480, 1, {{0, 0, 60, 480, 100, 1}, {0, 0, 36, 480, 100, 10}, {0, 480, 62, 480, 100, 1}}),
         {word + " 1", word + " 10"}},
        {"format 1 lists every track after the first, by its name",
         MakeFile(1, 480, 3, {{1, 0, 60, 480}, {2, 0, 40, 480}}, {Name(0, "Song"), Name(1, "Lead"), Name(2, "Fretless BASS")}),
         {"Lead", "Fretless BASS"}},
        {"an unnamed track is named by its number", MakeFile(1, 480, 2, {{1, 0, 60, 480}}), {word + " 1"}},
    };
    for (const Case& c : cases) {
        ImportMidi f;
        ASSERT_TRUE(f.OuvrirOctets(c.file)) << c.what;
        std::vector<std::string> names;
        for (const EntreeMidi& e : f.ListePistes) {
            names.push_back(e.Nom);
            EXPECT_TRUE(e.Cochee) << c.what;
        }
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(ImportMidi, RefusedFilesNameTheirFault) {
    struct Case {
        const char* what;
        Bytes file;
        std::string key, value;
    };
    // The shared valid track: a note-on at 0, its note-off 0x60 ticks later, then an end-of-track
    // meta.
    const Bytes track = test::Track({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    Bytes longHeader = test::Header(1, 1, 96);
    // Bytes 4 to 7 hold the header length in big-endian order. Writing 0x0F into byte 6 beside the
    // usual 6 in byte 7 makes 0x0F06.
    longHeader[6] = 0x0F;  // a header length of 3846 bytes in a file of 34
    const std::vector<Case> cases = {
        {"format 2", test::Join({test::Header(2, 1, 96), track}), "MidiImp-FormatMIDINonReconnu", "2"},
        {"format 7", test::Join({test::Header(7, 1, 96), track}), "MidiImp-FormatMIDINonReconnu", "7"},
        {"a header longer than the file", test::Join({longHeader, track}), "Fichier-MIDINonReconnu", ""},
        {"a track chunk longer than the file",
         test::Join({test::Header(1, 2, 96), track, test::Track({0x00, 0x90, 60, 100}, 1000)}), "Fichier-MIDINonReconnu", ""},
        {"not a MIDI file", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Fichier-MIDINonReconnu", ""},
    };
    for (const Case& c : cases) {
        ImportMidi f;
        EXPECT_FALSE(f.OuvrirOctets(c.file)) << c.what;
        EXPECT_EQ(f.CleErreur(), c.key) << c.what;
        if (!c.value.empty()) EXPECT_EQ(f.ValeurErreur(), c.value) << c.what;
        EXPECT_TRUE(f.ListePistes.empty()) << c.what;
    }
}

TEST(ImportMidi, AFileOfMoreEventsThanTheCapIsRefused) {
    // Each event is a zero delta and a running-status note-on: three bytes.
    Bytes body;
    const size_t events = SmfFile::MaxEvenements + 1;
    body.reserve(events * 3 + 8);
    body.insert(body.end(), {0x00, 0x90, 60, 1});
    for (size_t i = 1; i < events; ++i) body.insert(body.end(), {0x00, 60, 1});
    Bytes chunk = {'M', 'T', 'r', 'k'};
    // Writes the body length as four big-endian bytes after the MTrk id.
    test::Big(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    ImportMidi f;
    EXPECT_FALSE(f.OuvrirOctets(test::Join({test::Header(0, 1, 96), chunk})));
    EXPECT_EQ(f.CleErreur(), "MidiImp-FichierTropGrand");
}

// The edge cases of the conversion, each on a one-track format-1 file at 480 ticks per quarter
// unless it says otherwise.
TEST(ImportMidi, ConversionEdgeCases) {
    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::pair<double, int>> sounding;  // (start, pitch)
    };
    // Worked cases: at 96 ticks per quarter, a note at 96 lands at song tick 480. A note at 265
    // with eighths of 240 ticks rounds to 240. The open note at 0 is followed by a note at 960,
    // which stays at 960. Pitch 28 moves up one octave to 40 and pitch 100 down one to 88.
    const std::vector<Case> cases = {
        {"96 ticks per quarter: a delta of 96 is a quarter", MakeFile(1, 96, 2, {{1, 96, 60, 96}}), {{480, 60}}},
        {"positions round to the eighth grid", MakeFile(1, 480, 2, {{1, 0, 60, 240}, {1, 265, 62, 240}}),
         {{0, 60}, {240, 62}}},
        {"a note-off that matches no note is ignored",
         MakeFile(1, 480, 2, {{1, 0, 60, 480}, {1, 480, 64, 480}}, {}, {{1, 240, {0, 0x80, 70, 0, 0}}}),
         {{0, 60}, {480, 64}}},
        {"a note without note-off takes its beat's length", MakeFile(1, 480, 2, {{1, 0, 60, 0}, {1, 960, 62, 480}}),
         {{0, 60}, {960, 62}}},
        {"a note below the guitar goes up by octaves", MakeFile(1, 480, 2, {{1, 0, 28, 480}}), {{0, 40}}},
        {"a note above the guitar goes down by octaves", MakeFile(1, 480, 2, {{1, 0, 100, 480}}), {{0, 88}}},
    };
    for (const Case& c : cases) {
        const auto r = Import(c.file);
        EXPECT_EQ(Sounding(r->song, 1), c.sounding) << c.what;
        ExpectPlayable(r->song);
    }
}

// Eight notes at once on a six-string guitar: all eight are counted as read, two as dropped, and
// six sound.
TEST(ImportMidi, ChordOfEightNotesKeepsSixOnAGuitar) {
    std::vector<N> chord;
    for (int key : {40, 45, 50, 55, 59, 64, 67, 72}) chord.push_back({1, 0, key, 960});
    const auto r = Import(MakeFile(1, 480, 2, chord));
    EXPECT_EQ(r->report.NotesLues, 8);
    EXPECT_EQ(r->report.NotesEcartees, 2);
    EXPECT_EQ(Sounding(r->song, 1).size(), 6u);
    ExpectPlayable(r->song);
}

TEST(ImportMidi, VelocityGivesTheDynamic) {
    // Pairs of velocity and expected dynamic. 3 and 7 both give 1, 40 gives 3, 100 gives 6 and 127
    // gives 8.
    const std::vector<std::pair<int, int>> cases = {{100, 6}, {127, 8}, {3, 1}, {7, 1}, {40, 3}};
    for (const auto& [velocity, dynamic] : cases) {
        const auto r = Import(MakeFile(1, 480, 2, {{1, 0, 60, 480, velocity}}));
        const cAccord& b = *r->song.Cellule(1, 1)->Accord(1);
        // The first string holding a normal note; the other strings of the beat hold none.
        const auto n = std::find_if(b.Notes.begin(), b.Notes.end(), [](const cNote& x) { return x.Genre == NoteNormale; });
        ASSERT_NE(n, b.Notes.end()) << velocity;
        EXPECT_EQ(n->Dynamic, dynamic) << "velocity " << velocity;
    }
}

TEST(ImportMidi, AWholeNoteAcrossTheBarLineIsTied) {
    // Beat 3 of a 4/4 measure: a rest of a half, then the note cut at the bar line.
    const auto r = Import(MakeFile(1, 480, 2, {{1, 960, 60, 1920}}));
    ASSERT_GE(r->song.NbMesures(), 2);
    const cMesurePiste& m1 = *r->song.Cellule(1, 1);
    const cMesurePiste& m2 = *r->song.Cellule(2, 1);
    ASSERT_EQ(m1.NbAccords(), 2);
    EXPECT_EQ(m1.Accord(1)->Etat, AccordSilence);
    EXPECT_EQ(m1.Accord(2)->DureeTicks, 960);
    const cAccord& tied = *m2.Accord(1);
    EXPECT_EQ(tied.DureeTicks, 960);
    int normal = 0, ties = 0;
    for (int s = 1; s <= 6; ++s) {
        normal += m1.Accord(2)->Note(s)->Genre == NoteNormale;
        if (tied.Note(s)->Genre == NoteLiee) {
            ++ties;
            EXPECT_EQ(m1.Accord(2)->Note(s)->Genre, NoteNormale) << "the tie continues the note's string";
        }
    }
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(ties, 1);
}

// The name of a track picks its instrument. Names containing bass in any case give four strings
// tuned 43 38 33 28. Drum and percussion names give a drum track on channel 10. Banjo gives five
// strings. Any other name gives six strings tuned 64 59 55 50 45 40.
TEST(ImportMidi, QuickImportChoosesTheInstrumentByName) {
    struct Case {
        std::string name;
        bool drums;
        int strings;
        std::vector<int> tuning;
    };
    const std::vector<Case> cases = {
        {"Fretless Bass", false, 4, {43, 38, 33, 28}},
        {"bass guitar", false, 4, {43, 38, 33, 28}},
        {"Drum Kit", true, 6, {0, 0, 0, 0, 0, 0}},
        {"Percussion", true, 6, {0, 0, 0, 0, 0, 0}},
        {"Banjo", false, 5, {62, 59, 55, 50, 67}},
        {"Lead", false, 6, {64, 59, 55, 50, 45, 40}},
    };
    for (const Case& c : cases) {
        // File track 1 is named Piano and becomes song track 1. Its channel is compared with song
        // track 2's, so each melodic track gets a channel of its own.
        const auto r = Import(MakeFile(1, 480, 3, {{1, 0, 60, 480}, {2, 0, 43, 480}}, {Name(1, "Piano"), Name(2, c.name)}));
        ASSERT_EQ(r->song.NbPistes(), 2) << c.name;
        const cPiste& t = *r->song.Piste(2);
        EXPECT_EQ(t.Nom, c.name);
        EXPECT_EQ(t.Batterie, c.drums) << c.name;
        EXPECT_EQ(t.NbCordes, c.strings) << c.name;
        for (size_t s = 0; s < c.tuning.size(); ++s) EXPECT_EQ(t.Accordage[static_cast<int>(s) + 1], c.tuning[s]) << c.name;
        if (c.drums) EXPECT_EQ(t.Canal, 10);
        else EXPECT_NE(t.Canal, r->song.Piste(1)->Canal) << c.name << ": each track gets its own channel";
    }
}

TEST(ImportMidi, TitleTempoAndTimeSignaturesComeFromTrackZero) {
    // The tempo metas hold microseconds per quarter: 0x07A120 is 500000 (120 a minute) and
    // 0x0F4240 is 1000000 (60 a minute). In 3/4 at 480 a measure is 1440 ticks, so tick 2880 opens
    // measure 3, where the later tempo must appear as a mix-table change on the first beat.
    const std::vector<Meta> metas = {
        Name(0, "My Song"),
        {0, 0, 0x51, {0x07, 0xA1, 0x20}},          // 500000 us: 120 bpm
        {0, 0, 0x58, {3, 2, 24, 8}},               // 3/4
        {0, 1440 * 2, 0x51, {0x0F, 0x42, 0x40}},   // 1000000 us: 60 bpm, at measure 3
    };
    // The second note, at 1440 times 3, makes the song reach at least measure 4.
    const auto r = Import(MakeFile(1, 480, 2, {{1, 0, 60, 480}, {1, 1440 * 3, 62, 480}}, metas));
    EXPECT_EQ(r->song.Informations.Title, "My Song");
    EXPECT_EQ(r->song.Tempo, 120);
    ASSERT_GE(r->song.NbMesures(), 4);
    // A single time signature at tick 0 must hold for every measure.
    for (int m = 1; m <= r->song.NbMesures(); ++m) EXPECT_EQ(r->song.Mesure(m)->SignNum, 3) << m;
    const cAccord& third = *r->song.Cellule(3, 1)->Accord(1);
    ASSERT_TRUE(third.TableMix);
    EXPECT_EQ(third.TableMix->Tempo, 60);
}

TEST(ImportMidi, ATitleLessFileIsNamedAfterItsFile) {
    const auto r = Import(MakeFile(1, 480, 2, {{1, 0, 60, 480}}));
    EXPECT_EQ(r->song.Informations.Title, "Song");
}

// The format 0 channels 1 and 10 become two tracks in order of first note, and channel 10 becomes
// the drum track on channel 10.
TEST(ImportMidi, FormatZeroChannelsBecomeTracks) {
    const auto r = Import(MakeFile(0, 480, 1, {{0, 0, 60, 480, 100, 1}, {0, 0, 36, 480, 100, 10}, {0, 480, 64, 480, 100, 1}}));
    ASSERT_EQ(r->song.NbPistes(), 2);
    EXPECT_EQ(Sounding(r->song, 1), (std::vector<std::pair<double, int>>{{0, 60}, {480, 64}}));
    EXPECT_EQ(Sounding(r->song, 2), (std::vector<std::pair<double, int>>{{0, 36}}));
    EXPECT_TRUE(r->song.Piste(2)->Batterie) << "channel 10 is the drum kit, whatever the name";
    EXPECT_EQ(r->song.Piste(2)->Canal, 10);
}

TEST(ImportMidi, FirstControllersSetTheChannelAndLaterOnesBecomeMixChanges) {
    // A program change and controller 7 (volume) at tick 0 set the channel itself; controller 7 at
    // tick 960 becomes a mix change on a beat of measure 1. The values convert as 64 to 8 and 127
    // to 16.
    const auto r = Import(MakeFile(1, 480, 2, {{1, 0, 60, 480}, {1, 960, 62, 480}}, {},
                                   {{1, 0, {0, 0xC0, 33, 0, 0}}, {1, 0, {0, 0xB0, 7, 64, 0}}, {1, 960, {0, 0xB0, 7, 127, 0}}}));
    const cPiste& t = *r->song.Piste(1);
    EXPECT_EQ(r->song.Canaux[t.Port][t.Canal].Instrument, 33);
    EXPECT_EQ(r->song.Canaux[t.Port][t.Canal].Volume, 8);
    bool found = false;
    for (const cAccord& b : r->song.Cellule(1, 1)->Accords)
        if (b.TableMix && b.TableMix->Volume == 16) found = true;
    EXPECT_TRUE(found);
}

TEST(ImportMidi, StepByStepImportMergesTickedTracksOntoTheCurrentOne) {
    ImportMidi f;
    // Entry 1 of the list is file track 2, whose note 64 at 480 is unticked and must not arrive.
    // The two ticked tracks merge onto song track 1, which is named after file tracks 1 to 3; only
    // two notes are read.
    ASSERT_TRUE(f.OuvrirOctets(MakeFile(1, 480, 4, {{1, 0, 60, 480}, {2, 480, 64, 480}, {3, 960, 67, 480}})));
    f.ListePistes[1].Cochee = false;
    cPartition song;
    f.ImporterSignatures(song);
    const BilanImport b = f.ImporterCochees(song, {});
    EXPECT_EQ(b.NotesLues, 2);
    EXPECT_EQ(Sounding(song, 1), (std::vector<std::pair<double, int>>{{0, 60}, {960, 67}}));
    EXPECT_EQ(song.Piste(1)->Nom, songContext().trackWord() + " 1-3");
    // Importing unticks the entries it merged, so none stays ticked afterwards.
    EXPECT_FALSE(f.UneCochee());
}

// With TransposerOctave set, a file pitch of 72 arrives as 60.
TEST(ImportMidi, TransposeOptionLowersByAnOctave) {
    OptionsImportMidi o;
    o.TransposerOctave = true;
    const auto r = Import(MakeFile(1, 480, 2, {{1, 0, 72, 480}}), o);
    EXPECT_EQ(Sounding(r->song, 1), (std::vector<std::pair<double, int>>{{0, 60}}));
}

// Songs of the examples exported as MIDI and imported back: every note-on of the file arrives at
// its pitch and its start rounded to the grid, or is counted as dropped.
TEST(ImportMidi, ExamplesRoundTripThroughMidi) {
    // Each example song is exported to MIDI in memory and imported again with a sixteenth grid for
    // positions and durations.
    for (const char* name : {"effects.tx4", "notation.tx4", "tablature-elements.tx4"}) {
        cPartition original;
        ASSERT_TRUE(OuvrirPartition(std::string(TABLO_EXAMPLES) + "/" + name, original).ok) << name;
        SmfFile out;
        out.OpenSMF("unused.mid", 'w', 1);
        ExporterMidi(original, cConfig{}, out);
        const Bytes bytes = out.Bytes();

        OptionsImportMidi o;
        o.GrillePosition = CQuantizeP16;
        o.GrilleDuree = CQuantizeD16;
        const auto r = Import(bytes, o);
        ExpectPlayable(r->song);

        // What the file holds, track by track, to the grid.
        SmfFile in;
        ASSERT_TRUE(in.OpenBytes(bytes));
        int total = 0, arrived = 0;
        int songTrack = 0;
        for (size_t e = 0; e < r->file.ListePistes.size(); ++e) {
            std::multiset<std::pair<double, int>> expected;
            TimedMidiMessage m;
            std::int64_t time = 0;
            // PisteFichier gives the file track behind each list entry. An entry with no note-ons
            // is skipped and does not advance songTrack, so entries and song tracks stay paired.
            while (in.ReadSMF(r->file.ListePistes[e].PisteFichier, m)) {
                time += m.Delta;
                if ((m.Status & 0xF0) == 0x90 && m.Data2 > 0)
                    expected.insert({std::nearbyint(static_cast<double>(time * 480 / in.GetSMFResolution()) / 30) * 30, m.Data1});
            }
            if (expected.empty()) continue;
            ++songTrack;
            ASSERT_LE(songTrack, r->song.NbPistes()) << name;
            total += static_cast<int>(expected.size());
            const cPiste& t = *r->song.Piste(songTrack);
            for (const auto& note : Sounding(r->song, songTrack)) {
                auto it = expected.find(note);
                // Drum notes may not arrive at the pitch the file gives, so only melodic notes
                // must be found; any note that does match is counted as arrived.
                if (!t.Batterie) {
                    EXPECT_NE(it, expected.end()) << name << " track " << songTrack << ": " << note.second << " at " << note.first;
                }
                if (it != expected.end()) {
                    expected.erase(it);
                    ++arrived;
                }
            }
        }
        // Every note-on of the listed tracks must be counted as read, and every one that failed to
        // arrive must be counted as dropped or out of range.
        EXPECT_EQ(r->report.NotesLues, total) << name;
        EXPECT_EQ(total - arrived, r->report.NotesEcartees + r->report.NotesHorsLimites) << name;
    }
}

}  // namespace
}  // namespace tablo
