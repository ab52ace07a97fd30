#pragma once

#include <QGuiApplication>
#include <QImage>

#include <string>
#include <vector>

namespace tablo::test {

// Fonts and glyph rendering need a GUI application; one for the whole test program.
inline QGuiApplication& GuiApp() {
    static int argc = 1;
    static char name[] = "display_canvas_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// A pixel counts as painted when it is clearly darker than the white background.
inline bool Dark(const QImage& image, int x, int y, int threshold = 128) {
    return qGray(image.pixel(x, y)) < threshold;
}

struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when nothing is painted
    bool empty() const { return left < 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline Ink InkOf(const QImage& image, int threshold = 128) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!Dark(image, x, y, threshold)) continue;
            if (ink.empty()) {
                ink = {x, y, x, y};
                continue;
            }
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

}  // namespace tablo::test
