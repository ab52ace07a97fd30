/*
 * Opens each edit dialog at the song's cursor position and returns its result as an optional
 * value, which is nullopt when the user cancels. Each method reads the cursor's track, beat or
 * string from the SongDocument to set up the dialog. Sound previews go through callbacks: the
 * chord listener given at construction, the port sender for curve previews, and the beat player
 * for grace-note and brush previews. A beat preview changes the cursor's beat in the document,
 * plays it, then restores it. Some listening choices are written back to the settings Config
 * however the dialog closes.
 */
#include "app/dialogs/QtEditDialogs.h"

#include <QLineEdit>

#include "app/dialogs/ChordDialog.h"
#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "model/Limits.h"
#include "model/Text.h"
#include "app/dialogs/CurveDialog.h"
#include "app/dialogs/MixTableDialog.h"
#include "app/dialogs/NoteEffectDialogs.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "sound/CurvePreview.h"
#include "sound/GenerateurCanaux.h"

namespace tablo {

QtEditDialogs::QtEditDialogs(QWidget* parent, SongDocument& document, Ecoute ecouter)
    : parent_(parent), document_(document), ecouter_(std::move(ecouter)) {}

// The neck and capo come from the cursor's track only when that track exists; otherwise the dialog
// opens with a default-constructed neck.
std::optional<ChoixDiagramme> QtEditDialogs::Diagramme(const cDiagramme* actuel) {
    const cPartition& song = document_.song();
    OuvertureAccord o;
    if (const cPiste* piste = song.Piste(song.Curseur.Piste)) {
        o.manche = Manche::DePiste(*piste);
        o.capo = piste->Capo;
    }
    // A given diagram takes priority, and the current beat's frets are then not read at all.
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
    // This runs before the cancel test so the dialog's settings survive Cancel, while the library
    // below is stored only on OK.
    dialogue.Modele().Reglages().Garder(reglages().Config);
    if (!accepte) return std::nullopt;
    reglages().ChordsLib = dialogue.Modele().Librairie.Accords();
    return dialogue.Valider();
}

std::optional<std::string> QtEditDialogs::Texte(const std::string& actuel) {
    FormDialog d(parent_, dialogText("DLG_TXT_000", 1, "Text"));
    // Song text is kept as code-page bytes, so it is converted to UTF-8 for the field and back
    // again on return.
    auto* edit = ParentOwned<QLineEdit>(&d, QString::fromStdString(Cp1252VersUtf8(actuel)));
    edit->setObjectName("Ed_Text");
    edit->setMaxLength(CapaciteTexte);
    // The field is made wide enough for about 40 'x' characters in its own font.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance('x') * 40);
    d.addRow(dialogText("DLG_TXT_000", 2, "Text"), edit);
    // Focus plus select-all means the first keystroke replaces the old text.
    edit->setFocus();
    edit->selectAll();
    if (!d.run()) return std::nullopt;
    return Utf8VersCp1252(edit->text().toStdString());
}

std::optional<cEffet_Bend> QtEditDialogs::Courbe(bool tremolo, const cEffet_Bend* actuel, double longueur) {
    const cPartition& song = document_.song();
    // The tremolo bar acts on the whole beat, so it uses string 0; a bend uses the editor's
    // current string.
    const PositionNote pos{song.Curseur.Mesure, song.Curseur.Piste, song.Curseur.Accord,
                           tremolo ? 0 : document_.editor().CordeCourante()};
    const cPiste* piste = song.Piste(pos.Piste);
    // With no track at the cursor the port falls back to 1, so LimitBend below is read at index 0.
    const int port = piste ? PortValide(piste->Port) : 1;
    TFEffetCourbe::Ecoute ecouter = [this, pos, port, tremolo](const cEffet_Bend& courbe) {
        const bool limite = reglages().Config.LimitBend[static_cast<size_t>(port - 1)];
        const auto messages = MessagesEcouteCourbe(document_.song(), pos, courbe, tremolo, limite);
        // When no preview messages can be built, the lambda reports false and sends nothing.
        if (!messages) return false;
        // Without a port sender the preview still reports success but nothing sounds.
        if (envoyerPort_) envoyerPort_(port, *messages);
        return true;
    };
    TFEffetCourbe dialogue(tremolo ? BendCurve::Type::TremoloBar : BendCurve::Type::Bend, actuel, longueur,
                           std::move(ecouter), parent_);
    return dialogue.Demander();
}

std::optional<cEffet_Bend> QtEditDialogs::Bend(const cEffet_Bend* actuel, double longueur) {
    return Courbe(false, actuel, longueur);
}

std::optional<cEffet_Bend> QtEditDialogs::TremoloBar(const cEffet_Bend* actuel, double longueur) {
    return Courbe(true, actuel, longueur);
}

// Does nothing without a beat player, or when the cursor's cell or beat does not exist.
void QtEditDialogs::JouerAvec(const std::function<void(cAccord&)>& changer) {
    if (!jouerBeat_) return;
    cPartition& song = document_.song();
    cMesurePiste* cell = song.EditerCellule(song.Curseur.Mesure, song.Curseur.Piste);
    cAccord* beat = cell ? cell->Accord(song.Curseur.Accord) : nullptr;
    if (!beat) return;
    // The beat is copied before the change so the document ends the preview exactly as it was.
    cAccord avant = *beat;
    changer(*beat);
    jouerBeat_(song);
    *beat = std::move(avant);
}

int QtEditDialogs::NbFrets() const {
    const cPartition& song = document_.song();
    const cPiste* piste = song.Piste(song.Curseur.Piste);
    // Returns 24 when the cursor's track does not exist.
    return piste ? piste->NbFrets : 24;
}

std::optional<ChoixAppogiature> QtEditDialogs::Appogiature(const cEffet_Appogiature& depart) {
    // The string is captured when the dialog opens. If the beat has no note on that string, the
    // preview plays the beat unchanged.
    const int corde = document_.editor().CordeCourante();
    TFEffetGraceNote::Ecouteur ecouter = [this, corde](const cEffet_Appogiature& grace) {
        JouerAvec([&](cAccord& beat) {
            if (cNote* n = beat.Note(corde)) n->EffetsCrees().Appogiature = grace;
        });
    };
    cConfig& config = reglages().Config;
    TFEffetGraceNote dialogue(depart, NbFrets(), config.EcouterGraceNote, std::move(ecouter), parent_);
    std::optional<ChoixAppogiature> choix = dialogue.Demander();
    // Written after Demander whatever it returned, so the listen state also survives Cancel.
    config.EcouterGraceNote = dialogue.Ecoute();
    return choix;
}

std::optional<ChoixTrille> QtEditDialogs::Trille(const ChoixTrille& depart) {
    TFEffetTrill dialogue(depart, NbFrets(), parent_);
    return dialogue.Demander();
}

std::optional<ChoixBrush> QtEditDialogs::Brush(const ChoixBrush& depart) {
    TFEffetBrush::Ecouteur ecouter = [this](const ChoixBrush& choix) {
        JouerAvec([&](cAccord& beat) {
            // Missing beat effects are created first. For example, Haut with Vitesse 3 sets
            // BrushUp to 3 and clears BrushDown.
            cEffets_Accord& e = beat.Effets ? *beat.Effets : beat.Effets.emplace();
            (choix.Haut ? e.BrushUp : e.BrushDown) = static_cast<std::int8_t>(choix.Vitesse);
            (choix.Haut ? e.BrushDown : e.BrushUp) = 0;
            e.Rasgueado = choix.Rasgueado;
        });
    };
    cConfig& config = reglages().Config;
    TFEffetBrush dialogue(depart, config.EcouterBrush, std::move(ecouter), parent_);
    std::optional<ChoixBrush> choix = dialogue.Demander();
    config.EcouterBrush = dialogue.Ecoute();
    return choix;
}

std::optional<cTableMixEvent> QtEditDialogs::TableMix(const cTableMixEvent* actuel) {
    const cPartition& song = document_.song();
    const cPiste* piste = song.Piste(song.Curseur.Piste);
    std::vector<std::string> noms;
    // With no track or no names callback, the list stays empty.
    if (piste && nomsInstruments_) noms = nomsInstruments_(PortValide(piste->Port));
    TFChgtParam dialogue(TableMixForm::Ouvrir(song, song.Curseur.Piste, actuel), noms, parent_);
    return dialogue.Demander();
}

}  // namespace tablo
