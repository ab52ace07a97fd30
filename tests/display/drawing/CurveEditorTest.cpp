// The drawing area of the curve dialogs: where the points and segments land.
#include <gtest/gtest.h>

#include "display/CurveEditor.h"
#include "display/RecordingCanvas.h"

namespace tablo {
namespace {

// Curve points are the 7×7 rectangles filled in colour 0. Other filled shapes are left out.
std::vector<CanvasCall> Points(const RecordingCanvas& c) {
    std::vector<CanvasCall> r;
    for (const CanvasCall& f : c.callsOf(CanvasOp::FillRect))
        if (f.rect.width() == 7 && f.rect.height() == 7 && f.colour == 0) r.push_back(f);
    return r;
}

TEST(CurveEditorDrawing, PointsAreSevenPixelSquaresAndSegmentsShowTheirVibrato) {
    cEffet_Bend b;
    b.Genre = 1;
    b.Valeur = 100;
    // Each point holds a position, a value and a vibrato. Only the middle point has vibrato 2.
    b.Points = {{0, 0, 0}, {30, 100, 2}, {60, 100, 0}};
    const BendCurve courbe(BendCurve::Type::Bend, &b);
    const Size taille = TailleEditeurCourbe(BendCurve::Type::Bend);
    RecordingCanvas canvas(taille.width, taille.height);
    DessinerEditeurCourbe(canvas, courbe);

    const auto points = Points(canvas);
    ASSERT_EQ(points.size(), 3u);
    // Position 30 maps to x 160 and 100 to y 90. The square runs from 3 left/above to 4
    // right/below.
    EXPECT_EQ(points[1].rect, (Rect{160 - 3, 90 - 3, 160 + 4, 90 + 4}));  // position 30 at one tone
    std::vector<CanvasCall> argent, pointilles;
    for (const CanvasCall& l : canvas.callsOf(CanvasOp::Line)) {
        if (l.pen.width == 3) argent.push_back(l);
        if (l.pen.style == PenStyle::Dot) pointilles.push_back(l);
    }
    ASSERT_EQ(argent.size(), 1u);
    // The segment into the middle point is drawn with a 3-pixel pen. Position 0 at x 10 and 30 at
    // 160 means 5 pixels per unit of position.
    EXPECT_EQ(argent[0].points, (std::vector<Point>{{10, 130}, {160, 90}}));
    ASSERT_EQ(pointilles.size(), 2u) << "vibrato 2: the dotted line and one a pixel lower";
    // The second dotted copy is shifted one pixel down, from 160 to the last point at 310.
    EXPECT_EQ(pointilles[1].points, (std::vector<Point>{{160, 91}, {310, 91}}));
    // Everything inside the area.
    for (const CanvasCall& f : canvas.callsOf(CanvasOp::FillRect)) EXPECT_LE(f.rect.bottom, taille.height);
}

TEST(CurveEditorDrawing, WithoutAKindOnlyTheGridIsDrawn) {
    BendCurve courbe(BendCurve::Type::TremoloBar, nullptr);
    // Clearing the curve leaves no points to draw.
    courbe.Effacer();
    const Size taille = TailleEditeurCourbe(BendCurve::Type::TremoloBar);
    RecordingCanvas canvas(taille.width, taille.height);
    DessinerEditeurCourbe(canvas, courbe);
    EXPECT_TRUE(Points(canvas).empty());
    // The dotted grid alone gives more than 1180 pixel calls.
    EXPECT_GT(canvas.callsOf(CanvasOp::Pixel).size(), 59u * 20);  // dots above and below the base line
}

}  // namespace
}  // namespace tablo
