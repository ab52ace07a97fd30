#pragma once

// The canvas over QPainter: a widget, an off-screen QImage, a printer or a PDF writer. The only
// place besides the symbol font where the display code meets Qt.

#include <QImage>
#include <QPainter>

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/Canvas.h"

class QPaintDevice;

namespace tablo {

class SymbolFont;

class QtCanvas final : public Canvas {
public:
    // Paints on a device for the life of the canvas. `dpi` 0 means 96 for screens and images
    // (whose pixels the layout counts in) and the device's own resolution for printers and PDF.
    explicit QtCanvas(QPaintDevice& device, int dpi = 0);
    // Paints through a painter that is already active (a paint event, a printer's page loop).
    explicit QtCanvas(QPainter& painter, int dpi = 0);
    // An off-screen image of its own, white, at 96 dpi. With a device pixel ratio above 1 the
    // image holds that many pixels per canvas pixel, so text and symbols stay sharp on dense screens.
    QtCanvas(int width, int height, double pixelRatio = 1.0);
    ~QtCanvas() override;

    int width() const override;
    int height() const override;
    int dpi() const override { return dpi_; }
    void setView(const View& view) override;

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

    // The symbols come from the program's font unless another is given (tests use a missing one).
    void setSymbolFont(const SymbolFont& font) { symbols_ = &font; }

    // Anything the canvas still holds back is drawn first.
    QPainter& painter();
    // The canvas's own image; null when it paints on a device it was given.
    const QImage* image() const { return image_ ? &*image_ : nullptr; }

    static QColor ToQColor(Colour colour);

private:
    // A font in Qt's terms with its metrics and the widths measured in it. Building a QFont and
    // its metrics costs more than drawing a fret number, and the score uses a handful of fonts
    // for thousands of short texts, so both are kept.
    struct FontEntry {
        Font key;
        QFont font;
        QFontMetrics metrics;
        std::unordered_map<std::string, int> widths;
        // Laid-out texts: shaping a fret number costs far more than drawing it.
        std::unordered_map<std::string, QStaticText> texts;
    };
    // Every primitive is cut to what can reach the device before it is drawn, so that no
    // coordinate, however far off, makes drawing loop or overflow.
    struct Bounds {
        std::int64_t left, top, right, bottom;
    };
    Bounds Target() const;
    std::optional<QRect> Clipped(const Rect& r) const;
    bool CurveShows(const Rect& r) const;
    void Begin(QPaintDevice& device);
    QFont QtFont() const;
    FontEntry& CurrentFont() const;
    bool UsePen();
    void SetNoPen();
    double SymbolEm(int size) const;
    void Fill(const QRect& r, const QColor& colour);
    void FlushRects();
    void PaperLine(Point from, Point to);

    std::optional<QImage> image_;  // before the painter: the painter ends before the image goes
    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    int dpi_ = 96;
    QTransform base_;  // the painter's transform when the canvas began: views compose onto it
    // Paper keeps every letter apart: a PDF reader's text search and copy find "effect", not a
    // ligature glyph standing for "ff".
    bool paper_ = false;
    // Fills held back on paper, all of one colour, until something else is drawn.
    std::vector<QRect> pendingRects_;
    QColor pendingColour_;
    const SymbolFont* symbols_ = nullptr;
    mutable std::vector<std::unique_ptr<FontEntry>> fonts_;
    // What the painter holds now, so that a run of strokes or texts in one pen or font does not
    // set it again each time (setting a pen or font costs more than a short line). Only a painter
    // of the canvas's own is trusted to keep them: a borrowed one may be changed between calls.
    mutable const FontEntry* painterFont_ = nullptr;
    std::optional<Pen> painterPen_;
    std::optional<Colour> painterTextColour_;
};

}  // namespace tablo
