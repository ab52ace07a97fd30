// The tuner's face as drawn: background, thirteen lamps with one lit, the needle towards it, the
// text under the pivot, and one bar per note coloured by its relation to the string.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/RecordingCanvas.h"
#include "display/TunerDrawing.h"
#include "tools/TunerAnalysis.h"

namespace tablo {
namespace {

// Levels made to order: a peak on one note, its octave quieter.
class TwoNotes : public NiveauxSpectre {
public:
    double Indice(double frequence) const override { return frequence; }
    double Frequence(double indice) const override { return indice; }
    double Niveau(double indice) const override {
        auto near = [&](int note) { return std::abs(indice - TunerAnalysis::NoteFrequency(note)) < 0.01; };
        return near(note) ? 90 : near(note + 12) ? 50 : near(note + 5) ? 20 : 0;
    }
    int note = 45;
};

TEST(TunerDrawing, LampsNeedleTextAndBars) {
    TwoNotes spectrum;
    TunerAnalysis tuner;
    tuner.Activate({64, 59, 55, 50, 45, 40}, spectrum);
    tuner.SelectString(5);
    tuner.Tick(spectrum);
    RecordingCanvas canvas(TunerFace::Width, TunerFace::Height);
    DrawTuner(canvas, tuner, "110.0 Hz, +0 cents");

    const auto fills = canvas.callsOf(CanvasOp::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].rect, (Rect{0, 0, TunerFace::Width, TunerFace::Height}));
    EXPECT_EQ(fills[0].colour, Rgb(141, 193, 82));

    // Thirteen lamps, and the glint of the one lit, which is the centre lamp at (150, 10).
    const auto ellipses = canvas.callsOf(CanvasOp::Ellipse);
    std::vector<CanvasCall> lamps(ellipses.begin(), ellipses.begin() + 13);
    EXPECT_EQ(TunerFace::Lamp(0), (Point{150, 10}));
    EXPECT_EQ(TunerFace::Lamp(-6), (Point{45, 57}));
    EXPECT_EQ(TunerFace::Lamp(6), (Point{255, 57}));
    for (int p = -6; p <= 6; ++p) {
        const Point c = TunerFace::Lamp(p);
        const bool found = std::any_of(ellipses.begin(), ellipses.end(), [&](const CanvasCall& e) {
            return e.rect.left + e.rect.width() / 2 == c.x && e.rect.top + e.rect.height() / 2 == c.y;
        });
        EXPECT_TRUE(found) << "lamp " << p;
    }
    EXPECT_EQ(ellipses[6].colour, Rgb(70, 255, 70)) << "the centre lamp lit";
    EXPECT_EQ(ellipses[5].colour, Rgb(115, 35, 25)) << "its neighbour dark";

    // The needle: black, three pixels, from the pivot towards the lit lamp.
    const auto lines = canvas.callsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.width, 3);
    EXPECT_EQ(lines[0].points[0], (Point{150, 210}));
    EXPECT_EQ(lines[0].points[1], (Point{150, 210 - 187}));
    EXPECT_EQ(TunerFace::NeedleEnd(6), (Point{150 + 98, 210 - 143}));

    const CanvasCall* text = canvas.findText("110.0 Hz, +0 cents");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->points[0].y, TunerFace::TextTop);

    // Bars: green on the target, blue on its octave, red elsewhere, 4 pixels wide at a 5-pixel
    // pitch, 30 pixels for a full level.
    struct Bar {
        int note;
        Colour colour;
        int height;
    };
    for (const Bar b : {Bar{45, Rgb(0, 150, 0), 27}, Bar{57, Rgb(40, 80, 230), 15}, Bar{50, Rgb(200, 30, 30), 6}}) {
        SCOPED_TRACE(b.note);
        const int x = (b.note - TunerAnalysis::FirstNote) * 5;
        const auto bar = std::find_if(fills.begin(), fills.end(), [&](const CanvasCall& f) { return f.rect.left == x; });
        ASSERT_NE(bar, fills.end());
        EXPECT_EQ(bar->rect, (Rect{x, TunerFace::BarsBottom - b.height, x + 4, TunerFace::BarsBottom}));
        EXPECT_EQ(bar->colour, b.colour);
    }
    EXPECT_EQ(fills.size(), 4u) << "the background and three bars; silent notes draw none";
}

TEST(TunerDrawing, TheDetectedOctaveIsYellowAndTheNeedlePinsAtTheEnds) {
    TwoNotes spectrum;
    spectrum.note = 57;  // the A string heard an octave up: louder than its fundamental
    TunerAnalysis tuner;
    tuner.Activate({64, 59, 55, 50, 45, 40}, spectrum);
    tuner.SelectString(5);
    tuner.Tick(spectrum);
    ASSERT_EQ(tuner.DetectedNote(), 57);
    RecordingCanvas canvas(TunerFace::Width, TunerFace::Height);
    DrawTuner(canvas, tuner, "");
    const int x = (57 - TunerAnalysis::FirstNote) * 5;
    const auto fills = canvas.callsOf(CanvasOp::FillRect);
    const auto bar = std::find_if(fills.begin(), fills.end(), [&](const CanvasCall& f) { return f.rect.left == x; });
    ASSERT_NE(bar, fills.end());
    EXPECT_EQ(bar->colour, Rgb(255, 230, 0));
    EXPECT_TRUE(canvas.callsOf(CanvasOp::Text).empty());
    EXPECT_EQ(TunerFace::NeedleEnd(9), TunerFace::NeedleEnd(6));
    EXPECT_EQ(TunerFace::NeedleEnd(-9), TunerFace::NeedleEnd(-6));
}

}  // namespace
}  // namespace tablo
