/*
 * Builds the program picker as a tree: one top-level node per family holding its programs, or a
 * flat list when there are no families. Each program item stores its program number under UserRole
 * and each family node stores -1. Programme reads that number back from the current item. Choisir
 * runs the dialog and returns nothing when it is cancelled or when the current item is a family.
 */
#include "app/dialogs/InstrumentDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"

namespace tablo {

namespace {

// The caption is Textes[n], so n must be a valid index. The item comes back unowned, and the
// caller must add it to the tree.
QTreeWidgetItem* ElementProgramme(const ListeInstruments& liste, int n) {
    auto item = std::make_unique<QTreeWidgetItem>(QStringList{QString::fromStdString(liste.Textes[static_cast<size_t>(n)])});
    item->setData(0, Qt::UserRole, n);
    return item.release();
}

}  // namespace

TFInstruments::TFInstruments(const ListeInstruments& liste, QWidget* parent) : QDialog(parent) {
    setWindowTitle(dialogText("DLG_INSTR_000", 1, "Choose an Instrument"));
    auto pile = std::make_unique<QVBoxLayout>();
    arbre_ = ParentOwned<QTreeWidget>(this);
    arbre_->setHeaderHidden(true);
    // Expand arrows are shown only when there are families.
    arbre_->setRootIsDecorated(!liste.Familles.empty());
    QTreeWidgetItem* choisi = nullptr;
    if (liste.Familles.empty()) {
        for (int n = 0; n < static_cast<int>(liste.Textes.size()); ++n) {
            QTreeWidgetItem* item = ElementProgramme(liste, n);
            arbre_->addTopLevelItem(item);
            // If Selection matches no program, no item is made current.
            if (n == liste.Selection) choisi = item;
        }
    } else {
        for (const FamilleInstruments& f : liste.Familles) {
            // The tree owns its items.
            auto* famille = std::make_unique<QTreeWidgetItem>(arbre_, QStringList{QString::fromStdString(f.Nom)}).release();
            famille->setData(0, Qt::UserRole, -1);
            for (int n : f.Programmes) {
                QTreeWidgetItem* item = ElementProgramme(liste, n);
                famille->addChild(item);
                if (n == liste.Selection) choisi = item;
            }
        }
    }
    if (choisi) {
        arbre_->setCurrentItem(choisi);
        arbre_->scrollToItem(choisi);
    }
    pile->addWidget(arbre_, 1);
    auto* boutons = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons->button(QDialogButtonBox::Ok)->setText(dialogText("DLG_000", 1, "OK"));
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    boutons->button(QDialogButtonBox::Cancel)->setText(dialogText("DLG_000", 2, "Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking a program accepts the dialog; double-clicking a family node does not.
    connect(arbre_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, Qt::UserRole).toInt() >= 0) accept();
    });
    pile->addWidget(boutons);
    setLayout(pile.release());
    resize(360, 480);
}

int TFInstruments::Programme() const {
    const QTreeWidgetItem* item = arbre_->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

std::optional<int> TFInstruments::Choisir(const ListeInstruments& liste, QWidget* parent) {
    TFInstruments dialogue(liste, parent);
    if (dialogue.exec() != QDialog::Accepted || dialogue.Programme() < 0) return std::nullopt;
    return dialogue.Programme();
}

}  // namespace tablo
