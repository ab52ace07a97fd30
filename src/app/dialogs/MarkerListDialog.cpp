/*
 * Marker list window over a ListeMarkers, which performs the add, edit, delete and go actions
 * using a 1-based rank. Rafraichir rebuilds the tree from markers_.Lignes after each successful
 * edit and whenever the window becomes active again, and it keeps the selected rank. Rang turns
 * the selection into that rank, or 0 when nothing is selected, and every action except Add does
 * nothing at rank 0.
 */
#include "app/dialogs/MarkerListDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "model/Text.h"
#include "model/edit/MeasureDialogs.h"

namespace tablo {

namespace {

constexpr const char* kBlock = "DLG300_MARKERS_000";

// With auto-default off, focusing a side button does not take Enter away from Close.
QPushButton* button(QWidget* parent, QVBoxLayout* column, const char* name, const QString& text) {
    auto* b = ParentOwned<QPushButton>(parent, text);
    b->setObjectName(name);
    b->setAutoDefault(false);
    column->addWidget(b);
    return b;
}

}  // namespace

TFListMarkers::TFListMarkers(ListeMarkers& liste, QWidget* parent) : QDialog(parent), markers_(liste) {
    setWindowTitle(dialogText(kBlock, 2, "Markers List"));
    auto row = std::make_unique<QHBoxLayout>();
    liste_ = ParentOwned<QTreeWidget>(this);
    liste_->setObjectName("ListMarkers");
    liste_->setRootIsDecorated(false);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setHeaderLabels({dialogText(kBlock, 8, "Pos"), dialogText(kBlock, 9, "Name")});
    // The list is sized in font units: 26 'M' characters wide and 12 lines tall.
    liste_->setMinimumSize(liste_->fontMetrics().horizontalAdvance('M') * 26, liste_->fontMetrics().height() * 12);
    liste_->header()->setStretchLastSection(true);
    // The position column is made wide enough for five digits.
    liste_->setColumnWidth(0, liste_->fontMetrics().horizontalAdvance("00000"));
    row->addWidget(liste_, 1);

    auto column = std::make_unique<QVBoxLayout>();
    connect(button(this, column.get(), "BT_Add", dialogText(kBlock, 10, "Add...")), &QPushButton::clicked, this,
            [this] { Ajouter(); });
    connect(button(this, column.get(), "BT_Edit", dialogText(kBlock, 11, "Edit...")), &QPushButton::clicked, this,
            [this] { Modifier(); });
    connect(button(this, column.get(), "BT_Delete", dialogText(kBlock, 12, "Delete")), &QPushButton::clicked, this,
            [this] { Supprimer(); });
    connect(button(this, column.get(), "BT_Go", dialogText(kBlock, 13, "Go")), &QPushButton::clicked, this,
            [this] { Aller(); });
    column->addStretch(1);
    QPushButton* close = button(this, column.get(), "BT_Close", dialogText(kBlock, 14, "&Close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addLayout(column.release());
    setLayout(row.release());
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this] { Modifier(); });
    Rafraichir();
}

// The rank is read before clear, which drops the selection. It is restored clamped to the last
// row: with rank 5 selected and only 4 rows left, row 4 is selected.
void TFListMarkers::Rafraichir() {
    const int rang = Rang();
    liste_->clear();
    for (const LigneMarker& l : markers_.Lignes()) {
        // Parenting the item to the tree appends it as a top-level item. Names are converted from
        // CP1252 to UTF-8 for display.
        auto* item = ParentOwned<QTreeWidgetItem>(liste_);
        item->setText(0, QString::number(l.Mesure));
        item->setText(1, QString::fromStdString(Cp1252VersUtf8(l.Nom)));
    }
    if (rang > 0 && liste_->topLevelItemCount() > 0)
        liste_->setCurrentItem(liste_->topLevelItem(std::min(rang, liste_->topLevelItemCount()) - 1));
}

// Refreshing on activation shows marker changes made while the window was in the background.
void TFListMarkers::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Rafraichir();
    QDialog::changeEvent(event);
}

int TFListMarkers::Rang() const {
    const QList<QTreeWidgetItem*> selection = liste_->selectedItems();
    return selection.isEmpty() ? 0 : liste_->indexOfTopLevelItem(selection.front()) + 1;
}

void TFListMarkers::Ajouter() {
    if (markers_.Ajouter()) Rafraichir();
}

void TFListMarkers::Modifier() {
    if (const int rang = Rang(); rang > 0 && markers_.Modifier(rang)) Rafraichir();
}

void TFListMarkers::Supprimer() {
    const int rang = Rang();
    if (rang == 0) return;
    // The question carries the marker's name as shown in the list. Yes is the default button, and
    // any other answer leaves the marker.
    const std::string question = Remplacer(dialogText(kBlock, 15, "Delete the marker %s?").toStdString(),
                                           liste_->topLevelItem(rang - 1)->text(1).toStdString());
    if (ShowMessageBox(question, TypeMessage::Confirmation, Boutons::OuiNon, Bouton::Oui) != Bouton::Oui) return;
    if (markers_.Supprimer(rang)) Rafraichir();
}

void TFListMarkers::Aller() {
    // Going to a marker does not change the list, so no refresh follows.
    if (const int rang = Rang(); rang > 0) markers_.Aller(rang);
}

}  // namespace tablo
