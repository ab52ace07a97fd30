/*
 * A tool window that stays on top and imports chosen tracks of a MIDI file into the document.
 * OuvrirFichier loads the file into fichier_, fills a checkable list with its tracks and shows the
 * window. Before playing or importing, the ticks are read back into fichier_ and at least one must
 * be ticked. The imports take their options from the rounding grids and checkboxes and report a
 * summary in bilan_. Each host callback is skipped when empty. Reduce and Expand swap the whole
 * body for a single button.
 */
#include "app/dialogs/MidiImportWindow.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/document/MidiImport.h"
#include "app/document/SongDocument.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "model/Text.h"

namespace tablo {

namespace {

constexpr const char* kBloc = "DLG_IMPM_000";
// The normal size is used at construction and again on expand. The reduced size is fixed while the
// body is hidden.
constexpr QSize kTailleNormale{502, 334};
constexpr QSize kTailleReduite{100, 30};

// A layout that the layout it is added to takes over at once.
template <class L>
L* Disposition() {
    // Built without a parent. Each one is passed to addLayout or addWidget right after it is
    // filled.
    return std::make_unique<L>().release();
}

// Text from this window's block, with the English default as fallback.
QString Slot(int slot, const char* defaut) { return dialogText(kBloc, slot, defaut); }

// The grids in the order of their lists: half, quarter, eighth and sixteenth note.
constexpr int kGrillesP[] = {CQuantizeP2, CQuantizeP4, CQuantizeP8, CQuantizeP16};
// Index i of both arrays matches item i of ListeGrilles.
constexpr int kGrillesD[] = {CQuantizeD2, CQuantizeD4, CQuantizeD8, CQuantizeD16};

QComboBox* ListeGrilles(QWidget* parent, const char* nom) {
    auto* c = ParentOwned<QComboBox>(parent);
    c->setObjectName(nom);
    c->addItems({Slot(30, "Half note"), Slot(31, "Quarter note"), Slot(32, "Eighth note"), Slot(33, "Sixteenth note")});
    // Index 2 selects the eighth-note grid, kGrillesP[2] and kGrillesD[2].
    c->setCurrentIndex(2);  // the eighth note
    return c;
}

}  // namespace

TFMIDIImport::TFMIDIImport(SongDocument& doc, MidiImportHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), doc_(doc), host_(std::move(host)) {
    setObjectName("TFMIDIImport");
    setWindowTitle(Slot(1, "MIDI Import"));
    auto* haut = ParentOwned<QVBoxLayout>(this);
    haut->setContentsMargins(6, 6, 6, 6);
    corps_ = ParentOwned<QWidget>(this);
    haut->addWidget(corps_);
    // Bouton parents it to corps_, but adding it to haut reparents it to the window, so hiding
    // corps_ leaves it visible.
    expand_ = Bouton("BT_Expand", 9, "Show Window", &TFMIDIImport::BT_ExpandClick);
    expand_->hide();
    haut->addWidget(expand_);

    auto* grille = ParentOwned<QGridLayout>(corps_);
    grille->setContentsMargins(0, 0, 0, 0);
    auto* gauche = Disposition<QVBoxLayout>();
    gauche->addWidget(ParentOwned<QLabel>(corps_, Slot(34, "Tracks of the MIDI file:")));
    liste_ = ParentOwned<QListWidget>(corps_);
    liste_->setObjectName("ListePistes");
    gauche->addWidget(liste_, 1);
    auto* coches = Disposition<QHBoxLayout>();
    coches->addWidget(Bouton("BT_CheckAll", 3, "Tick all", &TFMIDIImport::BT_CheckAllClick));
    coches->addWidget(Bouton("BT_UnCkeckAll", 4, "Untick all", &TFMIDIImport::BT_UnCkeckAllClick));
    gauche->addLayout(coches);
    auto* ecoute = Disposition<QHBoxLayout>();
    ecoute->addWidget(Bouton("BT_Play", 5, "Play the selected tracks", &TFMIDIImport::BT_PlayClick));
    ecoute->addWidget(Bouton("BT_Stop", 6, "Stop", &TFMIDIImport::BT_StopClick));
    gauche->addLayout(ecoute);
    gauche->addWidget(Bouton("BT_Ouvrir", 2, "Open another file...", &TFMIDIImport::BT_OuvrirClick));
    // The track list spans three grid rows in column 0. The summary below spans both columns.
    grille->addLayout(gauche, 0, 0, 3, 1);

    auto* rapide = ParentOwned<QGroupBox>(corps_, Slot(21, "Quick importation"));
    auto* r = ParentOwned<QVBoxLayout>(rapide);
    r->addWidget(Bouton("VT_QuickImport", 7, "Import !", &TFMIDIImport::VT_QuickImportClick));
    grille->addWidget(rapide, 0, 1);

    auto* etapes = ParentOwned<QGroupBox>(corps_, Slot(22, "Step by step"));
    auto* e = ParentOwned<QVBoxLayout>(etapes);
    e->addWidget(Bouton("BT_TimeSignatureMap", 23, "1. Title, tempo and time signatures", &TFMIDIImport::BT_TimeSignatureMapClick));
    e->addWidget(Bouton("BT_AddTrack", 24, "2. Add a track", &TFMIDIImport::BT_AddTrackClick));
    e->addWidget(Bouton("BT_Import", 25, "3. Import the ticked tracks onto the current track", &TFMIDIImport::BT_ImportClick));
    grille->addWidget(etapes, 1, 1);

    auto* options = Disposition<QGridLayout>();
    options->addWidget(ParentOwned<QLabel>(corps_, Slot(26, "Positions rounded to:")), 0, 0);
    grilleP_ = ListeGrilles(corps_, "CB_QuantizeP");
    options->addWidget(grilleP_, 0, 1);
    options->addWidget(ParentOwned<QLabel>(corps_, Slot(27, "Durations rounded to:")), 1, 0);
    grilleD_ = ListeGrilles(corps_, "CB_QuantizeD");
    options->addWidget(grilleD_, 1, 1);
    transpose_ = ParentOwned<QCheckBox>(corps_, Slot(28, "Transpose to the lower octave"));
    transpose_->setObjectName("CB_OptionsTranspose");
    options->addWidget(transpose_, 2, 0, 1, 2);
    deuxCanaux_ = ParentOwned<QCheckBox>(corps_, Slot(29, "Use 2 channels per track"));
    deuxCanaux_->setObjectName("CB_TwoChannels");
    options->addWidget(deuxCanaux_, 3, 0, 1, 2);
    options->addWidget(Bouton("BT_Reduce", 8, "Hide Window", &TFMIDIImport::BT_ReduceClick), 4, 1);
    grille->addLayout(options, 2, 1);

    bilan_ = ParentOwned<QLabel>(corps_);
    bilan_->setObjectName("LB_Bilan");
    bilan_->setWordWrap(true);
    grille->addWidget(bilan_, 3, 0, 1, 2);
    resize(kTailleNormale);
}

QPushButton* TFMIDIImport::Bouton(const char* nom, int slot, const char* defaut, void (TFMIDIImport::*clic)()) {
    // Falls back to this while corps_ is not built yet.
    auto* b = ParentOwned<QPushButton>(corps_ ? corps_ : static_cast<QWidget*>(this), Slot(slot, defaut));
    b->setObjectName(nom);
    // The member pointer is called on this, and the connection ends when the window is destroyed.
    connect(b, &QPushButton::clicked, this, [this, clic] { (this->*clic)(); });
    return b;
}

OptionsImportMidi TFMIDIImport::Options() const {
    OptionsImportMidi o;
    // The clamp maps an empty selection (-1) to the first grid.
    o.GrillePosition = kGrillesP[std::clamp(grilleP_->currentIndex(), 0, 3)];
    o.GrilleDuree = kGrillesD[std::clamp(grilleD_->currentIndex(), 0, 3)];
    o.TransposerOctave = transpose_->isChecked();
    o.DeuxCanaux = deuxCanaux_->isChecked();
    return o;
}

bool TFMIDIImport::OuvrirFichier(const std::string& chemin) {
    ImportMidi lu;
    // The file is read into a local, so on failure fichier_ and the list keep the previous file.
    if (!lu.Ouvrir(chemin)) {
        ShowMessageBox(Remplacer(Translate(lu.CleErreur()), lu.ValeurErreur()), TypeMessage::Erreur);
        return false;
    }
    fichier_ = std::move(lu);
    setWindowTitle(QString::fromStdString(Translate("Fichier-ImportMIDI") + " - " +
                                          std::filesystem::path(chemin).filename().string()));
    RemplirListe();
    bilan_->clear();
    show();
    raise();
    return true;
}

void TFMIDIImport::RemplirListe() {
    liste_->clear();
    // Rows follow ListePistes in order, so row i is track i; LireCoches relies on this.
    for (const EntreeMidi& e : fichier_.ListePistes) {
        auto* item = ParentOwned<QListWidgetItem>(liste_, QString::fromStdString(Cp1252VersUtf8(e.Nom)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(e.Cochee ? Qt::Checked : Qt::Unchecked);
    }
}

void TFMIDIImport::LireCoches() {
    // Stops at the shorter of the list and the track vector.
    for (int i = 0; i < liste_->count() && i < static_cast<int>(fichier_.ListePistes.size()); ++i)
        fichier_.ListePistes[static_cast<size_t>(i)].Cochee = liste_->item(i)->checkState() == Qt::Checked;
}

void TFMIDIImport::Cocher(bool cochee) {
    // Ticks the model first and then rebuilds the rows from it.
    fichier_.CocherTout(cochee);
    RemplirListe();
}

bool TFMIDIImport::Selection() {
    // The ticks must be read back first, since the user may have changed them in the list.
    LireCoches();
    if (fichier_.UneCochee()) return true;
    ShowMessageBox(Translate("MidiImp-AucunePiste"), TypeMessage::Erreur);
    return false;
}

void TFMIDIImport::Bilan(const BilanImport& bilan) {
    std::string texte = TexteBilan(bilan);
    // When TexteBilan has nothing to say, it reports placed notes as #1 and read notes as #2.
    if (texte.empty())
        texte = Remplacer(Remplacer(Translate("MidiImp-NotesImportees"), "#1", std::to_string(bilan.NotesPlacees)), "#2",
                          std::to_string(bilan.NotesLues));
    bilan_->setText(QString::fromStdString(texte));
}

void TFMIDIImport::BT_OuvrirClick() {
    if (!host_.chooseFile) return;
    const std::string chemin = host_.chooseFile();
    // An empty path means nothing was chosen.
    if (!chemin.empty()) OuvrirFichier(chemin);
}

void TFMIDIImport::BT_PlayClick() {
    if (!Selection()) return;
    if (host_.play) host_.play(previewTempo(fichier_), previewMessages(fichier_));
}

void TFMIDIImport::BT_StopClick() {
    if (host_.stop) host_.stop();
}

void TFMIDIImport::VT_QuickImportClick() {
    if (!Selection()) return;
    BT_StopClick();
    // Playback stops first. A refusal from mayCloseSong leaves the document untouched.
    if (host_.mayCloseSong && !host_.mayCloseSong()) return;
    Bilan(importQuickly(doc_, fichier_, Options()));
}

// Needs no ticked track: only the file's signatures are imported.
void TFMIDIImport::BT_TimeSignatureMapClick() {
    BT_StopClick();
    importSignatures(doc_, fichier_);
}

void TFMIDIImport::BT_AddTrackClick() {
    if (host_.addTrack) host_.addTrack();
}

void TFMIDIImport::BT_ImportClick() {
    if (!Selection()) return;
    BT_StopClick();
    Bilan(importTicked(doc_, fichier_, Options()));
    // Rebuilt from fichier_, so the list shows the ticks as fichier_ holds them after the import.
    RemplirListe();
}

void TFMIDIImport::BT_ReduceClick() {
    corps_->hide();
    expand_->show();
    // Pins the window to the small size until Expand.
    setFixedSize(kTailleReduite);
}

void TFMIDIImport::BT_ExpandClick() {
    expand_->hide();
    corps_->show();
    setMinimumSize(0, 0);
    // The fixed size from Reduce is lifted before resizing back to normal.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(kTailleNormale);
}

}  // namespace tablo
