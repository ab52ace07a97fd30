// The tuner's judgement: the octave rules, the grid, the history and the needle, first over a
// spectrum made to order, then over generated guitar tones through the real FFT.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "tools/Spectrum.h"
#include "tools/TunerAnalysis.h"

namespace tablo {
namespace {

// String n is kGuitar[n - 1], as the tone test indexes it.
const std::vector<int> kGuitar = {64, 59, 55, 50, 45, 40};  // E4 B3 G3 D3 A2 E2, string 1 first

// A spectrum whose positions are hertz and whose levels are peaks placed by the test: each peak
// falls off linearly to nothing 50 cents away.
class MadeSpectrum : public NiveauxSpectre {
public:
    // A peak's centre in hertz and its level at that centre.
    struct Peak {
        double hz;
        double level;
    };
    std::vector<Peak> peaks;

    // Index and frequency are the same number, so grids and lookups can be checked in hertz
    // directly.
    double Indice(double frequence) const override { return frequence; }
    double Frequence(double indice) const override { return indice; }
    // Takes the loudest of the peaks' triangles at this frequency: a level-80 peak read 25 cents
    // off gives 80 × (1 − 25/50) = 40, and 50 cents or more gives 0. At index 0 the log is minus
    // infinity, so the level there is 0.
    double Niveau(double indice) const override {
        double level = 0;
        for (const Peak& p : peaks) {
            const double cents = std::abs(1200.0 * std::log2(indice / p.hz));
            level = std::max(level, p.level * std::max(0.0, 1.0 - cents / 50.0));
        }
        return level;
    }
    // Replaces every peak with one peak at the note raised by cents/100 of a semitone;
    // NoteFrequency takes fractional notes.
    void Note(double note, double cents, double level) {
        peaks = {{TunerAnalysis::NoteFrequency(note + cents / 100.0), level}};
    }
};

// Feeds the same spectrum count times, one tick each.
void Ticks(TunerAnalysis& tuner, const NiveauxSpectre& spectrum, int count) {
    for (int i = 0; i < count; ++i) tuner.Tick(spectrum);
}

// The last listed, lowest string starts selected. Low notes are lifted an octave for the target:
// E1 (28) becomes 40 and B0 (23) becomes 35, while B1 (35) and E2 (40) stay. Nothing is detected,
// -1, before the first tick.
TEST(TunerStrings, TheLowestStringIsSelectedAndLowStringsAreHeardAnOctaveUp) {
    struct Case {
        const char* name;
        std::vector<int> tuning;
        int selected;
        int target;
    };
    const std::vector<Case> cases = {
        {"four-string bass E1 A1 D2 G2: string 4, E1 heard as E2", {43, 38, 33, 28}, 4, 40},
        {"guitar: string 6, E2 at 82 Hz kept", kGuitar, 6, 40},
        {"seven strings down to B1, at 62 Hz kept", {64, 59, 55, 50, 45, 40, 35}, 7, 35},
        {"a bass string at B0, 31 Hz, heard an octave up", {43, 38, 33, 28, 23}, 5, 35},
        {"one string at C5", {72}, 1, 72},
    };
    MadeSpectrum silence;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TunerAnalysis tuner;
        tuner.Activate(c.tuning, silence);
        EXPECT_EQ(tuner.StringCount(), static_cast<int>(c.tuning.size()));
        EXPECT_EQ(tuner.SelectedString(), c.selected);
        EXPECT_EQ(tuner.TargetNote(), c.target);
        EXPECT_NEAR(tuner.TargetFreq(), TunerAnalysis::NoteFrequency(c.target), 1e-9);
        EXPECT_EQ(tuner.DetectedNote(), -1);
    }
    TunerAnalysis tuner;
    tuner.Activate(kGuitar, silence);
    tuner.SelectString(9);  // a string the track does not have changes nothing
    EXPECT_EQ(tuner.SelectedString(), 6);
    // NoteName gives the pitch class with sharps: 40 is E and 70 is A#.
    EXPECT_EQ(TunerAnalysis::NoteName(40), "E");
    EXPECT_EQ(TunerAnalysis::NoteName(70), "A#");
}

// Each case plays the string's note with octaves above it. In every case the heard note stays at
// or below 72: 72 never climbs, 60 can rise to 72 but not 84, and 48 reaches 72 only when 72 beats
// both 48 and 60.
TEST(TunerOctaves, TheOctaveHeardStaysWithinTheBars) {
    struct Case {
        const char* name;
        int stringNote;
        std::vector<MadeSpectrum::Peak> peaks;
        int detected;
    };
    auto at = [](int note, double level) { return MadeSpectrum::Peak{TunerAnalysis::NoteFrequency(note), level}; };
    const std::vector<Case> cases = {
        {"72 tries neither 84 nor 96", 72, {at(72, 20), at(84, 90), at(96, 90)}, 72},
        {"60 takes a louder 72", 60, {at(60, 20), at(72, 60)}, 72},
        {"60 never takes 84", 60, {at(60, 20), at(84, 90)}, 60},
        {"48 takes 72 when it beats both", 48, {at(48, 20), at(60, 40), at(72, 60)}, 72},
        {"48 keeps 60 when 72 is quieter", 48, {at(48, 20), at(60, 40), at(72, 30)}, 60},
        {"the fundamental wins over quieter octaves", 45, {at(45, 80), at(57, 40), at(69, 20)}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MadeSpectrum spectrum;
        spectrum.peaks = c.peaks;
        TunerAnalysis tuner;
        tuner.Activate({c.stringNote}, spectrum);
        // One tick is enough to judge the octave.
        tuner.Tick(spectrum);
        EXPECT_EQ(tuner.DetectedNote(), c.detected);
        // The analysis grid is centred on the detected note: its middle entry, GridHalf, is that
        // note's frequency.
        const auto& grid = tuner.AnalysisFreq();
        EXPECT_NEAR(grid[TunerAnalysis::GridHalf], TunerAnalysis::NoteFrequency(c.detected), 1e-9);
    }
}

TEST(TunerGrid, TenCentStepsWithinASemitoneAndTwentyBeyond) {
    MadeSpectrum spectrum;
    spectrum.Note(45, 0, 80);
    TunerAnalysis tuner;
    tuner.Activate(kGuitar, spectrum);
    tuner.SelectString(5);
    tuner.Tick(spectrum);
    const auto& grid = tuner.AnalysisFreq();
    // Note 45 on string 5, A2, is 110 Hz.
    const double f = 110.0;
    // Offsets within ±10 of the middle step 10 cents. Beyond that each step adds 20, so offset 11
    // is 100 + 20 = 120 cents and offset 20 is 100 + 10 × 20 = 300.
    for (const auto& [offset, cents] : std::vector<std::pair<int, double>>{
             {-20, -300}, {-11, -120}, {-10, -100}, {-1, -10}, {0, 0}, {1, 10}, {10, 100}, {11, 120}, {20, 300}}) {
        SCOPED_TRACE(offset);
        EXPECT_NEAR(grid[offset + TunerAnalysis::GridHalf], f * std::pow(2.0, cents / 1200.0), 1e-9);
    }
}

TEST(TunerNeedle, MovesOneLampPerTickPinsAtTheEndsAndStaysThroughSilence) {
    struct Case {
        const char* name;
        double cents;  // of the note played; NAN for silence from the start
        int lamp;
    };
    // A lamp is 10 cents and the needle pins at ±6: 30 cents sharp is lamp 3, and 80 sharp stops
    // at 6.
    const std::vector<Case> cases = {
        {"in tune", 0, 0},        {"30 cents sharp", 30, 3},    {"20 cents flat", -20, -2},
        {"80 cents sharp pins", 80, 6}, {"150 cents flat pins", -150, -6}, {"silence from the start", NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MadeSpectrum spectrum;
        TunerAnalysis tuner;
        tuner.Activate(kGuitar, spectrum);
        tuner.SelectString(5);
        // With NAN the spectrum stays silent throughout.
        if (!std::isnan(c.cents)) spectrum.Note(45, c.cents, 80);
        // The needle steps one lamp a tick towards the judged position.
        int before = tuner.ShownPosition();
        // Ten ticks exceed the six steps the farthest lamp needs at one lamp a tick.
        for (int t = 0; t < 10; ++t) {
            tuner.Tick(spectrum);
            EXPECT_LE(std::abs(tuner.ShownPosition() - before), 1);
            before = tuner.ShownPosition();
        }
        EXPECT_EQ(tuner.JudgedPosition(), c.lamp);
        EXPECT_EQ(tuner.ShownPosition(), c.lamp);
        // Silence after the note: the summed level falls below a fifth of the loudest seen.
        spectrum.peaks.clear();
        Ticks(tuner, spectrum, 10);
        EXPECT_EQ(tuner.ShownPosition(), c.lamp);
    }
}

TEST(TunerNeedle, ANewStringStartsAfresh) {
    MadeSpectrum spectrum;
    // 40 cents sharp judges lamp 4, which the needle reaches within the eight ticks.
    spectrum.Note(45, 40, 80);
    TunerAnalysis tuner;
    tuner.Activate(kGuitar, spectrum);
    tuner.SelectString(5);
    Ticks(tuner, spectrum, 8);
    ASSERT_EQ(tuner.ShownPosition(), 4);
    // Changing string clears the needle and the judged lamp, restarts BestSeen at -100, and
    // retargets to string 4, D3 at 50.
    tuner.SelectString(4);
    EXPECT_EQ(tuner.ShownPosition(), 0);
    EXPECT_EQ(tuner.JudgedPosition(), 0);
    EXPECT_EQ(tuner.BestSeen(), -100);
    EXPECT_EQ(tuner.TargetNote(), 50);
}

// A plucked string as a microphone hears it: the fundamental, two harmonics and noise.
std::vector<float> Tone(double hz, double seconds, std::mt19937& random) {
    // A fundamental at 0.3 and harmonics at 0.15 and 0.08 with their own phases, under Gaussian
    // noise of standard deviation 0.02; n samples cover the requested seconds.
    std::normal_distribution<double> noise(0.0, 0.02);
    const int n = static_cast<int>(seconds * AnalyseurSpectre::FrequenceEchantillons);
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / AnalyseurSpectre::FrequenceEchantillons;
        const double w = 2 * std::numbers::pi * hz * t;
        s[static_cast<size_t>(i)] = static_cast<float>(0.3 * std::sin(w) + 0.15 * std::sin(2 * w + 0.4) +
                                                       0.08 * std::sin(3 * w + 1.1) + noise(random));
    }
    return s;
}

TEST(TunerTones, GeneratedStringsDetuneOnTheRightSideAndLamp) {
    // A fixed seed keeps the noise, and so the outcome, the same on every run.
    std::mt19937 random(33);
    constexpr int kBlock = AnalyseurSpectre::FrequenceEchantillons / 10;  // one 100 ms tick
    for (int string = 1; string <= 6; ++string) {
        for (double cents : {-30.0, -10.0, 0.0, 10.0, 30.0}) {
            SCOPED_TRACE("string " + std::to_string(string) + ", " + std::to_string(static_cast<int>(cents)) + " cents");
            AnalyseurSpectre spectrum;
            TunerAnalysis tuner;
            tuner.Activate(kGuitar, spectrum);
            tuner.SelectString(string);
            // Strings are 1-based into kGuitar; the tone is detuned by cents/100 of a semitone.
            const double hz = TunerAnalysis::NoteFrequency(kGuitar[static_cast<size_t>(string - 1)] + cents / 100.0);
            // Enough ticks for the two-second window to fill and the needle to cross three lamps.
            const std::vector<float> sound = Tone(hz, 3.0, random);
            // Feeds whole 100 ms blocks, dropping any shorter tail, with one analysis and one tick
            // per block.
            for (size_t at = 0; at + kBlock <= sound.size(); at += kBlock) {
                spectrum.Ajouter(std::span(sound).subspan(at, kBlock));
                spectrum.Calculer();
                tuner.Tick(spectrum);
            }
            // The expected lamp is cents/10 rounded, so −30 gives −3.
            const int lamp = static_cast<int>(std::lround(cents / 10));
            EXPECT_EQ(tuner.DetectedNote(), tuner.TargetNote());
            // The needle may end one lamp off; only off-centre cases also check that it leans to
            // the right side.
            EXPECT_LE(std::abs(tuner.ShownPosition() - lamp), 1);
            if (lamp != 0) {
                EXPECT_EQ(tuner.ShownPosition() > 0, lamp > 0) << tuner.ShownPosition();
            }
            // The heard detune must fall within 4 cents of the one generated.
            EXPECT_NEAR(tuner.HeardCents(), cents, 4.0);
        }
    }
}

TEST(TunerSpectrum, LevelsFollowTheAmplitudeInDecibels) {
    AnalyseurSpectre spectrum;
    std::vector<float> s(AnalyseurSpectre::TailleFFT);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * 250.0 * static_cast<double>(i) / 8000));
    spectrum.Ajouter(std::span<const float>(s));
    spectrum.Calculer();
    // -20 dB of full scale on a 60 dB scale; 250 Hz falls on bin 512 exactly.
    EXPECT_NEAR(spectrum.Niveau(spectrum.Indice(250)), 100.0 * 40 / 60, 0.5);
    EXPECT_NEAR(spectrum.Indice(250), 512.0, 1e-9);
    // 50 Hz away from the tone the level is near nothing.
    EXPECT_LT(spectrum.Niveau(spectrum.Indice(300)), 1.0);
    spectrum.Vider();
    spectrum.Calculer();
    // After Vider, a new Calculer reads level 0 at the same bin.
    EXPECT_EQ(spectrum.Niveau(512), 0.0);
}

}  // namespace
}  // namespace tablo
