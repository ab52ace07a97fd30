#pragma once

// A canvas that draws nothing and keeps the box of everything drawn on it, so that the drawing
// code itself tells how far its marks reach. Text and symbols are measured by a reference canvas
// (the one that will really draw them), so the box matches the fonts in use.

#include "display/Canvas.h"

namespace tablo {

class MeasuringCanvas final : public Canvas {
public:
    explicit MeasuringCanvas(Canvas& reference) : reference_(reference) {}

    // The box drawn so far; empty when nothing was drawn.
    const Rect& Boite() const { return boite_; }
    bool Vide() const { return boite_.empty(); }

    int width() const override { return reference_.width(); }
    int height() const override { return reference_.height(); }
    int dpi() const override { return reference_.dpi(); }

    void setPixel(int x, int y, Colour) override { Ajouter({x, y, x + 1, y + 1}); }
    void line(Point from, Point to) override;
    void rectangle(const Rect& rect) override { Ajouter(rect); }
    void fillRect(const Rect& rect) override { Ajouter(rect); }
    void ellipse(const Rect& rect) override { Ajouter(rect); }
    void arc(const Rect& rect, double, double) override { Ajouter(rect); }
    void polygon(std::span<const Point> points) override;
    void drawText(Point topLeft, std::string_view utf8) override;
    Size textSize(std::string_view utf8) const override;
    void drawSymbols(std::string_view codes, int x, int centreY, int size, Colour colour) override;
    Size symbolSize(std::string_view codes, int size) const override { return reference_.symbolSize(codes, size); }
    std::unique_ptr<Canvas> makeImage(int width, int height) const override {
        return reference_.makeImage(width, height);
    }
    bool resize(int, int) override { return false; }
    void copyImage(const Canvas&, const Rect& from, Point to) override {
        Ajouter({to.x, to.y, to.x + from.width(), to.y + from.height()});
    }

private:
    void Ajouter(const Rect& r);

    Canvas& reference_;
    Rect boite_;
};

}  // namespace tablo
