/*
 * Builds the score area: a ScoreView in a grid with a vertical bar at its right, a horizontal bar
 * below it, and the keep-visible toggle in the corner where they meet. Scroll state lives in the
 * document's display state (BarreV, BarreH), not in the bars. When the view signals a new layout,
 * RegleBarres copies that state into the bars. When the user moves a bar, Defiler writes the
 * position back and redraws the whole view. The toggle writes its state into GarderVisible.
 */
#include "app/window/ScoreArea.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/document/SongDocument.h"
#include "app/window/ParentOwned.h"
#include "app/window/ScoreView.h"
#include "config/Language.h"

namespace tablo {

ScoreArea::ScoreArea(SongDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    auto grille = std::make_unique<QGridLayout>();
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setSpacing(0);
    view_ = ParentOwned<ScoreView>(this, doc);
    barreV_ = ParentOwned<QScrollBar>(this, Qt::Vertical);
    barreH_ = ParentOwned<QScrollBar>(this, Qt::Horizontal);
    garderVisible_ = ParentOwned<QToolButton>(this);
    garderVisible_->setCheckable(true);
    garderVisible_->setChecked(true);
    garderVisible_->setAutoRaise(true);
    garderVisible_->setText(QStringLiteral("\u21A7"));
    garderVisible_->setFixedSize(barreV_->sizeHint().width(), barreH_->sizeHint().height());
    garderVisible_->setToolTip(QString::fromStdString(Translate("Gene-GarderMesureVisible")));
    // setChecked ran before any connection existed, so no toggled signal set the flag; it is set
    // here to match the checked button.
    doc_.display().GarderVisible = true;
    grille->addWidget(view_, 0, 0);
    grille->addWidget(barreV_, 0, 1);
    grille->addWidget(barreH_, 1, 0);
    grille->addWidget(garderVisible_, 1, 1);
    setLayout(grille.release());

    connect(view_, &ScoreView::layoutChanged, this, [this] { RegleBarres(); });
    connect(barreV_, &QScrollBar::valueChanged, this, [this](int v) { Defiler(true, v); });
    connect(barreH_, &QScrollBar::valueChanged, this, [this](int v) { Defiler(false, v); });
    connect(garderVisible_, &QToolButton::toggled, this, [this](bool on) { doc_.display().GarderVisible = on; });
}

void ScoreArea::refresh(bool everything) {
    // The view says when the layout changed; the scroll bars follow from its signal.
    view_->refresh(everything);
}

void ScoreArea::RegleBarres() {
    const cAffichage& a = doc_.display();
    const auto regler = [](QScrollBar* barre, const BarreDefilement& b) {
        // Without the blocker, setValue would emit valueChanged, and Defiler would redraw
        // everything each time the layout reports its own position.
        const QSignalBlocker bloque(barre);
        barre->setRange(0, b.Maximum);
        // The page step is kept at least 1 even when the layout reports zero.
        barre->setPageStep(std::max(b.GrandPas, 1));
        barre->setValue(b.Position);
        barre->setEnabled(b.Active);
    };
    regler(barreV_, a.BarreV);
    regler(barreH_, a.BarreH);
    // Page view scrolls by systems only.
    barreH_->setVisible(!a.ScrollingVertical);
}

void ScoreArea::Defiler(bool vertical, int position) {
    cAffichage& a = doc_.display();
    BarreDefilement& barre = vertical ? a.BarreV : a.BarreH;
    // An unchanged position returns early, so a repeated value does not trigger a full redraw.
    if (barre.Position == position) return;
    barre.Position = position;
    view_->refresh(true);
}

}  // namespace tablo
