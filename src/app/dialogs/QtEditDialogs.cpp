#include "app/dialogs/QtEditDialogs.h"

#include <QLineEdit>

#include "app/dialogs/ChordDialog.h"
#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "model/Limits.h"
#include "model/Text.h"
#include "config/Config.h"
#include "config/Settings.h"

namespace tablo {

QtEditDialogs::QtEditDialogs(QWidget* parent, SongDocument& document, Ecoute ecouter)
    : parent_(parent), document_(document), ecouter_(std::move(ecouter)) {}

std::optional<ChoixDiagramme> QtEditDialogs::Diagramme(const cDiagramme* actuel) {
    const cPartition& song = document_.song();
    OuvertureAccord o;
    if (const cPiste* piste = song.Piste(song.Curseur.Piste)) {
        o.manche = Manche::DePiste(*piste);
        o.capo = piste->Capo;
    }
    if (actuel)
        o.actuel = *actuel;
    else if (const cAccord* beat = song.AccordCourant())
        o.frettesBeat = FrettesDuBeat(*beat, o.manche.NbCordes);
    o.utilises = AccordsUtilises(song);
    o.librairie = reglages().ChordsLib;
    o.dessus = song.Diagrammes;
    o.reglages = ReglagesDialogueAccord::Depuis(reglages().Config);
    o.afficherNoms = reglages().ParamEcran[0].AffChordsName;

    TFDiagramme dialogue(o, ecouter_, parent_);
    const bool accepte = dialogue.exec() == QDialog::Accepted;
    // Without a window manager nobody gives the keyboard back to the window after a dialog.
    if (parent_) parent_->activateWindow();
    dialogue.Modele().Reglages().Garder(reglages().Config);
    if (!accepte) return std::nullopt;
    reglages().ChordsLib = dialogue.Modele().Librairie.Accords();
    return dialogue.Valider();
}

std::optional<std::string> QtEditDialogs::Texte(const std::string& actuel) {
    FormDialog d(parent_, dialogText("DLG_TXT_000", 1, "Text"));
    auto* edit = ParentOwned<QLineEdit>(&d, QString::fromStdString(Cp1252VersUtf8(actuel)));
    edit->setObjectName("Ed_Text");
    edit->setMaxLength(CapaciteTexte);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance('x') * 40);
    d.addRow(dialogText("DLG_TXT_000", 2, "Text"), edit);
    edit->setFocus();
    edit->selectAll();
    if (!d.run()) return std::nullopt;
    return Utf8VersCp1252(edit->text().toStdString());
}

}  // namespace tablo
