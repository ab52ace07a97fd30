/*
 * Shows one SpinField for the tempo under an OK/Cancel box. OK is wired to Valider rather than to
 * accept, so a bad entry keeps the dialog open. Valider parses the text with LireTempo and accepts
 * only when that succeeds. Demander runs the dialog modally and returns the stored tempo.
 */
#include "app/dialogs/TempoDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "sound/TempoTools.h"

namespace tablo {

namespace {

constexpr const char* kBloc = "DLG400_TEMPO_000";

}  // namespace

TFTempo::TFTempo(int tempo, QWidget* parent) : QDialog(parent), tempo_(tempo) {
    setWindowTitle(dialogText(kBloc, 1, "Tempo"));
    auto pile = std::make_unique<QVBoxLayout>();
    auto formulaire = std::make_unique<QFormLayout>();
    // The range limits only the arrow buttons and keys; text typed into the field is checked by
    // LireTempo on OK.
    champ_ = ParentOwned<SpinField>(this, TempoMin, TempoMax);
    champ_->setObjectName("Ed_NbRenv");
    champ_->upButton()->setObjectName("RenvUp");
    champ_->downButton()->setObjectName("RenvDown");
    // The incoming tempo is shown as it is, without being clamped to the range.
    champ_->setValue(tempo);
    formulaire->addRow(dialogText(kBloc, 2, "Beats per minute (1-400)"), champ_);
    pile->addLayout(formulaire.release());

    auto* boutons = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = boutons->button(QDialogButtonBox::Ok);
    ok_->setText(dialogText("DLG_000", 1, "OK"));
    ok_->setDefault(true);
    boutons->button(QDialogButtonBox::Cancel)->setText(dialogText("DLG_000", 2, "Cancel"));
    // Going through Valider instead of accept is what lets a bad entry be refused.
    connect(boutons, &QDialogButtonBox::accepted, this, [this] { Valider(); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pile->addWidget(boutons);
    setLayout(pile.release());
    champ_->focusAndSelect();
}

void TFTempo::Valider() {
    const auto tempo = LireTempo(champ_->text().toStdString());
    if (!tempo) {
        ShowMessageBox(Translate("Dlg-SaisieIncorrecte"), TypeMessage::Erreur);
        // Selecting the text again lets the user type over the refused entry.
        champ_->focusAndSelect();
        return;
    }
    tempo_ = *tempo;
    accept();
}

std::optional<int> TFTempo::Demander(int tempo, QWidget* parent) {
    TFTempo dialogue(tempo, parent);
    // Cancel, or closing the window, gives a result other than Accepted.
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.Tempo();
}

}  // namespace tablo
