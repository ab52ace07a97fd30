// The page layout on paper: systems, pages, stretching, the forced bar count, the minimum gaps,
// hostile print styles, the print dialog's page range and the preview's zoom.

#include <gtest/gtest.h>

#include <cmath>

#include "../layout/LayoutSongs.h"
#include "display/PageLayout.h"
#include "display/PageRenderer.h"
#include "display/RecordingCanvas.h"

namespace tablo {
namespace {

using test::Noires;
using test::Poser;

// Every measure appears once, in order, on the pages.
void ExpectCoversSong(const PageLayout& layout, int measures) {
    // next is the measure the following system must start with. It moves past each system's last
    // measure, so gaps or systems out of order fail, and after the last page it must equal
    // measures + 1.
    int next = 1;
    for (const PrintedPage& page : layout.pages())
        for (const PrintedSystem& s : page.systems) {
            EXPECT_EQ(s.firstMeasure, next);
            EXPECT_GE(s.lastMeasure, s.firstMeasure);
            EXPECT_TRUE(std::isfinite(s.y) && std::isfinite(s.stretch));
            EXPECT_GT(s.stretch, 0);
            next = s.lastMeasure + 1;
        }
    EXPECT_EQ(next, measures + 1);
}

// Inclusive count: a system of measures 5 to 8 holds 4.
int MeasuresIn(const PrintedSystem& s) { return s.lastMeasure - s.firstMeasure + 1; }

// Flattens the pages' systems in page order, so index 0 is the first system of the song.
std::vector<PrintedSystem> Systems(const PageLayout& layout) {
    std::vector<PrintedSystem> all;
    for (const PrintedPage& page : layout.pages()) all.insert(all.end(), page.systems.begin(), page.systems.end());
    return all;
}

TEST(PageRangeTest, TheDialogFieldsGiveThePagesPrinted) {
    struct Case {
        bool all;
        const char* from;
        const char* to;
        PageRange expected;
    };
    // A 0 on either side means no limit: a missing first page becomes 1, a missing last page
    // repeats the first, and {0, 0} means every page. The eleven-digit number reads as 0, just as
    // text does, so 99999999999 and 2 give pages 1 to 2.
    const Case cases[] = {
        {true, "2", "4", {0, 0}},     // "Tout" ignores the fields
        {false, "3", "", {3, 3}},     // the first field alone: that single page
        {false, "5", "3", {3, 5}},    // backwards: turned round
        {false, "2", "x", {2, 2}},    // not a number counts 0
        {false, "", "", {0, 0}},      // nothing typed: every page
        {false, "", "4", {1, 4}},     // the last alone: from the start
        {false, "99999999999", "2", {1, 2}},
    };
    for (const Case& c : cases) {
        const PageRange r = ChoosePages(c.all, c.from, c.to);
        EXPECT_EQ(r.first, c.expected.first) << c.from << " " << c.to;
        EXPECT_EQ(r.last, c.expected.last) << c.from << " " << c.to;
    }
    const PageRange single = ChoosePages(false, "3", "");
    EXPECT_FALSE(single.contains(2));
    EXPECT_TRUE(single.contains(3));
    EXPECT_FALSE(single.contains(4));
    // A default PageRange contains any page number.
    EXPECT_TRUE(PageRange{}.contains(123));
}

TEST(PageLayoutTest, PageNumbersOnlyWhenTheSongTakesMoreThanOnePage) {
    const cPartition shortSong = Noires(4);
    // Four measures fit on one page, so no page number is printed.
    const PageLayout one(shortSong, TZoneImpression{}, PaperA4, {});
    EXPECT_EQ(one.pageCount(), 1);
    EXPECT_FALSE(one.numbersPages());

    cPartition longSong = Noires(200);
    longSong.Informations.Title = "Long";
    longSong.Piste(1)->Nom = "Lead";
    // Two hundred measures need more than two pages, so pages are numbered, and only the first
    // page carries the title block.
    const PageLayout many(longSong, TZoneImpression{}, PaperA4, {});
    ASSERT_GT(many.pageCount(), 2);
    EXPECT_TRUE(many.numbersPages());
    ExpectCoversSong(many, 200);
    EXPECT_TRUE(many.pages()[0].hasTitleBlock);
    EXPECT_FALSE(many.pages()[1].hasTitleBlock);

    // Every page, the first included, carries its number; the one-page song none.
    const PageRenderer renderer(longSong, many);
    // The running line joins the title, the track name in parentheses and the page number, as in
    // "Long (Lead) - 2", and it appears on page 1 as well.
    for (int page : {1, 2}) {
        RecordingCanvas canvas;
        renderer.DrawPage(canvas, page);
        EXPECT_NE(canvas.findText("Long (Lead) - " + std::to_string(page)), nullptr) << page;
    }
    const PageRenderer single(shortSong, one);
    RecordingCanvas canvas;
    single.DrawPage(canvas, 1);
    EXPECT_EQ(canvas.findText(" - 1"), nullptr);
    // Every text call is also checked for the suffix, not only for an exact match.
    for (const CanvasCall& c : canvas.callsOf(CanvasOp::Text)) EXPECT_EQ(c.text.find(" - 1"), std::string::npos);
}

TEST(PageLayoutTest, SystemsStayOnTheirPage) {
    const cPartition song = Noires(300);
    const PageLayout layout(song, TZoneImpression{}, PaperA4, {});
    for (const PrintedPage& page : layout.pages()) {
        ASSERT_FALSE(page.systems.empty());
        // A page's systems stack without overlapping, and all but a lone one end above the margin.
        for (size_t i = 1; i < page.systems.size(); ++i)
            EXPECT_GE(page.systems[i].y, page.systems[i - 1].y + page.systems[i - 1].height - 1e-9);
        // The 1e-9 terms absorb floating-point rounding in the stacked y values.
        if (page.systems.size() > 1)
            EXPECT_LE(page.systems.back().y + page.systems.back().height, layout.pageHeight() - layout.bottom() + 1e-9);
    }
}

TEST(PageLayoutTest, GlobalProportionsTenMakeEverythingHalfAgainLargerButTheMargins) {
    const cPartition song = Noires(40);
    TZoneImpression big;
    // A GlobalProportions_Prt of 10 gives a scale of 1.5.
    big.GlobalProportions_Prt = 10;
    const PageLayout normal(song, TZoneImpression{}, PaperA4, {});
    const PageLayout large(song, big, PaperA4, {});
    EXPECT_DOUBLE_EQ(large.scale(), 1.5);
    // Paper millimetres are layout millimetres times the scale.
    EXPECT_DOUBLE_EQ(large.left() * large.scale(), normal.left() * normal.scale());
    // On paper the margins stay the same: 15 mm at the top and 190 mm of usable width out of A4's
    // 210 mm, whatever the scale.
    EXPECT_DOUBLE_EQ(large.top() * large.scale(), 15);
    EXPECT_DOUBLE_EQ(large.usableWidth() * large.scale(), 190);
    // The system height on paper grows with the scale, to 1.5 times the normal height.
    EXPECT_NEAR(large.systemHeight() * large.scale(), 1.5 * normal.systemHeight(), 1e-9);
    EXPECT_DOUBLE_EQ(large.pixelsPerMm(96), 1.5 * normal.pixelsPerMm(96));
    // Larger music fits fewer measures on a line.
    EXPECT_LT(MeasuresIn(Systems(large)[0]), MeasuresIn(Systems(normal)[0]));
}

TEST(PageLayoutTest, TheLastSystemIsStretchedOnlyWhenItFillsThreeQuarters) {
    const PageLayout probe(Noires(60), TZoneImpression{}, PaperA4, {});
    // The per-system count of a long song sets the two cases below, so they follow the A4 defaults
    // rather than a fixed number.
    const int perSystem = MeasuresIn(Systems(probe)[0]);
    ASSERT_GE(perSystem, 3);
    struct Case {
        int measures;
        bool stretched;
    };
    // One measure on the last system is far below three quarters; a full one is above.
    for (const Case c : {Case{perSystem + 1, false}, Case{2 * perSystem, true}}) {
        const cPartition song = Noires(c.measures);
        const PageLayout layout(song, TZoneImpression{}, PaperA4, {});
        const PrintedSystem last = Systems(layout).back();
        EXPECT_EQ(last.lastMeasure, c.measures);
        EXPECT_EQ(last.fillsWidth, c.stretched) << c.measures;
        // The threshold is three quarters of the usable width: the last system is stretched
        // exactly when its natural width reaches it.
        EXPECT_EQ(last.naturalWidth >= 0.75 * layout.usableWidth(), c.stretched);
        // A system that is not stretched keeps a stretch of 1.
        if (!c.stretched) EXPECT_EQ(last.stretch, 1);
        // Every other system fills the width.
        for (const PrintedSystem& s : Systems(layout))
            if (s.lastMeasure != c.measures) EXPECT_TRUE(s.fillsWidth);
    }
}

TEST(PageLayoutTest, AForcedCountOfFourHoldsWhileTheBeatsKeepTheirMinimumGaps) {
    PrintView forced;
    forced.forcedBars = 4;
    // Quarters fit four to a line on A4: exactly four, the last system what is left.
    const cPartition song = Noires(10);
    const PageLayout layout(song, TZoneImpression{}, PaperA4, forced);
    const std::vector<PrintedSystem> systems = Systems(layout);
    // Ten measures at four per system give 4, 4 and the remaining 2.
    ASSERT_EQ(systems.size(), 3u);
    EXPECT_EQ(MeasuresIn(systems[0]), 4);
    EXPECT_EQ(MeasuresIn(systems[1]), 4);
    EXPECT_EQ(MeasuresIn(systems[2]), 2);

    // Sixteen eighths a measure on a narrow page: four would squeeze them below their minimum
    // gaps, so a system takes fewer, never squeezed past the limit.
    cPartition dense = test::Grille(8, 1);
    // Eight measures, each holding sixteen notes of 240 ticks on track 1.
    for (int m = 1; m <= 8; ++m) Poser(dense, m, 1, std::vector<double>(16, 240));
    TZoneImpression narrow;
    // Line margins of 40 on the left and on the right narrow the usable width.
    narrow.MargeGaucheLignes = narrow.MargeDroiteLignes = 40;
    const PageLayout squeezed(dense, narrow, PaperA4, forced);
    ExpectCoversSong(squeezed, 8);
    for (const PrintedSystem& s : Systems(squeezed)) {
        EXPECT_LE(MeasuresIn(s), 4);
        // A system of several measures never has a stretch below its first measure's squeezeLimit;
        // a system of one measure is not checked.
        if (MeasuresIn(s) > 1) EXPECT_GE(s.stretch, squeezed.measure(s.firstMeasure).squeezeLimit - 1e-9);
    }
    // The forced count gives way: the first system holds fewer than four measures.
    EXPECT_LT(MeasuresIn(Systems(squeezed)[0]), 4);
}

TEST(PageLayoutTest, MinimumGapsFollowTheTableAndOtherLengthsNeverWiden) {
    // SpacingBase(5) is 1, so the table's gaps come out unscaled.
    const double b = SpacingBase(5);
    EXPECT_DOUBLE_EQ(b, 1);
    struct Case {
        double ticks;
        double gap;
    };
    // Minimum gaps by length in ticks: 5 for 30, 120 and 180; 6 for 160, 240 and 360; 7 for 320
    // and 480; 8 for 640 and 720; 9 for 960, 1280 and 1440; 10 for 1920. The lengths 80, 100 and
    // 2880 get 0.
    for (const Case c : {Case{30, 5}, {120, 5}, {180, 5}, {160, 6}, {240, 6}, {360, 6}, {320, 7}, {480, 7},
                         {640, 8}, {720, 8}, {960, 9}, {1280, 9}, {1440, 9}, {1920, 10},
                         {80, 0}, {2880, 0}, {100, 0}})
        EXPECT_DOUBLE_EQ(MinimumGap(c.ticks, b), c.gap) << c.ticks;

    // A dotted whole and a sixteenth triplet: neither has a minimum, the widths stay natural.
    // The same with a sixteenth, which has one, widens the measure.
    cPartition song = test::Grille(2, 1);
    Poser(song, 1, 1, {2880, 80});
    Poser(song, 2, 1, {2880, 120});
    const PageLayout layout(song, TZoneImpression{}, PaperA4, {});
    // A note's natural share grows as the length ratio raised to log2(1.5), about 0.585, so each
    // doubling of a length makes its share 1.5 times wider.
    const double exponent = std::log2(1.5);
    // Measure 1: the 2880-tick note takes 5 and the 80-tick note 5 · (80/2880)^0.585, about 0.62,
    // for about 5.62 in all, with no widening.
    EXPECT_NEAR(layout.measure(1).noteWidth, 5 + 5 * std::pow(80 / 2880.0, exponent), 1e-9);
    // Measure 2: the 120-tick note's natural share, about 0.78, is below its minimum gap of 5. The
    // whole measure is therefore scaled by 5 / 0.78, about 6.4, which gives about 37.
    EXPECT_NEAR(layout.measure(2).noteWidth, (5 + 5 * std::pow(120 / 2880.0, exponent)) * 5 /
                                                 (5 * std::pow(120 / 2880.0, exponent)), 1e-9);
}

TEST(PageLayoutTest, ASelectedAreaBecomesTheMargins) {
    TZoneImpression area;
    area.FullPage = false;
    area.Largeur_Prt = 100;
    area.Hauteur_Prt = 150;
    area.Center_Prt = true;
    const PageLayout layout(Noires(8), area, PaperA4, {});
    // A 100 mm area centred on A4's 210 mm width leaves 55 mm on each side, and the 150 mm height
    // leaves (297 - 150) / 2 = 73.5 mm above.
    EXPECT_DOUBLE_EQ(layout.left(), 55);
    EXPECT_DOUBLE_EQ(layout.right(), 55);
    EXPECT_DOUBLE_EQ(layout.usableWidth(), 100);
    EXPECT_DOUBLE_EQ(layout.top(), (297 - 150) / 2.0);
}

TEST(PageLayoutTest, HostilePrintStylesStillGiveReadablePages) {
    struct Case {
        const char* what;
        void (*spoil)(TZoneImpression&);
    };
    // Each case spoils a default style in one way. Every case must be reported in corrections()
    // and still cover the song.
    const Case cases[] = {
        {"margins wider than the page", [](TZoneImpression& s) { s.MargeGaucheLignes = s.MargeDroiteLignes = 500; }},
        {"negative margins", [](TZoneImpression& s) { s.MargeHautePart = -40; s.MargeGaucheLignes = -3; }},
        {"top and bottom taller than the page", [](TZoneImpression& s) { s.MargeHautePart = 290; s.MargeBassePart = 50; }},
        {"font size 0", [](TZoneImpression& s) { s.FontTitle_Prt.Size = 0; s.FontNotes_Prt.Size = 0; }},
        {"font size 5000", [](TZoneImpression& s) { s.FontTitle_Prt.Size = 5000; s.FontNumPage_Prt.Size = 5000; }},
        {"global proportions -1000", [](TZoneImpression& s) { s.GlobalProportions_Prt = -1000; }},
        {"global proportions 1000", [](TZoneImpression& s) { s.GlobalProportions_Prt = 1000; }},
        {"proportion coefficient 0", [](TZoneImpression& s) { s.CoefPImp = 0; s.CoefEspAff_Prt = -100; }},
        {"huge staff spacing", [](TZoneImpression& s) { s.EspPortees_Prt = 100000; s.Esp_Auteur_Tab_Prt = 100000; }},
        {"an empty selected area", [](TZoneImpression& s) { s.FullPage = false; s.Largeur_Prt = 0; s.Hauteur_Prt = -5; }},
        {"a selected area past the page", [](TZoneImpression& s) { s.FullPage = false; s.Largeur_Prt = 100000; }},
        {"chord size -1000", [](TZoneImpression& s) { s.ChordSize_Prt = -1000; }},
    };
    cPartition song = Noires(30);
    song.Informations.Title = "Hostile";
    // Three diagrams, so the first page also draws a chord list under each spoiled style.
    song.Diagrammes.resize(3);
    for (const Case& c : cases) {
        TZoneImpression style;
        c.spoil(style);
        const PageLayout layout(song, style, PaperA4, {});
        EXPECT_FALSE(layout.corrections().empty()) << c.what;
        // The usable width on paper stays over 50 mm, the scale within 0.5 to 2, and there is at
        // most one page for each of the 30 measures.
        EXPECT_GT(layout.usableWidth() * layout.scale(), 50) << c.what;
        EXPECT_GE(layout.scale(), 0.5) << c.what;
        EXPECT_LE(layout.scale(), 2) << c.what;
        EXPECT_LE(layout.pageCount(), 30) << c.what;
        ExpectCoversSong(layout, 30);
        const PageRenderer renderer(song, layout);
        RecordingCanvas canvas;
        renderer.DrawPage(canvas, 1);
        EXPECT_NE(canvas.findText("Hostile"), nullptr) << c.what;
        // More than ten drawn lines shows that the staves still appear.
        EXPECT_GT(canvas.callsOf(CanvasOp::Line).size(), 10u) << c.what;
        // Every printed text keeps a font size between 4 and 72, whatever size the style asked
        // for.
        for (const CanvasCall& t : canvas.callsOf(CanvasOp::Text)) {
            EXPECT_GE(t.font.size, 4) << c.what;
            EXPECT_LE(t.font.size, 72) << c.what;
        }
    }
}

TEST(PageLayoutTest, TheTitleBlockAndTheChordListComeOnTheFirstPage) {
    cPartition song = Noires(200);
    song.Informations.Title = "Blues in A";
    song.Informations.Author = "Anon";
    song.Informations.Instructions = "Swing";
    song.Diagrammes.resize(2);
    song.Diagrammes[0].SetNom("A7");
    song.Diagrammes[1].SetNom("D7");
    const PageLayout layout(song, TZoneImpression{}, PaperA4, {});
    const PageRenderer renderer(song, layout);
    RecordingCanvas first;
    renderer.DrawPage(first, 1);
    const CanvasCall* title = first.findText("Blues in A");
    const CanvasCall* author = first.findText("Anon");
    const CanvasCall* instructions = first.findText("Swing");
    ASSERT_TRUE(title && author && instructions);
    // The author right of the instructions on one line, below the title.
    EXPECT_EQ(author->points[0].y, instructions->points[0].y);
    EXPECT_GT(author->points[0].x, instructions->points[0].x);
    // A larger y is lower on the page, so the author line lies below the title.
    EXPECT_GT(author->points[0].y, title->points[0].y);
    EXPECT_NE(first.findText("A7"), nullptr);
    EXPECT_NE(first.findText("D7"), nullptr);
    // The list pushes the first system down.
    const PageLayout without(Noires(200), TZoneImpression{}, PaperA4, {});
    // With the chord list, the first system starts lower by exactly chordListHeight() than in the
    // same song without diagrams.
    EXPECT_NEAR(layout.pages()[0].systems[0].y - without.pages()[0].systems[0].y, layout.chordListHeight(), 1e-9);

    RecordingCanvas second;
    renderer.DrawPage(second, 2);
    // The title and the chord list appear on the first page only.
    EXPECT_EQ(second.findText("Blues in A"), nullptr);
    EXPECT_EQ(second.findText("A7"), nullptr);
}

TEST(PreviewZoomTest, ZoomStopsAtItsLimits) {
    // Zooming in stops at 2.0 and zooming out at 0.15. From 1.0 one step in gives 1.3, and one
    // step out from 1.3 gives 1.0 again.
    EXPECT_DOUBLE_EQ(ZoomIn(1.9), 2.0);
    EXPECT_DOUBLE_EQ(ZoomOut(0.16), 0.15);
    EXPECT_DOUBLE_EQ(ZoomIn(1.0), 1.3);
    EXPECT_DOUBLE_EQ(ZoomOut(1.3), 1.0);
    // Each fit function returns exactly 1.0 for these arguments, with the false flag passed to all
    // three.
    EXPECT_DOUBLE_EQ(ZoomPageWidth(772, false), 1.0);
    EXPECT_DOUBLE_EQ(ZoomFullPage(766, 1094, false), 1.0);
    EXPECT_DOUBLE_EQ(ZoomFitHeight(1107, false), 1.0);
    // A fit that would fall below the floor returns 0.15.
    EXPECT_DOUBLE_EQ(ZoomFitHeight(10, false), 0.15);
}

}  // namespace
}  // namespace tablo
