/*
 * Tests RecordingCanvas, which keeps a list of drawing calls instead of painting. Each call is
 * stored in order with the pen, brush, font and colour in effect, while setting pen, brush or font
 * adds no call. Text and symbols are measured by a fixed model, so layouts can be checked exactly.
 * An image records its own calls, and a copy of it records how many it holds. CanvasStateSaver
 * restores the pen, brush and font when its scope ends.
 */
#include <gtest/gtest.h>

#include "display/RecordingCanvas.h"

namespace tablo {
namespace {

TEST(RecordingCanvas, KeepsEveryCallWithItsColourAndPlace) {
    RecordingCanvas canvas;
    const Colour rhythm = Rgb(0, 0, 128);
    canvas.setFont({"Arial", 8, true, false, rhythm});
    canvas.drawText({40, 17}, "12");
    canvas.setPen({Rgb(128, 128, 128), 1, PenStyle::Solid});
    canvas.line({15, 20}, {300, 20});
    canvas.setBrush({Rgb(255, 255, 0), BrushStyle::Solid});
    canvas.rectangle({38, 16, 52, 25});
    canvas.drawSymbol('B', 60, 48, 21, rhythm);
    canvas.setPixel(70, 25, 0x0000FF);

    const auto& calls = canvas.calls();
    // Five drawing calls give five records; the setPen, setBrush and setFont calls add none.
    ASSERT_EQ(calls.size(), 5u);

    const CanvasCall* fret = canvas.findText("12");
    ASSERT_NE(fret, nullptr);
    // A text's place is its first point, and its colour comes from the font.
    EXPECT_EQ(fret->points.front(), (Point{40, 17}));
    EXPECT_EQ(fret->colour, rhythm);
    EXPECT_TRUE(fret->font.bold);

    EXPECT_EQ(calls[1].op, CanvasOp::Line);
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{15, 20}, {300, 20}}));
    EXPECT_EQ(calls[1].colour, Rgb(128, 128, 128));

    EXPECT_EQ(calls[2].op, CanvasOp::Rectangle);
    EXPECT_EQ(calls[2].rect, (Rect{38, 16, 52, 25}));
    EXPECT_EQ(calls[2].colour, Rgb(255, 255, 0)) << "a box's colour is its fill";
    EXPECT_EQ(calls[2].pen.colour, Rgb(128, 128, 128));

    // drawSymbol's arguments show up as the text "B", point (60,48), size 21 and the colour given.
    EXPECT_EQ(calls[3].op, CanvasOp::Symbols);
    EXPECT_EQ(calls[3].text, "B");
    EXPECT_EQ(calls[3].points.front(), (Point{60, 48}));
    EXPECT_EQ(calls[3].size, 21);
    EXPECT_EQ(calls[3].colour, rhythm);

    EXPECT_EQ(calls[4].op, CanvasOp::Pixel);
    EXPECT_EQ(calls[4].colour, 0x0000FFu);
    EXPECT_EQ(canvas.callsOf(CanvasOp::Text).size(), 1u);
    EXPECT_EQ(canvas.findText("13"), nullptr);
}

// Widths count characters, not bytes, so "é" measures like any single character. Empty text has
// zero width but keeps the font's height.
TEST(RecordingCanvas, MeasuresTextWithAFixedModel) {
    struct Case {
        int points;
        const char* text;
        Size expected;
    };
    const Case cases[] = {
        {8, "12", {14, 13}},    // em 11: 7 per character, 13 high
        {8, "", {0, 13}},
        {10, "x", {8, 15}},     // em 13
        {7, "1x", {10, 10}},    // em 9: 5 per character, 10 high
        {8, "é", {7, 13}},      // one character in two UTF-8 bytes
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.setFont({"Arial", c.points, false, false, 0});
        const Size size = canvas.textSize(c.text);
        EXPECT_EQ(size, c.expected) << c.points << " pt '" << c.text << "'";
    }
    RecordingCanvas canvas;
    // Symbol sizes come from the same fixed model, so "12" at 23 measures as two 10-pixel codes.
    EXPECT_EQ(canvas.symbolSize("B", 21), (Size{9, 7})) << "a note head is one 7-pixel staff space";
    EXPECT_EQ(canvas.symbolSize("12", 23), (Size{20, 8}));
}

TEST(RecordingCanvas, CentresTwoDigitSymbolsAsOneText) {
    RecordingCanvas canvas;
    // Both digits are recorded as one text call whose left edge is 100 - 20 / 2 = 90.
    canvas.drawSymbolsCentred("12", 100, 30, 23, 0);
    ASSERT_EQ(canvas.calls().size(), 1u);
    EXPECT_EQ(canvas.calls()[0].text, "12");
    EXPECT_EQ(canvas.calls()[0].points.front(), (Point{90, 30})) << "two 10-pixel codes centred on 100";
}

// The image's fill and line are recorded on the image, not the screen. The copy records
// sourceCalls = 2. Resizing clears the image's calls, and the screen itself cannot resize.
TEST(RecordingCanvas, ImagesResizeAndCopiesAreRecorded) {
    RecordingCanvas screen(640, 480);
    std::unique_ptr<Canvas> image = screen.makeImage(200, 60);
    EXPECT_EQ(image->width(), 200);
    image->fillRect({0, 0, 200, 60});
    image->line({0, 10}, {200, 10});
    screen.copyImage(*image, {0, 0, 200, 60}, {0, 120});
    ASSERT_EQ(screen.calls().size(), 1u);
    const CanvasCall& copy = screen.calls()[0];
    EXPECT_EQ(copy.op, CanvasOp::CopyImage);
    EXPECT_EQ(copy.points.front(), (Point{0, 120}));
    EXPECT_EQ(copy.rect, (Rect{0, 0, 200, 60}));
    EXPECT_EQ(copy.sourceCalls, 2);

    EXPECT_TRUE(image->resize(300, 70));
    EXPECT_EQ(image->height(), 70);
    EXPECT_TRUE(static_cast<RecordingCanvas&>(*image).calls().empty()) << "a resized image starts blank";
    EXPECT_FALSE(screen.resize(10, 10)) << "the screen is not an image";
}

TEST(RecordingCanvas, StateSaverRestoresPenBrushAndFont) {
    RecordingCanvas canvas;
    const Pen pen{Rgb(1, 2, 3), 2, PenStyle::Dot};
    const Brush brush{Rgb(4, 5, 6), BrushStyle::None};
    const Font font{"Small Fonts", 7, false, true, Rgb(7, 8, 9)};
    canvas.setPen(pen);
    canvas.setBrush(brush);
    canvas.setFont(font);
    {
        // On leaving this scope the saver puts back the pen, brush and font set above. Only clear
        // is recorded.
        CanvasStateSaver saver(canvas);
        canvas.setPen({});
        canvas.setBrush({});
        canvas.setFont({});
        canvas.clear(0xFFFFFF);
    }
    EXPECT_EQ(canvas.pen(), pen);
    EXPECT_EQ(canvas.brush(), brush);
    EXPECT_EQ(canvas.font(), font);
    ASSERT_EQ(canvas.calls().size(), 1u);
    // A RecordingCanvas built without a size is 800 × 600, and clear records a fill of all of it.
    EXPECT_EQ(canvas.calls()[0].rect, (Rect{0, 0, 800, 600})) << "clear fills the whole surface";
    EXPECT_EQ(canvas.calls()[0].colour, 0xFFFFFFu);
}

}  // namespace
}  // namespace tablo
