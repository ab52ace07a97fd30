#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

#include "config/Settings.h"

namespace tablo {

// The language chooser of the first start: four large buttons for the built-in languages (enabled
// when their patch is installed) and a list of the other installed languages.
class TFWelcome : public QDialog {
public:
    TFWelcome(const std::vector<std::string>& langues, const std::string& dossierTxl, QWidget* parent = nullptr);

    // The chosen language. Closing the window without a choice gives the first language whose
    // patch is installed.
    std::string Choix() const { return choix_; }

    QPushButton* BoutonLangue(int i) const { return boutons_[static_cast<size_t>(i)]; }
    QListWidget* ListeAutres() const { return autres_; }
    QPushButton* BoutonOK() const { return ok_; }

private:
    void Choisir(const std::string& langue);

    std::string choix_;
    std::vector<QPushButton*> boutons_;  // owned by the dialog
    QListWidget* autres_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The chooser the settings loader calls, showing TFWelcome modally.
class ChoixLangueQt : public LanguageChooser {
public:
    std::string Choisir(const std::vector<std::string>& langues, const std::string& dossierTxl) override;
};

}  // namespace tablo
