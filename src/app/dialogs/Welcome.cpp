/*
 * Builds the first-start language chooser: a two-column grid of buttons for the built-in
 * languages, each shown only when its patch exists in the given folder, and a list of the other
 * given languages with an OK button. A button click, or OK (or a double click) on a list entry,
 * stores the name in `choix_` and accepts the dialog. Before any click, `choix_` is preset to the
 * first given language whose patch exists. `ChoixLangueQt::Choisir` runs the dialog modally and
 * returns that choice.
 */
#include "app/dialogs/Welcome.h"

#include <QGridLayout>

#include <algorithm>
#include <QLabel>
#include <QVBoxLayout>

#include "config/Language.h"

namespace tablo {

namespace {
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
}  // namespace

TFWelcome::TFWelcome(const std::vector<std::string>& langues, const std::string& dossierTxl, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Tablomatic");
    auto* layout = new QVBoxLayout(this);  // Qt parents own the widgets from here on
    auto* grille = new QGridLayout;
    layout->addWidget(new QLabel("Welcome to Tablomatic. Choose your language:", this));
    layout->addLayout(grille);

    const std::vector<std::string>& integrees = LanguesIntegrees();
    for (size_t i = 0; i < integrees.size(); ++i) {
        auto* bouton = new QPushButton(Q(integrees[i]), this);
        bouton->setMinimumSize(160, 48);
        // Only the languages that can load are offered.
        const bool installe = PatchExiste(dossierTxl, integrees[i]);
        bouton->setEnabled(installe);
        bouton->setVisible(installe);
        connect(bouton, &QPushButton::clicked, this, [this, nom = integrees[i]] { Choisir(nom); });
        // Two per row: the third built-in language (i = 2) lands at row 1, column 0.
        grille->addWidget(bouton, static_cast<int>(i / 2), static_cast<int>(i % 2));
        boutons_.push_back(bouton);
    }

    layout->addWidget(new QLabel("Other languages available :", this));
    autres_ = new QListWidget(this);
    for (const std::string& nom : langues)
        if (std::find(integrees.begin(), integrees.end(), nom) == integrees.end()) autres_->addItem(Q(nom));
    layout->addWidget(autres_);

    ok_ = new QPushButton("OK", this);
    ok_->setEnabled(false);
    layout->addWidget(ok_);
    // The row is -1 when nothing is current, which keeps OK disabled.
    connect(autres_, &QListWidget::currentRowChanged, this, [this](int row) { ok_->setEnabled(row >= 0); });
    connect(autres_, &QListWidget::itemDoubleClicked, this, [this] { ok_->click(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = autres_->currentItem()) Choisir(item->text().toStdString());
    });

    // When no given language has a patch, `choix_` stays empty.
    for (const std::string& nom : langues) {
        if (PatchExiste(dossierTxl, nom)) {
            choix_ = nom;
            break;
        }
    }
}

void TFWelcome::Choisir(const std::string& langue) {
    choix_ = langue;
    accept();
}

std::string ChoixLangueQt::Choisir(const std::vector<std::string>& langues, const std::string& dossierTxl) {
    TFWelcome dialogue(langues, dossierTxl);
    // The exec result is ignored: `Choix` is either the preset or the clicked language.
    dialogue.exec();
    return dialogue.Choix();
}

}  // namespace tablo
