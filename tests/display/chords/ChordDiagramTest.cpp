/*
 * Checks chord diagram drawing on a canvas that records each call, for three diagram styles and
 * several string counts. `Diagramme` turns a chord written lowest string first into a
 * `cDiagramme`. `Dessiner` draws it at (100, 100) in blue and returns the recorded calls. The
 * small search helpers then look for the expected lines, pixels, ellipses and texts. Each
 * `CasStyle` row gives one style's pixel layout, and the parameterised tests derive every expected
 * coordinate from it. The last tests cover the grid width per string count, marks outside the fret
 * window and the dialog's thumbnail placement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/ChordDiagram.h"
#include "display/RecordingCanvas.h"

namespace tablo {
namespace {

// Fret value for a silent string, drawn as a cross above the grid.
constexpr int X = -1;
constexpr int X0 = 100, Y0 = 100;
// Every test draws in this colour, so lines and barre fills can be checked against it.
constexpr Colour Bleu = Rgb(0, 0, 200);

// Frets the lowest string first, as a player writes them.
cDiagramme Diagramme(const std::vector<int>& lowestFirst, int base, const std::string& nom = "") {
    cDiagramme d;
    const int n = static_cast<int>(lowestFirst.size());
    // The first entry goes to the highest string number. With six entries, {X, 3, 2, 0, 1, 0} puts
    // X on string 6, 3 on string 5 and 0 on string 1.
    for (int i = 0; i < n; ++i) d.SetFrette(n - i, lowestFirst[static_cast<size_t>(i)]);
    d.SetFretteBase(base);
    d.SetNom(nom);
    return d;
}

// The canvas is returned by pointer so the recorded calls outlive the drawing. The caller's
// `Style` and `Couleur` are always overwritten.
std::unique_ptr<RecordingCanvas> Dessiner(const cDiagramme& d, int style, OptionsDiagramme o = {}) {
    auto c = std::make_unique<RecordingCanvas>();
    o.Style = style;
    o.Couleur = Bleu;
    DessinerDiagramme(d, *c, X0, Y0, o);
    return c;
}

// Text widths in the diagram's font.
int Largeur(const std::string& texte) {
    RecordingCanvas c;
    // Same font the base fret number is checked against, so widths match what the diagram
    // measured.
    c.setFont({"Small Fonts", 7, false, false, 0});
    return c.textSize(texte).width;
}

bool ALigne(const RecordingCanvas& c, Point a, Point b) {
    for (const CanvasCall& k : c.callsOf(CanvasOp::Line))
        if (k.points[0] == a && k.points[1] == b) return true;
    return false;
}
bool APixel(const RecordingCanvas& c, Point p) {
    for (const CanvasCall& k : c.callsOf(CanvasOp::Pixel))
        if (k.points[0] == p) return true;
    return false;
}
bool AEllipse(const RecordingCanvas& c, Rect r) {
    for (const CanvasCall& k : c.callsOf(CanvasOp::Ellipse))
        if (k.rect == r) return true;
    return false;
}
std::vector<int> LignesHorizontales(const RecordingCanvas& c) {
    std::vector<int> ys;
    for (const CanvasCall& k : c.callsOf(CanvasOp::Line))
        if (k.points[0].y == k.points[1].y && k.points[1].x - k.points[0].x > 10) ys.push_back(k.points[0].y);
    return ys;
}

// One size of diagram at (100, 100), six strings. Its strings stand at x0 + R - d (s - 1).
struct CasStyle {
    int style;
    int x0, ecart;
    std::vector<int> frettes;  // the six fret lines, then the nut
    int marque;                // top of the marks above the grid, with the nut drawn
    int basCordes;
    int hautDoigtes;
    int milieu;                // half the grid's width, a half rounding to even
};

class DiagrammeStyleTest : public ::testing::TestWithParam<CasStyle> {
protected:
    // Strings are numbered from the right. For style 1 (x0 98, spacing 7), string 1 is at 98 + 35
    // = 133 and string 6 at 98, the grid's left edge.
    int XCorde(int corde) const { return GetParam().x0 + 5 * GetParam().ecart - GetParam().ecart * (corde - 1); }
};

TEST_P(DiagrammeStyleTest, GridNutAndMarksOfOpenC) {
    const CasStyle& k = GetParam();
    const auto pc = Dessiner(Diagramme({X, 3, 2, 0, 1, 0}, 1), k.style);
    const RecordingCanvas& c = *pc;
    EXPECT_EQ(LignesHorizontales(c), k.frettes);
    for (int corde = 1; corde <= 6; ++corde)
        EXPECT_TRUE(ALigne(c, {XCorde(corde), k.frettes[0]}, {XCorde(corde), Y0 + k.basCordes + 1})) << corde;
    for (const CanvasCall& l : c.callsOf(CanvasOp::Line)) EXPECT_EQ(l.colour, Bleu);
    // The silent sixth string: a cross whose first stroke starts at the marks' top.
    const int gauche = XCorde(6) - (k.style == 1 ? 3 : 2);
    const auto lignes = c.callsOf(CanvasOp::Line);
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const CanvasCall& l) {
        return l.points[0] == Point{gauche, k.marque};
    }));
    // Open strings 3 and 1, fretted strings 5 (fret 3), 4 (fret 2) and 2 (fret 1).
    for (int corde : {3, 1}) {
        // Style 3 draws an open string as two pixels, 2 apart. The other styles draw a circle 5 or
        // 4 pixels wide starting 2 left of the string.
        if (k.style == 3) {
            EXPECT_TRUE(APixel(c, {XCorde(corde), k.marque}));
            EXPECT_TRUE(APixel(c, {XCorde(corde), k.marque + 2}));
        } else {
            const int taille = k.style == 1 ? 5 : 4;
            EXPECT_TRUE(AEllipse(c, {XCorde(corde) - 2, k.marque, XCorde(corde) - 2 + taille, k.marque + taille}));
        }
    }
    // The mark for fret 1 starts two pixels below the top fret line: 90 against 88 in style 1, 95
    // against 93, 102 against 100.
    const int premiereCase = k.style == 1 ? Y0 - 10 : k.style == 2 ? Y0 - 5 : Y0 + 2;
    for (auto [corde, frette] : {std::pair{5, 3}, {4, 2}, {2, 1}}) {
        // Example in style 1, string 5 at fret 3: top 90 + 7 * 2 = 104 and x 105, so the ellipse
        // is {103, 104, 108, 108}.
        const int haut = premiereCase + k.ecart * (frette - 1);
        const int xs = XCorde(corde);
        if (k.style == 1) {
            EXPECT_TRUE(AEllipse(c, {xs - 2, haut, xs + 3, haut + 4})) << corde;
        } else {
            // Styles 2 and 3 draw a fretted mark as four pixels at the corners of a square, 2 or 1
            // pixels tall.
            const int bas = haut + (k.style == 2 ? 2 : 1);
            for (Point p : {Point{xs - 1, haut}, Point{xs + 1, haut}, Point{xs - 1, bas}, Point{xs + 1, bas}})
                EXPECT_TRUE(APixel(c, p)) << corde << " " << p.x << "," << p.y;
        }
    }
    // With no name and base fret 1, nothing is written.
    EXPECT_TRUE(c.callsOf(CanvasOp::Text).empty());
}

TEST_P(DiagrammeStyleTest, BarreSpansItsStrings) {
    const CasStyle& k = GetParam();
    cDiagramme d = Diagramme({1, 3, 3, 2, 1, 1}, 1);
    // Fret 1 across strings 1 to 6.
    const cDiagramme::Barre barre{1, 1, 6};
    d.SetBarres(&barre, 1);
    const auto pc = Dessiner(d, k.style);
    const RecordingCanvas& c = *pc;
    const int haut = k.style == 1 ? Y0 - 10 : k.style == 2 ? Y0 - 5 : Y0 + 2;
    if (k.style == 3) {
        // Style 3 draws the barre as two lines, one pixel apart, from just left of string 6 to
        // just right of string 1.
        EXPECT_TRUE(ALigne(c, {XCorde(6) - 1, haut}, {XCorde(1) + 2, haut}));
        EXPECT_TRUE(ALigne(c, {XCorde(6) - 1, haut + 1}, {XCorde(1) + 2, haut + 1}));
    } else {
        const auto fills = c.callsOf(CanvasOp::FillRect);
        // The other styles draw exactly one filled rectangle, 4 pixels tall in style 1 and 3 in
        // style 2.
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].rect.top, haut);
        EXPECT_EQ(fills[0].rect.height(), k.style == 1 ? 4 : 3);
        EXPECT_LE(fills[0].rect.left, XCorde(6));
        EXPECT_GT(fills[0].rect.right, XCorde(1));
        EXPECT_EQ(fills[0].colour, Bleu);
    }
}

TEST_P(DiagrammeStyleTest, BaseFretNumberReplacesTheNut) {
    const CasStyle& k = GetParam();
    const auto pc = Dessiner(Diagramme({X, 2, 4, 4, 3, 2}, 2), k.style);
    const RecordingCanvas& c = *pc;
    // With base fret 2 the nut, the last entry of `frettes`, is not drawn.
    std::vector<int> sansSillet(k.frettes.begin(), k.frettes.end() - 1);
    EXPECT_EQ(LignesHorizontales(c), sansSillet);
    const CanvasCall* numero = c.findText("2");
    ASSERT_NE(numero, nullptr);
    const int largeur = Largeur("2");
    // The number is right-aligned so it ends 3 pixels left of the grid (2 in style 3). Its left x
    // is that edge minus the text width.
    EXPECT_EQ(numero->points[0].x + largeur, k.x0 - (k.style == 3 ? 2 : 3));
    EXPECT_EQ(numero->points[0].y, Y0 + (k.style == 1 ? -13 : k.style == 2 ? -9 : -2));
    EXPECT_EQ(numero->font.name, "Small Fonts");
    EXPECT_EQ(numero->font.size, 7);
    // Without the nut the cross over string 6 starts two pixels lower.
    const auto lignes = c.callsOf(CanvasOp::Line);
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [&](const CanvasCall& l) {
        return l.points[0].y == k.marque + 2 && l.points[0].x < k.x0;
    }));
}

TEST_P(DiagrammeStyleTest, FingeringRowThenTheName) {
    const CasStyle& k = GetParam();
    cDiagramme d = Diagramme({X, 3, 2, 0, 1, 0}, 1, "C");
    // Finger codes 255 and 254 both show "-", and 0 shows "T".
    const int doigts[6] = {255, 1, 254, 2, 3, 0};  // strings 1..6
    for (int i = 0; i < 6; ++i) d.SetOctet(cDiagramme::ODoigtes + i, static_cast<std::uint8_t>(doigts[i]));
    d.SetOctet(cDiagramme::OMontrerDoigtes, 1);
    // Every finger label is one character, so all of them are centred with this width.
    const int largeur = Largeur("C");  // one character, as every finger
    const int centre = k.x0 + k.milieu;

    // Only the last flag of the options is known from these tests: it switches chord names.
    auto pc = Dessiner(d, k.style, {0, 6, 0, true, true, true});
    const RecordingCanvas* c = pc.get();
    const char* attendus[6] = {"-", "1", "-", "2", "3", "T"};
    for (int corde = 1; corde <= 6; ++corde) {
        const auto textes = c->callsOf(CanvasOp::Text);
        EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [&](const CanvasCall& t) {
            return t.text == attendus[corde - 1] && t.points[0] == Point{XCorde(corde) - largeur / 2, Y0 + k.hautDoigtes};
        })) << corde;
    }
    const CanvasCall* nom = c->findText("C");
    ASSERT_NE(nom, nullptr);
    // The name is centred on the grid and sits 9 pixels below the fingering row. In style 1 the
    // centre is 98 + 18 = 116.
    EXPECT_EQ(nom->points[0], (Point{centre - largeur / 2, Y0 + k.hautDoigtes + 9}));

    // No fingering flag in the record: the name moves up to the fingering row.
    d.SetOctet(cDiagramme::OMontrerDoigtes, 0);
    pc = Dessiner(d, k.style, {0, 6, 0, true, true, true});
    ASSERT_EQ(pc->callsOf(CanvasOp::Text).size(), 1u);
    EXPECT_EQ(pc->findText("C")->points[0].y, Y0 + k.hautDoigtes);
    // Names switched off in the display settings.
    pc = Dessiner(d, k.style, {0, 6, 0, true, true, false});
    EXPECT_TRUE(pc->callsOf(CanvasOp::Text).empty());
}

// Fret lines are `ecart` apart and the nut is 2 pixels above the top fret. `milieu` is the grid
// width halved: 35 gives 18, 30 gives 15, 25 gives 12.
INSTANTIATE_TEST_SUITE_P(
    Styles, DiagrammeStyleTest,
    ::testing::Values(CasStyle{1, 98, 7, {88, 95, 102, 109, 116, 123, 86}, 80, 23, 24, 18},
                      CasStyle{2, 99, 6, {93, 99, 105, 111, 117, 123, 91}, 86, 23, 24, 15},
                      CasStyle{3, 100, 5, {100, 105, 110, 115, 120, 125, 98}, 94, 25, 26, 12}),
    [](const auto& info) { return "Style" + std::to_string(info.param.style); });

struct CasCordes {
    int style, cordes, x0;
};

class GeometrieTest : public ::testing::TestWithParam<CasCordes> {};

// The grid is centred in its box, a half pixel rounding to the even side.
TEST_P(GeometrieTest, LowestStringStandsAtTheGridsLeftEdge) {
    const CasCordes& k = GetParam();
    // `Geometrie` gives the grid's left x for a style and string count without drawing, and the
    // test compares it with a real drawing.
    const GeometrieDiagramme g = Geometrie(k.style, X0, k.cordes);
    EXPECT_EQ(g.X0, k.x0);
    EXPECT_EQ(g.XCorde(k.cordes), k.x0);
    OptionsDiagramme o;
    o.Style = k.style;
    o.NbCordes = k.cordes;
    RecordingCanvas c;
    // An empty diagram still draws the grid, one vertical line per string.
    DessinerDiagramme(cDiagramme{}, c, X0, Y0, o);
    const auto lignes = c.callsOf(CanvasOp::Line);
    // 1000 starts above any grid x, so the first string found replaces it.
    int verticales = 0, gauche = 1000;
    for (const CanvasCall& l : lignes)
        if (l.points[0].x == l.points[1].x && l.points[1].y - l.points[0].y > 20) {
            ++verticales;
            gauche = std::min(gauche, l.points[0].x);
        }
    EXPECT_EQ(verticales, k.cordes);
    EXPECT_EQ(gauche, k.x0);
}

INSTANTIATE_TEST_SUITE_P(Cordes, GeometrieTest,
                         ::testing::Values(CasCordes{1, 7, 94}, CasCordes{1, 5, 102}, CasCordes{2, 7, 96},
                                           CasCordes{2, 5, 102}, CasCordes{3, 4, 105}, CasCordes{3, 7, 98}));

TEST(DiagrammeTest, MarksOutsideTheWindowAreNotDrawn) {
    // String 5 at fret 9 and the barre at fret 8 lie below the frets shown from base 1. Only
    // string 4 at fret 2 is inside.
    cDiagramme d = Diagramme({X, 9, 2, X, X, X}, 1);
    const cDiagramme::Barre barre{8, 1, 3};
    d.SetBarres(&barre, 1);
    const auto pc = Dessiner(d, 1);
    const RecordingCanvas& c = *pc;
    EXPECT_EQ(c.callsOf(CanvasOp::Ellipse).size(), 1u);  // fret 2 only
    EXPECT_TRUE(c.callsOf(CanvasOp::FillRect).empty());
}

TEST(DiagrammeTest, DialogPlacesThumbnailsAndPreview) {
    // Thumbnails are 50 pixels apart, seven to a row. Index 7 starts a second row 37 pixels lower.
    EXPECT_EQ(PlaceVignette(0), (Point{15, 10}));
    EXPECT_EQ(PlaceVignette(6), (Point{315, 10}));
    EXPECT_EQ(PlaceVignette(7), (Point{15, 47}));
    // With 7 as the second argument, index 9 lands in the third column.
    EXPECT_EQ(PlaceVignette(9, 7), (Point{115, 10}));
    EXPECT_EQ(XApercu(1), 13);
    EXPECT_EQ(XApercu(0), 16);
    EXPECT_EQ(XApercu(9), 15);
    EXPECT_EQ(XApercu(10), 17);
}

}  // namespace
}  // namespace tablo
