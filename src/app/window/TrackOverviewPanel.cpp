/*
 * Hosts a TrackOverview drawing on two child widgets, a header strip above a grid, with one scroll
 * bar for each direction. The drawing renders off screen into QtCanvas images, and peindre copies
 * the asked part of the header or grid image on each paint. The scroll positions live in the
 * view's BarreH and BarreV; majBarres copies them into the QScrollBars under the majEnCours_
 * guard, so setting the bars does not start another redraw. Document notices go through
 * documentChanged, which redraws the whole view, one row or single cells. Mouse input on both
 * children arrives through eventFilter and becomes cursor moves, a range selection or the marker
 * dialog.
 */
#include "app/window/TrackOverviewPanel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

#include "app/commands/CursorMoves.h"
#include "app/document/MeasureCommands.h"
#include "app/document/SongDocument.h"
#include "app/window/MixerPanel.h"
#include "app/window/ParentOwned.h"
#include "display/QtCanvas.h"

namespace tablo {

namespace {

// Builds the display's Colour from the red, green and blue parts of a Qt colour; the alpha is
// dropped.
Colour VersColour(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// Keeps the same origin and size: Rect gives left and top plus width() and height(), as QRect's
// constructor takes them.
QRect VersQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace

TrackOverviewPanel::TrackOverviewPanel(SongDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName("TrackOverview");
    setMinimumWidth(120);
    // The canvas starts at 1 by 1 at the current density; the view is sized to the grid later, by
    // redrawAll on resize. The view is built on *modele_, so the canvas must exist first, and
    // redrawAll replaces both together.
    modele_ = std::make_unique<QtCanvas>(1, 1, devicePixelRatioF());
    vue_ = std::make_unique<TrackOverview>(*modele_);
    vue_->MontrerDensite = true;
    entete_ = ParentOwned<QWidget>(this);
    entete_->setObjectName("PaintBox_Orchestre_Droite_Entete");
    grille_ = ParentOwned<QWidget>(this);
    grille_->setObjectName("PaintBox_Orchestre_Droite");
    // Both boxes are marked opaque because peindre fills every rect it is asked for. This panel
    // filters their events, so their painting and clicks are handled in eventFilter.
    for (QWidget* boite : {entete_, grille_}) {
        boite->setAttribute(Qt::WA_OpaquePaintEvent);
        boite->installEventFilter(this);
    }
    vertical_ = ParentOwned<QScrollBar>(this, Qt::Vertical);
    vertical_->setObjectName("ScrollBarV_Orchestre_Droite");
    horizontal_ = ParentOwned<QScrollBar>(this, Qt::Horizontal);
    horizontal_->setObjectName("ScrollBarH_Orchestre_Droite");
    // A move of the tracks' bar stores the position in the view and redraws the grid. While
    // majBarres is setting the bar from the view, the guard drops the signal because the view
    // already holds that position.
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int v) {
        if (majEnCours_) return;
        vue_->BarreV.Position = v;
        dessinerGrille(0, false);
        emit verticalScrolled(vue_->BarreV.Position);
    });
    // The header scrolls with the measures, so a horizontal move redraws the header as well as the
    // grid. The vertical bar changes only the grid.
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int v) {
        if (majEnCours_) return;
        vue_->BarreH.Position = v;
        dessinerEntete();
        dessinerGrille(0, false);
    });
    // Runs after vue_ exists, since the colours are stored in the view.
    lireCouleurs();
}

TrackOverviewPanel::~TrackOverviewPanel() = default;

// ---------------------------------------------------------------- geometry

int TrackOverviewPanel::gridTop() const { return TrackOverview::kHauteurEntete; }

// The scroll bar thickness e comes from the style. The header and the grid take the width left of
// the vertical bar, the vertical bar runs beside the grid only, and the horizontal bar takes the
// bottom e pixels. Sizes are held at 1 or more, so a panel smaller than its bars still gets valid
// geometry. Example: 300 by 200 with e = 16 gives a header and grid 284 wide, and a grid 200 -
// kHauteurEntete - 16 high.
void TrackOverviewPanel::placer() {
    const int e = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int largeur = std::max(width() - e, 1);
    entete_->setGeometry(0, 0, largeur, TrackOverview::kHauteurEntete);
    grille_->setGeometry(0, gridTop(), largeur, std::max(height() - gridTop() - e, 1));
    vertical_->setGeometry(largeur, gridTop(), e, std::max(height() - gridTop() - e, 1));
    horizontal_->setGeometry(0, height() - e, largeur, e);
}

// placer runs first because redrawAll sizes the view from the grid's new size.
void TrackOverviewPanel::resizeEvent(QResizeEvent*) {
    placer();
    redrawAll();
}

void TrackOverviewPanel::changeEvent(QEvent* event) {
    // The colours come from the palette, so a new palette or style rereads them and redraws the
    // images that hold them.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        lireCouleurs();
        redrawAll();
    }
    QWidget::changeEvent(event);
}

// The view's Couleurs take the palette's button, dark, light and window-text colours, in that
// order.
void TrackOverviewPanel::lireCouleurs() {
    const QPalette& p = palette();
    vue_->Couleurs = {VersColour(p.button().color()), VersColour(p.dark().color()), VersColour(p.light().color()),
                      VersColour(p.windowText().color())};
}

// An empty rect from RectCellule means the cell is out of sight. Otherwise the centre is the
// cell's top-left corner plus half of kPas in each direction.
QPoint TrackOverviewPanel::cellCentre(int mesure, int piste) const {
    const Rect r = vue_->RectCellule(mesure, piste);
    if (r.empty()) return {-1, -1};
    return QPoint(r.left + TrackOverview::kPas / 2, r.top + TrackOverview::kPas / 2);
}

// ---------------------------------------------------------------- drawing

void TrackOverviewPanel::redrawAll() {
    const double ratio = devicePixelRatioF();
    // When the widget moves to a screen of another density, the canvas is replaced by one at the
    // new ratio. The view holds a reference to the canvas, so it is rebuilt too, and its scroll
    // positions, follow setting, density display and colours are carried over from the old view.
    if (modele_->image()->devicePixelRatio() != ratio) {
        // A screen of another density: images of its kind, the view kept.
        TrackOverview ancienne = std::move(*vue_);
        modele_ = std::make_unique<QtCanvas>(1, 1, ratio);
        vue_ = std::make_unique<TrackOverview>(*modele_);
        vue_->BarreH = ancienne.BarreH;
        vue_->BarreV = ancienne.BarreV;
        vue_->GarderVisible = ancienne.GarderVisible;
        vue_->MontrerDensite = ancienne.MontrerDensite;
        vue_->Couleurs = ancienne.Couleurs;
    }
    // The view takes the grid widget's size before anything is drawn, so the scroll bars' ranges
    // match what is shown.
    vue_->Dimensionner(grille_->width(), grille_->height());
    dessinerEntete();
    dessinerGrille(0, false);
}

// Copies the view's scroll state into both QScrollBars. An inactive bar gets the range 0..0 and is
// disabled. The guard makes the valueChanged handlers return at once, so they emit nothing while
// the bars are set. A change of the vertical value is therefore emitted here afterwards, once, by
// comparing it with the value before.
void TrackOverviewPanel::majBarres() {
    majEnCours_ = true;
    const auto regler = [](QScrollBar* barre, const BarreDefilement& b) {
        barre->setRange(0, b.Active ? b.Maximum : 0);
        barre->setPageStep(b.GrandPas);
        barre->setValue(b.Position);
        barre->setEnabled(b.Active);
    };
    regler(horizontal_, vue_->BarreH);
    const int avant = vertical_->value();
    regler(vertical_, vue_->BarreV);
    majEnCours_ = false;
    if (vertical_->value() != avant) emit verticalScrolled(vertical_->value());
}

// Draws the header, brings the bars in line with the view, then schedules a repaint of the whole
// header box.
void TrackOverviewPanel::dessinerEntete() {
    vue_->DessinerEntete(doc_.song());
    majBarres();
    entete_->update();
}

// The zone returned by DessinerGrille says whether the header must be drawn again and which grid
// rect changed, so only that rect is scheduled for repaint.
void TrackOverviewPanel::dessinerGrille(int piste, bool suivre) {
    const ZoneRedessinee z = vue_->DessinerGrille(doc_.song(), piste, suivre);
    if (z.entete) dessinerEntete();
    majBarres();
    grille_->update(VersQRect(z.grille));
}

void TrackOverviewPanel::dessinerCellule(int mesure, int piste) {
    const Rect r = vue_->DessinerCellule(doc_.song(), mesure, piste);
    // An empty rect means nothing was drawn for that cell, so no repaint is asked.
    if (!r.empty()) grille_->update(VersQRect(r));
}

void TrackOverviewPanel::documentChanged(const DocumentChange& change) {
    // A whole-song change sizes the view again and draws the grid with suivre true, so the view
    // moves to the cursor.
    if (change.everything) {
        // The song's size may have changed: the bars are set again, the view follows the cursor.
        vue_->Dimensionner(grille_->width(), grille_->height());
        dessinerEntete();
        dessinerGrille(0, true);
        return;
    }
    const PositionCurseur& c = doc_.song().Curseur;
    const PositionCurseur& avant = change.previousCursor;
    if (change.cursorMoved) {
        // When following the cursor scrolls the view, everything is drawn again. The return also
        // skips the cell loop, since the full redraw already covers those cells.
        if (vue_->SuivreCurseur(doc_.song())) {
            dessinerEntete();
            dessinerGrille(0, false);
            return;
        }
        // The cursor's track is shaded, so a change of track redraws the old row and the new row.
        if (avant.Piste != c.Piste) {
            // The shaded row moves: both rows again.
            dessinerGrille(avant.Piste, false);
            dessinerGrille(c.Piste, false);
        } else {
            dessinerCellule(avant.Mesure, avant.Piste);
            dessinerCellule(c.Mesure, c.Piste);
        }
    }
    // Cells on a row already redrawn above are skipped. Example: the cursor goes from track 2 to
    // track 3, and cells change on tracks 3 and 5; only the cell on track 5 is drawn here.
    for (const RefCellule& cellule : change.cells) {
        const bool rangeeRefaite = change.cursorMoved && avant.Piste != c.Piste &&
                                   (cellule.Piste == c.Piste || cellule.Piste == avant.Piste);
        if (!rangeeRefaite) dessinerCellule(cellule.Mesure, cellule.Piste);
    }
}

// The asked rect is first filled with the palette's button colour, so a missing image, or a part
// beyond it, still shows an even background. The same rect is then copied from the image, scaled
// by the image's pixel ratio because the image holds device pixels. Example: at ratio 2, the rect
// (10, 0, 20, 8) is read from (20, 0, 40, 16).
void TrackOverviewPanel::peindre(QWidget* boite, QPaintEvent* event) {
    const QtCanvas& image = static_cast<const QtCanvas&>(boite == entete_ ? vue_->ImageEntete() : vue_->ImageGrille());
    const QImage* pixels = image.image();
    QPainter p(boite);
    const QRect zone = event->rect();
    p.fillRect(zone, palette().button());
    if (!pixels) return;
    const double r = pixels->devicePixelRatio();
    p.drawImage(QRectF(zone), *pixels, QRectF(zone.x() * r, zone.y() * r, zone.width() * r, zone.height() * r));
}

// ---------------------------------------------------------------- mouse

bool TrackOverviewPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the header and the grid are handled here; events of any other object take the default
    // path.
    if (watched != entete_ && watched != grille_) return QWidget::eventFilter(watched, event);
    auto* boite = static_cast<QWidget*>(watched);
    switch (event->type()) {
    // The paint is consumed, so the boxes never paint themselves.
    case QEvent::Paint: peindre(boite, static_cast<QPaintEvent*>(event)); return true;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        // Presses of other buttons are not consumed and reach the box as usual.
        if (m->button() != Qt::LeftButton) return false;
        const QPoint p = m->position().toPoint();
        if (boite == grille_) clicGrille(p);
        else vue_->CliquerEntete(p.x(), p.y());
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        // Moves are consumed in both boxes, but only a move on the grid with the left button held
        // extends a drag.
        if (boite == grille_ && (m->buttons() & Qt::LeftButton)) glisserGrille(m->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton) return false;
        if (boite == entete_) {
            const QPoint p = m->position().toPoint();
            // CliquerEntete runs first, as for a single press, so that MesureMarqueur in
            // doubleClicEntete reads the view after this click.
            vue_->CliquerEntete(p.x(), p.y());
            doubleClicEntete();
        }
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

// Records where a drag may start, drops the document's proposed range, and clears any shown
// selection, redrawing the grid only when there was one. A click outside the song leaves the
// cursor where it is; playback, if running, is stopped and started again. A click on a cell moves
// the cursor there inside an EditScope of the document.
void TrackOverviewPanel::clicGrille(const QPoint& p) {
    debutGlisse_ = p;
    doc_.proposedRange.reset();
    if (vue_->Selection.Valide()) {
        vue_->Selection = {};
        dessinerGrille(0, false);
    }
    const RefCellule cible = vue_->CelluleEn(doc_.song(), p.x(), p.y());
    if (!cible.Existe()) {
        // Outside the song the cursor stays; running playback starts again from it.
        if (doc_.playing()) {
            doc_.stopPlayback();
            doc_.startPlayback();
        }
        return;
    }
    SongDocument::EditScope edit(doc_);
    AllerCellule(doc_, cible.Mesure, cible.Piste);
}

// Takes the range between the drag's start and the current point; an invalid range changes
// nothing. A range of one cell counts as no selection, so a press that wobbles inside its cell
// selects nothing. When the new range equals the current selection, nothing is redrawn. Otherwise
// the selection is redrawn and stored in the document as a proposed range, with its last field
// true when the range covers one track; the signal is sent only for a valid range.
void TrackOverviewPanel::glisserGrille(const QPoint& p) {
    const TrackOverview::Plage plage = vue_->PlageEntre(doc_.song(), {debutGlisse_.x(), debutGlisse_.y()}, {p.x(), p.y()});
    if (!plage.Valide()) return;
    const bool uneCellule = plage.premiereMesure == plage.derniereMesure && plage.premierePiste == plage.dernierePiste;
    const TrackOverview::Plage nouvelle = uneCellule ? TrackOverview::Plage{} : plage;
    if (nouvelle.premiereMesure == vue_->Selection.premiereMesure &&
        nouvelle.derniereMesure == vue_->Selection.derniereMesure &&
        nouvelle.premierePiste == vue_->Selection.premierePiste && nouvelle.dernierePiste == vue_->Selection.dernierePiste)
        return;
    vue_->Selection = nouvelle;
    dessinerGrille(0, false);
    // The copy dialog knows one track or all of them.
    if (nouvelle.Valide())
        doc_.proposedRange = ChoixPlage{nouvelle.premiereMesure, nouvelle.derniereMesure,
                                        nouvelle.premierePiste == nouvelle.dernierePiste};
    else doc_.proposedRange.reset();
    if (nouvelle.Valide())
        emit rangeSelected(nouvelle.premiereMesure, nouvelle.derniereMesure, nouvelle.premierePiste, nouvelle.dernierePiste);
}

// A marker measure of 0 ends the double click, as does a missing dialog provider or a provider
// that returns null.
void TrackOverviewPanel::doubleClicEntete() {
    const int mesure = vue_->MesureMarqueur(doc_.song());
    MeasureDialogs* dialogs = dialogs_ ? dialogs_() : nullptr;
    if (mesure == 0 || !dialogs) return;
    SongDocument::EditScope edit(doc_);
    measureEditor(doc_, *dialogs).EditerMarkerMesure(mesure);
}

// One notch is 120 units and moves the tracks' bar by one; a turn away from the user raises the
// value. Integer division drops deltas under one notch, e.g. 60 gives 0. QScrollBar keeps the
// value within its range, and the bar's valueChanged handler does the redraw. The event is always
// accepted, so it does not reach the parent.
void TrackOverviewPanel::wheelEvent(QWheelEvent* event) {
    const int crans = event->angleDelta().y() / 120;
    if (crans != 0) vertical_->setValue(vertical_->value() - crans);
    event->accept();
}

}  // namespace tablo
