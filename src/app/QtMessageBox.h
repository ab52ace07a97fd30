/*
 * Implements MessageBoxService with Qt's QMessageBox, giving every box it shows the parent widget
 * passed at construction.
 */
#pragma once

#include <QWidget>

#include "config/MessageBox.h"

namespace tablo {

// The program's message box on screen.
class QtMessageBox : public MessageBoxService {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    Bouton Afficher(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                    Bouton parDefaut) override;

private:
    // Null by default; it is only handed to each box and never dereferenced here.
    QWidget* parent_;
};

}  // namespace tablo
