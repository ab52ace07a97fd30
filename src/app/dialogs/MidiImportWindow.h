#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "sound/ImportMidi.h"
#include "sound/Preview.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tablo {

class SongDocument;

// What the import window asks of the main window.
struct MidiImportHost {
    std::function<std::string()> chooseFile;                           // empty: cancelled
    std::function<bool()> mayCloseSong;                                // the unsaved-changes question
    std::function<void(int tempo, const std::vector<MessagePreview>&)> play;
    std::function<void()> stop;
    std::function<void()> addTrack;                                    // the main window's Add Track
};

// The MIDI import window: modeless and on top, the file's track list with tick boxes, the quick
// importation and the three steps of the step-by-step import.
class TFMIDIImport : public QWidget {
    Q_OBJECT
public:
    TFMIDIImport(SongDocument& doc, MidiImportHost host, QWidget* parent = nullptr);

    // Reads a file's track list and shows the window; false (after the message) when the file
    // cannot be imported, the window then left as it was.
    bool OuvrirFichier(const std::string& chemin);
    const ImportMidi& Fichier() const { return fichier_; }
    OptionsImportMidi Options() const;

    void BT_OuvrirClick();
    void BT_CheckAllClick() { Cocher(true); }
    void BT_UnCkeckAllClick() { Cocher(false); }
    void BT_PlayClick();
    void BT_StopClick();
    void VT_QuickImportClick();
    void BT_TimeSignatureMapClick();
    void BT_AddTrackClick();
    void BT_ImportClick();
    void BT_ReduceClick();
    void BT_ExpandClick();

private:
    QPushButton* Bouton(const char* nom, int slot, const char* defaut, void (TFMIDIImport::*clic)());
    void Cocher(bool cochee);
    void RemplirListe();
    void LireCoches();
    bool Selection();
    void Bilan(const BilanImport& bilan);

    SongDocument& doc_;
    MidiImportHost host_;
    ImportMidi fichier_;
    QWidget* corps_ = nullptr;
    QListWidget* liste_ = nullptr;
    QComboBox* grilleP_ = nullptr;
    QComboBox* grilleD_ = nullptr;
    QCheckBox* transpose_ = nullptr;
    QCheckBox* deuxCanaux_ = nullptr;
    QLabel* bilan_ = nullptr;
    QPushButton* expand_ = nullptr;
};

}  // namespace tablo
