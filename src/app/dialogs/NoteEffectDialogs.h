#pragma once

#include <functional>
#include <optional>

#include "app/dialogs/FormDialog.h"
#include "model/edit/EditDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace tablo {

class SpinField;

// `TFEffetGraceNote`: edits a grace note in place. Every change of a control is written into the
// grace note at once and, with "Listen" down, the beat is played with it. OK checks the fret
// against the track's fret count; "&Clear" closes the dialog asking for the grace note's removal.
class TFEffetGraceNote : public FormDialog {
    Q_OBJECT
public:
    // `ecouter` plays the beat with the grace note as it stands (may be empty).
    using Ecouteur = std::function<void(const cEffet_Appogiature&)>;
    TFEffetGraceNote(const cEffet_Appogiature& depart, int nbFrets, bool ecoute, Ecouteur ecouter,
                     QWidget* parent = nullptr);

    const cEffet_Appogiature& Appogiature() const { return grace_; }
    bool Ecoute() const;
    // The dialog's answer: the grace note on OK, none after "&Clear", nothing on Cancel.
    std::optional<ChoixAppogiature> Demander();

    static constexpr int Effacee = 2;  // the result code of "&Clear"

private:
    void Lire();

    cEffet_Appogiature grace_;
    Ecouteur ecouter_;
    QRadioButton* morte_ = nullptr;
    QRadioButton* frette_ = nullptr;
    SpinField* champ_ = nullptr;
    QComboBox* transition_ = nullptr;
    QButtonGroup* durees_ = nullptr;
    QButtonGroup* dynamiques_ = nullptr;
    QToolButton* ecoute_ = nullptr;
};

// `TFEffetTrill`: the trill fret and the period.
class TFEffetTrill : public FormDialog {
    Q_OBJECT
public:
    TFEffetTrill(const ChoixTrille& depart, int nbFrets, QWidget* parent = nullptr);
    std::optional<ChoixTrille> Demander();

private:
    SpinField* champ_ = nullptr;
    QButtonGroup* periodes_ = nullptr;
};

// `TFEffetBrush`: the stroke speed and rasgueado, written at once into what the caller edits and
// played with "Listen" down.
class TFEffetBrush : public FormDialog {
    Q_OBJECT
public:
    using Ecouteur = std::function<void(const ChoixBrush&)>;
    TFEffetBrush(const ChoixBrush& depart, bool ecoute, Ecouteur ecouter, QWidget* parent = nullptr);

    ChoixBrush Choix() const;
    bool Ecoute() const;
    std::optional<ChoixBrush> Demander();

private:
    void Lire();

    Ecouteur ecouter_;
    bool haut_;
    QButtonGroup* vitesses_ = nullptr;
    QCheckBox* rasgueado_ = nullptr;
    QToolButton* ecoute_ = nullptr;
};

// The fret field's check: not empty, and within the track's frets.
bool FretteValide(const SpinField& champ, int nbFrets);

}  // namespace tablo
