// The tuner's window face: lamps, needle and level bars.
#include "display/TunerDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/TunerAnalysis.h"

namespace tablo {

namespace {

// Offsets of the lamps from the dial's top centre (125, 10), for positions -6 .. +6.
constexpr std::array<int, 13> kLampX = {-105, -85, -66, -48, -31, -15, 0, 15, 31, 48, 66, 85, 105};
// Offsets are indexed by position + 6 and are symmetric about the centre lamp, so the lamps sit on
// an arc that drops towards both ends.
constexpr std::array<int, 13> kLampY = {47, 30, 18, 10, 5, 2, 0, 2, 5, 10, 18, 30, 47};

// The centre lamp is green and the side lamps red, each with a darker shade for when it is off.
constexpr Colour kCentreLit = Rgb(70, 255, 70);
constexpr Colour kCentreDark = Rgb(25, 95, 30);
constexpr Colour kSideLit = Rgb(255, 70, 40);
constexpr Colour kSideDark = Rgb(115, 35, 25);
constexpr Colour kTargetBar = Rgb(0, 150, 0);
constexpr Colour kDetectedBar = Rgb(255, 230, 0);
constexpr Colour kOctaveBar = Rgb(40, 80, 230);
constexpr Colour kOtherBar = Rgb(200, 30, 30);

// Clamps a position to ±MaxPosition and shifts it to a zero-based index into the 13-entry lamp
// tables, so an out-of-range position shows as the end lamp.
size_t slot(int position) {
    return static_cast<size_t>(std::clamp(position, -TunerAnalysis::MaxPosition, TunerAnalysis::MaxPosition) +
                               TunerAnalysis::MaxPosition);
}

// Draws a black outline filled with the lit or dark shade, chosen by whether the lamp is the
// centre one; the `+ 1` on the right and bottom edges keeps the disc centred on the lamp's point.
void drawLamp(Canvas& canvas, int position, bool lit) {
    const Point c = TunerFace::Lamp(position);
    const int r = TunerFace::LampRadius;
    const bool centre = position == 0;
    canvas.setPen({Rgb(0, 0, 0), 1, PenStyle::Solid});
    canvas.setBrush({lit ? (centre ? kCentreLit : kSideLit) : (centre ? kCentreDark : kSideDark), BrushStyle::Solid});
    canvas.ellipse({c.x - r, c.y - r, c.x + r + 1, c.y + r + 1});
    if (!lit) return;
    // A glint makes a lit lamp read as lit even to a colour-blind eye.
    canvas.setPen({Rgb(255, 255, 255), 1, PenStyle::None});
    canvas.setBrush({Rgb(255, 255, 255), BrushStyle::Solid});
    // The glint is a small disc in the lamp's upper-left quarter.
    canvas.ellipse({c.x - 4, c.y - 4, c.x, c.y});
}

// The pivot disc is painted after the 3-pixel line so that it covers the needle's base.
void drawNeedle(Canvas& canvas, int position) {
    const Point pivot{TunerFace::DialLeft + 125, TunerFace::PivotY};
    canvas.setPen({Rgb(0, 0, 0), 3, PenStyle::Solid});
    canvas.line(pivot, TunerFace::NeedleEnd(position));
    canvas.setPen({Rgb(0, 0, 0), 1, PenStyle::Solid});
    canvas.setBrush({Rgb(40, 40, 40), BrushStyle::Solid});
    canvas.ellipse({pivot.x - 6, pivot.y - 6, pivot.x + 7, pivot.y + 7});
}

// The order of the tests sets the priority. When the detected note is the target, its bar stays
// green. Any other note a whole number of octaves from the target, above or below, is blue.
Colour barColour(int note, const TunerAnalysis& tuner) {
    if (note == tuner.TargetNote()) return kTargetBar;
    if (note == tuner.DetectedNote()) return kDetectedBar;
    if ((note - tuner.TargetNote()) % 12 == 0) return kOctaveBar;
    return kOtherBar;
}

// Each level is clamped to 0..100 and scaled to BarsHeight: a level of 50 gives a 15-pixel bar.
// Bars are 4 wide at a 5-pixel pitch from x = 0, and a zero-height bar is skipped.
void drawBars(Canvas& canvas, const TunerAnalysis& tuner) {
    const auto& levels = tuner.Levels();
    for (int i = 0; i < TunerAnalysis::NoteCount; ++i) {
        const int height = static_cast<int>(std::lround(std::clamp(levels[static_cast<size_t>(i)], 0.0, 100.0) / 100.0 *
                                                        TunerFace::BarsHeight));
        if (height <= 0) continue;
        canvas.setBrush({barColour(TunerAnalysis::FirstNote + i, tuner), BrushStyle::Solid});
        const int x = i * 5;
        canvas.fillRect({x, TunerFace::BarsBottom - height, x + 4, TunerFace::BarsBottom});
    }
}

}  // namespace

Point TunerFace::Lamp(int position) {
    const size_t k = slot(position);
    return {DialLeft + 125 + kLampX[k], 10 + kLampY[k]};
}

// The tip lies on the line from the pivot to the lamp, at 1/1.07 of that distance, so it stops
// short of the lamp. Position 0 gives y = 210 - round(190 / 1.07) = 210 - 178 = 32, below the lamp
// at y = 10.
Point TunerFace::NeedleEnd(int position) {
    const size_t k = slot(position);
    return {DialLeft + 125 + static_cast<int>(std::lround(kLampX[k] / 1.07)),
            PivotY - static_cast<int>(std::lround((200 - kLampY[k]) / 1.07))};
}

// The background is filled first so that everything after it overlays it. Only the lamp at
// ShownPosition is lit, and the needle points there too.
void DrawTuner(Canvas& canvas, const TunerAnalysis& tuner, std::string_view text) {
    CanvasStateSaver saved(canvas);
    canvas.setBrush({TunerBackground, BrushStyle::Solid});
    canvas.fillRect({0, 0, TunerFace::Width, TunerFace::Height});
    for (int p = -TunerAnalysis::MaxPosition; p <= TunerAnalysis::MaxPosition; ++p)
        drawLamp(canvas, p, p == tuner.ShownPosition());
    drawNeedle(canvas, tuner.ShownPosition());
    // An empty text draws nothing; any other text is centred horizontally at TextTop.
    if (!text.empty()) {
        canvas.setFont({"Sans Serif", 9, true, false, Rgb(0, 0, 0)});
        const Size s = canvas.textSize(text);
        canvas.drawText({(TunerFace::Width - s.width) / 2, TunerFace::TextTop}, text);
    }
    drawBars(canvas, tuner);
}

}  // namespace tablo
