#include "display/QtCanvas.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "display/Symbols.h"

namespace tablo {

namespace {

int DefaultDpi(const QPaintDevice& device) {
    // The layout counts in 96-dpi pixels on screens and images (Qt scales them on dense screens);
    // paper is drawn in the device's own pixels and the printing code scales to them.
    if (dynamic_cast<const QPagedPaintDevice*>(&device)) return device.logicalDpiY();
    return 96;
}

Qt::PenStyle QtPenStyle(PenStyle style) {
    switch (style) {
        case PenStyle::Solid: return Qt::SolidLine;
        case PenStyle::Dash: return Qt::DashLine;
        case PenStyle::Dot: return Qt::DotLine;
        case PenStyle::None: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QColor QtCanvas::ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QtCanvas::QtCanvas(QPaintDevice& device, int dpi) : dpi_(dpi > 0 ? dpi : DefaultDpi(device)) { Begin(device); }

QtCanvas::QtCanvas(QPainter& painter, int dpi) : painter_(&painter) {
    dpi_ = dpi > 0 ? dpi : (painter.device() ? DefaultDpi(*painter.device()) : 96);
    base_ = painter.worldTransform();
    paper_ = dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr;
}

void QtCanvas::setView(const View& view) {
    FlushRects();
    Canvas::setView(view);
    painter_->setWorldTransform(QTransform(view.scale, 0, 0, view.scale, view.originX, view.originY) * base_);
}

QtCanvas::QtCanvas(int width, int height, double pixelRatio) {
    const double ratio = std::max(pixelRatio, 1.0);
    image_.emplace(std::max(static_cast<int>(std::lround(width * ratio)), 1),
                   std::max(static_cast<int>(std::lround(height * ratio)), 1), QImage::Format_RGB32);
    image_->setDevicePixelRatio(ratio);
    image_->fill(Qt::white);
    Begin(*image_);
}

QtCanvas::~QtCanvas() { FlushRects(); }

QPainter& QtCanvas::painter() {
    FlushRects();
    return *painter_;
}

// On paper every fill is an operator of its own with its colour and state around it; a page of
// tablature is thousands of short lines and fills, so runs of one colour go out as one.
void QtCanvas::Fill(const QRect& r, const QColor& colour) {
    if (!paper_) {
        painter_->fillRect(r, colour);
        return;
    }
    if (!pendingRects_.empty() && colour != pendingColour_) FlushRects();
    pendingColour_ = colour;
    pendingRects_.push_back(r);
}

void QtCanvas::FlushRects() {
    if (pendingRects_.empty()) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(pendingColour_);
    painter_->drawRects(pendingRects_.data(), static_cast<int>(pendingRects_.size()));
    pendingRects_.clear();
    painterPen_.reset();
    painterTextColour_.reset();
}

// A slanted line on paper is a true line: the screen's staircase of pixels would print as steps.
void QtCanvas::PaperLine(Point from, Point to) {
    FlushRects();
    QPen qpen(ToQColor(pen().colour), 1.0);
    qpen.setCapStyle(Qt::FlatCap);
    painter_->setPen(qpen);
    painterPen_.reset();
    painterTextColour_.reset();
    painter_->drawLine(QLineF(from.x + 0.5, from.y + 0.5, to.x + 0.5, to.y + 0.5));
}

void QtCanvas::Begin(QPaintDevice& device) {
    ownPainter_ = std::make_unique<QPainter>(&device);
    painter_ = ownPainter_.get();
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    base_ = painter_->worldTransform();
    fonts_.clear();  // metrics belong to a device
    painterFont_ = nullptr;
    painterPen_.reset();
    painterTextColour_.reset();
}

// Sizes count canvas pixels: an image made for a dense screen holds more device pixels.
int QtCanvas::width() const {
    const QPaintDevice* device = painter_->device();
    if (const auto* image = dynamic_cast<const QImage*>(device))
        return static_cast<int>(std::lround(image->width() / image->devicePixelRatio()));
    return device ? device->width() : 0;  // widgets count in their own device-independent pixels
}

int QtCanvas::height() const {
    const QPaintDevice* device = painter_->device();
    if (const auto* image = dynamic_cast<const QImage*>(device))
        return static_cast<int>(std::lround(image->height() / image->devicePixelRatio()));
    return device ? device->height() : 0;
}

// Sets the painter's pen from the canvas pen; false when the pen draws nothing.
bool QtCanvas::UsePen() {
    const Pen& p = pen();
    if (p.style == PenStyle::None) return false;
    if (ownPainter_ && painterPen_ == p) return true;
    painterPen_ = p;
    painterTextColour_.reset();
    QPen qpen(ToQColor(p.colour));
    qpen.setWidth(std::max(p.width, 1) == 1 ? 0 : p.width);  // 0: the one-pixel cosmetic pen
    qpen.setStyle(QtPenStyle(p.style));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(qpen);
    return true;
}

void QtCanvas::setPixel(int x, int y, Colour colour) {
    if (const auto visible = Clipped(Rect{x, y, x + (x < INT_MAX), y + (y < INT_MAX)})) Fill(*visible, ToQColor(colour));
}

// The part of the canvas's coordinates that can reach the device, a few pixels wider so that an
// outline clipped to it never shows its cut edge.
QtCanvas::Bounds QtCanvas::Target() const {
    const QPaintDevice* device = painter_->device();
    const QRectF area = device ? QRectF(0, 0, device->width(), device->height()) : QRectF();
    // A device that gives no size of its own is cut only far beyond any page.
    constexpr std::int64_t Far = 1 << 22;
    if (area.isEmpty()) return {-Far, -Far, Far, Far};
    bool invertible = false;
    const QTransform inverse = painter_->worldTransform().inverted(&invertible);
    const QRectF logical = invertible ? inverse.mapRect(area) : area;
    constexpr double margin = 4;
    return {static_cast<std::int64_t>(std::floor(logical.left() - margin)),
            static_cast<std::int64_t>(std::floor(logical.top() - margin)),
            static_cast<std::int64_t>(std::ceil(logical.right() + margin)),
            static_cast<std::int64_t>(std::ceil(logical.bottom() + margin))};
}

// A rectangle cut to the target, in 64-bit arithmetic so that no width overflows; empty when
// nothing of it can show.
std::optional<QRect> QtCanvas::Clipped(const Rect& r) const {
    const Bounds b = Target();
    const std::int64_t left = std::max<std::int64_t>(r.left, b.left), top = std::max<std::int64_t>(r.top, b.top);
    const std::int64_t right = std::min<std::int64_t>(r.right, b.right), bottom = std::min<std::int64_t>(r.bottom, b.bottom);
    if (right <= left || bottom <= top) return std::nullopt;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top));
}

void QtCanvas::line(Point from, Point to) {
    if (from == to || !UsePen()) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    const Pen& p = pen();
    const Bounds b = Target();
    if (std::max(from.x, to.x) < b.left || std::min(from.x, to.x) > b.right || std::max(from.y, to.y) < b.top ||
        std::min(from.y, to.y) > b.bottom)
        return;
    if (p.style != PenStyle::Solid || p.width > 1) {
        // Patterned and wide pens are Qt's, which clips floating-point lines itself; a flat cap
        // keeps them from running past the end.
        FlushRects();
        painter_->drawLine(QLineF(from.x, from.y, to.x, to.y));
        return;
    }
    if (paper_ && from.x != to.x && from.y != to.y) {
        PaperLine(from, to);
        return;
    }
    // One-pixel solid lines, the drawing code's everyday line, follow the old rule exactly: walk
    // from `from` along the longer axis and stop before `to`, whichever way the line runs (Qt's
    // own lines drop the end with the larger coordinate instead). Each run of pixels on one row
    // (or column) becomes one rectangle, so a staff line is a single fill. Only the steps whose
    // pixels fall on the target are walked, in arithmetic wide enough for any two points.
    const QColor colour = ToQColor(p.colour);
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool xMajor = ax >= ay;
    const std::int64_t steps = xMajor ? ax : ay, minor = xMajor ? ay : ax;
    const int s = xMajor ? sx : sy;
    const std::int64_t origin = xMajor ? from.x : from.y;
    const std::int64_t lowBound = xMajor ? b.left : b.top, highBound = xMajor ? b.right : b.bottom;
    // Steps i whose major coordinate origin + i * s lies within [lowBound, highBound].
    std::int64_t first = s > 0 ? lowBound - origin : origin - highBound;
    std::int64_t last = s > 0 ? highBound - origin : origin - lowBound;  // inclusive
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, steps - 1);
    if (first > last) return;
    __extension__ using Wide = __int128;
    const auto minorAt = [&](std::int64_t i) {  // minor offset, halves rounded up
        return static_cast<std::int64_t>((Wide{2} * i * minor + steps) / (Wide{2} * steps));
    };
    std::int64_t runStart = first, runMinor = minorAt(first);
    const auto flush = [&](std::int64_t end) {  // pixels runStart .. end - 1 along the major axis
        const std::int64_t lo = std::min(runStart * s, (end - 1) * s);
        const int length = static_cast<int>(end - runStart);
        if (xMajor)
            Fill(QRect(static_cast<int>(from.x + lo), static_cast<int>(from.y + runMinor * sy), length, 1), colour);
        else
            Fill(QRect(static_cast<int>(from.x + runMinor * sx), static_cast<int>(from.y + lo), 1, length), colour);
    };
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t m = minorAt(i);
        if (m != runMinor) {
            flush(i);
            runStart = i;
            runMinor = m;
        }
    }
    flush(last + 1);
}

void QtCanvas::fillRect(const Rect& r) {
    if (r.empty() || brush().style == BrushStyle::None) return;
    if (const auto visible = Clipped(r)) Fill(*visible, ToQColor(brush().colour));
}

void QtCanvas::rectangle(const Rect& r) {
    if (r.empty()) return;
    fillRect(r);
    const auto visible = Clipped(r);
    if (!visible || !UsePen()) return;
    FlushRects();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrush(Qt::NoBrush);
    // An aliased one-pixel outline of QRect(x, y, w, h) covers w + 1 columns: give it one less so
    // that it stays on the rectangle's own last column and row. A cut side lies off the target.
    painter_->drawRect(QRect(visible->left(), visible->top(), visible->width() - 1, visible->height() - 1));
}

// Curves are Qt's: one that cannot show, or is larger than any the score draws, is left out
// rather than flattened into millions of segments.
bool QtCanvas::CurveShows(const Rect& r) const {
    constexpr std::int64_t MaxCurve = 1 << 16;
    if (std::int64_t{r.right} - r.left > MaxCurve || std::int64_t{r.bottom} - r.top > MaxCurve) return false;
    return Clipped(r).has_value();
}

void QtCanvas::ellipse(const Rect& r) {
    if (r.empty() || !CurveShows(r)) return;
    FlushRects();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    // Through pixel centres, so that the outline stays inside [left, right) x [top, bottom).
    const QRectF box(r.left + 0.5, r.top + 0.5, r.width() - 1.0, r.height() - 1.0);
    if (brush().style == BrushStyle::Solid)
        painter_->setBrush(ToQColor(brush().colour));
    else
        painter_->setBrush(Qt::NoBrush);
    if (!UsePen()) SetNoPen();
    painter_->drawEllipse(box);
}

void QtCanvas::arc(const Rect& r, double startDegrees, double spanDegrees) {
    if (r.empty() || spanDegrees == 0 || !CurveShows(r) || !UsePen()) return;
    FlushRects();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    const QRectF box(r.left + 0.5, r.top + 0.5, r.width() - 1.0, r.height() - 1.0);
    QPainterPath path;
    path.arcMoveTo(box, startDegrees);
    path.arcTo(box, startDegrees, spanDegrees);
    painter_->strokePath(path, painter_->pen());
}

void QtCanvas::polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    Rect box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + (p.x < INT_MAX)),
               std::max(box.bottom, p.y + (p.y < INT_MAX))};
    if (!CurveShows(box)) return;
    FlushRects();
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) poly << QPoint(p.x, p.y);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    if (brush().style == BrushStyle::Solid)
        painter_->setBrush(ToQColor(brush().colour));
    else
        painter_->setBrush(Qt::NoBrush);
    if (!UsePen()) SetNoPen();
    painter_->drawPolygon(poly, Qt::OddEvenFill);
}

QFont QtCanvas::QtFont() const {
    const Font& f = font();
    QFont qfont(QString::fromStdString(f.name));
    qfont.setStyleHint(QFont::SansSerif);
    // The em in whole pixels, as the old platform sized its fonts, so text widths stay integral.
    qfont.setPixelSize(std::max(PixelsForPoints(f.size, dpi_), 1));
    qfont.setBold(f.bold);
    qfont.setItalic(f.italic);
    // Any letter spacing turns ligatures off; this one is too small to see (Qt counts 1/64 pixel).
    if (paper_) qfont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32);
    return qfont;
}

QtCanvas::FontEntry& QtCanvas::CurrentFont() const {
    const Font& f = font();
    const auto same = [&](const std::unique_ptr<FontEntry>& e) {
        return e->key.name == f.name && e->key.size == f.size && e->key.bold == f.bold && e->key.italic == f.italic;
    };
    if (auto it = std::find_if(fonts_.begin(), fonts_.end(), same); it != fonts_.end()) return **it;
    // A canvas meets few fonts; should a caller cycle through many, start again.
    constexpr size_t MaxFonts = 32;
    if (fonts_.size() >= MaxFonts) {
        fonts_.clear();
        painterFont_ = nullptr;
    }
    const QFont qfont = QtFont();
    fonts_.push_back(std::make_unique<FontEntry>(FontEntry{f, qfont, QFontMetrics(qfont, painter_->device()), {}}));
    return *fonts_.back();
}

void QtCanvas::drawText(Point topLeft, std::string_view utf8) {
    if (utf8.empty()) return;
    FlushRects();
    FontEntry& f = CurrentFont();
    if (!ownPainter_ || painterFont_ != &f) {
        painter_->setFont(f.font);
        painterFont_ = &f;
    }
    if (!ownPainter_ || painterTextColour_ != font().colour) {
        painter_->setPen(ToQColor(font().colour));
        painterTextColour_ = font().colour;
        painterPen_.reset();
    }
    constexpr size_t MaxTexts = 4096;
    auto it = f.texts.find(std::string(utf8));
    if (it == f.texts.end()) {
        if (f.texts.size() >= MaxTexts) f.texts.clear();
        QStaticText text(FromUtf8(utf8));
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(painter_->transform(), f.font);
        it = f.texts.emplace(std::string(utf8), std::move(text)).first;
    }
    painter_->drawStaticText(QPoint(topLeft.x, topLeft.y), it->second);
}

void QtCanvas::SetNoPen() {
    painter_->setPen(Qt::NoPen);
    painterPen_ = Pen{0, 1, PenStyle::None};
    painterTextColour_.reset();
}

Size QtCanvas::textSize(std::string_view utf8) const {
    FontEntry& f = CurrentFont();
    constexpr size_t MaxWidths = 4096;
    auto it = f.widths.find(std::string(utf8));
    if (it == f.widths.end()) {
        if (f.widths.size() >= MaxWidths) f.widths.clear();
        it = f.widths.emplace(std::string(utf8), f.metrics.horizontalAdvance(FromUtf8(utf8))).first;
    }
    return {it->second, f.metrics.height()};
}

double QtCanvas::SymbolEm(int size) const { return size * static_cast<double>(dpi_) / 72.0; }

void QtCanvas::drawSymbols(std::string_view codes, int x, int centreY, int size, Colour colour) {
    FlushRects();
    const SymbolFont& font = symbols_ ? *symbols_ : SymbolFont::Shared();
    font.paint(*painter_, codes, x, centreY, SymbolEm(size), colour);
}

Size QtCanvas::symbolSize(std::string_view codes, int size) const {
    const SymbolFont& font = symbols_ ? *symbols_ : SymbolFont::Shared();
    const SymbolFont::Extent ink = font.measure(codes, SymbolEm(size));
    return {static_cast<int>(std::lround(ink.width)), static_cast<int>(std::lround(ink.height))};
}

std::unique_ptr<Canvas> QtCanvas::makeImage(int width, int height) const {
    const QPaintDevice* device = painter_->device();
    auto image = std::make_unique<QtCanvas>(width, height, device ? device->devicePixelRatioF() : 1.0);
    image->symbols_ = symbols_;
    return image;
}

bool QtCanvas::resize(int width, int height) {
    if (!image_) return false;
    FlushRects();
    ownPainter_.reset();
    const double ratio = image_->devicePixelRatio();
    image_.emplace(std::max(static_cast<int>(std::lround(width * ratio)), 1),
                   std::max(static_cast<int>(std::lround(height * ratio)), 1), QImage::Format_RGB32);
    image_->setDevicePixelRatio(ratio);
    image_->fill(Qt::white);
    Begin(*image_);
    return true;
}

void QtCanvas::copyImage(const Canvas& source, const Rect& from, Point to) {
    const auto* qtSource = dynamic_cast<const QtCanvas*>(&source);
    if (!qtSource || !qtSource->image_ || from.empty()) return;
    FlushRects();
    // The source rectangle counts the source image's own pixels.
    const double r = qtSource->image_->devicePixelRatio();
    painter_->drawImage(QPointF(to.x, to.y), *qtSource->image_,
                        QRectF(from.left * r, from.top * r, from.width() * r, from.height() * r));
}

}  // namespace tablo
