#pragma once

// The song laid out on paper: which measures form each system, how far each system is stretched,
// and which systems fall on which page. Paper is not the screen: this object owns no window state
// and never reads the screen layout. It takes a song, a print style, a page size and the view
// choices, and gives pages of systems; the drawing (PageRenderer) only follows it.
//
// Lengths are "layout millimetres": paper millimetres divided by the global scale G, so that
// a staff grows with G on paper while the margins, divided by G here, stay true millimetres.

#include <string>
#include <vector>

#include "config/Config.h"
#include "model/Partition.h"

namespace tablo {

struct PaperSize {
    double widthMm = 210;  // A4 portrait
    double heightMm = 297;
};
inline constexpr PaperSize PaperA4{210, 297};
inline constexpr PaperSize PaperLetter{215.9, 279.4};

// The view choices the printed pages follow.
struct PrintView {
    bool multitrack = false;
    bool notation = true;  // the standard staff under the tablature
    int track = 1;         // the cursor's track, the one printed outside multitrack view
    int forcedBars = 0;    // "Force x Bars per Staff:"; 0 is off
};

// The scales of the print style's steps.
double GlobalScale(int g);        // "GlobalProportions_Prt": G
double ChordListScale(int c);     // "ChordSize_Prt"
double SpacingBase(int k);        // "CoefEspAff_Prt": b
// The smallest gap after a beat of `ticks` length, in layout mm; 0 for a length the table does
// not list (such a beat never widens its measure).
double MinimumGap(double ticks, double b);

// A print style from the settings made safe to lay out: every value brought into a range that
// gives readable pages on `paper`. `corrections` receives the names of the keys that were changed.
TZoneImpression SanitizePrintStyle(const TZoneImpression& style, PaperSize paper,
                                   std::vector<std::string>* corrections = nullptr);

// The screen drawing code draws the systems on paper; this is the style it draws them in: the
// print fonts and switches, black on white, no margins (the page places each system).
TParamEcran PrintDrawingStyle(const TZoneImpression& style);
// Layout mm per pixel of that drawing: its tablature lines stand 2.75 mm apart.
inline constexpr double MmPerDrawingPixel = 2.75 / 10;

// The width of one measure on paper.
struct PrintedMeasure {
    double noteWidth = 0;     // the beats, after the minimum gaps
    double leftFixed = 0;     // song start or repeat start, plus the signatures
    double rightFixed = 0;    // song end or repeat end
    double squeezeLimit = 1;  // the smallest stretch that keeps every gap at its minimum
    double natural() const;   // note width + fixed parts + the space before the first beat
};

struct PrintedSystem {
    int firstMeasure = 0;
    int lastMeasure = 0;
    double y = 0;          // top, layout mm from the page's top edge
    double height = 0;
    double naturalWidth = 0;
    double stretch = 1;    // s: the factor of the note widths
    bool fillsWidth = false;  // stretched or squeezed to the usable width
};

struct PrintedPage {
    int number = 0;
    bool hasTitleBlock = false;  // the title block and the list of chords
    std::vector<PrintedSystem> systems;
};

class PageLayout {
public:
    PageLayout(const cPartition& song, const TZoneImpression& style, PaperSize paper, PrintView view);

    const std::vector<PrintedPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Page numbers appear only when the song takes more than one page.
    bool numbersPages() const { return style_.AffNumP_Prt && pages_.size() > 1; }

    const TZoneImpression& style() const { return style_; }  // the sanitised style
    const std::vector<std::string>& corrections() const { return corrections_; }
    const PrintView& view() const { return view_; }
    double scale() const { return g_; }
    // Page and margins in layout mm (see the top of this file).
    double pageWidth() const { return pageW_; }
    double pageHeight() const { return pageH_; }
    double left() const { return left_; }
    double right() const { return right_; }
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    double usableWidth() const { return pageW_ - left_ - right_; }
    // Pixels per layout mm on a target of `dpi`.
    double pixelsPerMm(double dpi) const { return dpi / 25.4 * g_; }

    std::vector<int> shownTracks() const;
    double staffHeight(int track) const;
    double systemHeight() const;
    const PrintedMeasure& measure(int m) const { return measures_[static_cast<size_t>(m - 1)]; }
    // The list of chords: size of one diagram, and how many stand in a row.
    double chordSize() const { return 8 * ChordListScale(style_.ChordSize_Prt); }
    int chordsPerRow() const;
    double chordListHeight() const;
    // Where the title block's last line stands: 8 mm less without the triplet-feel and capo line.
    double titleLineDrop() const;

private:
    PrintedMeasure Measure(int m) const;
    double SignatureWidth(int m) const;
    int Collect(int first, double& notes, double& fixed) const;
    PrintedSystem MakeSystem(int first, int last, double notes, double fixed) const;
    void Paginate();

    const cPartition& song_;
    std::vector<std::string> corrections_;  // before style_, which fills it
    TZoneImpression style_;
    PrintView view_;
    double g_ = 1;
    double b_ = 1;
    double pageW_ = 0, pageH_ = 0;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    std::vector<PrintedMeasure> measures_;
    std::vector<PrintedPage> pages_;
};

// The pages the print dialog asks for: 0, 0 is every page.
struct PageRange {
    int first = 0;
    int last = 0;
    bool contains(int page) const { return first == 0 || (page >= first && page <= last); }
};
// "Tout" (all) or "Pages :" with the two fields as typed; a field that is not a number counts 0,
// a first page alone prints that page, and a range typed backwards is turned round.
PageRange ChoosePages(bool all, const std::string& from, const std::string& to);

// The zoom of the print preview.
inline constexpr double PreviewPageWidth = 752;   // units at zoom 1
inline constexpr double PreviewPageHeight = 1080;
double ZoomIn(double z);
double ZoomOut(double z);
double ZoomPageWidth(int clientWidth, bool landscape);
double ZoomFullPage(int clientWidth, int clientHeight, bool landscape);
double ZoomFitHeight(int clientHeight, bool landscape);

}  // namespace tablo
