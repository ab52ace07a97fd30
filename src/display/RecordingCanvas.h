#pragma once

// A canvas that draws nothing and keeps the list of calls, so that tests of the drawing code
// assert what is drawn and where ("fret 12 at x, y in the rhythm colour") rather than on pixels.
//
// Text and symbol sizes follow a fixed model, the same on every machine, so layout tests do not
// depend on the fonts installed. With em = PixelsForPoints(size, dpi) (an 8-point font at 96 dpi
// has an 11-pixel em):
//   text:    width = characters x round(0.6 em), height = round(1.15 em); bold and italic do not
//            change the model;
//   symbols: width = codes x round(em / 3), height = round(em / 4) (one staff space).
// Characters are counted as UTF-8 code points; codes that are not symbols still count.

#include <string>
#include <vector>

#include "display/Canvas.h"

namespace tablo {

enum class CanvasOp { Pixel, Line, Rectangle, FillRect, Ellipse, Arc, Polygon, Text, Symbols, CopyImage };

struct CanvasCall {
    CanvasOp op = CanvasOp::Pixel;
    // Pixel, Line (from, to), Polygon (corners), Text (top-left), Symbols (x, centre y),
    // CopyImage (destination).
    std::vector<Point> points;
    // Rectangle, FillRect, Ellipse, Arc; for CopyImage the source rectangle.
    Rect rect;
    std::string text;  // Text: the UTF-8 text; Symbols: the codes
    // The colour the call paints in: the pixel's, the pen's for lines and arcs, the brush's for
    // fills, the font's for text, the given one for symbols; for a rectangle, ellipse or polygon
    // the brush's (the pen is in `pen`).
    Colour colour = 0;
    Pen pen;
    Brush brush;
    Font font;
    int size = 0;  // Symbols: the size in points
    double startDegrees = 0;
    double spanDegrees = 0;
    int sourceCalls = 0;  // CopyImage: how many calls the source image had recorded
    Canvas::View view;    // where the canvas's view placed the call
};

class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(int width = 800, int height = 600, int dpi = 96);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int dpi() const override { return dpi_; }

    void setPixel(int x, int y, Colour colour) override;
    void line(Point from, Point to) override;
    void rectangle(const Rect& rect) override;
    void fillRect(const Rect& rect) override;
    void ellipse(const Rect& rect) override;
    void arc(const Rect& rect, double startDegrees, double spanDegrees) override;
    void polygon(std::span<const Point> points) override;
    void drawText(Point topLeft, std::string_view utf8) override;
    Size textSize(std::string_view utf8) const override;
    void drawSymbols(std::string_view codes, int x, int centreY, int size, Colour colour) override;
    Size symbolSize(std::string_view codes, int size) const override;
    std::unique_ptr<Canvas> makeImage(int width, int height) const override;
    bool resize(int width, int height) override;
    void copyImage(const Canvas& source, const Rect& from, Point to) override;

    const std::vector<CanvasCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The calls of one kind, in order.
    std::vector<CanvasCall> callsOf(CanvasOp op) const;
    // The first text call with exactly this text, nullptr when none.
    const CanvasCall* findText(std::string_view utf8) const;

private:
    CanvasCall Make(CanvasOp op) const;
    // A filled shape: its rectangle in the brush's colour.
    void RecordShape(CanvasOp op, const Rect& rect);

    int width_;
    int height_;
    int dpi_;
    bool isImage_ = false;
    std::vector<CanvasCall> calls_;
};

}  // namespace tablo
