#include "display/Canvas.h"

namespace tablo {

void Canvas::polyline(std::span<const Point> points) {
    // Each segment leaves out its end, which is the next segment's start: every joint is painted
    // once and only the polyline's last point stays out, as the old platform drew it.
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i]);
}

void Canvas::clear(Colour colour) {
    const Brush saved = brush();
    setBrush({colour, BrushStyle::Solid});
    fillRect({0, 0, width(), height()});
    setBrush(saved);
}

void Canvas::drawSymbolsCentred(std::string_view codes, int centreX, int centreY, int size, Colour colour) {
    const Size ink = symbolSize(codes, size);
    drawSymbols(codes, centreX - ink.width / 2, centreY, size, colour);
}

}  // namespace tablo
