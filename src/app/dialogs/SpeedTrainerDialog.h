#pragma once

#include <QPushButton>

#include <array>
#include <optional>

#include "app/dialogs/FormDialog.h"
#include "app/dialogs/SpinField.h"
#include "sound/TempoTools.h"

namespace tablo {

// `TFSpeedTrainer`: a passage of measures and the tempos it is played at, rising (or falling) by a
// step after each pass. OK refuses the first wrong field with the invalid-entry message.
class TFSpeedTrainer : public FormDialog {
    Q_OBJECT
public:
    // `depart`: the fields on opening (the last run, or the cursor's measure to the last one at
    // the song's tempo with no step).
    TFSpeedTrainer(const SpeedTrainerRun& depart, int nbMesures, QWidget* parent = nullptr);

    // The accepted run (after OK).
    const SpeedTrainerRun& Seance() const { return seance_; }
    SpinField* Champ(SpeedTrainerField champ) const { return champs_[static_cast<size_t>(champ)]; }
    QPushButton* BoutonOK() const { return okButton(); }

    // Shows the dialog modally: the run, or nothing on Cancel.
    static std::optional<SpeedTrainerRun> Demander(const SpeedTrainerRun& depart, int nbMesures, QWidget* parent);
    // The fields on opening: the last accepted run, else the cursor's measure to the last one at
    // the song's tempo with no step.
    static SpeedTrainerRun Ouverture(const std::optional<SpeedTrainerRun>& derniere, int mesureCurseur,
                                     int nbMesures, int tempo);

private:
    QWidget* Verifier();

    std::array<SpinField*, 5> champs_{};
    int nbMesures_ = 1;
    SpeedTrainerRun seance_;
};

}  // namespace tablo
