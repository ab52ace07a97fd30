#pragma once

// The one surface that layout and drawing code paint on. Coordinates are whole pixels at
// 96 dots per inch (a printer canvas reports its own dpi and the caller scales). The pixel
// rules are those the drawing code was written against, so its numbers come out as written:
//  - a rectangle from (left, top) to (right, bottom) covers columns left .. right - 1 and rows
//    top .. bottom - 1: the right and bottom edges are left out;
//  - a line from A to B covers A and stops one pixel short of B (B is left out), so consecutive
//    segments of a polyline never paint their joints twice;
//  - text is placed by the top-left corner of its cell; its cell is textSize() wide and high;
//  - text and symbols are drawn with a transparent background; a box behind them is a separate
//    fillRect by the caller.
// Colours are the settings' values 0x00BBGGRR (red in the low byte); the back ends convert.
// Text is UTF-8: the model's Windows-1252 text is converted by the caller before it is drawn.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tablo {

using Colour = std::uint32_t;  // 0x00BBGGRR

constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Corners as the drawing code gives them; right and bottom are outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, None };

struct Pen {
    Colour colour = 0;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, None };

struct Brush {
    Colour colour = 0xFFFFFF;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

// A text font: family, size in points, style and the colour its text is drawn in. Free of the
// settings' types so that the canvas stands alone; a settings font converts field by field.
struct Font {
    std::string name = "Arial";
    int size = 8;
    bool bold = false;
    bool italic = false;
    Colour colour = 0;
    bool operator==(const Font&) const = default;
};

// Em height in pixels of a font of `points` at `dpi`, rounded half up as the old platform did
// when it turned a point size into a character height.
constexpr int PixelsForPoints(int points, int dpi) { return (points * dpi + 36) / 72; }

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Drawing state: the pen draws lines and outlines, the brush fills, the font writes text.
    void setPen(const Pen& pen) { pen_ = pen; }
    void setBrush(const Brush& brush) { brush_ = brush; }
    void setFont(const Font& font) { font_ = font; }
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const Font& font() const { return font_; }

    // Where later drawing lands: (x, y) goes to (originX + scale x, originY + scale y) of the
    // surface. Paper places each system and its title block this way; the identity by default.
    struct View {
        double originX = 0;
        double originY = 0;
        double scale = 1;
        bool operator==(const View&) const = default;
    };
    virtual void setView(const View& view) { view_ = view; }
    const View& view() const { return view_; }

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int dpi() const = 0;

    virtual void setPixel(int x, int y, Colour colour) = 0;
    // Pen; `to` is left out; nothing when from == to.
    virtual void line(Point from, Point to) = 0;
    // Pen outline and brush inside, within [left, right) x [top, bottom).
    virtual void rectangle(const Rect& rect) = 0;
    // Brush only, within [left, right) x [top, bottom).
    virtual void fillRect(const Rect& rect) = 0;
    // Pen outline and brush inside of the ellipse inscribed in the rectangle.
    virtual void ellipse(const Rect& rect) = 0;
    // Pen; part of the inscribed ellipse, from `startDegrees` (0 = three o'clock) turning
    // `spanDegrees` counter-clockwise (negative spans turn clockwise).
    virtual void arc(const Rect& rect, double startDegrees, double spanDegrees) = 0;
    // Brush inside (even-odd), pen along every edge including the closing one.
    virtual void polygon(std::span<const Point> points) = 0;

    // Font colour; the top-left corner of the text's cell at `topLeft`.
    virtual void drawText(Point topLeft, std::string_view utf8) = 0;
    // Width of the text and height of its cell in the current font.
    virtual Size textSize(std::string_view utf8) const = 0;

    // Characters of the score's symbol table (see Symbols.h), laid side by side as one text:
    // the left edge of their ink at x, the vertical middle of their ink at centreY. `size` is the
    // symbol size in points (21 puts one note head in a 7-pixel staff space at 96 dpi).
    virtual void drawSymbols(std::string_view codes, int x, int centreY, int size, Colour colour) = 0;
    // Width and height of the ink of the symbols at that size.
    virtual Size symbolSize(std::string_view codes, int size) const = 0;

    // An off-screen image of the same kind as this canvas, white, to draw on and copy back.
    virtual std::unique_ptr<Canvas> makeImage(int width, int height) const = 0;
    // Gives an image made by makeImage a new size and clears it to white; false on canvases that
    // are not such images.
    virtual bool resize(int width, int height) = 0;
    // Copies the pixels of `source` (an image of this canvas's kind) inside `from` so that the
    // corner (from.left, from.top) lands on `to`.
    virtual void copyImage(const Canvas& source, const Rect& from, Point to) = 0;

    // Conveniences built on the operations above.
    void polyline(std::span<const Point> points);
    void clear(Colour colour);
    void drawSymbol(char code, int x, int centreY, int size, Colour colour) {
        drawSymbols(std::string_view(&code, 1), x, centreY, size, colour);
    }
    // Symbols centred on (centreX, centreY) as one text: a two-digit time signature.
    void drawSymbolsCentred(std::string_view codes, int centreX, int centreY, int size, Colour colour);

protected:
    Canvas() = default;

private:
    Pen pen_;
    Brush brush_;
    Font font_;
    View view_;
};

// Restores the pen, brush and font of a canvas when it goes out of scope, so that a drawing
// routine may change them freely and be called in any order.
class CanvasStateSaver {
public:
    explicit CanvasStateSaver(Canvas& canvas)
        : canvas_(canvas), pen_(canvas.pen()), brush_(canvas.brush()), font_(canvas.font()) {}
    ~CanvasStateSaver() {
        canvas_.setPen(pen_);
        canvas_.setBrush(brush_);
        canvas_.setFont(font_);
    }
    CanvasStateSaver(const CanvasStateSaver&) = delete;
    CanvasStateSaver& operator=(const CanvasStateSaver&) = delete;

private:
    Canvas& canvas_;
    Pen pen_;
    Brush brush_;
    Font font_;
};

}  // namespace tablo
