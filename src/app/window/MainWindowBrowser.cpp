// The song browser as the main window opens it.
#include <QCoreApplication>

#include "app/commands/FileCommands.h"
#include "app/dialogs/BrowserWindow.h"
#include "app/document/Session.h"
#include "app/window/MainWindow.h"
#include "config/Settings.h"

namespace tablo {

void MainWindow::openBrowser() {
    if (!DemanderEnregistrement(*doc_, *this)) return;
    doc_->stopPlayback();
    BrowserHost host;
    host.play = [this] { startPlayback(); };
    host.stop = [this] {
        doc_->stopPlayback();
        // The player's stop notice must reach the document before the next song starts, or it
        // would mark that song stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    };
    cMidi& player = playback_->player();
    host.setJump = [&player](std::optional<int> choice) { player.DefinirNavigateur(choice); };
    host.defaultFolder = session_.Base();
    TFBrowser browser(*doc_, std::move(host), this);
    browser_ = &browser;
    browser.exec();
    browser_ = nullptr;
    player.DefinirNavigateur(std::nullopt);
}

void MainWindow::ChansonSuivante() {
    if (browser_) browser_->ChansonSuivante();
}

}  // namespace tablo
