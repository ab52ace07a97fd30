#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "config/MessageBox.h"

class QPushButton;

namespace tablo {

// `TFMyMsg`: the program's message box. An icon for its kind at the left, the text word-wrapped
// in a field 425 pixels wide (at 96 dpi), the buttons centred in the order OK, Yes, No, Cancel with
// the language's captions. Esc answers Cancel, or No when there is no Cancel. The box is centred
// over its parent and kept 10 pixels inside the screen.
class TFMyMsg : public QDialog {
    Q_OBJECT
public:
    TFMyMsg(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons, Bouton parDefaut,
            QWidget* parent = nullptr);

    Bouton Reponse() const { return reponse_; }
    // The buttons shown, in their order on screen.
    const std::vector<QPushButton*>& Boutons_() const { return boutons_; }

protected:
    void reject() override;
    // A button's underlined letter answers with it even without Alt, as in message boxes.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Ajouter(Bouton b, const QString& texte, bool parDefaut);

    std::vector<QPushButton*> boutons_;
    std::vector<Bouton> valeurs_;
    Bouton echap_ = Bouton::Ok;
    Bouton reponse_ = Bouton::Ok;
};

// The message box service on screen.
class QtMessageBox : public MessageBoxService {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    Bouton Afficher(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                    Bouton parDefaut) override;

private:
    QWidget* parent_;
};

}  // namespace tablo
