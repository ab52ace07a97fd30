#pragma once

#include <string_view>

#include "display/Canvas.h"

namespace tablo {

class TunerAnalysis;

// The tuner's face, drawn afresh: the dial with its thirteen lamps and the needle, a line of text
// under the needle's pivot, and the sixty level bars of notes 24 to 83 along the bottom.
struct TunerFace {
    static constexpr int Width = 300;
    static constexpr int Height = 276;
    static constexpr int DialLeft = 25;   // the dial's drawing is 250 wide, centred
    static constexpr int PivotY = 210;
    static constexpr int TextTop = 220;
    static constexpr int BarsBottom = 274;
    static constexpr int BarsHeight = 30;
    static constexpr int LampRadius = 7;

    // Centre of the lamp of a position -6 .. +6.
    static Point Lamp(int position);
    // Where the needle ends for a position.
    static Point NeedleEnd(int position);
};

inline constexpr Colour TunerBackground = Rgb(141, 193, 82);

// Draws the whole face on `canvas` from the tuner's state; `text` goes under the needle.
void DrawTuner(Canvas& canvas, const TunerAnalysis& tuner, std::string_view text);

}  // namespace tablo
