#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "display/BoardMarks.h"
#include "tools/Scales.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace tablo {

class SongDocument;

// What the scale window asks of the main window.
struct ScalesHost {
    // Plays pitches one after another on the cursor's track at the scale's tempo.
    std::function<void(const std::vector<int>& pitches)> play;
    std::function<void()> stop;
    // The scale to mark on the fretboard and the keyboard (empty: none), and the views switched
    // to their scale display when the window shows.
    std::function<void(const GammeAffichee&)> show;
    std::function<void()> activated;
};

// `TFScales`: a root and a scale from the scale file, their notes with intervals and steps, the
// scale or a note played, and the Scale Finder over a range of measures of the cursor's track.
class TFScales : public QDialog {
    Q_OBJECT
public:
    TFScales(SongDocument& doc, ScalesHost host, QWidget* parent = nullptr);
    ~TFScales() override;

    // Reads the scale file (again: the language changed); the choice is kept when it still exists.
    void loadScales(const std::string& path);
    // Activation, then the modal loop; the listen button's state is kept in the settings.
    int exec() override;

    // --- for tests and the window ---
    void choose(int root, int scale);
    int root() const;
    int scale() const;
    const std::vector<Gamme>& scales() const { return gammes_; }
    const GammeAffichee& shown() const { return affichee_; }
    QListWidget* rootList() const { return roots_; }
    QListWidget* scaleList() const { return scaleList_; }
    QListWidget* finderList() const { return results_; }
    QToolButton* listenButton() const { return listen_; }
    QPushButton* noteButton(int k) const { return notes_[static_cast<size_t>(k)]; }
    // Opens or closes the finder panel; runs the finder over the panel's range.
    void setFinderOpen(bool open);
    void runFinder(int from, int to);
    void applyTexts();

private:
    void activate();
    void respell();
    void showChoice();
    void playScale();
    bool flats() const;

    SongDocument& doc_;
    ScalesHost host_;
    std::vector<Gamme> gammes_;
    std::vector<ResultatGamme> resultats_;
    GammeAffichee affichee_;
    QListWidget* roots_ = nullptr;      // ListTonique
    QListWidget* scaleList_ = nullptr;  // ListGamme
    QWidget* picture_ = nullptr;        // Img
    std::array<QPushButton*, 12> notes_{};  // Dg01 ... Dg12
    QToolButton* listen_ = nullptr;     // BoutonSon
    QPushButton* finderToggle_ = nullptr;  // BT_ScaleFinder
    QWidget* finderPanel_ = nullptr;
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QLabel* rootLabel_ = nullptr;
    QLabel* scaleLabel_ = nullptr;
    QSpinBox* from_ = nullptr;          // Ed_RechFrom
    QSpinBox* to_ = nullptr;            // Ed_RechTo
    QPushButton* analyse_ = nullptr;    // BT_Analyse
    QListWidget* results_ = nullptr;    // List_ScaleFinder
    QProgressBar* progress_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace tablo
