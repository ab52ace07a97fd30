// The printed pages of a dense song (1024 measures x 32 tracks, its first track): the whole PDF,
// pages streamed to the file one at a time, and one page turn of the print preview. The PDF's
// peak resident memory is reported as a counter. Run: build/print_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/Memory.h"
#include "app/formats/PageFiles.h"
#include "display/PageRenderer.h"
#include "display/QtCanvas.h"
#include "support/RandomSong.h"

namespace {

using namespace tablo;

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

PrintView FirstTrack() {
    PrintView view;
    view.track = 1;
    return view;
}

void BM_PdfOfTheFirstTrack(benchmark::State& state) {
    const cPartition& song = test::ChansonDense();
    const std::string path = "/tmp/print_bench_" + std::to_string(getpid()) + ".pdf";
    int pages = 0;
    for (auto _ : state) {
        const PageLayout layout(song, TZoneImpression{}, PaperA4, FirstTrack());
        pages = layout.pageCount();
        if (!WritePdf(song, layout, path)) state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = PeakMegabytes();
    std::remove(path.c_str());
}
BENCHMARK(BM_PdfOfTheFirstTrack)->Unit(benchmark::kMillisecond)->Iterations(3);

// The preview's page turn: the next page drawn into the preview's image at zoom 1.
void BM_PreviewPageTurn(benchmark::State& state) {
    const cPartition& song = test::ChansonDense();
    const PageLayout layout(song, TZoneImpression{}, PaperA4, FirstTrack());
    const PageRenderer renderer(song, layout);
    const int width = static_cast<int>(PreviewPageWidth);
    const int height = static_cast<int>(width * 297.0 / 210.0);
    const double zoom = width / (210 * PagePixelsPerMm);
    int page = 1;
    for (auto _ : state) {
        page = page % layout.pageCount() + 1;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        renderer.DrawPage(canvas, page, zoom);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["pages"] = layout.pageCount();
}
BENCHMARK(BM_PreviewPageTurn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tablo::ReglerMemoire();
    // Drawing needs Qt's fonts, not a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
