/*
 * Tests the clock that paces MIDI output. A MidiOut queues messages given as tick deltas. The
 * clock is driven by a time source and by Service calls, and it sends each message to its device
 * once the ticks elapsed since StartSync reach it. Notices that the queue is low or empty are
 * posted through a dispatcher, so the handler only sees them when that dispatcher runs. Stopping
 * the clock or closing an output ends each held note and silences all sixteen channels. The later
 * tests cover the real-time pacer thread, device numbering across back ends, and refused opens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiOut.h"
#include "sound/MidiOutputs.h"
#include "sound/MidiPacer.h"
#include "sound/RecorderBackend.h"

namespace tablo::test {
namespace {

// Nanoseconds in a millisecond, since At and the time sources here count nanoseconds.
constexpr std::int64_t kMs = 1000000;

// The first field is the delta in ticks from the previous queued message, not an absolute tick.
TimedMidiMessage Msg(std::int32_t delta, int status, int d1, int d2 = 0) {
    return {delta, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2), 0};
}

// An output on port 1 of a hand-moved clock, recording what reaches its device, with the
// notices kept by a dispatcher that runs them only when told.
class ClockTest : public ::testing::Test {
protected:
    ManualTimeSource time;
    ManualDispatcher ui;
    std::vector<std::pair<MidiNotice, int>> notices;
    // The handler only records; with ManualDispatcher it runs when ui.RunPending is called.
    MidiClock clock{time, ui, [this](MidiNotice n, int port) { notices.emplace_back(n, port); }};
    std::shared_ptr<Recording> recording = std::make_shared<Recording>();
    // Declared after clock and recording, so it is destroyed before them and its closing messages
    // still reach the recording.
    std::unique_ptr<MidiOut> out = std::make_unique<MidiOut>(clock, std::make_unique<RecorderDevice>(recording, 1), 1);

    // Moves the clock to an absolute time, then lets it send what has come due.
    void At(double ms) {
        time.Set(static_cast<std::int64_t>(ms * kMs));
        clock.Service();
    }
    std::vector<RecordedMessage> Played() const { return recording->Messages(); }
    static RecordedMessage Rec(std::int64_t tick, int status, int d1, int d2) {
        return {tick, 1, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2)};
    }
    // The 32 messages that silence every channel, at `tick`.
    static std::vector<RecordedMessage> Silence(std::int64_t tick) {
        // Per channel, control 123 then 120, the standard MIDI all-notes-off and all-sound-off.
        std::vector<RecordedMessage> v;
        for (int ch = 0; ch < 16; ++ch) {
            v.push_back(Rec(tick, 0xB0 + ch, 123, 0));
            v.push_back(Rec(tick, 0xB0 + ch, 120, 0));
        }
        return v;
    }
};

TEST_F(ClockTest, MessagesPlayWhenTheClockReachesTheirTick) {
    // 120 quarters a minute: 480 ticks last 500 ms.
    clock.SetTempo(500000);
    out->PutMidiOut(Msg(0, 0x90, 60, 100));
    out->PutMidiOut(Msg(480, 0x80, 60, 80));
    out->PutMidiOut(Msg(240, 0x91, 62, 90));
    // Queued messages wait until StartSync, whatever the time.
    At(0);
    EXPECT_TRUE(Played().empty()) << "nothing plays before the clock starts";
    clock.StartSync();
    const struct {
        double ms;
        size_t played;
    } steps[] = {{0, 1}, {499, 1}, {500, 2}, {749, 2}, {750, 3}, {5000, 3}};
    for (const auto& s : steps) {
        At(s.ms);
        EXPECT_EQ(Played().size(), s.played) << "at " << s.ms << " ms";
    }
    // Recorded ticks are absolute: each is the sum of the deltas queued so far.
    EXPECT_EQ(Played(), (std::vector{Rec(0, 0x90, 60, 100), Rec(480, 0x80, 60, 80), Rec(720, 0x91, 62, 90)}));
}

TEST_F(ClockTest, QueuedMessagesFollowATempoChangeAtOnce) {
    clock.SetTempo(500000);
    // The four notes fall at ticks 0, 480, 960 and 1440.
    for (int i = 0; i < 4; ++i) out->PutMidiOut(Msg(i == 0 ? 0 : 480, 0x90, 60 + i, 100));
    clock.StartSync();
    At(500);
    ASSERT_EQ(Played().size(), 2u);
    // Twice as fast from 500 ms on: the next quarter lasts 250 ms.
    clock.SetTempo(250000);
    // A tempo change keeps the ticks reached so far (480 at 500 ms). At 250000, the next 480 ticks
    // take 250 ms, so tick 960 plays at 750 ms.
    EXPECT_EQ(clock.GetPosition(), 480);
    At(749);
    EXPECT_EQ(Played().size(), 2u);
    At(750);
    EXPECT_EQ(Played().size(), 3u);
    // And half as fast again: the ticks already counted stay counted.
    clock.SetTempo(1000000);
    // From 750 ms at 1000000, 480 ticks take a full second, which puts tick 1440 at 1750 ms.
    EXPECT_EQ(clock.GetPosition(), 960);
    At(1749);
    EXPECT_EQ(Played().size(), 3u);
    At(1750);
    EXPECT_EQ(Played().back(), Rec(1440, 0x90, 63, 100));
}

TEST_F(ClockTest, StopDropsWhatIsQueuedAndSilencesEveryChannel) {
    clock.SetTempo(500000);
    out->PutMidiOut(Msg(0, 0x90, 60, 100));
    out->PutMidiOut(Msg(960, 0x80, 60, 80));
    clock.StartSync();
    At(0);
    At(100);
    // At 100 ms, tick 96 has been reached, which is why the note off and the silence carry tick 96
    // and the held note's off has velocity 0.
    clock.StopSync();
    // The note still held gets its note off before every channel is silenced.
    std::vector<RecordedMessage> expected = {Rec(0, 0x90, 60, 100), Rec(96, 0x80, 60, 0)};
    for (const auto& m : Silence(96)) expected.push_back(m);
    EXPECT_EQ(Played(), expected);
    EXPECT_EQ(out->Pending(), 0u);

    // The dropped note off never comes; what is queued next counts from tick 0 again.
    out->PutMidiOut(Msg(10, 0x92, 64, 70));
    clock.StartSync();
    At(2000);
    expected.push_back(Rec(10, 0x92, 64, 70));
    EXPECT_EQ(Played(), expected);
}

TEST_F(ClockTest, ClosingAnOutputSilencesItsChannels) {
    out->PutMidiOut(Msg(0, 0x90, 60, 100));
    clock.StartSync();
    At(0);
    // Destroying the output at tick 0 ends its held note and silences every channel.
    out.reset();
    std::vector<RecordedMessage> expected = {Rec(0, 0x90, 60, 100), Rec(0, 0x80, 60, 0)};
    for (const auto& m : Silence(0)) expected.push_back(m);
    EXPECT_EQ(Played(), expected);
}

TEST_F(ClockTest, PositionCountsFromStartAndFreezesAtStop) {
    clock.SetTempo(500000);
    // Before StartSync the position stays 0, whatever the time. From a start at 300 ms, 250 ms
    // later is 240 ticks.
    time.Set(300 * kMs);
    EXPECT_EQ(clock.GetPosition(), 0);
    clock.StartSync();
    time.Set(550 * kMs);
    EXPECT_EQ(clock.GetPosition(), 240);
    EXPECT_TRUE(clock.Running());
    clock.StopSync();
    time.Set(5000 * kMs);
    EXPECT_EQ(clock.GetPosition(), 240);
    EXPECT_FALSE(clock.Running());
    clock.StartSync();
    // A restart puts the position back to 0, and one second later it is 960 ticks.
    EXPECT_EQ(clock.GetPosition(), 0);
    time.Advance(1000 * kMs);
    EXPECT_EQ(clock.GetPosition(), 960);
}

TEST_F(ClockTest, NoticesReachTheInterfaceThreadOnlyWhenItRuns) {
    // Five notes 48 ticks apart. Once three are played, two are left, fewer than the mark of 3, so
    // MoreWanted is posted. By 400 ms the queue is empty and RanOut is posted.
    clock.SetLowWater(3);
    for (int i = 0; i < 5; ++i) out->PutMidiOut(Msg(i == 0 ? 0 : 48, 0x90, 60, 100));
    clock.StartSync();
    At(0);
    At(100);  // ticks 0, 48 and 96 played: two left, below the mark
    EXPECT_EQ(out->Pending(), 2u);
    EXPECT_TRUE(notices.empty()) << "delivered on the interface thread, not the clock's";
    // RunPending returns how many posted notices it ran.
    EXPECT_EQ(ui.RunPending(), 1);
    EXPECT_EQ(notices, (std::vector{std::make_pair(MidiNotice::MoreWanted, 1)}));
    At(300);
    At(400);
    ui.RunPending();
    EXPECT_EQ(notices, (std::vector{std::make_pair(MidiNotice::MoreWanted, 1), std::make_pair(MidiNotice::RanOut, 1)}));
    At(500);
    EXPECT_EQ(ui.RunPending(), 0) << "running out is told once";
}

TEST_F(ClockTest, NoticesOfAClosedClockAreDropped) {
    out->PutMidiOut(Msg(0, 0x90, 60, 100));
    clock.StartSync();
    At(0);
    out.reset();
    {
        ManualDispatcher later;
        int heard = 0;
        // A second clock posts a notice and is destroyed before its dispatcher runs. The task
        // still runs but does not reach the handler.
        auto other = std::make_unique<MidiClock>(time, later, [&](MidiNotice, int) { ++heard; });
        auto o = std::make_unique<MidiOut>(*other, std::make_unique<RecorderDevice>(recording, 2), 2);
        o->PutMidiOut(Msg(0, 0x90, 60, 100));
        other->StartSync();
        other->Service();
        o.reset();
        other.reset();
        EXPECT_EQ(later.RunPending(), 1);
        EXPECT_EQ(heard, 0);
    }
}

TEST(MidiClockDirect, AHandlerMayRefillTheQueueFromTheNotice) {
    ManualTimeSource time;
    DirectDispatcher direct;
    auto recording = std::make_shared<Recording>();
    MidiOut* output = nullptr;
    int refills = 0;
    // DirectDispatcher runs the notice at once, so the handler may queue more on the same output.
    // The counter limits the refill to the first MoreWanted.
    MidiClock clock(time, direct, [&](MidiNotice n, int) {
        if (n == MidiNotice::MoreWanted && refills++ == 0)
            for (int i = 0; i < 3; ++i) output->PutMidiOut(Msg(10, 0x90, 70 + i, 1));
    });
    // With a mark of 2, the refill is asked for once note 60 has played, and its three notes
    // follow 61.
    clock.SetLowWater(2);
    MidiOut out(clock, std::make_unique<RecorderDevice>(recording, 1), 1);
    output = &out;
    out.PutMidiOut(Msg(0, 0x90, 60, 1));
    out.PutMidiOut(Msg(10, 0x90, 61, 1));
    clock.StartSync();
    clock.Service();
    time.Advance(1000 * kMs);
    clock.Service();
    std::vector<int> keys;
    for (const auto& m : recording->Messages()) keys.push_back(m.Data1);
    EXPECT_EQ(keys, (std::vector{60, 61, 70, 71, 72}));
}

// Dropped messages still add their delta: 10, 20 and 30 bring the program change to tick 30. The
// negative delta adds 0, and the dropped note at 40 brings the note off to 50.
TEST_F(ClockTest, OnlyValidChannelMessagesReachTheDeviceButEveryDeltaCounts) {
    out->PutMidiOut(Msg(10, 0x90, 200, 1));     // key above 127
    out->PutMidiOut(Msg(10, 0x00, 7, 161));    // a tempo event
    out->PutMidiOut(Msg(10, 0xF0, 1, 2));      // a system message
    out->PutMidiOut(Msg(-50, 0xC3, 25, 0));    // negative delta counts as 0
    out->PutMidiOut(Msg(10, 0x90, 60, 128));   // velocity above 127
    out->PutMidiOut(Msg(10, 0x80, 60, 80));
    clock.StartSync();
    At(10000);
    EXPECT_EQ(Played(), (std::vector{Rec(30, 0xC3, 25, 0), Rec(50, 0x80, 60, 80)}));
}

TEST_F(ClockTest, SendNowBypassesTheQueue) {
    out->PutMidiOut(Msg(480, 0x90, 60, 100));
    // SendNow goes straight to the device, and a data byte of 200 makes it send nothing. The
    // queued note is left pending.
    out->SendNow(Msg(0, 0xB0, 7, 100));
    out->SendNow(Msg(0, 0xB0, 7, 200));  // not a valid data byte
    EXPECT_EQ(Played(), (std::vector{Rec(0, 0xB0, 7, 100)}));
    EXPECT_EQ(out->Pending(), 1u);
}

// Runs on real time: the pacer calls the clock from its own thread while it lives in the block
// below.
TEST(MidiPacer, PlaysInRealTimeFromItsOwnThread) {
    SteadyTimeSource steady;
    ManualDispatcher ui;
    std::atomic<int> ranOut{0};
    MidiClock clock(steady, ui, [&](MidiNotice n, int) { ranOut += n == MidiNotice::RanOut; });
    auto recording = std::make_shared<Recording>();
    MidiOut out(clock, std::make_unique<RecorderDevice>(recording, 1), 1);
    out.PutMidiOut(Msg(0, 0x90, 60, 100));
    out.PutMidiOut(Msg(10, 0x80, 60, 80));
    clock.StartSync();
    {
        MidiPacer pacer(clock);
        // Not a timing check: only that the thread plays the queue out, whatever the load.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits until both messages arrive or ten seconds pass, so a slow machine does not fail
        // the test.
        while (recording->Messages().size() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(recording->Messages().size(), 2u);
    EXPECT_EQ(recording->Messages()[1].Tick, 10);
    ui.RunPending();
    // The RanOut posted from the pacer's thread reaches the handler only when ui runs.
    EXPECT_EQ(ranOut, 1);
}

TEST(MidiOutputs, DevicesAreNumberedAcrossBackEndsInOrder) {
    auto first = std::make_shared<Recording>();
    auto second = std::make_shared<Recording>();
    MidiOutputs outputs;
    outputs.Add(std::make_unique<RecorderBackend>(std::vector<std::string>{"A", "B"}, first));
    outputs.Add(std::make_unique<RecorderBackend>(std::vector<std::string>{"C"}, second));
    // Devices are numbered from 0 across back ends in the order added: A is 0, B is 1, C is 2.
    // Numbers outside that range give an empty description.
    ASSERT_EQ(outputs.GetNumOutDevices(), 3);
    EXPECT_EQ(outputs.GetMidiOutDescription(0), "A");
    EXPECT_EQ(outputs.GetMidiOutDescription(2), "C");
    EXPECT_EQ(outputs.GetMidiOutDescription(3), "");
    EXPECT_EQ(outputs.GetMidiOutDescription(-1), "");

    ManualTimeSource time;
    DirectDispatcher direct;
    MidiClock clock(time, direct);
    // Device 2 is C on the second back end, and the port given is what its messages are recorded
    // with.
    auto out = outputs.OpenMidiOut(2, 3, clock);
    ASSERT_NE(out, nullptr);
    out->SendNow(Msg(0, 0x90, 60, 1));
    ASSERT_EQ(second->Messages().size(), 1u);
    EXPECT_EQ(second->Messages()[0].Port, 3);
    EXPECT_TRUE(first->Messages().empty());

    const struct {
        int device, port;
    } refused[] = {{3, 1}, {-1, 1}, {0, 0}, {0, 5}};
    for (const auto& r : refused) {
        EXPECT_EQ(outputs.OpenMidiOut(r.device, r.port, clock), nullptr) << r.device << " " << r.port;
        EXPECT_FALSE(outputs.LastError().empty());
    }
}

}  // namespace
}  // namespace tablo::test
