/*
 * Grows one bounding box over every mark drawn, as a half-open rectangle ending one pixel past the
 * last covered pixel. Text and symbol extents are measured by the reference canvas under this
 * canvas's font.
 */
#include "display/MeasuringCanvas.h"

#include <algorithm>

namespace tablo {

void MeasuringCanvas::Ajouter(const Rect& r) {
    // Empty marks never widen the box, and the first non-empty mark becomes the box.
    if (r.empty()) return;
    if (boite_.empty()) {
        boite_ = r;
        return;
    }
    boite_ = {std::min(boite_.left, r.left), std::min(boite_.top, r.top), std::max(boite_.right, r.right),
              std::max(boite_.bottom, r.bottom)};
}

void MeasuringCanvas::line(Point from, Point to) {
    // The +1 makes both end pixels count, so (2,5) to (9,5) gives {2,5,10,6}.
    Ajouter({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1});
}

void MeasuringCanvas::polygon(std::span<const Point> points) {
    for (const Point& p : points) Ajouter({p.x, p.y, p.x + 1, p.y + 1});
}

Size MeasuringCanvas::textSize(std::string_view utf8) const {
    // The saver puts the reference canvas's font back once the measuring is done.
    CanvasStateSaver garde(reference_);
    reference_.setFont(font());
    return reference_.textSize(utf8);
}

void MeasuringCanvas::drawText(Point topLeft, std::string_view utf8) {
    const Size s = textSize(utf8);
    Ajouter({topLeft.x, topLeft.y, topLeft.x + s.width, topLeft.y + s.height});
}

void MeasuringCanvas::drawSymbols(std::string_view codes, int x, int centreY, int size, Colour) {
    const Size s = symbolSize(codes, size);
    Ajouter({x, centreY - s.height / 2, x + s.width, centreY - s.height / 2 + s.height});
}

}  // namespace tablo
