#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "sound/MidiClock.h"
#include "sound/MidiOut.h"
#include "sound/MidiSystem.h"
#include "sound/SynthBackend.h"
#include "sound/SynthRender.h"
#include "sound/Wav.h"
#include "files/AtomicFile.h"
#include "support/SoundFont.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

TimedMidiMessage Msg(std::int32_t delta, int status, int d1, int d2 = 0) {
    return {delta, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2), 0};
}

// One synthesizer for the whole suite: loading the sound font is the slow part.
class SynthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        SynthOptions options;
        options.Effects = false;  // plain notes: silence is silence, pitch is clean
        options.SoundFont = kSoundFontDesTests;
        synth_ = std::shared_ptr<Synth>(Synth::Create(options, error));
        if (!synth_) error_ = error;
    }
    static void TearDownTestSuite() { synth_.reset(); }
    void SetUp() override {
        if (!synth_) GTEST_SKIP() << "no synthesizer: " << error_;
        backend_ = std::make_unique<SynthBackend>(synth_);
    }

    // Renders `seconds` of what `queue` puts on the outputs of the given ports, at 120 quarters
    // a minute (480 ticks = 0.5 s), into a wave file held in memory, and reads it back.
    WavSound Render(const std::vector<int>& ports, const std::function<void(std::vector<MidiOut*>&)>& queue,
                    double seconds) {
        ManualTimeSource time;
        DirectDispatcher direct;
        MidiClock clock(time, direct);
        clock.SetTempo(500000);
        std::vector<std::unique_ptr<MidiOut>> outs;
        std::vector<MidiOut*> raw;
        std::string error;
        for (int port : ports) {
            auto device = backend_->Open(0, port, error);
            EXPECT_NE(device, nullptr) << error;
            outs.push_back(std::make_unique<MidiOut>(clock, std::move(device), port));
            raw.push_back(outs.back().get());
        }
        queue(raw);
        clock.StartSync();
        WavSound sound;
        sound.SampleRate = synth_->SampleRate();
        sound.Samples = RenderOffline(*synth_, clock, time,
                                      static_cast<std::int64_t>(seconds * synth_->SampleRate()));
        clock.StopSync();
        WavSound back;
        EXPECT_TRUE(DecodeWav(EncodeWav(sound), back, error)) << error;
        // Let what is left ring out so the next render starts from silence.
        std::vector<std::int16_t> flush(2 * 44100);
        synth_->Render(flush.data(), 44100);
        return back;
    }

    // Root mean square level of both channels between two times, 0 to 32767.
    static double Level(const WavSound& s, double from, double to) {
        const auto a = static_cast<size_t>(from * s.SampleRate) * 2, b = static_cast<size_t>(to * s.SampleRate) * 2;
        double sum = 0;
        for (size_t i = a; i < b && i < s.Samples.size(); ++i) sum += double(s.Samples[i]) * s.Samples[i];
        return std::sqrt(sum / double(b - a));
    }

    // Fundamental frequency of the left channel between two times, by autocorrelation.
    static double Pitch(const WavSound& s, double from, double to) {
        const auto a = static_cast<size_t>(from * s.SampleRate), b = static_cast<size_t>(to * s.SampleRate);
        std::vector<double> x;
        for (size_t i = a; i < b; ++i) x.push_back(s.Samples[2 * i]);
        const int minLag = s.SampleRate / 1000, maxLag = s.SampleRate / 150;
        std::vector<double> corr(static_cast<size_t>(maxLag) + 1, 0);
        double best = 0;
        for (int lag = minLag; lag <= maxLag; ++lag) {
            double c = 0;
            for (size_t i = 0; i + static_cast<size_t>(lag) < x.size(); ++i) c += x[i] * x[i + static_cast<size_t>(lag)];
            corr[static_cast<size_t>(lag)] = c / double(x.size() - static_cast<size_t>(lag));
            best = std::max(best, corr[static_cast<size_t>(lag)]);
        }
        // The shortest period that correlates almost as well as the best: multiples of the
        // period correlate as well as the period itself.
        int bestLag = minLag;
        for (int lag = minLag + 1; lag < maxLag; ++lag) {
            const double c = corr[static_cast<size_t>(lag)];
            if (c >= 0.9 * best && c >= corr[static_cast<size_t>(lag) - 1] && c >= corr[static_cast<size_t>(lag) + 1]) {
                bestLag = lag;
                break;
            }
        }
        return double(s.SampleRate) / bestLag;
    }

    static std::shared_ptr<Synth> synth_;
    static std::string error_;
    std::unique_ptr<SynthBackend> backend_;
};
std::shared_ptr<Synth> SynthTest::synth_;
std::string SynthTest::error_;

TEST_F(SynthTest, SoundWhereTheNotesAreAndSilenceWhereTheyAreNot) {
    const WavSound s = Render({1}, [](std::vector<MidiOut*>& o) {
        o[0]->PutMidiOut(Msg(0, 0xC0, 0));             // piano
        o[0]->PutMidiOut(Msg(480, 0x90, 60, 110));     // 0.5 s
        o[0]->PutMidiOut(Msg(480, 0x80, 60, 80));      // 1.0 s
        o[0]->PutMidiOut(Msg(2400, 0x90, 67, 110));    // 3.5 s
        o[0]->PutMidiOut(Msg(480, 0x80, 67, 80));      // 4.0 s
    }, 5.0);
    EXPECT_LT(Level(s, 0.0, 0.495), 2) << "silence before the first note";
    EXPECT_GT(Level(s, 0.505, 0.6), 500) << "the first note starts on time";
    EXPECT_GT(Level(s, 0.6, 0.95), 500) << "the first note";
    EXPECT_LT(Level(s, 1.6, 3.495), 2) << "silence once the first note has died away";
    EXPECT_GT(Level(s, 3.505, 3.95), 500) << "the second note";
    EXPECT_LT(Level(s, 4.6, 5.0), 2) << "silence at the end";
}

TEST_F(SynthTest, EachPortHasItsOwnChannelsAndItsOwnDrumChannel) {
    const WavSound s = Render({1, 2}, [](std::vector<MidiOut*>& o) {
        o[1]->PutMidiOut(Msg(0, 0xB0, 7, 0));          // port 2, channel 1 muted...
        o[0]->PutMidiOut(Msg(480, 0x90, 60, 110));     // ...port 1, channel 1 still heard at 0.5 s
        o[0]->PutMidiOut(Msg(480, 0x80, 60, 80));
        o[1]->PutMidiOut(Msg(1920, 0x99, 38, 120));    // port 2's channel 10: a snare at 2 s
        o[1]->PutMidiOut(Msg(240, 0x89, 38, 80));
        o[1]->PutMidiOut(Msg(720, 0x99, 100, 120));    // no drum on key 100 at 3 s
        o[1]->PutMidiOut(Msg(240, 0x89, 100, 80));
        o[1]->PutMidiOut(Msg(720, 0x90, 100, 120));    // but a (muted) channel-1 note there...
        o[0]->PutMidiOut(Msg(2880, 0x90, 100, 120));   // ...and port 1's channel 1 plays it at 4 s
        o[0]->PutMidiOut(Msg(240, 0x80, 100, 80));
    }, 5.0);
    EXPECT_GT(Level(s, 0.55, 0.95), 500);
    EXPECT_GT(Level(s, 2.0, 2.2), 300) << "drums on channel 10 of port 2";
    EXPECT_LT(Level(s, 3.0, 3.99), 2) << "a key the drum kit lacks, and a muted channel";
    EXPECT_GT(Level(s, 4.0, 4.2), 100) << "the same key on port 1's channel 1";
}

// The generator writes bends as wheel values: 64 + b/100 x 64/6 for b hundredths of a tone with
// the usual 12-semitone range, and 64 + b/100 x 64 with pitch variations limited to 2 semitones,
// which a track's set-up selects through registered parameter 0.
TEST_F(SynthTest, PitchWheelValuesGiveTheBendsTheGeneratorMeans) {
    const struct {
        std::vector<TimedMidiMessage> setup;
        int wheel;
        double semitones;
    } cases[] = {
        {{}, 64, 0},
        {{}, 75, 11.0 / 64 * 12},  // one tone up (b = 100) with the usual range
        {{}, 53, -11.0 / 64 * 12},
        {{Msg(0, 0xB0, 100, 0), Msg(0, 0xB0, 101, 0), Msg(0, 0xB0, 6, 2)}, 127, 63.0 / 64 * 2},
        {{Msg(0, 0xB0, 100, 0), Msg(0, 0xB0, 101, 0), Msg(0, 0xB0, 6, 12)}, 96, 32.0 / 64 * 12},
    };
    for (const auto& c : cases) {
        const WavSound s = Render({3}, [&](std::vector<MidiOut*>& o) {
            o[0]->PutMidiOut(Msg(0, 0xC0, 80));  // square lead: a clear pitch
            for (const auto& m : c.setup) o[0]->PutMidiOut(m);
            o[0]->PutMidiOut(Msg(0, 0xE0, 0, c.wheel));
            o[0]->PutMidiOut(Msg(0, 0x90, 57, 110));  // A 220 Hz
            o[0]->PutMidiOut(Msg(960, 0x80, 57, 80));
            o[0]->PutMidiOut(Msg(0, 0xE0, 0, 64));
            o[0]->PutMidiOut(Msg(0, 0xB0, 121, 0));  // set-up back to the defaults
            o[0]->PutMidiOut(Msg(0, 0xB0, 100, 0));
            o[0]->PutMidiOut(Msg(0, 0xB0, 101, 0));
            o[0]->PutMidiOut(Msg(0, 0xB0, 6, Synth::kPitchBendRange));
        }, 1.5);
        const double expected = 220 * std::pow(2.0, c.semitones / 12);
        EXPECT_NEAR(Pitch(s, 0.3, 0.8) / expected, 1.0, 0.012) << "wheel " << c.wheel;
    }
}

TEST_F(SynthTest, APortOpensOnceAtATime) {
    std::string error;
    auto first = backend_->Open(0, 4, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(backend_->Open(0, 4, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(backend_->Open(0, 5, error), nullptr);
    first.reset();
    EXPECT_NE(backend_->Open(0, 4, error), nullptr) << error;

    MidiOutputs outputs = SystemOutputs(synth_);
    ASSERT_GE(outputs.GetNumOutDevices(), 1);
    EXPECT_EQ(outputs.GetMidiOutDescription(0), "Built-in synthesizer");
}

TEST_F(SynthTest, AnAudioDriverThatFailsLeavesRenderingWorking) {
    std::string error;
    EXPECT_FALSE(synth_->StartAudio("no-such-driver", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(synth_->AudioRunning());
    const WavSound s = Render({1}, [](std::vector<MidiOut*>& o) {
        o[0]->PutMidiOut(Msg(0, 0x90, 60, 110));
        o[0]->PutMidiOut(Msg(480, 0x80, 60, 80));
    }, 0.5);
    EXPECT_GT(Level(s, 0.05, 0.45), 500);
}

TEST(SynthWithoutFont, AMissingSoundFontIsReported) {
    std::string error;
    SynthOptions options;
    options.SoundFont = "/nonexistent/font.sf2";
    EXPECT_EQ(Synth::Create(options, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.sf2"), std::string::npos) << error;
}

TEST(SystemOutputs, NoSequencerMeansNoDevicesNotAnError) {
    MidiOutputs outputs = SystemOutputs(nullptr);
    const int n = outputs.GetNumOutDevices();
    for (int i = 0; i < n; ++i) EXPECT_FALSE(outputs.GetMidiOutDescription(i).empty());
    ManualTimeSource time;
    DirectDispatcher direct;
    MidiClock clock(time, direct);
    EXPECT_EQ(outputs.OpenMidiOut(n, 1, clock), nullptr);
}

TEST_F(SynthTest, AWaveFileOnDiskReadsBack) {
    DossierTemporaire dir;
    WavSound sound;
    sound.Samples = {0, 1000, -1000, 32767, -32768, 5};
    ASSERT_TRUE(WriteWavFile(dir.Chemin("a.wav"), sound));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(LireFichier(dir.Chemin("a.wav"), bytes));
    WavSound back;
    std::string error;
    ASSERT_TRUE(DecodeWav(bytes, back, error)) << error;
    EXPECT_EQ(back.Samples, sound.Samples);
    EXPECT_EQ(back.SampleRate, 44100);
    EXPECT_EQ(back.Channels, 2);
    for (size_t cut = 0; cut < 44; ++cut) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_FALSE(DecodeWav(part, back, error)) << cut;
    }
}

}  // namespace
}  // namespace tablo::test
