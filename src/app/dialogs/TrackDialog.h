#pragma once

#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/dialogs/ColourList.h"
#include "app/dialogs/FormDialog.h"
#include "app/dialogs/SpinField.h"
#include "config/TuningLibrary.h"
#include "model/edit/MeasureDialogs.h"

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tablo {

// A note of a string preview: MIDI pitch, start and length in ticks (480 a quarter note). The
// ticks are meant at tempo 120, so 1920 ticks last two seconds.
struct PreviewNote {
    int pitch = 0;
    int start = 0;
    int length = 0;
};

// What the track dialogs need beyond the track's own values. Every hook may be left empty.
struct TrackDialogContext {
    std::string libraryPath;  // the tuning library file
    bool flats = false;       // the key signature of the cursor's measure has flats
    // Gives the track this colour at once and redraws what shows it.
    std::function<void(std::int32_t)> showColour;
    // Plays the notes now, on the track's channel and port, through the player's immediate path
    // (the song's tempo set to 120 for the preview, given back by stopPlaying).
    std::function<void(const std::vector<PreviewNote>&)> play;
    // Ends a preview: stops the player's timers, silences the port, restores the tempo.
    std::function<void()> stopPlaying;
};

// What the instrument and drum versions share: the name, the colour with its live preview, and
// OK/Cancel (Cancel may be disabled for a track being added). Closing either way ends the
// previews; Cancel gives the track its colour back.
class TrackDialogBase : public QDialog {
    Q_OBJECT
public:
    QLineEdit* Name = nullptr;
    ColourList* Couleur = nullptr;
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonAnnuler = nullptr;

    void done(int result) override;
    void reject() override;

protected:
    TrackDialogBase(const ChoixPiste& depart, TrackDialogContext context, bool cancellable, QWidget* parent);
    // The buttons' row, for the layouts of the subclasses.
    QDialogButtonBox* buttons() const { return buttons_; }
    virtual void stopPreviews() {}

    TrackDialogContext context_;
    std::int32_t originalColour_;

private:
    QDialogButtonBox* buttons_ = nullptr;
    bool cancellable_;
};

// `TFPisteProprietesBat`: a drum track's name and colour.
class TFPisteProprietesBat : public TrackDialogBase {
    Q_OBJECT
public:
    TFPisteProprietesBat(const ChoixPiste& depart, TrackDialogContext context, bool cancellable, QWidget* parent = nullptr);
    ChoixPiste Choix() const;

private:
    ChoixPiste depart_;
};

// `TFNewTuning`: the name of a tuning added to the library.
class TFNewTuning : public FormDialog {
    Q_OBJECT
public:
    explicit TFNewTuning(QWidget* parent = nullptr);
    QLineEdit* Ed_Name = nullptr;
    // The name typed, or nothing on Cancel.
    static std::optional<QString> Demander(QWidget* parent);
};

// `TFPisteProprietes`: an instrument track's name, colour, strings and their tuning with the
// tuning library, capo, frets and the twelve-string and banjo flags; each string can be heard.
class TFPisteProprietes : public TrackDialogBase {
    Q_OBJECT
public:
    // `nouvelle`: the track is being added: Cancel is disabled and the dialog starts as if six
    // strings had just been chosen (the first six-string tuning of the library).
    TFPisteProprietes(const ChoixPiste& depart, TrackDialogContext context, bool nouvelle, QWidget* parent = nullptr);
    ~TFPisteProprietes() override;

    ChoixPiste Choix() const;
    // Replaces the new-tuning name dialog (tests).
    void setNameAsker(std::function<std::optional<QString>()> ask) { askName_ = std::move(ask); }

    // Milliseconds between two plays of the running preview, 0 when none runs.
    int ListenPeriod() const { return listenTimer_.isActive() ? listenTimer_.interval() : 0; }

    QComboBox* NbCordes = nullptr;
    QListWidget* ModeleList = nullptr;
    QToolButton* Add_Lib = nullptr;
    QToolButton* Suppr_Lib = nullptr;
    std::array<QLineEdit*, MaxCordes> NoteCorde{};
    std::array<QToolButton*, MaxCordes> BT_Up{};
    std::array<QToolButton*, MaxCordes> BT_Down{};
    std::array<QToolButton*, MaxCordes> Ecouter{};
    QToolButton* ToutUp = nullptr;
    QToolButton* ToutDown = nullptr;
    QToolButton* EcouterTout = nullptr;
    SpinField* Capo = nullptr;
    SpinField* NbFrets = nullptr;
    QCheckBox* DouzeStrings = nullptr;
    QCheckBox* Banjo5Cordes = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stopPreviews() override;

private:
    QWidget* CreerAccordage();
    QWidget* CreerBibliotheque();
    QWidget* CreerManche();
    void Relier();

    void NbCordes_Change(int nbCordes);
    void ModeleList_Click(int row);
    void Add_Lib_Click();
    void Suppr_Lib_Click();
    // One step of `delta` semitones on box `box` (1..7), or on every shown string when box is 0.
    void Pas(int box, int delta);
    void Appuyer(int box, int sens);
    void Repeter();
    void Relacher();
    void Ecouter_Toggle(int which, bool down);
    void Jouer();

    void ChargerBibliotheque();
    void SelectionnerLigne();
    void Rafraichir();
    void Regles();
    void Erreur(int slot, std::string_view fallback);
    bool Signaler(TuningChange change);

    TuningLibrary library_;
    std::vector<Tuning> rows_;
    Notes notes_;
    Notes departNotes_;
    int nbCordes_ = 6;
    bool updating_ = false;  // widgets are being set: their signals are no choices
    bool truncationShown_ = false;  // the library's cut list is reported once a dialog
    std::function<std::optional<QString>()> askName_;

    // A held tuning button.
    QTimer stepTimer_;
    SpinRepeat repeat_;
    int heldBox_ = 0;

    // The listen buttons: 0 none, 1..7 a box, 8 every string.
    QTimer listenTimer_;
    int listening_ = 0;
};

}  // namespace tablo
