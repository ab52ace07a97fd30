#include "app/dialogs/QtEditDialogs.h"

#include "app/dialogs/ChordDialog.h"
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

}  // namespace tablo
