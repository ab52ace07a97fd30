// One tick of the tuner as its 100 ms timer runs it: the latest 100 ms of sound added, the
// spectrum, the judgement and the face drawn at a dense screen's pixel ratio. Goal: well under
// 2 ms, so that the tuner costs nothing while it listens. Run: build/tuner_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <numbers>
#include <vector>

#include "display/QtCanvas.h"
#include "display/TunerDrawing.h"
#include "tools/Spectrum.h"
#include "tools/TunerAnalysis.h"

namespace {

using namespace tablo;

constexpr int kBlock = AnalyseurSpectre::FrequenceEchantillons / 10;

// Two seconds of an A string 10 cents sharp, with two harmonics.
std::vector<float> Sound() {
    std::vector<float> s(2 * AnalyseurSpectre::FrequenceEchantillons);
    const double hz = 110.0 * std::pow(2.0, 10.0 / 1200);
    for (size_t i = 0; i < s.size(); ++i) {
        const double w = 2 * std::numbers::pi * hz * static_cast<double>(i) / AnalyseurSpectre::FrequenceEchantillons;
        s[i] = static_cast<float>(0.3 * std::sin(w) + 0.15 * std::sin(2 * w) + 0.08 * std::sin(3 * w));
    }
    return s;
}

struct Listening {
    std::vector<float> sound = Sound();
    AnalyseurSpectre spectrum;
    TunerAnalysis tuner;
    size_t at = 0;
    Listening() {
        tuner.Activate({64, 59, 55, 50, 45, 40}, spectrum);
        tuner.SelectString(5);
    }
    void Hear() {
        spectrum.Ajouter(std::span<const float>(sound).subspan(at, kBlock));
        at = (at + kBlock) % sound.size();
    }
};

void BM_TunerTick(benchmark::State& state) {
    Listening l;
    QtCanvas image(TunerFace::Width, TunerFace::Height, 2.0);
    for (auto _ : state) {
        l.Hear();
        l.spectrum.Calculer();
        l.tuner.Tick(l.spectrum);
        DrawTuner(image, l.tuner, "110.6 Hz, +10 cents");
    }
    benchmark::DoNotOptimize(l.tuner.ShownPosition());
}
BENCHMARK(BM_TunerTick)->Unit(benchmark::kMicrosecond);

void BM_TunerSpectrumOnly(benchmark::State& state) {
    Listening l;
    for (auto _ : state) {
        l.Hear();
        l.spectrum.Calculer();
        l.tuner.Tick(l.spectrum);
    }
    benchmark::DoNotOptimize(l.tuner.ShownPosition());
}
BENCHMARK(BM_TunerSpectrumOnly)->Unit(benchmark::kMicrosecond);

void BM_TunerDrawingOnly(benchmark::State& state) {
    Listening l;
    QtCanvas image(TunerFace::Width, TunerFace::Height, 2.0);
    for (auto _ : state) DrawTuner(image, l.tuner, "110.6 Hz, +10 cents");
}
BENCHMARK(BM_TunerDrawingOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
