/*
 * Draws the pages a PageLayout has already laid out. The constructor builds a drawing layout as
 * wide as the usable width in drawing pixels and imposes every printed system on it, numbered from
 * 1 in page order, so the score's drawing code draws the page layout's systems and not its own.
 * DrawPage then walks one page: the title block and chord list when the page has them, its
 * systems, the frame and the page number, and restores the caller's view. Page items use PageView,
 * with kUnit page units per layout mm scaled by zoom × G; staves and chord diagrams each get a
 * view whose unit is one drawing pixel.
 */
#include "display/PageRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/Affichage.h"
#include "display/ChordDiagram.h"
#include "display/Portee.h"
#include "model/Text.h"

namespace tablo {

namespace {

constexpr Colour kInk = 0;
constexpr Colour kPaper = 0xFFFFFF;
constexpr int kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2;

// Page units per layout mm.
constexpr double kUnit = PagePixelsPerMm;
// Layout mm to whole page units through Arrondi: 10 mm is 37.8 units before rounding.
int Px(double mm) { return Arrondi(mm * kUnit); }

// The size is kept at 1 or more, so a zero or negative size in the style still gives a usable
// font.
Font ToFont(const TMyFont& f, Colour colour) { return Font{f.Name, std::max(f.Size, 1), f.Bold, f.Italic, colour}; }

// Indexed by pitch % 12, starting at C; DrawTuning takes its open-string names from here.
const char* const kNoteNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The chord-list diagram: the largest style, whose box is this many drawing pixels wide.
constexpr int kDiagramStyle = 1;
// DrawChordList divides the diagram size by this width to scale a diagram to `chordSize()` mm.
constexpr double kDiagramBoxPixels = 42;
constexpr int kDiagramTop = 18;  // the marks above its grid

}  // namespace

PageRenderer::PageRenderer(const cPartition& song, const PageLayout& layout)
    : song_(song), layout_(layout), drawingStyle_(PrintDrawingStyle(layout.style())) {
    drawingLayout_ = std::make_unique<cAffichage>(song, drawingStyle_);
    cAffichage& a = *drawingLayout_;
    a.ScrollingVertical = true;
    a.VueMultipiste = layout.view().multitrack;
    a.NotationStandard = layout.view().notation;
    // The usable width in drawing pixels: 180 mm / 0.275 gives 654.5, rounded to 655; held at 1 or
    // more so a zero width still sizes the zone.
    const int usable = std::max(1, Arrondi(layout.usableWidth() / MmPerDrawingPixel));
    a.TailleZone(usable, 1000);
    a.PisteModifiee(layout.view().track);
    // The systems are the page layout's, not those the drawing layout would choose.
    int index = 0;
    // Systems are numbered from 1 across all pages in page order; DrawPage rebuilds the same
    // numbering from the page sizes. fillsWidth tells the drawing layout whether to stretch the
    // system to the zone.
    for (const PrintedPage& page : layout.pages())
        for (const PrintedSystem& s : page.systems) a.ImposerSysteme(s.firstMeasure, s.lastMeasure, ++index, s.fillsWidth);
    ContexteDessin contexte;
    contexte.Exportation = true;  // no cursor, no playing marks on paper
    drawing_ = std::make_unique<cDessinPartition>(song, a, contexte);
}

PageRenderer::~PageRenderer() = default;

void PageRenderer::PageView(Canvas& canvas, double zoom) const {
    // The origin stays at the paper's corner; only the scale changes, zoom × G canvas units per
    // page unit.
    canvas.setView({0, 0, zoom * layout_.scale()});
}

void PageRenderer::DrawText(Canvas& canvas, const TMyFont& font, int x, int y, const std::string& text,
                            int align) const {
    // An empty string sets no font and paints no box.
    if (text.empty()) return;
    canvas.setFont(ToFont(font, kInk));
    const Size size = canvas.textSize(text);
    if (align == kAlignCentre) x -= size.width / 2;
    if (align == kAlignRight) x -= size.width;
    // With BlackBlocks a paper-coloured box the size of the text is painted first, blanking
    // whatever lies under the text.
    if (layout_.style().BlackBlocks) {
        canvas.setBrush({kPaper, BrushStyle::Solid});
        canvas.fillRect({x, y, x + size.width, y + size.height});
    }
    canvas.drawText({x, y}, text);
}

void PageRenderer::DrawPage(Canvas& canvas, int number, double zoom) const {
    // A page number outside 1..pageCount draws nothing.
    if (number < 1 || number > layout_.pageCount()) return;
    CanvasStateSaver keep(canvas);
    // Every part below sets its own view, so the caller's view is saved and put back at the end.
    const Canvas::View before = canvas.view();
    const PrintedPage& page = layout_.pages()[static_cast<size_t>(number - 1)];
    int index = 0;
    // Counts the systems of the earlier pages so that the ++index below matches the constructor's
    // numbering: pages of 5 and 4 systems make page 3 start at 9, its first system 10.
    for (int p = 1; p < number; ++p) index += static_cast<int>(layout_.pages()[static_cast<size_t>(p - 1)].systems.size());
    if (page.hasTitleBlock) {
        DrawTitleBlock(canvas, zoom);
        DrawChordList(canvas, zoom);
    }
    for (const PrintedSystem& s : page.systems) DrawSystem(canvas, s, ++index, zoom);
    DrawFrame(canvas, zoom);
    if (layout_.numbersPages()) DrawPageNumber(canvas, number, zoom);
    canvas.setView(before);
}

void PageRenderer::DrawTitleBlock(Canvas& canvas, double zoom) const {
    PageView(canvas, zoom);
    const TZoneImpression& st = layout_.style();
    const cInformations& info = song_.Informations;
    const int left = Px(layout_.left());
    // The right margin's edge; `centre` is the middle of the usable width, where the title stands.
    const int right = Px(layout_.pageWidth() - layout_.right());
    const int centre = (left + right) / 2;
    const double top = layout_.top();
    if (st.AffTitre_Prt) {
        DrawText(canvas, st.FontTitle_Prt, centre, Px(top), Cp1252VersUtf8(info.Title), kAlignCentre);
        const cPiste* track = song_.Piste(layout_.view().track);
        // The track's name, in parentheses under the title, only for an existing named track
        // outside multitrack view.
        if (track && !track->Nom.empty() && !layout_.view().multitrack) {
            TMyFont half = st.FontTitle_Prt;
            // Half the title's size, but never below 4.
            half.Size = std::max(4, half.Size / 2);
            DrawText(canvas, half, centre, Px(top + 10), "(" + Cp1252VersUtf8(track->Nom) + ")", kAlignCentre);
        }
    }
    // Author and instructions share one line, 20 mm below the top plus half the title-to-author
    // spacing: the author right-aligned on the right margin, the instructions left-aligned on the
    // left one.
    const int authorY = Px(top + 20 + st.Esp_Titre_Auteur_Prt / 2.0);
    if (st.AffAuteur_Prt) DrawText(canvas, st.FontAuteur_Prt, right, authorY, Cp1252VersUtf8(info.Author), kAlignRight);
    if (st.AffComment_Prt)
        DrawText(canvas, st.FontComment_Prt, left, authorY, Cp1252VersUtf8(info.Instructions), kAlignLeft);
    // The triplet-feel figure and the capo share a line that is drawn only when AffTriplet_Prt is
    // on.
    if (!st.AffTriplet_Prt) return;
    const int lineY = Px(top + 30 + st.Esp_Titre_Auteur_Prt / 2.0);
    int x = left;
    if (info.TripletFeel) {
        DrawTripletFeel(canvas, x, lineY);
        // The capo text moves 40 mm right when the triplet-feel figure stands before it.
        x += Px(40);
    }
    const cPiste* track = song_.Piste(layout_.view().track);
    if (track && track->Capo > 0 && !layout_.view().multitrack)
        DrawText(canvas, st.FontComment_Prt, x, lineY, "Capo " + std::to_string(track->Capo), kAlignLeft);
}

// Two beamed eighths = a quarter and an eighth under a "3": swing the eighths.
void PageRenderer::DrawTripletFeel(Canvas& canvas, int x, int y) const {
    CanvasStateSaver keep(canvas);
    canvas.setPen({kInk, 1, PenStyle::Solid});
    canvas.setBrush({kInk, BrushStyle::Solid});
    const int head = 7, stem = 18, base = y + stem + 4;
    // Draws one head and its stem on the head's right edge and returns the stem's x, where beams
    // and flags attach.
    const auto note = [&](int nx) {
        canvas.ellipse({nx, base - 4, nx + head, base + 1});
        canvas.line({nx + head - 1, base - 2}, {nx + head - 1, base - stem});
        return nx + head - 1;
    };
    // Two eighths 14 units apart, joined by a 3-unit-high beam from the first stem to the second.
    const int a = note(x), b = note(x + 14);
    canvas.fillRect({a, base - stem, b + 1, base - stem + 3});
    canvas.setFont(ToFont(layout_.style().FontComment_Prt, kInk));
    canvas.drawText({x + 26, base - 14}, "=");
    // The quarter and the flagged eighth right of the "=", the "3" above them.
    const int q = note(x + 40), e = note(x + 54);
    (void)q;
    canvas.line({e, base - stem}, {e + 6, base - stem + 7});
    canvas.drawText({x + 44, y - 8}, "3");
}

void PageRenderer::DrawChordList(Canvas& canvas, double zoom) const {
    const TZoneImpression& st = layout_.style();
    // Nothing is drawn when the style hides the list or the song has no diagrams.
    if (!st.AffListChord_Prt || song_.Diagrammes.empty()) return;
    const double d = layout_.chordSize();
    // Diagrams stand two thirds of a diagram apart, so a row is 5d/3 below the one before.
    const double gap = 2 * d / 3;
    const int perRow = layout_.chordsPerRow();
    const double firstRow =
        layout_.top() + 50 + st.Esp_Titre_Auteur_Prt / 4.0 + st.Esp_Auteur_Tab_Prt / 4.0 - layout_.titleLineDrop();
    const cPiste* track = song_.Piste(layout_.view().track);
    OptionsDiagramme options;
    options.Style = kDiagramStyle;
    // The diagram's string count follows the cursor's track, or 6 for a drum track or no track.
    options.NbCordes = track && !track->Batterie ? track->NbCordes : 6;
    options.Nom = true;
    options.AffChordsName = true;
    // Maps the diagram's kDiagramBoxPixels-wide box onto d mm of page.
    const double diagramScale = d * kUnit / kDiagramBoxPixels;  // page units per diagram pixel
    const int count = static_cast<int>(song_.Diagrammes.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        // Each row is centred on its own, so a short last row stays centred: 7 diagrams at 5 per
        // row leave 2 in row 2, 2d + gap wide.
        const int inRow = std::min(perRow, count - row * perRow);
        const double rowWidth = inRow * d + (inRow - 1) * gap;
        const double x = layout_.left() + (layout_.usableWidth() - rowWidth) / 2 + column * (d + gap);
        const double y = firstRow + row * 5 * d / 3 - 15;
        const double s = zoom * layout_.scale();
        // One view per diagram, its origin at the diagram's top-left in canvas units, so the
        // diagram draws at its own pixel coordinates.
        canvas.setView({x * kUnit * s, y * kUnit * s, diagramScale * s});
        DessinerDiagramme(song_.Diagrammes[static_cast<size_t>(i)], canvas, 0, kDiagramTop, options);
    }
}

void PageRenderer::DrawSystem(Canvas& canvas, const PrintedSystem& system, int index, double zoom) const {
    (void)index;
    const cAffichage& a = *drawingLayout_;
    const double s = zoom * layout_.scale();
    // Canvas units per drawing pixel: 0.275 mm × kUnit, times zoom × G.
    const double pixel = MmPerDrawingPixel * kUnit * s;  // canvas units per drawing pixel
    const DispositionMesure& last = a.Mesure(system.lastMeasure);
    // The right edge of the system's last measure in drawing pixels; the staff lines run from 0 to
    // there, at least 1 pixel.
    const int end = Arrondi(last.PosX) + last.LargeurDessinee();
    double y = system.y;
    const std::vector<int> tracks = layout_.shownTracks();
    // Staves stack downwards from the system's top, each advanced by that track's staff height.
    for (int p : tracks) {
        canvas.setView({layout_.left() * kUnit * s, y * kUnit * s, pixel});
        drawing_->DessinerLignes(canvas, system.firstMeasure, p, 0, std::max(end, 1));
        // Every measure of the staff is laid out before any is drawn, so a mark drawn in one
        // measure can reach positions of the next.
        for (int m = system.firstMeasure; m <= system.lastMeasure; ++m) drawing_->Disposer(canvas, m, p);
        for (int m = system.firstMeasure; m <= system.lastMeasure; ++m) drawing_->DessinerMesure(canvas, m, p, 0);
        // The tuning stands only on the system that begins the song, and only when AffTriplet_Prt
        // is on.
        if (system.firstMeasure == 1 && layout_.style().AffTriplet_Prt) DrawTuning(canvas, p, 0);
        y += layout_.staffHeight(p);
    }
    if (tracks.size() > 1) {
        // One line joins the staves of a multitrack system at the left margin.
        canvas.setView({0, 0, s});
        const cAffichage& d = *drawingLayout_;
        const double topLine = system.y + d.Metriques().YPremiereCorde * MmPerDrawingPixel;
        // After the loop y is the bottom of the last staff; taking its height back gives that
        // staff's top, and its last-string offset comes from metrics for that track's string
        // count.
        const double bottomLine = y - layout_.staffHeight(tracks.back()) +
                                  CalculerMetriques(drawingStyle_, layout_.view().notation,
                                                    song_.Piste(tracks.back())->NbCordes).YDerniereCorde *
                                      MmPerDrawingPixel;
        canvas.setBrush({kInk, BrushStyle::Solid});
        const int x = Px(layout_.left());
        // The line is 0.3 mm wide but never under one page unit, from the first staff's first
        // string to the last staff's last string.
        canvas.fillRect({x, Px(topLine), x + std::max(1, Px(0.3)), Px(bottomLine) + 1});
    }
}

// The note names of the open strings, left of the first measure's lines.
void PageRenderer::DrawTuning(Canvas& canvas, int track, int staffTop) const {
    const cPiste* piste = song_.Piste(track);
    // A missing track or a drum track shows no tuning.
    if (!piste || piste->Batterie) return;
    const MetriquesPortee m = CalculerMetriques(drawingStyle_, layout_.view().notation, piste->NbCordes);
    canvas.setFont(ToFont(layout_.style().FontAccDiag_Prt, kInk));
    for (int string = 1; string <= piste->NbCordes; ++string) {
        const int note = piste->Accordage[string];
        // A string whose tuning is negative gets no name.
        if (note < 0) continue;
        const std::string name = kNoteNames[note % 12];
        const Size size = canvas.textSize(name);
        // Each name is centred on its string and right-aligned 4 pixels left of the staff's start
        // at x = 0.
        const int y = staffTop + m.YPremiereCorde + drawingStyle_.EspLignes * (string - 1);
        canvas.drawText({-4 - size.width, y - size.height / 2}, name);
    }
}

std::string PageRenderer::PageNumberText(int number) const {
    std::string text = Cp1252VersUtf8(song_.Informations.Title);
    const cPiste* track = song_.Piste(layout_.view().track);
    // The same title and track-name rule as the title block, so the footer names what the page
    // shows.
    if (track && !track->Nom.empty() && !layout_.view().multitrack) text += " (" + Cp1252VersUtf8(track->Nom) + ")";
    return text + " - " + std::to_string(number);
}

void PageRenderer::DrawPageNumber(Canvas& canvas, int number, double zoom) const {
    PageView(canvas, zoom);
    const TMyFont& font = layout_.style().FontNumPage_Prt;
    canvas.setFont(ToFont(font, kInk));
    const std::string text = PageNumberText(number);
    const int bottom = Px(layout_.pageHeight() - layout_.bottom());
    // The number's text is right-aligned on the right margin, its bottom on the bottom margin's
    // line.
    DrawText(canvas, font, Px(layout_.pageWidth() - layout_.right()), bottom - canvas.textSize(text).height, text,
             kAlignRight);
}

void PageRenderer::DrawFrame(Canvas& canvas, double zoom) const {
    const TZoneImpression& st = layout_.style();
    // No frame in FullPage mode or when TracerCadre_Prt is off; the empty brush leaves only the
    // outline.
    if (st.FullPage || !st.TracerCadre_Prt) return;
    PageView(canvas, zoom);
    canvas.setPen({kInk, 1, PenStyle::Solid});
    canvas.setBrush({kPaper, BrushStyle::None});
    canvas.rectangle({Px(layout_.left()), Px(layout_.top()), Px(layout_.pageWidth() - layout_.right()),
                      Px(layout_.pageHeight() - layout_.bottom())});
}

}  // namespace tablo
