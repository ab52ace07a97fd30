#pragma once

#include <QSlider>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/FormDialog.h"
#include "sound/MixTableChange.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tablo {

class SpinField;

// The mixer's gauge in a dialog: positions 0..48 and, beside it, the value the song stores
// (a third of the position; the pan shown from -8 to 8).
class MixGauge : public QWidget {
    Q_OBJECT
public:
    MixGauge(bool pan, QWidget* parent = nullptr);
    QSlider* slider() const { return slider_; }

private:
    void Afficher(int position);
    QSlider* slider_ = nullptr;
    QLabel* valeur_ = nullptr;
    bool pan_;
};

// `TFChgtParam`, "Mix Table Change Event": one row per parameter with its check box, its value,
// its transition and its "All Tracks" box; a row's controls show only while it is checked.
class TFChgtParam : public FormDialog {
    Q_OBJECT
public:
    // `instruments`: the names of the track's port, program n at index n.
    TFChgtParam(const TableMixForm& depart, const std::vector<std::string>& instruments, QWidget* parent = nullptr);

    // The rows as the controls hold them.
    TableMixForm Formulaire() const;
    // OK: the change, or an unchanged event when no row is checked; Cancel: nothing.
    std::optional<cTableMixEvent> Demander();

private:
    struct Ligne {
        QCheckBox* coche = nullptr;
        QWidget* valeur = nullptr;
        QComboBox* duree = nullptr;
        QCheckBox* tous = nullptr;
    };
    void Montrer(int ligne);
    void Effacer();

    std::array<Ligne, NbLignesMix> lignes_{};
    QComboBox* instrument_ = nullptr;
    std::array<MixGauge*, 6> jauges_{};
    SpinField* tempo_ = nullptr;
};

}  // namespace tablo
