/*
 * Builds a form of five number fields from the kChamps table, each seeded from `depart` and given
 * its own bounds. On OK the form calls Verifier, which gathers the five texts, passes them to
 * CheckSpeedTrainer with the bar count, and either returns the field it refused or stores the
 * checked run in `seance_`. Demander wraps this in a modal run, and Ouverture picks the values the
 * fields open with.
 */
#include "app/dialogs/SpeedTrainerDialog.h"

#include <algorithm>
#include <cstdlib>

namespace tablo {

namespace {

// Text block for dialogText: slot 1 is the caption and slots 2 to 6 are the row labels.
constexpr const char* kBloc = "DLG400_SPEEDTRAINER_000";

struct Champ {
    const char* nom;
    int slot;
    const char* texte;
};
// The rows are built in this order, and Champ() looks a field up by its SpeedTrainerField value,
// so the two orders have to agree.
constexpr std::array<Champ, 5> kChamps = {{{"MesDeb", 2, "From bar"},
                                           {"MesFin", 3, "To bar"},
                                           {"TempoDeb", 4, "Start tempo"},
                                           {"TempoFin", 5, "End tempo"},
                                           {"Variation", 6, "Tempo change after each pass"}}};

}  // namespace

// nbMesures_ is at least 1, so the bar fields' range of 1 to nbMesures_ is never empty, even for a
// song with no bars.
TFSpeedTrainer::TFSpeedTrainer(const SpeedTrainerRun& depart, int nbMesures, QWidget* parent)
    : FormDialog(parent, dialogText(kBloc, 1, "Speed Trainer")), nbMesures_(std::max(nbMesures, 1)), seance_(depart) {
    const std::array<std::pair<int, int>, 5> bornes = {
        {{1, nbMesures_}, {1, nbMesures_}, {1, TempoMaxTrainer}, {1, TempoMaxTrainer}, {0, TempoMaxTrainer}}};
    // The step field shows only the size of the step: a Pas of -5 opens as 5.
    const std::array<int, 5> valeurs = {depart.MesDeb, depart.MesFin, depart.TempoDeb, depart.TempoFin,
                                        std::abs(depart.Pas)};
    for (size_t i = 0; i < champs_.size(); ++i) {
        champs_[i] = numberField(bornes[i].first, bornes[i].second, valeurs[i]);
        champs_[i]->setObjectName(kChamps[i].nom);
        addRow(dialogText(kBloc, kChamps[i].slot, kChamps[i].texte), champs_[i]);
    }
    // Runs on OK; any non-null widget it returns keeps the dialog open on that field.
    setCheck([this] { return Verifier(); });
    Champ(SpeedTrainerField::MesDeb)->focusAndSelect();
}

QWidget* TFSpeedTrainer::Verifier() {
    const auto texte = [this](SpeedTrainerField c) { return Champ(c)->text().toStdString(); };
    const SpeedTrainerFields champs{texte(SpeedTrainerField::MesDeb), texte(SpeedTrainerField::MesFin),
                                    texte(SpeedTrainerField::TempoDeb), texte(SpeedTrainerField::TempoFin),
                                    texte(SpeedTrainerField::Variation)};
    const SpeedTrainerCheck verdict = CheckSpeedTrainer(champs, nbMesures_);
    // `refused` names the field the check failed on.
    if (!verdict.run) return Champ(verdict.refused);
    seance_ = *verdict.run;
    return nullptr;
}

SpeedTrainerRun TFSpeedTrainer::Ouverture(const std::optional<SpeedTrainerRun>& derniere, int mesureCurseur,
                                          int nbMesures, int tempo) {
    if (derniere) return *derniere;
    // With the cursor in bar 5 of 32 bars at tempo 120, this gives bars 5 to 32, played at 120 at
    // both ends with a step of 0.
    return SpeedTrainerRun{mesureCurseur, nbMesures, tempo, tempo, 0};
}

std::optional<SpeedTrainerRun> TFSpeedTrainer::Demander(const SpeedTrainerRun& depart, int nbMesures, QWidget* parent) {
    TFSpeedTrainer dialogue(depart, nbMesures, parent);
    // run() returns false on Cancel, and the stored run is then ignored.
    if (!dialogue.run()) return std::nullopt;
    return dialogue.Seance();
}

}  // namespace tablo
