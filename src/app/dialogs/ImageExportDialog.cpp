/*
 * Shows the rendered image in a scroll box with Export and Cancel. Export calls the supplied
 * exporter and closes with accept only when it answers true, so a failed or abandoned export
 * leaves the dialog open.
 */
#include "app/dialogs/ImageExportDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs/FormDialog.h"

namespace tablo {

TFExportBMP::TFExportBMP(const QImage& image, std::function<bool()> exporter, QWidget* parent)
    : QDialog(parent), exporter_(std::move(exporter)) {
    setWindowTitle(dialogText("DLG400_EXPBMP_000", 1, "Image Export"));
    auto* colonne = new QVBoxLayout(this);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName("ScrollBox");
    // The label has no parent until setWidget hands it to the scroll area, which then owns it.
    auto* vue = new QLabel;
    vue->setPixmap(QPixmap::fromImage(image));
    vue->resize(image.size());
    ScrollBox->setWidget(vue);
    colonne->addWidget(ScrollBox, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    BT_Export = new QPushButton(dialogText("DLG400_EXPBMP_000", 3, "&Export!"), this);
    BT_Export->setObjectName("BT_Export");
    BT_Export->setDefault(true);
    BT_Cancel = new QPushButton(dialogText("DLG_000", 2, "&Cancel"), this);
    BT_Cancel->setObjectName("BT_Cancel");
    boutons->addWidget(BT_Export);
    boutons->addWidget(BT_Cancel);
    colonne->addLayout(boutons);
    connect(BT_Export, &QPushButton::clicked, this, [this] {
        if (exporter_ && exporter_()) accept();
    });
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The width is the image's width plus 40, capped at 1100. For example, an 800-pixel image
    // gives 840, and a 2000-pixel image gives 1100.
    resize(std::min(image.width() + 40, 1100), 700);
}

}  // namespace tablo
