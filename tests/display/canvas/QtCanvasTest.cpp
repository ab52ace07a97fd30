/*
 * Tests QtCanvas against the pixel rules of the old platform. Each PixelCase draws on a fresh 8 ×
 * 6 white canvas with a black pen and brush, then compares an ASCII picture of the result. Further
 * tests check the colour byte order, where text lands and how it is measured, that text has a
 * transparent background, off-screen image copies and resizing, and dpi. Every test first calls
 * test::GuiApp, since fonts and glyph rendering need a GUI application.
 */
#include <gtest/gtest.h>

#include <QColor>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GuiApp.h"
#include "display/QtCanvas.h"

namespace tablo {
namespace {

// What a drawing leaves on an 8 x 6 white image, row by row: '#' painted, '.' untouched.
struct PixelCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<std::string> expected;
};

// One string per row: '#' where test::Dark sees a pixel darker than gray 128, '.' elsewhere.
std::vector<std::string> Picture(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) row += test::Dark(image, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Set before each case's drawing, so a case can override either one.
void BlackPenAndBrush(Canvas& c) {
    c.setPen({0, 1, PenStyle::Solid});
    c.setBrush({0, BrushStyle::Solid});
}

TEST(QtCanvas, PixelRulesOfTheOldPlatform) {
    test::GuiApp();
    const std::vector<PixelCase> cases = {
        {"a filled rectangle leaves out its right and bottom edges",
         [](Canvas& c) { c.fillRect({0, 0, 4, 4}); },
         {"####....", "####....", "####....", "####....", "........", "........"}},
        {"a horizontal line leaves out its end point",
         [](Canvas& c) { c.line({0, 0}, {5, 0}); },
         {"#####...", "........", "........", "........", "........", "........"}},
        {"a line drawn backwards leaves out its own end, the left one",
         [](Canvas& c) { c.line({5, 1}, {0, 1}); },
         {"........", ".#####..", "........", "........", "........", "........"}},
        {"a vertical line leaves out its end point",
         [](Canvas& c) { c.line({2, 0}, {2, 4}); },
         {"..#.....", "..#.....", "..#.....", "..#.....", "........", "........"}},
        {"a diagonal line leaves out its end point",
         [](Canvas& c) { c.line({0, 0}, {4, 4}); },
         {"#.......", ".#......", "..#.....", "...#....", "........", "........"}},
        {"a line to its own start draws nothing",
         [](Canvas& c) { c.line({3, 3}, {3, 3}); },
         {"........", "........", "........", "........", "........", "........"}},
        {"a polyline paints its joints and leaves out its last point",
         [](Canvas& c) {
             // The joint at (3,0) is painted once, and only the final point (3,3) is left out.
             const Point points[] = {{0, 0}, {3, 0}, {3, 3}};
             c.polyline(points);
         },
         {"####....", "...#....", "...#....", "........", "........", "........"}},
        {"a rectangle's outline stays inside the same edges as its fill",
         [](Canvas& c) {
             // A white brush keeps the inside blank so only the outline shows, in columns 1 to 5
             // and rows 1 to 4, the same cells a fill of this rect covers.
             c.setBrush({0xFFFFFF, BrushStyle::Solid});
             c.rectangle({1, 1, 6, 5});
         },
         {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"a single pixel",
         [](Canvas& c) { c.setPixel(6, 4, 0); },
         {"........", "........", "........", "........", "......#.", "........"}},
        {"a filled rectangle with no brush draws nothing",
         [](Canvas& c) {
             c.setBrush({0, BrushStyle::None});
             c.fillRect({0, 0, 4, 4});
         },
         {"........", "........", "........", "........", "........", "........"}},
        {"the quarter-rest kind of polygon fills its inside and its edges",
         [](Canvas& c) {
             // Unlike a rectangle fill, the polygon covers its corner points, so columns 1 to 5
             // and rows 1 to 4 are inked.
             const Point points[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
             c.polygon(points);
         },
         {"........", ".#####..", ".#####..", ".#####..", ".#####..", "........"}},
        // Coordinates from a damaged setting or a runaway layout: only what falls on the canvas is
        // drawn, without overflow and without walking the pixels that cannot show.
        {"a line across the whole int range draws its visible row",
         [](Canvas& c) { c.line({INT_MIN, 2}, {INT_MAX, 2}); },
         {"........", "........", "########", "........", "........", "........"}},
        {"a diagonal from far away keeps its slope on the canvas",
         [](Canvas& c) { c.line({-1000000, -1000000}, {1000000, 1000000}); },
         {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#.."}},
        {"a line that passes beside the canvas draws nothing",
         [](Canvas& c) { c.line({INT_MIN, INT_MIN}, {INT_MIN + 5, INT_MAX}); },
         {"........", "........", "........", "........", "........", "........"}},
        {"a rectangle over the whole int range fills the canvas",
         [](Canvas& c) { c.rectangle({INT_MIN, INT_MIN, INT_MAX, INT_MAX}); },
         {"########", "########", "########", "########", "########", "########"}},
        {"curves of absurd size are left out",
         [](Canvas& c) {
             // The ellipse, the arc and the polygon each span about the whole int range, and the
             // expected picture is blank.
             c.ellipse({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
             c.arc({-2000000000, 0, 2000000000, 4}, 0, 180);
             const Point points[] = {{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MAX}};
             c.polygon(points);
         },
         {"........", "........", "........", "........", "........", "........"}},
    };
    // A new canvas for each case keeps one drawing from leaking into the next picture.
    for (const PixelCase& test : cases) {
        QtCanvas canvas(8, 6);
        BlackPenAndBrush(canvas);
        test.draw(canvas);
        EXPECT_EQ(Picture(*canvas.image()), test.expected) << test.name;
    }
}

// A Colour holds red in its low byte, then green, then blue: 0x00123456 gives red 0x56, green 0x34
// and blue 0x12. A fill, a line and a pixel are each checked.
TEST(QtCanvas, ColoursAreWindowsValuesRedInTheLowByte) {
    test::GuiApp();
    struct Case {
        Colour colour;
        int red, green, blue;
    };
    const Case cases[] = {
        {0x000000FF, 255, 0, 0},
        {0x0000FF00, 0, 255, 0},
        {0x00FF0000, 0, 0, 255},
        {0x00123456, 0x56, 0x34, 0x12},
        {Rgb(10, 20, 30), 10, 20, 30},
    };
    for (const Case& c : cases) {
        QtCanvas canvas(4, 4);
        canvas.setBrush({c.colour, BrushStyle::Solid});
        canvas.fillRect({0, 0, 2, 2});
        canvas.setPen({c.colour, 1, PenStyle::Solid});
        // The line leaves out its end point, so it inks x 0 to 2 and the check at (2,3) falls on
        // it.
        canvas.line({0, 3}, {3, 3});
        canvas.setPixel(3, 0, c.colour);
        const QColor expected(c.red, c.green, c.blue);
        for (const QPoint at : {QPoint(1, 1), QPoint(2, 3), QPoint(3, 0)})
            EXPECT_EQ(canvas.image()->pixelColor(at), expected) << std::hex << c.colour << " at " << at.x() << "," << at.y();
    }
}

// drawText places the text's cell by its top-left corner at `at`. The ink must stay inside the
// cell that textSize reports and start near the corner. A threshold of 160 also counts lighter
// anti-aliased pixels as ink.
TEST(QtCanvas, TextSitsInItsCellByTheTopLeftCorner) {
    test::GuiApp();
    struct Case {
        const char* text;
        Font font;
        Point at;
    };
    const Case cases[] = {
        {"12", {"Arial", 8, true, false, 0}, {10, 12}},
        {"Xg", {"Arial", 12, false, false, 0}, {30, 5}},
        {"(7)", {"Small Fonts", 7, false, true, 0}, {3, 40}},
    };
    for (const Case& c : cases) {
        QtCanvas canvas(100, 70);
        canvas.setFont(c.font);
        const Size cell = canvas.textSize(c.text);
        canvas.drawText(c.at, c.text);
        const test::Ink ink = test::InkOf(*canvas.image(), 160);
        ASSERT_FALSE(ink.empty()) << c.text;
        EXPECT_GE(ink.left, c.at.x) << c.text;
        EXPECT_GE(ink.top, c.at.y) << c.text;
        EXPECT_LT(ink.right, c.at.x + cell.width) << c.text;
        EXPECT_LT(ink.bottom, c.at.y + cell.height) << c.text;
        // The ink starts near the corner: not pushed down by a baseline placed at y.
        EXPECT_LE(ink.left, c.at.x + 3) << c.text;
        EXPECT_LE(ink.top, c.at.y + cell.height / 2) << c.text;
    }
}

// Two digits must measure within one pixel of twice one digit and keep the same height. A larger
// font must measure taller.
TEST(QtCanvas, TextSizeFollowsTheTextAndTheFont) {
    test::GuiApp();
    QtCanvas canvas(10, 10);
    canvas.setFont({"Arial", 8, true, false, 0});
    const Size one = canvas.textSize("8");
    const Size two = canvas.textSize("88");
    EXPECT_GT(one.width, 0);
    EXPECT_NEAR(two.width, 2 * one.width, 1) << "digits have one width, to the rounding of the total";
    EXPECT_EQ(two.height, one.height);
    canvas.setFont({"Arial", 16, true, false, 0});
    EXPECT_GT(canvas.textSize("8").height, one.height);
}

// Green covers the whole canvas before the text is drawn. A white pixel anywhere would mean the
// brush boxed the text. Font colour 0x0000FF is red, since red is the low byte.
TEST(QtCanvas, TextColourIsTheFontsAndTheBackgroundStaysTransparent) {
    test::GuiApp();
    QtCanvas canvas(40, 30);
    canvas.setBrush({0x00FF00, BrushStyle::Solid});
    canvas.fillRect({0, 0, 40, 30});
    canvas.setBrush({0xFFFFFF, BrushStyle::Solid});  // a solid white brush must not box the text
    canvas.setFont({"Arial", 14, true, false, 0x0000FF});
    canvas.drawText({2, 2}, "8");
    bool red = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor c = canvas.image()->pixelColor(x, y);
            EXPECT_NE(c, QColor(Qt::white)) << x << "," << y;
            red = red || (c.red() > 200 && c.green() < 60);
        }
    EXPECT_TRUE(red);
}

// The red image is 10 × 10. Copying source rect {2,2,6,5} to (20,10) moves 4 columns and 3 rows,
// landing at x 20 to 23 and y 10 to 12.
TEST(QtCanvas, OffScreenImagesCopyTheirPixels) {
    test::GuiApp();
    QtCanvas screen(30, 30);
    std::unique_ptr<Canvas> image = screen.makeImage(10, 10);
    ASSERT_EQ(image->width(), 10);
    image->setBrush({0x0000FF, BrushStyle::Solid});
    image->fillRect({0, 0, 10, 10});
    screen.copyImage(*image, {2, 2, 6, 5}, {20, 10});
    const QImage& pixels = *screen.image();
    EXPECT_EQ(pixels.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(23, 12), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(24, 12), QColor(Qt::white)) << "4 columns copied";
    EXPECT_EQ(pixels.pixelColor(23, 13), QColor(Qt::white)) << "3 rows copied";
    EXPECT_EQ(pixels.pixelColor(19, 10), QColor(Qt::white));

    ASSERT_TRUE(image->resize(50, 20));
    EXPECT_EQ(image->width(), 50);
    EXPECT_EQ(image->height(), 20);
    QImage device(5, 5, QImage::Format_RGB32);
    // A QtCanvas that wraps an outside QImage refuses to resize.
    EXPECT_FALSE(QtCanvas(device).resize(8, 8)) << "only the canvas's own images resize";
}

// Without an explicit value, dpi is 96 whatever the image's own resolution; a value passed in is
// kept.
TEST(QtCanvas, ScreensAndImagesCountIn96DotsPerInch) {
    test::GuiApp();
    QImage image(20, 20, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);  // 300 dpi
    image.setDotsPerMeterY(11811);
    EXPECT_EQ(QtCanvas(image).dpi(), 96);
    EXPECT_EQ(QtCanvas(image, 300).dpi(), 300);
}

}  // namespace
}  // namespace tablo
