#pragma once

// Draws the pages a PageLayout decided, through the canvas layer: the printer, the print preview,
// a PDF, an SVG and the tests all run this code. The systems are drawn by the score's own drawing
// code (tablature, standard staff, marks) in the print style, each placed on the page by a canvas
// view; the title block, the list of chords, the tuning and the page numbers are drawn here.

#include <memory>
#include <string>

#include "display/Canvas.h"
#include "display/PageLayout.h"

namespace tablo {

class cAffichage;
class cDessinPartition;

// Page units: pixels at 96 dpi and G = 1. A canvas for paper reports 96 dpi, and its back end
// scales to the device's own resolution.
inline constexpr double PagePixelsPerMm = 96 / 25.4;

class PageRenderer {
public:
    PageRenderer(const cPartition& song, const PageLayout& layout);
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // Draws page `number` (from 1) with the paper's top-left corner at the canvas view's origin
    // and `zoom` page units per canvas unit. The canvas is not cleared: paper is white already.
    void DrawPage(Canvas& canvas, int number, double zoom = 1) const;

    // The text of the page number: the title, the track's name outside multitrack view, the number.
    std::string PageNumberText(int number) const;

private:
    void DrawTitleBlock(Canvas& canvas, double zoom) const;
    void DrawTripletFeel(Canvas& canvas, int x, int y) const;
    void DrawChordList(Canvas& canvas, double zoom) const;
    void DrawSystem(Canvas& canvas, const PrintedSystem& system, int index, double zoom) const;
    void DrawTuning(Canvas& canvas, int track, int staffTop) const;
    void DrawPageNumber(Canvas& canvas, int number, double zoom) const;
    void DrawFrame(Canvas& canvas, double zoom) const;
    void DrawText(Canvas& canvas, const TMyFont& font, int x, int y, const std::string& text, int align) const;
    // Sets the view for page coordinates (pixels at 96 dpi, scaled by G and the zoom).
    void PageView(Canvas& canvas, double zoom) const;

    const cPartition& song_;
    const PageLayout& layout_;
    TParamEcran drawingStyle_;
    std::unique_ptr<cAffichage> drawingLayout_;
    std::unique_ptr<cDessinPartition> drawing_;
};

}  // namespace tablo
