#pragma once

#include <QDialog>
#include <QPushButton>

#include <optional>

#include "app/dialogs/SpinField.h"

namespace tablo {

// `TFTempo`: the song's tempo, 1 to 400. OK with anything else shows the invalid-entry message
// and keeps the dialog open with the field selected.
class TFTempo : public QDialog {
    Q_OBJECT
public:
    explicit TFTempo(int tempo, QWidget* parent = nullptr);

    // The accepted tempo (after OK).
    int Tempo() const { return tempo_; }
    SpinField* Ed_NbRenv() const { return champ_; }
    QPushButton* BoutonOK() const { return ok_; }

    // Shows the dialog modally: the new tempo, or nothing on Cancel.
    static std::optional<int> Demander(int tempo, QWidget* parent);

private:
    void Valider();

    SpinField* champ_ = nullptr;
    QPushButton* ok_ = nullptr;
    int tempo_ = 0;
};

}  // namespace tablo
