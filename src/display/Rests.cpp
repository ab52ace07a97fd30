/*
 * Draws rests from filled rectangles, one polygon and single pixels, so they look the same with
 * any font. DessinerSilence sets the pen and brush to the rest's colour under a CanvasStateSaver
 * and picks the shape by duration code: -2 or less whole, -1 half, 0 quarter, anything above 0 the
 * flagged kind. The first three shapes are anchored one pixel left of x; the flagged kind gets x
 * itself.
 */
#include "display/Rests.h"

#include <array>

namespace tablo {

namespace {

void Bloc(Canvas& c, int x1, int y1, int x2, int y2) { c.rectangle({x1, y1, x2, y2}); }

// On the staff the block hangs below y, from y to y + 4. Off the staff it sits above y, from y - 5
// to y. The dot goes to the right, level with the block's lower edge.
void Ronde(Canvas& c, int x, int y, bool pointe, bool portee) {
    if (portee) {
        Bloc(c, x - 3, y, x + 4, y + 4);
        if (pointe) Bloc(c, x + 5, y + 2, x + 7, y + 4);
    } else {
        Bloc(c, x - 4, y - 5, x + 5, y);
        if (pointe) Bloc(c, x + 6, y - 2, x + 8, y);
    }
}

void Blanche(Canvas& c, int x, int y, bool pointe, bool portee) {
    if (portee) {
        Bloc(c, x - 3, y - 3, x + 4, y + 1);
        if (pointe) Bloc(c, x + 5, y - 3, x + 7, y - 1);
    } else {
        Bloc(c, x - 4, y + 1, x + 5, y + 6);
        if (pointe) Bloc(c, x + 6, y + 1, x + 8, y + 3);
    }
}

void Noire(Canvas& c, int x, int y, bool pointe) {
    // Offsets from the anchor of the quarter rest's zigzag outline, spanning y - 8 to y + 9,
    // filled as one polygon.
    static constexpr std::array<Point, 16> forme{{{0, -8}, {3, -5}, {3, -3}, {1, 0}, {1, 2}, {3, 5}, {0, 5}, {1, 9},
                                                  {-2, 6}, {-2, 4}, {-1, 3}, {2, 3}, {-1, 0}, {-1, -1}, {2, -4},
                                                  {1, -7}}};
    std::array<Point, 16> points{};
    for (size_t i = 0; i < forme.size(); ++i) points[i] = {x + forme[i].x, y + forme[i].y};
    c.polygon(points);
    if (pointe) Bloc(c, x + 4, y + 8, x + 6, y + 10);
}

// Eighth and shorter: a slanted stem with one hooked head per level.
void Crochets(Canvas& c, int duree, int xAncre, int y, bool pointe, Colour colour) {
    // The stem runs from (x + 3, y - 8) down and left to (x - 2, y + 9). Each level g adds a hook
    // 4 pixels lower and 1 pixel further left, with its head thickened pixel by pixel.
    const int u = xAncre + 3;
    const int v = y - 8;
    c.line({u, v}, {u - 5, v + 17});
    for (int g = 0; g < duree; ++g) {
        const int yg = v + 4 * g;
        c.line({u - g, yg}, {u - g - 6, yg + 2});
        for (int k = 0; k < 3; ++k) {
            c.setPixel(u - g - 4, yg + k, colour);
            c.setPixel(u - g - 3, yg + k, colour);
        }
        c.setPixel(u - g - 5, yg + 1, colour);
    }
    if (pointe) Bloc(c, u - 1, v + 16, u + 1, v + 18);
}

}  // namespace

void DessinerSilence(Canvas& canvas, int duree, bool pointe, int x, int y, Colour colour, bool surPortee) {
    CanvasStateSaver garde(canvas);
    canvas.setPen({colour, 1, PenStyle::Solid});
    canvas.setBrush({colour, BrushStyle::Solid});
    const int xp = x - 1;
    if (duree <= -2) Ronde(canvas, xp, y, pointe, surPortee);
    else if (duree == -1) Blanche(canvas, xp, y, pointe, surPortee);
    else if (duree == 0) Noire(canvas, xp, y, pointe);
    else Crochets(canvas, duree, x, y, pointe, colour);
}

}  // namespace tablo
