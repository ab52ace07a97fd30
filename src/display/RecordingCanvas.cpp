/*
 * Implements the recording canvas. Each drawing call builds a CanvasCall through Make, fills in
 * its own geometry and colour, and appends it to calls_. The measuring calls draw nothing: they
 * return sizes from integer formulas of the em, so every machine gets the same numbers. makeImage
 * returns another recording canvas flagged as an image, and only such images accept resize.
 * copyImage records how many calls its source held at that moment.
 */
#include "display/RecordingCanvas.h"

#include <algorithm>
#include <iterator>

namespace tablo {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes, so "é" (0xC3 0xA9) counts 1 and an empty
// text counts 0. A malformed lead or stray byte still counts as one character.
int CodePoints(std::string_view utf8) {
    // Continuation bytes (10xxxxxx) do not start a character.
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// round(em * numerator / denominator) with halves up, in integers so the model is exact.
int Scaled(int em, int numerator, int denominator) { return (2 * em * numerator + denominator) / (2 * denominator); }

}  // namespace

// A canvas built here is never an image, so resize refuses it.
RecordingCanvas::RecordingCanvas(int width, int height, int dpi) : width_(width), height_(height), dpi_(dpi) {}

// Snapshots the pen, brush, font and view in force at the moment of the call, so a later setPen or
// setFont does not alter calls already recorded.
CanvasCall RecordingCanvas::Make(CanvasOp op) const {
    CanvasCall call;
    call.op = op;
    call.pen = pen();
    call.brush = brush();
    call.font = font();
    call.view = view();
    return call;
}

void RecordingCanvas::setPixel(int x, int y, Colour colour) {
    CanvasCall call = Make(CanvasOp::Pixel);
    call.points = {{x, y}};
    call.colour = colour;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::line(Point from, Point to) {
    CanvasCall call = Make(CanvasOp::Line);
    call.points = {from, to};
    call.colour = pen().colour;
    calls_.push_back(std::move(call));
}

// Rectangles and ellipses are stroked too, but the colour kept is the brush's; the stroke's colour
// stays in the call's pen.
void RecordingCanvas::RecordShape(CanvasOp op, const Rect& rect) {
    CanvasCall call = Make(op);
    call.rect = rect;
    call.colour = brush().colour;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::rectangle(const Rect& rect) { RecordShape(CanvasOp::Rectangle, rect); }

void RecordingCanvas::fillRect(const Rect& rect) { RecordShape(CanvasOp::FillRect, rect); }

void RecordingCanvas::ellipse(const Rect& rect) { RecordShape(CanvasOp::Ellipse, rect); }

void RecordingCanvas::arc(const Rect& rect, double startDegrees, double spanDegrees) {
    CanvasCall call = Make(CanvasOp::Arc);
    call.rect = rect;
    call.colour = pen().colour;
    call.startDegrees = startDegrees;
    call.spanDegrees = spanDegrees;
    calls_.push_back(std::move(call));
}

// An empty span still records a Polygon call, with no points.
void RecordingCanvas::polygon(std::span<const Point> points) {
    CanvasCall call = Make(CanvasOp::Polygon);
    call.points.assign(points.begin(), points.end());
    call.colour = brush().colour;
    calls_.push_back(std::move(call));
}

void RecordingCanvas::drawText(Point topLeft, std::string_view utf8) {
    CanvasCall call = Make(CanvasOp::Text);
    call.points = {topLeft};
    // The text is copied, so the call outlives the caller's buffer.
    call.text = std::string(utf8);
    call.colour = font().colour;
    calls_.push_back(std::move(call));
}

Size RecordingCanvas::textSize(std::string_view utf8) const {
    const int em = PixelsForPoints(font().size, dpi_);
    // With an 8-point font at 96 dpi the em is 11: the width per character is Scaled(11, 3, 5) =
    // 71 / 10 = 7 and the height is Scaled(11, 23, 20) = 526 / 40 = 13, so "ab" measures 14 x 13.
    return {CodePoints(utf8) * Scaled(em, 3, 5), Scaled(em, 23, 20)};
}

void RecordingCanvas::drawSymbols(std::string_view codes, int x, int centreY, int size, Colour colour) {
    CanvasCall call = Make(CanvasOp::Symbols);
    call.points = {{x, centreY}};
    call.text = std::string(codes);
    call.colour = colour;
    call.size = size;
    calls_.push_back(std::move(call));
}

Size RecordingCanvas::symbolSize(std::string_view codes, int size) const {
    const int em = PixelsForPoints(size, dpi_);
    // Counts bytes, not code points, including codes with no symbol. At an em of 11 each code is
    // (22 + 3) / 6 = 4 wide and the height is (22 + 4) / 8 = 3.
    return {static_cast<int>(codes.size()) * Scaled(em, 1, 3), Scaled(em, 1, 4)};
}

std::unique_ptr<Canvas> RecordingCanvas::makeImage(int width, int height) const {
    auto image = std::make_unique<RecordingCanvas>(width, height, dpi_);
    // The image keeps the parent's dpi, so its measurements match the parent's.
    image->isImage_ = true;
    return image;
}

bool RecordingCanvas::resize(int width, int height) {
    if (!isImage_) return false;
    width_ = width;
    height_ = height;
    // A resized image starts over with no recorded calls.
    calls_.clear();
    return true;
}

void RecordingCanvas::copyImage(const Canvas& source, const Rect& from, Point to) {
    CanvasCall call = Make(CanvasOp::CopyImage);
    call.points = {to};
    call.rect = from;
    // Any other kind of source leaves sourceCalls at 0. Calls drawn into the source after the copy
    // are not counted.
    if (const auto* recorded = dynamic_cast<const RecordingCanvas*>(&source))
        call.sourceCalls = static_cast<int>(recorded->calls_.size());
    calls_.push_back(std::move(call));
}

std::vector<CanvasCall> RecordingCanvas::callsOf(CanvasOp op) const {
    std::vector<CanvasCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [op](const CanvasCall& c) { return c.op == op; });
    return found;
}

// The returned pointer points into calls_, so the next recorded call or clearCalls can invalidate
// it.
const CanvasCall* RecordingCanvas::findText(std::string_view utf8) const {
    const auto found = std::find_if(calls_.begin(), calls_.end(),
                                    [utf8](const CanvasCall& c) { return c.op == CanvasOp::Text && c.text == utf8; });
    return found == calls_.end() ? nullptr : &*found;
}

}  // namespace tablo
