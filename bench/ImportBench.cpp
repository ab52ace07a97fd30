// The quick importation of a General MIDI file of eight tracks and three minutes at 120 bpm
// (drums, bass, chords, melody and four more parts), fingering placement included.
// Run: build/bench/import_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Partition.h"
#include "sound/ImportMidi.h"
#include "sound/Smf.h"

namespace {

using namespace tablo;

constexpr int kMeasures = 90;  // 3 minutes of 4/4 at 120 bpm
// Ticks per quarter note, given to the file as its resolution, so one bar of four quarters spans
// 1920 ticks.
constexpr int kQuarter = 480;
constexpr int kBar = 4 * kQuarter;

// A note's start time and length are in ticks; key and velocity are MIDI data bytes.
struct Note {
    std::int64_t time;
    int key, length, velocity;
};

// One track's notes written on a channel, with its name and program.
void WriteTrack(SmfFile& f, int track, const std::string& name, int channel, int program, std::vector<Note> notes) {
    // Each note becomes an on event at its start and an off event with velocity 0 at its end.
    struct Event {
        std::int64_t time;
        bool on;
        int key, velocity;
    };
    std::vector<Event> events;
    for (const Note& n : notes) {
        events.push_back({n.time, true, n.key, n.velocity});
        events.push_back({n.time + n.length, false, n.key, 0});
    }
    // At equal times, note-offs sort before note-ons, so a key released and struck on the same
    // tick is not cut short; otherwise the stable sort keeps the input order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.time != b.time ? a.time < b.time : !a.on && b.on;
    });
    // Channels are passed numbered from 1 but stored from 0 in the status byte; drums on channel
    // 10 therefore get note-on status 0x99.
    const auto ch = static_cast<std::uint8_t>(channel - 1);
    f.WriteMetaEvent(track, 0x03, name, 0);
    f.WriteSMF(track, {0, static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(program), 0, 0});
    // Deltas are measured from the previous event; the sort keeps them non-negative, and the
    // program change sits at tick 0.
    std::int64_t last = 0;
    for (const Event& e : events) {
        const auto status = static_cast<std::uint8_t>((e.on ? 0x90 : 0x80) | ch);
        f.WriteSMF(track, {static_cast<std::int32_t>(e.time - last), status, static_cast<std::uint8_t>(e.key),
                           static_cast<std::uint8_t>(e.velocity), 0});
        last = e.time;
    }
}

std::vector<std::uint8_t> GeneralMidiSong() {
    SmfFile f;
    f.OpenSMF("bench.mid", 'w', 1);
    f.SetSMFResolution(kQuarter);
    f.WriteMetaEvent(0, 0x03, "Benchmark Song", 0);
    f.WriteMetaEvent(0, 0x51, std::vector<std::uint8_t>{0x07, 0xA1, 0x20}, 0);  // 120 bpm
    // The time signature is 4/4: a numerator of 4 and a denominator given as the power of two 2.
    f.WriteMetaEvent(0, 0x58, std::vector<std::uint8_t>{4, 2}, 0);
    const int roots[] = {45, 50, 43, 48};  // A D G C
    std::vector<Note> drums, bass, chords, melody, arpeggio, pad, lead, counter;
    for (int m = 0; m < kMeasures; ++m) {
        // For example, m = 3 starts at 3 × 1920 = 5760 ticks.
        const std::int64_t bar = static_cast<std::int64_t>(m) * kBar;
        const int root = roots[m % 4];
        for (int e = 0; e < 8; ++e) {
            // Eight eighth notes per bar, 240 ticks apart, so e = 3 falls at the bar start plus
            // 720.
            const std::int64_t t = bar + e * kQuarter / 2;
            drums.push_back({t, 42, 60, 80});
            if (e % 4 == 0) drums.push_back({t, 36, 120, 110});
            if (e % 4 == 2) drums.push_back({t, 38, 120, 100});
            arpeggio.push_back({t, root + 12 + (e % 3) * 4, 200, 70});
        }
        for (int q = 0; q < 4; ++q) {
            const std::int64_t t = bar + q * kQuarter;
            // The bass plays an octave below the root, rising a fifth on the third quarter.
            bass.push_back({t, root - 12 + (q == 2 ? 7 : 0), 440, 100});
            for (int k : {0, 4, 7, 12}) chords.push_back({t, root + 12 + k, 400, 75});
            melody.push_back({t, root + 24 + (q * 2 + m) % 7, 460, 90});
            counter.push_back({t + kQuarter / 2, root + 19 + q, 200, 60});
        }
        // The pad holds a triad for the whole bar minus 10 ticks, so it ends before the next bar's
        // pad starts.
        for (int k : {0, 7, 16}) pad.push_back({bar, root + k, kBar - 10, 50});
        lead.push_back({bar + kQuarter, root + 31, kQuarter * 2, 95});
    }
    // Track 0 holds only the song's name, tempo and time signature; the parts use tracks 1 to 8.
    WriteTrack(f, 1, "Drums", 10, 0, drums);
    WriteTrack(f, 2, "Bass", 2, 33, bass);
    WriteTrack(f, 3, "Rhythm Guitar", 3, 25, chords);
    WriteTrack(f, 4, "Melody", 4, 73, melody);
    WriteTrack(f, 5, "Arpeggio", 5, 24, arpeggio);
    WriteTrack(f, 6, "Pad", 6, 89, pad);
    WriteTrack(f, 7, "Lead", 7, 29, lead);
    WriteTrack(f, 8, "Counter Melody", 8, 71, counter);
    return f.Bytes();
}

void BM_QuickImport(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = GeneralMidiSong();
    BilanImport bilan;
    for (auto _ : state) {
        ImportMidi file;
        if (!file.OuvrirOctets(bytes, "bench.mid")) state.SkipWithError("the generated file was refused");
        cPartition song;
        // Only the last iteration's report is kept for the counters below.
        bilan = file.ImportRapide(song, {});
        benchmark::DoNotOptimize(song.NbMesures());
    }
    state.counters["notes"] = bilan.NotesLues;
    state.counters["placed"] = bilan.NotesPlacees;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_QuickImport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
