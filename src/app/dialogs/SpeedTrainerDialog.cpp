#include "app/dialogs/SpeedTrainerDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "app/window/CommandActions.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"

namespace tablo {

namespace {

constexpr const char* kBloc = "DLG400_SPEEDTRAINER_000";

struct Champ {
    const char* nom;
    int slot;
    const char* texte;
};
constexpr std::array<Champ, 5> kChamps = {{{"MesDeb", 2, "From bar"},
                                           {"MesFin", 3, "To bar"},
                                           {"TempoDeb", 4, "Start tempo"},
                                           {"TempoFin", 5, "End tempo"},
                                           {"Variation", 6, "Tempo change after each pass"}}};

}  // namespace

TFSpeedTrainer::TFSpeedTrainer(const SpeedTrainerRun& depart, int nbMesures, QWidget* parent)
    : QDialog(parent), nbMesures_(std::max(nbMesures, 1)), seance_(depart) {
    setWindowTitle(languageSlot(kBloc, 1, "Speed Trainer"));
    auto pile = std::make_unique<QVBoxLayout>();
    auto formulaire = std::make_unique<QFormLayout>();
    const std::array<std::pair<int, int>, 5> bornes = {
        {{1, nbMesures_}, {1, nbMesures_}, {1, TempoMaxTrainer}, {1, TempoMaxTrainer}, {0, TempoMaxTrainer}}};
    const std::array<int, 5> valeurs = {depart.MesDeb, depart.MesFin, depart.TempoDeb, depart.TempoFin,
                                        std::abs(depart.Pas)};
    for (size_t i = 0; i < champs_.size(); ++i) {
        champs_[i] = ParentOwned<SpinField>(this, bornes[i].first, bornes[i].second);
        champs_[i]->setObjectName(kChamps[i].nom);
        champs_[i]->setValue(valeurs[i]);
        formulaire->addRow(languageSlot(kBloc, kChamps[i].slot, kChamps[i].texte), champs_[i]);
    }
    pile->addLayout(formulaire.release());

    auto* boutons = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = boutons->button(QDialogButtonBox::Ok);
    ok_->setText(languageSlot("DLG_000", 1, "OK"));
    ok_->setDefault(true);
    boutons->button(QDialogButtonBox::Cancel)->setText(languageSlot("DLG_000", 2, "Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, [this] { Valider(); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pile->addWidget(boutons);
    setLayout(pile.release());
    Champ(SpeedTrainerField::MesDeb)->focusAndSelect();
}

void TFSpeedTrainer::Valider() {
    const auto texte = [this](SpeedTrainerField c) { return Champ(c)->text().toStdString(); };
    const SpeedTrainerFields champs{texte(SpeedTrainerField::MesDeb), texte(SpeedTrainerField::MesFin),
                                    texte(SpeedTrainerField::TempoDeb), texte(SpeedTrainerField::TempoFin),
                                    texte(SpeedTrainerField::Variation)};
    const SpeedTrainerCheck verdict = CheckSpeedTrainer(champs, nbMesures_);
    if (!verdict.run) {
        ShowMessageBox(Translate("Dlg-SaisieIncorrecte"), TypeMessage::Erreur);
        Champ(verdict.refused)->focusAndSelect();
        return;
    }
    seance_ = *verdict.run;
    accept();
}

SpeedTrainerRun TFSpeedTrainer::Ouverture(const std::optional<SpeedTrainerRun>& derniere, int mesureCurseur,
                                          int nbMesures, int tempo) {
    if (derniere) return *derniere;
    return SpeedTrainerRun{mesureCurseur, nbMesures, tempo, tempo, 0};
}

std::optional<SpeedTrainerRun> TFSpeedTrainer::Demander(const SpeedTrainerRun& depart, int nbMesures, QWidget* parent) {
    TFSpeedTrainer dialogue(depart, nbMesures, parent);
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.Seance();
}

}  // namespace tablo
