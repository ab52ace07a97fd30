// The fretboard and keyboard tool bars and the scale window: made here, refreshed from the
// document's notices through refreshBoards().

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>

#include "app/dialogs/ScalesDialog.h"
#include "app/document/Session.h"
#include "app/window/BoardViews.h"
#include "app/window/CommandActions.h"
#include "app/window/MainWindow.h"
#include "app/window/ParentOwned.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "sound/Preview.h"

namespace tablo {

void MainWindow::createBoards() {
    BoardHost host;
    host.passKey = [this](QKeyEvent* event) { QApplication::sendEvent(scoreArea_->view(), event); };
    host.openScales = [this] { commands_->action("Tools_Scales")->trigger(); };
    host.scale = [this]() -> const GammeAffichee& { return scaleShown_; };
    boards_ = ParentOwned<BoardToolbars>(static_cast<QMainWindow*>(this), *doc_, std::move(host));
    // A row each in the top dock, below the command tool bars: side by side they would not fit
    // a common screen, and a squeezed tool bar hides its view in its overflow menu.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, boards_->fretboardBar());
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, boards_->keyboardBar());
    // Hidden until the user shows them (View menu, the scale window): together they take a fifth
    // of a laptop's screen from the score. Their positions and visibility are kept from then on.
    boards_->fretboardBar()->hide();
    boards_->keyboardBar()->hide();
    for (const auto& [bar, name] : {std::pair{boards_->fretboardBar(), "Affichage_ToolBar_FretBoard"},
                                    std::pair{boards_->keyboardBar(), "Affichage_ToolBar_KeyBoard"}}) {
        connect(bar, &QToolBar::visibilityChanged, this,
                [this, name](bool visible) { commands_->action(name)->setChecked(visible); });
    }
}

void MainWindow::refreshBoards() {
    if (!boards_) return;
    boards_->refresh();
    commands_->action("Affichage_ToolBar_FretBoard")->setChecked(!boards_->fretboardBar()->isHidden());
    commands_->action("Affichage_ToolBar_KeyBoard")->setChecked(!boards_->keyboardBar()->isHidden());
}

void MainWindow::boardsCommand(const Command& c) {
    QToolBar* bar = c.param == ToolbarFretboard ? boards_->fretboardBar() : boards_->keyboardBar();
    bar->setVisible(bar->isHidden());
    refreshBoards();
}

void MainWindow::applyBoardTexts() {
    if (boards_) boards_->applyTexts();
    if (scales_) {
        scales_->applyTexts();
        scales_->loadScales(CheminGammes(session_.Base(), reglages().Config.PatcheLangue));
    }
}

TFScales& MainWindow::scalesWindow() {
    if (scales_) return *scales_;
    ScalesHost host;
    host.play = [this](const std::vector<int>& pitches) {
        const cPiste* t = doc_->song().Piste(doc_->song().Curseur.Piste);
        // A drum track's channel would play percussion for the scale's notes.
        if (!t || t->Batterie) return;
        playPreview(240, NotesSuccessives(*t, pitches, 480, 1920));
    };
    host.stop = [this] { playback_->player().ArreterPreview(doc_->song(), doc_->song().Curseur.Piste); };
    host.show = [this](const GammeAffichee& gamme) {
        scaleShown_ = gamme;
        refreshBoards();
    };
    host.activated = [this] { boards_->showScale(); };
    scales_ = ParentOwned<TFScales>(static_cast<QWidget*>(this), *doc_, std::move(host));
    scales_->loadScales(CheminGammes(session_.Base(), reglages().Config.PatcheLangue));
    return *scales_;
}

void MainWindow::openScales() {
    TFScales& fenetre = scalesWindow();
    if (fenetre.isVisible()) return;
    // The scale is marked on both views: they show with the window.
    boards_->fretboardBar()->show();
    boards_->keyboardBar()->show();
    fenetre.exec();
    activateWindow();
    scoreArea_->view()->setFocus();
}

}  // namespace tablo
