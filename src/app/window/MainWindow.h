#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "app/commands/CommandHost.h"
#include "app/document/Playback.h"
#include "app/document/SongDocument.h"
#include "app/window/QtDispatcher.h"
#include "display/BoardMarks.h"
#include "display/ExportImage.h"
#include "display/PageLayout.h"
#include "sound/Preview.h"

class QLabel;
class QPrinter;
class QSplitter;
class QToolButton;

namespace tablo {

class TFMIDIImport;
class TFBatterie;
class TFScales;
class BoardToolbars;
class HelpWindow;
class TFBrowser;

class CommandActions;
class QtMeasureDialogs;
class QtToolDialogs;
class TFTuner;
struct TrackDialogContext;
class QtEditDialogs;
class MainMenus;
class MixerPanel;
class ScoreArea;
class Session;
class TrackOverviewPanel;

// `TMainForm`, the editor's window: a shell over the song document. It lays out the panels
// (score, track selector, the lower panel that will hold the mixer and the track overview) and the
// status bar, and refreshes them when the document says so; keys and commands act on the document.
class MainWindow : public QMainWindow, public DocumentListener, public EcouteurLecture, public CommandHost {
    Q_OBJECT
public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    SongDocument& document() { return *doc_; }
    ScoreArea& scoreArea() { return *scoreArea_; }
    TrackOverviewPanel& trackOverview() { return *overview_; }
    MixerPanel& mixer() { return *mixer_; }

    // `FormActivate` on its first run: the file named on the command line, crash recovery.
    void PremiereActivation(const std::string& fichier, const std::function<bool()>& interrompue = {});

    // --- DocumentListener ---
    void documentChanged(const DocumentChange& change) override;
    void scoreChanged(bool everything) override;
    void statusChanged() override;
    void startPlayback() override;
    void stopPlayback() override;
    void playBeat() override;
    // Dialogs' previews, on the cursor's track.
    void playPreview(int tempo, const std::vector<MessagePreview>& messages);
    // Asks for a passage and its tempos and plays it in a loop.
    void runSpeedTrainer();
    // Opens the tuner on the current track's strings, or brings it forward (MainWindowTools.cpp).
    void openTuner();
    TFTuner* tuner() const;
    void playOptionsChanged() override;
    void songReplaced() override;
    void tempoChanged() override;
    void valuesCorrected(int count) override;

    // --- CommandHost ---
    std::string chooseOpenFile(const std::string& folder) override;
    std::string chooseSaveFile(FileKind kind, const std::string& suggested) override;
    bool writeImage(const cPartition& song, const std::string& path) override;
    bool writePdf(const cPartition& song, const std::string& path) override;
    void windowCommand(const Command& command) override;
    void openMidiImport(const std::string& path) override;
    MeasureDialogs* measureDialogs() override;
    ToolDialogs* toolDialogs() override;
    std::string baseFolder() override;
    void putOnClipboard(const std::vector<std::uint8_t>& bytes, const std::string& text) override;
    std::vector<std::uint8_t> clipboardBytes() override;
    void asciiExportDialog(const cPartition& song, int piste) override;
    std::optional<AsciiImportRequest> asciiImportDialog() override;

    CommandActions& commands() { return *commands_; }
    // The percussion assistant's window, null until its command first ran.
    TFBatterie* percussionWindow() const { return percussion_; }
    MainMenus& menus() { return *menus_; }

    // --- EcouteurLecture: the player's notices, on this thread ---
    void PositionLecture(int mesure, int accord, bool nouvelleMesure) override;
    void LectureArretee(std::optional<PositionCurseur> curseur) override;
    void TempoAffiche(int tempo) override;
    void ErreurSortie(const std::string& message) override;
    void ChansonSuivante() override;

    // Puts the toolbars' positions and visibility into the settings, to be written with them.
    void saveToolbars();

    // The texts of the status bar panes, for tests.
    QString TextePane(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreerPanneaux();
    // The track overview at the right of the lower panel, scrolled together with the mixer.
    void createTrackOverview(QSplitter& lowerPanel);
    void CreerBarreEtat();
    void createCommands();
    void MajSelecteurPistes();
    void RegleHauteurPanneauBas(bool sansLimite);
    void restoreToolbars();
    void toolbarCommand(const Command& command);
    void swapPanels();
    void playFromMarker(int marker);
    // What the track properties dialogs open with: the library, the key, the colour preview.
    TrackDialogContext trackDialogContext();
    // Switches the language patch and shows every text of the window in it at once.
    void switchLanguage(const std::string& name);
    void applyTexts();
    void showAbout();
    // The title of the save dialog of `kind`: the caption of the command that opens it.
    QString saveDialogTitle(FileKind kind) const;
    // The percussion assistant, made on first use; shown while its command is ticked, the cursor
    // is on a drum track and nothing plays.
    TFBatterie& percussionAssistant();
    void updatePercussionAssistant();
    // The MIDI import window, made on first use; it stays until the main window closes.
    TFMIDIImport& midiImport();
    // Printing, the print preview, the printer setup and the image export window
    // (MainWindowPrinting.cpp).
    void printingCommand(int op);
    // The fretboard and keyboard tool bars and the scale window (MainWindowBoards.cpp).
    void createBoards();
    void refreshBoards();
    void boardsCommand(const Command& command);
    void openScales();
    void applyBoardTexts();
    TFScales& scalesWindow();
    QPrinter& printer();
    PrintView printView() const;
    OptionsImage imageOptions() const;
    // Preferences, MIDI setup, the manual, volume control, web search (MainWindowOptions.cpp).
    void optionsCommand(int op);
    void midiSetup();
    // The manual at the chapter of `focus` (the score when it is null).
    void showHelp(QWidget* focus);
    // F1 also in modal dialogs, where the window's shortcut does not reach.
    void installHelpKey();
    void openVolumeControl();
    void searchOnTheWeb();
    // The song browser, modal (MainWindowBrowser.cpp).
    void openBrowser();

    Session& session_;
    std::unique_ptr<SongDocument> doc_;
    QtDispatcher dispatcher_;
    std::unique_ptr<Playback> playback_;
    int tempoAffiche_ = 0;
    ScoreArea* scoreArea_ = nullptr;             // owned by the window from here on
    QSplitter* separateur_ = nullptr;            // score above, RzSizePanel_H below
    QWidget* panneauBas_ = nullptr;              // RzPanel_FenetreBas
    MixerPanel* mixer_ = nullptr;                // TableMixage, the left of the lower panel
    TrackOverviewPanel* overview_ = nullptr;     // the right of the lower panel
    std::array<QLabel*, 5> panes_{};             // Status_Pos, _Time, _BarIs, _Track, _Title
    QLabel* iconeMesure_ = nullptr;
    QWidget* middleDock_ = nullptr;              // the effects and track selector toolbars
    std::unique_ptr<CommandActions> commands_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<QtMeasureDialogs> measureDialogs_;
    std::unique_ptr<QtToolDialogs> toolDialogs_;
    QPointer<TFTuner> tuner_;
    TFMIDIImport* midiImport_ = nullptr;  // owned by this window
    TFBatterie* percussion_ = nullptr;    // owned by this window
    HelpWindow* help_ = nullptr;          // owned by this window, made on first use
    TFBrowser* browser_ = nullptr;        // while the song browser is open
    std::unique_ptr<QtEditDialogs> editDialogs_;
    bool forgetToolbars_ = false;
    BoardToolbars* boards_ = nullptr;     // owned by this window
    TFScales* scales_ = nullptr;          // made at the first use, owned by this window
    GammeAffichee scaleShown_;            // the scale the views mark
    std::unique_ptr<QPrinter> printer_;          // made on first use, kept for the settings chosen                // "reset positions": the next start uses the defaults
};

}  // namespace tablo
