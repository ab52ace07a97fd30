// The main window's part in the tools menu: the dialogs of the assistants, transposition and
// fingering, and the tuner window.
#include <vector>

#include "app/dialogs/ToolDialogsQt.h"
#include "app/window/MainWindow.h"
#include "app/window/ParentOwned.h"
#include "app/window/TunerWindow.h"

namespace tablo {

ToolDialogs* MainWindow::toolDialogs() {
    if (!toolDialogs_) toolDialogs_ = std::make_unique<QtToolDialogs>(this);
    return toolDialogs_.get();
}

TFTuner* MainWindow::tuner() const { return tuner_; }

void MainWindow::openTuner() {
    if (tuner_) {
        tuner_->raise();
        tuner_->activateWindow();
        return;
    }
    const cPartition& song = doc_->song();
    const cPiste* track = song.Piste(song.Curseur.Piste);
    if (!track) return;
    std::vector<int> tuning;
    for (int s = 1; s <= track->NbCordes; ++s) tuning.push_back(track->Accordage[s]);
    tuner_ = ParentOwned<TFTuner>(this, tuning);
    tuner_->show();
}

}  // namespace tablo
