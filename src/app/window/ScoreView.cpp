/*
 * Shows the score from an off-screen QtCanvas sized to the widget in device pixels. paintEvent
 * first resizes the canvas and relayouts when needed, then draws the systems the layout marks,
 * then copies only the requested strip to the screen. refresh either schedules a full paint, or
 * draws changed systems at once and updates only their strip. Keys become EvenementTouche values
 * handed to FormKeyDown inside one edit scope; clicks, wheel notches and right or double clicks go
 * to the document or out as signals.
 */
#include "app/window/ScoreView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "display/Peinture.h"
#include "display/Portee.h"
#include "display/QtCanvas.h"

namespace tablo {

ScoreView::ScoreView(SongDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 120);
}

ScoreView::~ScoreView() = default;

void ScoreView::refresh(bool everything) {
    // While paintEvent runs, the layout signal is held back and nothing is drawn into the image;
    // only another update is scheduled.
    if (!enPeinture_) emit layoutChanged();
    // A partial draw needs an existing canvas, so before the first paint every refresh becomes a
    // full update.
    if (everything || !ecran_ || enPeinture_) {
        if (everything) doc_.display().ToutRedessiner = true;
        update();
        return;
    }
    // An edit changes a system or two: they are drawn into the image now and only their strip of
    // the screen is shown again.
    const QRect peint = PeindreImage();
    if (!peint.isEmpty()) update(peint);
}

// ---------------------------------------------------------------- painting

bool ScoreView::Dimensionner() {
    const double ratio = devicePixelRatioF();
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    cAffichage& a = doc_.display();
    // The device pixel ratio is compared as well, so moving the window to a screen with a
    // different scale rebuilds the canvas and relayouts the song.
    const bool taille = !ecran_ || ecran_->width() != w || ecran_->height() != h ||
                        ecran_->image()->devicePixelRatio() != ratio;
    if (taille) {
        ecran_ = std::make_unique<QtCanvas>(w, h, ratio);
        a.TailleZone(w, h);
        doc_.relayoutAll();
    }
    // The staff image is as wide as the widget and one staff high, at least 1 pixel, and is
    // rebuilt whenever either size changes.
    if (taille || !portee_ || portee_->height() != a.HauteurPortee() || portee_->width() != w)
        portee_ = ecran_->makeImage(w, std::max(a.HauteurPortee(), 1));
    return taille;
}

QRect ScoreView::PeindreImage() {
    cAffichage& a = doc_.display();
    const TParamEcran& param = a.Parametres();
    // The background is cleared only for a full redraw; otherwise unchanged systems stay in the
    // image.
    if (a.ToutRedessiner) ecran_->clear(static_cast<Colour>(param.ColBackG));
    const cConfig& config = reglages().Config;
    ContexteDessin contexte;
    contexte.LectureEnCours = doc_.playing();
    if (contexte.LectureEnCours) {
        // The cursor follows the beat being heard.
        contexte.MesureJouee = doc_.song().Curseur.Mesure;
        contexte.AccordJoue = doc_.song().Curseur.Accord;
    }
    contexte.ChiffreEnAttente = doc_.pendingDigit();
    contexte.ShowLetRingNotes = config.ShowLetRingNotes;
    contexte.ShowDynamic = config.ShowDynamic;
    contexte.NoteFollowingRectangle = config.NoteFollowingRectangle;
    contexte.NoteFollowingTriangle = config.NoteFollowingTriangle;
    contexte.NoteFollowingColor = config.NoteFollowingColor;
    contexte.TexteRepetA = Translate("Repet-A");
    cDessinPartition dessin(doc_.song(), a, contexte);
    const bool tout = a.ToutRedessiner;
    const std::vector<PorteeAPeindre> portees = a.PorteesAPeindre();
    PeindrePortees(a, dessin, portees, *ecran_, *portee_);
    // A full redraw reports the whole widget. Otherwise each drawn staff adds its strip: a staff
    // at Y=300 that is 120 high adds QRect(0, 300, width, 120).
    QRect peint = tout ? rect() : QRect();
    for (const PorteeAPeindre& p : portees) {
        // Each bar of a drawn staff is reported as drawn.
        for (int m = p.PremiereMesure; m <= p.DerniereMesure; ++m) a.MesureDessinee(m);
        peint |= QRect(0, p.Y, width(), a.HauteurPortee());
    }
    a.ToutRedessiner = false;
    doc_.painted();
    // Clipping to the widget cuts off strips that reach past the bottom edge.
    return peint & rect();
}

void ScoreView::paintEvent(QPaintEvent* event) {
    enPeinture_ = true;
    const bool redimensionne = Dimensionner();
    if (doc_.song().NbMesures() > 0 && doc_.song().NbPistes() > 0) PeindreImage();
    enPeinture_ = false;
    // Only the part asked for is copied: after an edit, the strip of the changed system.
    const QRect zone = event->rect();
    // Source coordinates are in device pixels. At ratio 2, the zone (0, 300, 800, 120) is read
    // from (0, 600, 1600, 240) of the image.
    const double r = ecran_->image()->devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(QRectF(zone), *ecran_->image(),
                      QRectF(zone.x() * r, zone.y() * r, zone.width() * r, zone.height() * r));
    // A new size gives the scroll bars new ranges.
    if (redimensionne) emit layoutChanged();
}

void ScoreView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

// ---------------------------------------------------------------- keys

bool ScoreView::event(QEvent* event) {
    // Tab switches between the tablature and the staff instead of moving the focus away.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab must be caught here: QWidget::event would otherwise use it to move the focus before
        // keyPressEvent sees it.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

EvenementTouche ScoreView::Traduire(const QKeyEvent& event) {
    EvenementTouche e;
    const Qt::KeyboardModifiers mods = event.modifiers();
    e.shift = mods & Qt::ShiftModifier;
    e.ctrl = mods & Qt::ControlModifier;
    e.alt = mods & Qt::AltModifier;
    e.pave = mods & Qt::KeypadModifier;
    const int key = event.key();
    // Qt's digit key codes are consecutive, so Key_7 gives chiffre 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        e.touche = Touche::Chiffre;
        e.chiffre = key - Qt::Key_0;
        return e;
    }
    switch (key) {
    case Qt::Key_Up: e.touche = Touche::Haut; break;
    case Qt::Key_Down: e.touche = Touche::Bas; break;
    case Qt::Key_Left: e.touche = Touche::Gauche; break;
    case Qt::Key_Right: e.touche = Touche::Droite; break;
    case Qt::Key_Home: e.touche = Touche::Debut; break;
    case Qt::Key_End: e.touche = Touche::Fin; break;
    case Qt::Key_PageUp: e.touche = Touche::PageHaut; break;
    case Qt::Key_PageDown: e.touche = Touche::PageBas; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: e.touche = Touche::Entree; break;
    case Qt::Key_Delete: e.touche = Touche::Suppr; break;
    case Qt::Key_Backspace: e.touche = Touche::RetourArriere; break;
    case Qt::Key_Space: e.touche = Touche::Espace; break;
    case Qt::Key_Escape: e.touche = Touche::Echap; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: e.touche = Touche::Tab; break;
    case Qt::Key_Plus: e.touche = Touche::Plus; break;
    case Qt::Key_Minus: e.touche = Touche::Moins; break;
    case Qt::Key_Asterisk: e.touche = Touche::Etoile; break;
    case Qt::Key_Period:
    // Comma and period both become Point.
    case Qt::Key_Comma: e.touche = Touche::Point; break;
    case Qt::Key_Slash: e.touche = Touche::Barre; break;
    default: e.touche = Touche::Autre; break;
    }
    return e;
}

void ScoreView::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    {
        // The key's whole change is told once, after its undo step.
        SongDocument::EditScope edit(doc_);
        handled = FormKeyDown(doc_, Traduire(*event));
    }
    // Keys the key map does not use go to QWidget, which passes them on to the parent.
    if (!handled) QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------- mouse

void ScoreView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    doc_.click(p.x(), p.y());
}

void ScoreView::mouseReleaseEvent(QMouseEvent* event) {
    // The menu opens on release rather than press. The press has already moved the cursor through
    // click.
    if (event->button() == Qt::RightButton && !doc_.playing())
        emit contextMenuWanted(event->globalPosition().toPoint());
}

void ScoreView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || doc_.playing()) return;
    const QPoint p = event->position().toPoint();
    // The click runs again so the cursor is on the double-clicked beat before listeners react to
    // the signal.
    doc_.click(p.x(), p.y());
    emit beatDoubleClicked();
}

void ScoreView::wheelEvent(QWheelEvent* event) {
    // Each notch is 120 units, so a delta of 240 scrolls by -2. Smaller partial deltas, such as
    // touchpad steps under 120, truncate to 0 and are dropped.
    const int crans = event->angleDelta().y() / 120;
    if (crans != 0) doc_.scrollVertically(-crans);
    event->accept();
}

}  // namespace tablo
