// The whole way a played note goes: generated into the stacks, merged, handed to an output as
// whole-tick deltas, paced by the clock, received by a device.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiOut.h"
#include "sound/RecorderBackend.h"
#include "sound/events/SongFixture.h"

namespace tablo::test {
namespace {

// Hands the merged events of port 1 to an output, as the player does: times rounded to whole
// ticks, each message a delta from the previous one.
void Transmettre(Banc& banc, MidiOut& out, std::int64_t& dernier) {
    banc.port.Fusionner([&](const cBasePile&, const cEvtPile& e) {
        const auto tick = static_cast<std::int64_t>(std::nearbyint(e.Temps));
        out.PutMidiOut({static_cast<std::int32_t>(tick - dernier), e.Statut, e.Donnee1, e.Donnee2, 0});
        dernier = tick;
    });
}

struct CasLecture {
    const char* nom;
    std::function<void(Banc&)> preparer;
    std::vector<RecordedMessage> attendu;  // note messages only, as the device got them
};

RecordedMessage R(std::int64_t tick, int status, int d1, int d2) {
    return {tick, 1, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2)};
}

const std::vector<CasLecture> casLecture = {
    {"two quarters, a half rest and a whole note",
     [](Banc& b) {
         b.Note(1, 1, 1, 0);
         b.Note(1, 2, 2, 1);
         b.Beat(1, 3, -1).Etat = AccordSilence;
         b.Note(2, 1, 3, 2, -2);
     },
     {R(0, 0x90, 64, 95), R(480, 0x80, 64, 80), R(480, 0x90, 60, 95), R(960, 0x80, 60, 80), R(1920, 0x90, 57, 95),
      R(3840, 0x80, 57, 80)}},
    {"a tie over the bar line sounds once",
     [](Banc& b) {
         b.Beat(1, 1, -1).Etat = AccordSilence;
         b.Note(1, 2, 1, 0, -1);
         b.Note(2, 1, 1, 0, -2).Genre = NoteLiee;
     },
     {R(960, 0x90, 64, 95), R(3840, 0x80, 64, 80)}},
    {"a dead note and a chord",
     [](Banc& b) {
         b.Note(1, 1, 2, 5).Genre = NoteMorte;
         b.Note(1, 2, 1, 0);
         b.Note(1, 2, 2, 0);
     },
     {R(0, 0x90, 59, 95), R(20, 0x80, 59, 80), R(480, 0x90, 64, 95), R(480, 0x90, 59, 95), R(960, 0x80, 64, 80),
      R(960, 0x80, 59, 80)}},
};

TEST(Playback, GeneratedNotesReachTheDeviceAtTheirTicks) {
    for (const CasLecture& c : casLecture) {
        SCOPED_TRACE(c.nom);
        Banc banc;
        c.preparer(banc);
        ManualTimeSource time;
        DirectDispatcher direct;
        MidiClock clock(time, direct);
        auto recording = std::make_shared<Recording>();
        MidiOut out(clock, std::make_unique<RecorderDevice>(recording, 1), 1);
        clock.SetTempo(500000);

        // Measure by measure, the way the player reads ahead.
        banc.port.Preparer(banc.song, 1, nullptr);
        cGenerateur g(banc.song, banc.etat, banc.tempo);
        std::int64_t dernier = 0;
        for (int m = 1; m <= banc.song.NbMesures(); ++m) {
            g.GenererMesure(banc.port, 1, m, 0, banc.song.Mesure(m)->DureeTicks);
            Transmettre(banc, out, dernier);
        }
        clock.StartSync();
        // 120 quarters a minute: two measures of 4/4 last four seconds.
        for (int ms = 0; ms <= 4500; ms += 10) {
            time.Set(static_cast<std::int64_t>(ms) * 1000000);
            clock.Service();
        }
        std::vector<RecordedMessage> notes;
        for (const RecordedMessage& m : recording->Messages())
            if (m.Status >= 0x80 && m.Status <= 0x9F) notes.push_back(m);
        EXPECT_EQ(notes, c.attendu);
    }
}

}  // namespace
}  // namespace tablo::test
