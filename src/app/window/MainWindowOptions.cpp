// The main window's Options and Help commands: preferences, MIDI setup, the manual, the desktop's
// volume control and the web search for the song.

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include "app/commands/CommandTable.h"
#include "app/dialogs/FormDialog.h"
#include "app/dialogs/HelpWindow.h"
#include "app/dialogs/MidiSetupDialog.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/document/Session.h"
#include "app/window/MainWindow.h"
#include "app/window/MixerPanel.h"
#include "app/window/ParentOwned.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "model/Text.h"
#include "sound/Synth.h"

namespace tablo {

namespace {

// F1 in a modal dialog, where the window's own shortcut does not reach: the manual opens at the
// dialog's chapter.
class HelpKey : public QObject {
public:
    // The filter is parented to the object passed in, so Qt deletes it with that object; open_
    // receives the widget whose chapter the manual should show.
    HelpKey(std::function<void(QWidget*)> open, QObject* parent) : QObject(parent), open_(std::move(open)) {}
    // Installed on the whole application, it sees every event of every object, and only an F1
    // press while a modal widget is up is consumed; with no modal dialog F1 passes on to the
    // window's own shortcut.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                QWidget* focus = QApplication::focusWidget();
                // The focused widget is passed only when it lies inside the modal dialog; when
                // focus is elsewhere or absent, the dialog itself chooses the chapter.
                open_(focus && modal->isAncestorOf(focus) ? focus : modal);
                // Consuming the key keeps the dialog from also handling F1.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget*)> open_;
};

}  // namespace

// op carries a WindowOp value as an int; any op not listed here does nothing.
void MainWindow::optionsCommand(int op) {
    switch (static_cast<WindowOp>(op)) {
    case WindowPreferences: openPreferences(this, session_.Base()); break;
    case WindowMidiSetup: midiSetup(); break;
    // The chapter follows whatever widget has focus; showHelp falls back to the score's view when
    // nothing has.
    case WindowHelp: showHelp(QApplication::focusWidget()); break;
    case WindowVolumeControl: openVolumeControl(); break;
    case WindowSearchWeb: searchOnTheWeb(); break;
    default: break;
    }
}

// Playback stops and the outputs close before the dialog edits the port table, and they close
// again afterwards because a sample played from the dialog may have opened one.
void MainWindow::midiSetup() {
    doc_->stopPlayback();
    cMidi& player = playback_->player();
    player.FermerSorties();
    ConfigurationPorts& ports = playback_->ports();
    // The track is read once, at opening, so every sample plays on the cursor's track as it was
    // then.
    const int track = doc_->song().Curseur.Piste;
    TFMIDISetup::Host host;
    host.refreshDevices = [this] { playback_->refreshDevices(); };
    host.playSample = [this, track](int device) {
        playback_->ensureAudio();
        playback_->player().EcouterPeripherique(doc_->song(), track, device);
    };
    // The sample binds a port for the moment: Cancel gives every port back what it had.
    const auto before = ports.Ports;
    const Synth* synth = playback_->synth();
    // The dialog shows the running synth's sound font when there is one, otherwise the one from
    // the settings.
    TFMIDISetup dialog(ports, synth ? synth->SoundFont() : reglages().Config.SoundFont, std::move(host), this);
    if (dialog.exec() == QDialog::Accepted) {
        // On OK the ports go into the settings, the first-run MIDI setup flag is cleared and the
        // settings are written under the session's base folder.
        ports.Enregistrer(reglages().Config);
        reglages().Config.PremMidiSetup = false;
        SaveSettings(session_.Base());
    } else {
        ports.Ports = before;
    }
    player.FermerSorties();
    // The mixer shows device and instrument names taken from the port table, so it reloads from
    // the new one.
    mixer_->refresh();
    activateWindow();
}

// The help window is made once, owned by this window, and reused; each call moves it to the
// chapter for focus, or for the score's view when focus is null, and brings it forward.
void MainWindow::showHelp(QWidget* focus) {
    if (!help_) {
        help_ = ParentOwned<HelpWindow>(this, session_.Base());
        help_->setWindowTitle(dialogText("DLG400_HELP_000", 1, "Tablomatic Manual"));
    }
    help_->showChapter(helpChapterFor(focus ? focus : scoreArea_->view()));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::installHelpKey() {
    // The filter is parented to this window, so it is removed from the application when the window
    // is deleted.
    qApp->installEventFilter(new HelpKey([this](QWidget* w) { showHelp(w); }, this));
}

void MainWindow::openVolumeControl() {
    // Only pavucontrol is tried; the same message shows whether it is not found on the PATH or
    // fails to start.
    const QString mixer = QStandardPaths::findExecutable("pavucontrol");
    if (mixer.isEmpty() || !QProcess::startDetached(mixer, {})) {
        ShowMessageBox(dialogText("DLG400_HELP_000", 3,
                                  "The volume control \"pavucontrol\" is not installed. Install the package pavucontrol "
                                  "to set the volumes of the sound card.")
                           .toStdString(),
                       TypeMessage::Information);
    }
}

// The query is the artist, then the title, each skipped when empty and converted from Cp1252 to
// UTF-8, then the word tab, all joined by spaces; with both empty the query is just tab.
void MainWindow::searchOnTheWeb() {
    const cInformations& info = doc_->song().Informations;
    QStringList words;
    for (const std::string* s : {&info.Artist, &info.Title})
        if (!s->empty()) words << QString::fromStdString(Cp1252VersUtf8(*s));
    words << "tab";
    QUrl url("https://duckduckgo.com/");
    QUrlQuery query;
    query.addQueryItem("q", words.join(' '));
    url.setQuery(query);
    // On failure the message shows the full URL that could not be opened.
    if (!QDesktopServices::openUrl(url))
        ShowMessageBox(dialogText("DLG400_SEARCHONWEB_000", 2, "No web browser could be opened for: %s")
                           .replace("%s", url.toString())
                           .toStdString(),
                       TypeMessage::Information);
}

}  // namespace tablo
