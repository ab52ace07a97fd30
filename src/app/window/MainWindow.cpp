/*
 * Builds and runs the editor's main window. It owns the song document and its playback, and lays
 * out the score area, a middle dock for the effects and track selector toolbars, a lower splitter
 * holding the mixer and the track overview, and a status bar, then wires commands, menus and
 * dialogs to them. Notices from the document (documentChanged, scoreChanged, statusChanged) and
 * from the player (PositionLecture, LectureArretee, TempoAffiche) come back here, and the window
 * refreshes panels, selectors and status panes in answer. The panels must exist before the
 * commands are made, because createCommands fills the middle dock and connects signals of the
 * mixer and the score view. The percussion assistant and the MIDI import window are made on first
 * use as children of this window.
 */
#include "app/window/MainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QMessageBox>
#include <QToolBar>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commands/CursorMoves.h"
#include "app/commands/EditCommands.h"
#include "app/commands/FileCommands.h"
#include "app/dialogs/FormDialog.h"
#include "app/dialogs/AsciiTabDialogs.h"
#include "app/dialogs/MeasureDialogsQt.h"
#include "app/dialogs/MidiImportWindow.h"
#include "app/dialogs/PercussionAssistant.h"
#include "app/dialogs/QtEditDialogs.h"
#include "app/dialogs/SpeedTrainerDialog.h"
#include "app/dialogs/ToolDialogsQt.h"
#include "app/window/TunerWindow.h"
#include "app/window/CommandActions.h"
#include "app/window/MainMenus.h"
#include "app/window/MixerPanel.h"
#include "app/formats/ImageFile.h"
#include "app/document/Session.h"
#include "app/window/ParentOwned.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "app/window/TrackOverviewPanel.h"
#include "config/Config.h"
#include "config/FileMessage.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/ProgramContext.h"
#include "config/Settings.h"
#include "config/TuningLibrary.h"
#include "model/Text.h"
#include "sound/GenerateurCanaux.h"
#include "sound/OrdreLecture.h"

namespace tablo {

namespace {

// Song texts are stored as CP1252 bytes, so they pass through UTF-8 before becoming a QString.
QString DepuisCp1252(const std::string& texte) { return QString::fromStdString(Cp1252VersUtf8(texte)); }
// Looks up a translated text by its key for use in Qt widgets.
QString Texte(std::string_view cle) { return QString::fromStdString(Translate(cle)); }

// Runs an action when the left button is released over the widget it watches.
class ClicFiltre : public QObject {
public:
    ClicFiltre(std::function<void()> action, QObject* parent) : QObject(parent), action_(std::move(action)) {}
    // A left-button release runs the action and returns true, so the watched widget never sees
    // that release. Every other event goes to the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// The picture of the bar state: a filled circle in the colour of the state.
QPixmap PastilleMesure(const std::string& cle, int taille) {
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // "Gene-MesureComplete" gives green and "Gene-MesureIncomplete" gives orange. Any other key,
    // including an unknown one, gives red.
    const QColor couleur = cle == "Gene-MesureComplete"     ? QColor(40, 160, 60)
                           : cle == "Gene-MesureIncomplete" ? QColor(230, 160, 20)
                                                            : QColor(210, 40, 40);
    p.setBrush(couleur);
    p.setPen(couleur.darker(130));
    // The circle is inset by one pixel on each side, so its antialiased edge and pen stay inside
    // the pixmap.
    p.drawEllipse(QRectF(1, 1, taille - 2, taille - 2));
    return image;
}

}  // namespace

// The order of steps matters. The playback must exist before the panels because the mixer takes
// it. The panels must exist before the commands, which add toolbars to the middle dock and hook
// mixer and score signals. The status bar must exist before statusChanged writes its panes.
MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), doc_(std::make_unique<SongDocument>()) {
    // The document starts with the saved choice of sounding notes while they are entered.
    doc_->playWhileEntering = reglages().Config.JouerPendantSaisie;
    doc_->setListener(this);
    // The player reads files from the "txi" folder under the session's base folder.
    playback_ = std::make_unique<Playback>(dispatcher_, session_.Base() + "/txi");
    // The player's position, stop, tempo and error notices come to this window's own handlers
    // below.
    playback_->player().DefinirEcouteur(this);
    CreerPanneaux();
    CreerBarreEtat();
    createCommands();
    // With no screen known, a 1280×800 area is assumed.
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // The window is at most 1280×860 and never larger than the available area. On a 1024×768
    // screen it opens at 1024×768.
    resize(std::min(1280, ecran.width()), std::min(860, ecran.height()));
    RegleHauteurPanneauBas(false);
    statusChanged();
    // A full disk is said once in the status bar; the edit that triggered the backup goes on.
    SurEchecSauvegardeAuto([this](const std::string& chemin) {
        // The message stays for 15 seconds.
        statusBar()->showMessage(QString::fromStdString(MessageFichier(chemin, "Fichier-SauvegardeAutoEchec")), 15000);
    });
}

MainWindow::~MainWindow() {
    // Clears the failure handler so a later autosave cannot call into this window once it is gone.
    SurEchecSauvegardeAuto({});
    // The document stops using this window's edit dialogs before the window's members are
    // destroyed.
    doc_->setDialogs(nullptr);
    playback_.reset();  // the player stops before the song it reads goes
    // The document's listener is cleared last, after the player is gone.
    doc_->setListener(nullptr);
}

// ---------------------------------------------------------------- panels

void MainWindow::CreerPanneaux() {
    // Each widget and layout is held by a unique_ptr until it is released into its parent, so Qt
    // owns it from then on.
    auto centre = std::make_unique<QWidget>();
    auto pile = std::make_unique<QVBoxLayout>();
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    separateur_ = ParentOwned<QSplitter>(centre.get(), Qt::Vertical);

    auto haut = std::make_unique<QWidget>();
    auto hautPile = std::make_unique<QVBoxLayout>();
    hautPile->setContentsMargins(0, 0, 0, 0);
    hautPile->setSpacing(0);
    // The score area gets stretch 1 in the upper half, so it takes all the free height and the
    // middle dock keeps its natural height.
    scoreArea_ = ParentOwned<ScoreArea>(haut.get(), *doc_);
    hautPile->addWidget(scoreArea_, 1);
    // The middle dock: the effects and track selector toolbars, between the score and the panel.
    auto milieu = std::make_unique<QWidget>();
    auto ligne = std::make_unique<QHBoxLayout>();
    ligne->setContentsMargins(2, 0, 2, 0);
    ligne->setSpacing(6);
    milieu->setLayout(ligne.release());
    // middleDock_ is kept so createCommands can add the toolbars later. That code casts the dock's
    // layout to QHBoxLayout, so the layout must stay a horizontal box.
    middleDock_ = milieu.get();
    hautPile->addWidget(milieu.release());
    haut->setLayout(hautPile.release());
    separateur_->addWidget(haut.release());

    // The lower panel: the mixer at the left, the track overview at the right.
    auto bas = std::make_unique<QSplitter>(Qt::Horizontal);
    mixer_ = ParentOwned<MixerPanel>(bas.get(), *doc_, *playback_);
    bas->addWidget(mixer_);
    createTrackOverview(*bas);
    // A saved width of zero or less means the user never sized the mixer.
    const int largeurMixer = reglages().Config.RzSizePanel_V_Width;
    // Until the user sizes it, the mixer shows all its columns, the overview keeping the rest.
    bas->setSizes({largeurMixer > 0 ? largeurMixer : mixer_->fullWidth() + 2, 120});
    // When the window is resized, the mixer keeps its width and the overview takes the difference.
    bas->setStretchFactor(0, 0);
    bas->setStretchFactor(1, 1);
    // swapPanels uses panneauBas_ to tell which half of the splitter is the lower panel.
    panneauBas_ = bas.get();
    separateur_->addWidget(bas.release());
    // The score half grows with the window, the lower panel keeps its height, and neither half can
    // be collapsed to nothing.
    separateur_->setStretchFactor(0, 1);
    separateur_->setStretchFactor(1, 0);
    separateur_->setChildrenCollapsible(false);

    pile->addWidget(separateur_);
    centre->setLayout(pile.release());
    setCentralWidget(centre.release());
    // The keyboard starts on the score view.
    scoreArea_->view()->setFocus();
}

void MainWindow::createTrackOverview(QSplitter& lowerPanel) {
    // The overview goes to the right of the mixer. It must be made after mixer_, because its
    // scroll bars are tied to the mixer's scroll bar just below.
    overview_ = ParentOwned<TrackOverviewPanel>(&lowerPanel, *doc_);
    lowerPanel.addWidget(overview_);
    // The callback reads measureDialogs_ when it is called, not now. This matters because
    // measureDialogs_ is only created later, in createCommands.
    overview_->setMeasureDialogs([this] { return measureDialogs_.get(); });
    // One vertical position for both halves, so a track's mixer row and overview row stay level.
    connect(overview_, &TrackOverviewPanel::verticalScrolled, mixer_->verticalBar(), &QScrollBar::setValue);
    connect(mixer_->verticalBar(), &QScrollBar::valueChanged, overview_->verticalBar(), &QScrollBar::setValue);
    // Changes made inside a command's modal dialog are shown from the dialog's own event loop.
    doc_->setWake([this] { QTimer::singleShot(0, this, [this] { doc_->sendPendingChanges(); }); });
}

// The lower panel's height comes from the track count and is scaled by the screen's DPI against
// 96. At 144 DPI, a panel height of 200 becomes 300.
void MainWindow::RegleHauteurPanneauBas(bool sansLimite) {
    const int pistes = doc_->song().NbPistes();
    const double echelle = logicalDpiY() / 96.0;
    const int hauteur = static_cast<int>(TrackOverview::HauteurPanneau(pistes, sansLimite) * echelle);
    // Before the layout has run, the splitter may report almost no height, so the window height
    // minus 120 is used as the floor. For example, with a window 860 high, total is 740, and a
    // panel height of 300 gives sizes {440, 300}.
    const int total = std::max(separateur_->height(), height() - 120);
    // The score half keeps at least 100 pixels, however many tracks there are.
    separateur_->setSizes({std::max(total - hauteur, 100), hauteur});
}

// ---------------------------------------------------------------- status bar

void MainWindow::CreerBarreEtat() {
    QStatusBar* barre = statusBar();
    // Panes 0 to 4 are used by index below. The measure-state icon is added just before pane 2, so
    // the circle sits left of the bar-state text.
    for (size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = ParentOwned<QLabel>(barre);
        pane->setContentsMargins(6, 0, 6, 0);
        pane->setFrameShape(QFrame::NoFrame);
        panes_[i] = pane;
        if (i == 2) {
            iconeMesure_ = ParentOwned<QLabel>(barre);
            barre->addWidget(iconeMesure_);
        }
        // Only the title pane, pane 4, stretches to take the remaining width of the status bar.
        barre->addWidget(pane, i == 4 ? 1 : 0);
    }
    panes_[0]->setObjectName("Status_Pos");
    panes_[1]->setObjectName("Status_Time");
    panes_[2]->setObjectName("Status_BarIs");
    panes_[3]->setObjectName("Status_Track");
    panes_[4]->setObjectName("Status_Title");
    // A click on the title opens the score information.
    panes_[4]->installEventFilter(ParentOwned<ClicFiltre>(panes_[4], [this] {
        if (commands_) commands_->action("Fichier_Proprietes")->trigger();
    }));
}

// The index is not checked, so callers must pass a valid pane index.
QString MainWindow::TextePane(int index) const { return panes_[static_cast<size_t>(index)]->text(); }

void MainWindow::statusChanged() {
    // Bar, duration and bar-state texts come from the document's display. An empty state key
    // leaves the pane blank and shows no icon.
    const TextesEtat etat = doc_->display().MajBarreEtat();
    panes_[0]->setText(QString::fromStdString(etat.Mesures));
    panes_[1]->setText(QString::fromStdString(etat.Durees));
    panes_[2]->setText(etat.Cle.empty() ? QString() : Texte(etat.Cle));
    // The icon follows the pane's font height minus 2, with a minimum of 8 pixels.
    const int taille = panes_[2]->fontMetrics().height() - 2;
    iconeMesure_->setPixmap(etat.Cle.empty() ? QPixmap() : PastilleMesure(etat.Cle, std::max(taille, 8)));
    const cPiste* piste = doc_->song().Piste(doc_->song().Curseur.Piste);
    panes_[3]->setText(piste ? DepuisCp1252(piste->Nom) : QString());
    panes_[4]->setText(DepuisCp1252(doc_->titleText()));
    // While the player reports a tempo (tempoAffiche_ above 0), the caption shows that tempo.
    // Otherwise it shows the song's tempo. LectureArretee sets it back to 0.
    setWindowTitle(QString::fromStdString(doc_->caption(tempoAffiche_ > 0 ? tempoAffiche_ : doc_->song().Tempo)));
    MajSelecteurPistes();
    mixer_->refresh();
    updatePercussionAssistant();
}

void MainWindow::MajSelecteurPistes() {
    // This needs commands_. It is reached from statusChanged in the constructor only after
    // createCommands has run.
    commands_->refresh();
    // The track buttons name their track; the tempo button shows the tempo.
    const cPartition& song = doc_->song();
    // Buttons 1 to 8 get the names of tracks 1 to 8. A missing track gets an empty tooltip.
    for (int i = 1; i <= 8; ++i) {
        const cPiste* piste = song.Piste(i);
        commands_->action("Track_GoTo" + std::to_string(i))->setToolTip(piste ? DepuisCp1252(piste->Nom) : QString());
    }
    commands_->action("Tempo_Tempo")->setText(QString::number(song.Tempo));
    // The speed button shows the speed the song plays at: the chosen factor only while it is on.
    QAction* coef = commands_->action("Tempo_Coef");
    coef->setText("x 1.00");
    // Each TempoFactor command whose nonzero tag equals the chosen factor sets the caption. For
    // example, a factor of 75 picks up the caption of the command tagged 75. With no match, "x
    // 1.00" remains.
    if (doc_->playOptions.factorOn)
        for (const Command& c : commandTable())
            if (c.family == Family::TempoFactor && c.tag != 0 && c.tag == doc_->playOptions.factor)
                coef->setText(CommandActions::caption(c));
}

void MainWindow::documentChanged(const DocumentChange& change) {
    // Notices may come while the panels are being made.
    if (change.repaint && scoreArea_) scoreArea_->refresh(change.everything);
    if (overview_) overview_->documentChanged(change);
    refreshBoards();
    // Undo and the commands that depend on the song read it now that the undo step is recorded.
    if (!change.fromPlayer && commands_) commands_->refresh();
}

void MainWindow::scoreChanged(bool everything) {
    // Only whole-score changes can rename tracks or change the tempo, so only those refresh the
    // selector.
    if (everything) MajSelecteurPistes();
}

// ---------------------------------------------------------------- playback

void MainWindow::startPlayback() {
    // Audio is made ready first. reportProblemOnce returns true only when a problem should be
    // reported, and then the problem text is placed into the warning.
    playback_->ensureAudio();
    if (playback_->reportProblemOnce(doc_->song()))
        ShowMessageBox(Remplacer(Translate("Gene-AucunSon"), playback_->problem()), TypeMessage::Avertissement);
    cMidi& lecteur = playback_->player();
    cPartition& song = doc_->song();
    // The main play button runs the command the settings bind it to.
    switch (reglages().Config.BTLectureSur) {
    // Setting 2 plays from the start and 3 plays the current bar. Any other value plays from the
    // cursor.
    case 2: lecteur.Lecture_JouerDebut(song); break;
    case 3: lecteur.Lecture_JouerMesureEC(song); break;
    default: lecteur.Lecture_JouerPosEC(song); break;
    }
    // When the play order was cut short, the status bar shows the limit MaxOrdreLecture for 15
    // seconds.
    if (lecteur.OrdreCoupe())
        statusBar()->showMessage(
            QString::fromStdString(Remplacer(Translate("Fichier-OrdreCoupe"), std::to_string(MaxOrdreLecture))), 15000);
    tempoAffiche_ = lecteur.TempoAffiche();
    // The document's playing state comes from the player, so a start that failed leaves it
    // stopped.
    doc_->setPlaying(lecteur.EnLecture());
}

void MainWindow::stopPlayback() { playback_->player().Arreter(); }

void MainWindow::runSpeedTrainer() {
    cMidi& lecteur = playback_->player();
    cPartition& song = doc_->song();
    // The dialog opens on a run built from the last session, the cursor's bar, the bar count and
    // the tempo.
    const SpeedTrainerRun depart =
        TFSpeedTrainer::Ouverture(lecteur.DerniereSeance(), song.Curseur.Mesure, song.NbMesures(), song.Tempo);
    const auto seance = TFSpeedTrainer::Demander(depart, song.NbMesures(), this);
    // A cancelled dialog returns nothing, so no audio is prepared and nothing plays.
    if (!seance) return;
    playback_->ensureAudio();
    if (playback_->reportProblemOnce(doc_->song()))
        ShowMessageBox(Remplacer(Translate("Gene-AucunSon"), playback_->problem()), TypeMessage::Avertissement);
    lecteur.Lecture_SpeedTrainer(song, *seance);
    doc_->cursorMoved();
    tempoAffiche_ = lecteur.TempoAffiche();
    doc_->setPlaying(lecteur.EnLecture());
}

void MainWindow::playOptionsChanged() {
    cMidi& lecteur = playback_->player();
    const cConfig& config = reglages().Config;
    const PlayOptions& o = doc_->playOptions;
    // Looping, the metronome and the count-in are pushed to the player each time any play option
    // changes.
    lecteur.SetEnBoucle(o.loop);
    lecteur.SetMetronome(config.Metronome);
    lecteur.SetCountDown(config.CountDown);
    const int tempo = doc_->song().Tempo;
    // The factor is in percent, so 75 plays at 0.75 of the tempo. When the factor is off but the
    // player still has one active, it is switched off.
    if (o.factorOn) lecteur.ChoisirCoefficient(o.factor / 100.0, tempo);
    else if (lecteur.CoefActif()) lecteur.BasculerCoefficient(tempo);
    // The displayed tempo is taken from the player only while playing, so a stopped song keeps
    // showing its own tempo.
    if (doc_->playing()) tempoAffiche_ = lecteur.TempoAffiche();
    MajSelecteurPistes();
}

void MainWindow::playFromMarker(int marker) {
    // A running playback is stopped before the new start.
    if (doc_->playing()) doc_->stopPlayback();
    playback_->ensureAudio();
    if (playback_->reportProblemOnce(doc_->song()))
        ShowMessageBox(Remplacer(Translate("Gene-AucunSon"), playback_->problem()), TypeMessage::Avertissement);
    // The cursor moves to the marker's bar only when that bar number is positive.
    const int m = measureOfMarker(doc_->song(), marker);
    if (m > 0) DeplacerCurseur(*doc_, Groupe::Mesures, Sens::AllerA, m);
    playback_->player().Lecture_JouerMarker(doc_->song(), marker);
    tempoAffiche_ = playback_->player().TempoAffiche();
    doc_->setPlaying(playback_->player().EnLecture());
}

void MainWindow::playBeat() {
    playback_->ensureAudio();
    // Sounds the beat at the cursor.
    playback_->player().JouerAccord(doc_->song());
}

void MainWindow::playPreview(int tempo, const std::vector<MessagePreview>& messages) {
    playback_->ensureAudio();
    // Previews always sound on the cursor's track.
    playback_->player().JouerPreview(doc_->song(), doc_->song().Curseur.Piste, tempo, messages);
}

// The third argument is not used.
void MainWindow::PositionLecture(int mesure, int accord, bool) { doc_->followPlayer(mesure, accord); }

void MainWindow::LectureArretee(std::optional<PositionCurseur> curseur) {
    // Zero tells statusChanged to show the song's tempo again.
    tempoAffiche_ = 0;
    doc_->playerStopped(curseur);
}

void MainWindow::TempoAffiche(int tempo) {
    // The caption is updated as soon as the player reports a new tempo.
    tempoAffiche_ = tempo;
    statusChanged();
}

void MainWindow::ErreurSortie(const std::string& message) { ShowMessageBox(message, TypeMessage::Erreur); }

// ---------------------------------------------------------------- commands

void MainWindow::createCommands() {
    // The menus built below ask for "Gene-NoMarker", which lives in the window's own block.
    langue().LoadMainWindowMessages();
    // The bar count is read through a callback, so the dialogs always see the current song.
    measureDialogs_ = std::make_unique<QtMeasureDialogs>(this, [this] { return doc_->song().NbMesures(); });
    measureDialogs_->setTrackContext([this] { return trackDialogContext(); });
    editDialogs_ = std::make_unique<QtEditDialogs>(this, *doc_, [this](const std::vector<int>& notes) {
        // A chord sounds as a quick strum, at the tempo the chord editor listens at.
        const cPiste* piste = doc_->song().Piste(doc_->song().Curseur.Piste);
        if (piste) playPreview(360, NotesSuccessives(*piste, notes, 30, 1920));
    });
    // The port number passes through PortValide before it indexes the port list.
    editDialogs_->setInstrumentNames(
        [this](int port) { return playback_->ports().Ports[PortValide(port)].Patch.Instruments; });
    editDialogs_->setBeatPlayer([this](const cPartition& song) {
        playback_->ensureAudio();
        playback_->player().EcouterAccord(song);
    });
    // The port argument is ignored. Deltas are added up into absolute ticks, and a negative delta
    // counts as 0: deltas 0, 120, -5, 60 give ticks 0, 120, 120, 180.
    editDialogs_->setPortSender([this](int, const std::vector<TimedMidiMessage>& messages) {
        // The curve editors' Play, at the song's own tempo, on the cursor's track.
        std::vector<MessagePreview> preview;
        std::int64_t tick = 0;
        for (const TimedMidiMessage& m : messages) {
            tick += std::max(0, m.Delta);
            preview.push_back({tick, m.Status, m.Data1, m.Data2});
        }
        playPreview(doc_->song().Tempo, preview);
    });
    // The document opens its edit dialogs through editDialogs_ from here on.
    doc_->setDialogs(editDialogs_.get());
    commands_ = std::make_unique<CommandActions>(*this, *doc_, *this);
    // After every command, this refreshes the track selector, the marker and recent-file menus,
    // the lower panel's height and the keyboard focus.
    commands_->setAfterRun([this] {
        MajSelecteurPistes();
        menus_->rebuildMarkers(doc_->song());
        // Opening and saving put a file at the top of the recent files.
        menus_->rebuildRecentFiles(reglages().Config.MRUFiles);
        RegleHauteurPanneauBas(false);
        scoreArea_->view()->setFocus();
    });
    MenuHandlers handlers;
    handlers.openRecent = [this](const std::string& path) {
        openRecentCommand(*doc_, *this, path);
        menus_->rebuildRecentFiles(reglages().Config.MRUFiles);
    };
    handlers.goToMarker = [this](int marker) {
        // The marker command is copied and its tag set to the marker number. findCommand's result
        // is dereferenced, so that command name must exist.
        Command goTo = *findCommand("Marker_AllerMarker");
        goTo.tag = marker;
        runCommand(*doc_, *this, goTo);
    };
    handlers.playFromMarker = [this](int marker) { playFromMarker(marker); };
    handlers.switchLanguage = [this](const std::string& name) { switchLanguage(name); };
    // The menus need commands_ to exist already. The language menu lists the "txl" folder under
    // the base folder.
    menus_ = std::make_unique<MainMenus>(*this, *commands_, std::move(handlers), session_.Base() + "/txl");
    // The stretch added after the two toolbars keeps them at the left of the dock.
    auto* ligne = static_cast<QHBoxLayout*>(middleDock_->layout());
    ligne->addWidget(menus_->effectsBar());
    ligne->addWidget(menus_->trackBar());
    ligne->addStretch(1);
    menus_->effectsBar()->setMovable(false);
    menus_->trackBar()->setMovable(false);
    // A click on the name of the cursor's track in the mixer opens that track's properties.
    connect(mixer_, &MixerPanel::trackPropertiesRequested, this, [this](int piste) {
        // The cursor moves to the clicked track first, so that Track_Properties acts on that
        // track.
        if (piste != doc_->song().Curseur.Piste) DeplacerCurseur(*doc_, Groupe::Pistes, Sens::AllerA, piste);
        commands_->action("Track_Properties")->trigger();
    });
    connect(scoreArea_->view(), &ScoreView::contextMenuWanted, this,
            [this](const QPoint& at) { menus_->scorePopup()->popup(at); });
    connect(scoreArea_->view(), &ScoreView::beatDoubleClicked, this, [this] {
        const cAccord* beat = doc_->song().AccordCourant();
        // The diagram command runs only when the beat at the cursor has a diagram.
        if (beat && beat->Diagramme) commands_->action("Accord_Diagramme")->trigger();
    });
    // A menu closed with Esc leaves the menu bar holding the keyboard, so that the next key
    // (Ctrl+Home) would move through the menus: the keyboard goes back to the score instead,
    // once no other menu has opened in its place.
    for (QAction* titre : menuBar()->actions()) {
        if (!titre->menu()) continue;
        connect(titre->menu(), &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                // The zero-delay timer lets a menu that is opening in its place become the active
                // popup first, so focus returns to the score only when no popup remains.
                if (!QApplication::activePopupWidget()) scoreArea_->view()->setFocus();
            });
        });
    }
    createBoards();
    // The saved toolbar state can only be restored once the menus have made the toolbars.
    restoreToolbars();
    installHelpKey();
    menus_->rebuildRecentFiles(reglages().Config.MRUFiles);
    menus_->rebuildMarkers(doc_->song());
    menus_->rebuildLanguages(reglages().Config.PatcheLangue);
    menus_->syncToolbarChecks();
}

TrackDialogContext MainWindow::trackDialogContext() {
    TrackDialogContext context;
    const cPartition& song = doc_->song();
    context.libraryPath = TuningLibraryPath(session_.Base());
    const cMesure* m = song.Mesure(song.Curseur.Mesure);
    // Flats are chosen when the cursor bar's key is negative. A missing bar gives no flats.
    context.flats = m && m->Tonalite < 0;
    const int piste = song.Curseur.Piste;
    // The track number is captured now, so the colour goes to the track that was under the cursor
    // when the dialog opened, even if the cursor moves later.
    context.showColour = [this, piste](std::int32_t colour) {
        if (cPiste* t = doc_->song().Piste(piste)) t->Couleur = colour;
        mixer_->refresh();
        scoreArea_->view()->update();
    };
    context.play = [this](const std::vector<PreviewNote>& notes) {
        const cPiste* t = doc_->song().Piste(doc_->song().Curseur.Piste);
        if (!t) return;
        std::vector<NoteEcoute> ecoute;
        for (const PreviewNote& n : notes) ecoute.push_back({n.pitch, n.start, n.length});
        // Notes heard from a track dialog play at tempo 120 on the cursor's track, and nothing
        // plays when there is no such track.
        playPreview(120, MessagesNotes(*t, ecoute));
    };
    context.stopPlaying = [this] {
        playback_->player().ArreterPreview(doc_->song(), doc_->song().Curseur.Piste);
    };
    return context;
}

void MainWindow::restoreToolbars() {
    const IniFile& ini = fichierReglages();
    const std::string state = ini.GetString("ToolBars", "State");
    // The layout is stored as base64 in the settings file. An empty value keeps Qt's default
    // layout.
    if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
    // A missing key leaves the toolbar shown.
    menus_->effectsBar()->setVisible(ini.GetBool("ToolBars", "Effects", true));
    menus_->trackBar()->setVisible(ini.GetBool("ToolBars", "TrackSelector", true));
}

void MainWindow::saveToolbars() {
    IniFile& ini = fichierReglages();
    // After a reset request, the keys are removed instead of written, so the next start uses the
    // default layout.
    if (forgetToolbars_) {
        for (const char* key : {"State", "Effects", "TrackSelector"}) ini.Remove("ToolBars", key);
        return;
    }
    ini.SetString("ToolBars", "State", saveState().toBase64().toStdString());
    ini.SetBool("ToolBars", "Effects", !menus_->effectsBar()->isHidden());
    ini.SetBool("ToolBars", "TrackSelector", !menus_->trackBar()->isHidden());
}

void MainWindow::toolbarCommand(const Command& c) {
    switch (static_cast<ToolbarOp>(c.param)) {
    case ToolbarOne: {
        QToolBar* t = menus_->toolbar(c.tag);
        // The command's tag selects the toolbar, and each run toggles its visibility.
        t->setVisible(t->isHidden());
        break;
    }
    case ToolbarAll: menus_->showAll(true); break;
    case ToolbarNone: menus_->showAll(false); break;
    case ToolbarDefault: menus_->defaultPositions(); break;
    case ToolbarReset:
        // The reset happens only when saveToolbars runs at close, which is why a message is shown
        // instead of any immediate change.
        forgetToolbars_ = true;
        ShowMessageBox(Translate("Gene-ResetToolBars"), TypeMessage::Information);
        break;
    default: break;
    }
    // The check marks in the menus are brought back in line after every toolbar command.
    menus_->syncToolbarChecks();
}

void MainWindow::windowCommand(const Command& c) {
    // Fretboard and keyboard toolbar commands must be tested before other toolbar commands, or
    // toolbarCommand would take them.
    if (c.family == Family::Toolbar && (c.param == ToolbarFretboard || c.param == ToolbarKeyboard)) return boardsCommand(c);
    if (c.family == Family::Toolbar) return toolbarCommand(c);
    if (c.family == Family::File && c.param == FileQuit) {
        // Quitting goes through close(), so closeEvent can still ask to save.
        close();
        return;
    }
    switch (static_cast<WindowOp>(c.param)) {
    case WindowSwapPanels: swapPanels(); break;
    case WindowAbout: showAbout(); break;
    case WindowSpeedTrainer: runSpeedTrainer(); break;
    case WindowMidiImport: openMidiImport({}); break;
    case WindowPrint:
    case WindowPrintPreview:
    case WindowPrintSetup:
    case WindowExportImage: printingCommand(c.param); break;
    case WindowBrowser: openBrowser(); break;
    case WindowPreferences:
    case WindowMidiSetup:
    case WindowHelp:
    case WindowVolumeControl:
    case WindowSearchWeb: optionsCommand(c.param); break;
    case WindowTuner: openTuner(); break;
    case WindowScales: openScales(); break;
    case WindowPercussionAssistant:
        // The command toggles the document's flag, and updatePercussionAssistant then shows or
        // hides the window to match.
        doc_->percussionAssistant = !doc_->percussionAssistant;
        updatePercussionAssistant();
        break;
    }
}

TFBatterie& MainWindow::percussionAssistant() {
    // The assistant is made once, on first use, as a child of this window.
    if (percussion_) return *percussion_;
    PercussionHost host;
    host.play = [this](int key) {
        const cPiste* piste = doc_->song().Piste(doc_->song().Curseur.Piste);
        // A pad sounds its key for 480 ticks at tempo 120 on the cursor's track.
        if (piste) playPreview(120, MessagesNotes(*piste, {NoteEcoute{key, 0, 480}}));
    };
    host.entered = [this] {
        playBeat();
        // Once the click that entered the note is over, so that the window manager lets it go.
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            scoreArea_->view()->setFocus();
        });
    };
    host.closed = [this] {
        doc_->percussionAssistant = false;
        // Closing the window clears the flag and refreshes the commands, so the menu check
        // follows.
        commands_->refresh();
    };
    percussion_ = ParentOwned<TFBatterie>(this, *doc_, std::move(host));
    return *percussion_;
}

void MainWindow::updatePercussionAssistant() {
    // The window is created only when it has to be shown. Hiding never creates it.
    if (doc_->percussionAssistantShown()) {
        TFBatterie& fenetre = percussionAssistant();
        if (!fenetre.isVisible()) fenetre.show();
    } else if (percussion_ && percussion_->isVisible()) {
        percussion_->hide();
    }
}

TFMIDIImport& MainWindow::midiImport() {
    if (midiImport_) return *midiImport_;
    MidiImportHost host;
    host.chooseFile = [this] {
        const QString filtre = Texte("Fichier-MIDI") + " (*.mid *.MID);;" + Texte("Fichier-TousLesFichiers") + " (*)";
        // The file dialog belongs to the import window, so it opens over that window.
        const QString chemin = QFileDialog::getOpenFileName(midiImport_, QString(),
                                                            QString::fromStdString(reglages().Config.Repertoire), filtre);
        return chemin.toStdString();
    };
    // The song may be dropped when the document already allows it. Otherwise the user is asked to
    // save.
    host.mayCloseSong = [this] { return doc_->dropAgreed() || DemanderEnregistrement(*doc_, *this); };
    host.play = [this](int tempo, const std::vector<MessagePreview>& messages) {
        doc_->stopPlayback();
        playPreview(tempo, messages);
    };
    host.stop = [this] {
        doc_->stopPlayback();
        // Stopping ends both song playback and any preview on the cursor's track.
        playback_->player().ArreterPreview(doc_->song(), doc_->song().Curseur.Piste);
    };
    host.addTrack = [this] { commands_->action("Track_Insert")->trigger(); };
    midiImport_ = ParentOwned<TFMIDIImport>(this, *doc_, std::move(host));
    return *midiImport_;
}

// With no path the file is chosen first; an open window is only brought forward.
void MainWindow::openMidiImport(const std::string& path) {
    TFMIDIImport& fenetre = midiImport();
    if (path.empty() && fenetre.isVisible()) {
        fenetre.raise();
        fenetre.activateWindow();
        return;
    }
    std::string chemin = path;
    // A cancelled dialog gives an empty path, and then nothing is opened. The import window may
    // already have been created, hidden.
    if (chemin.empty()) {
        const QString filtre = Texte("Fichier-MIDI") + " (*.mid *.MID);;" + Texte("Fichier-TousLesFichiers") + " (*)";
        chemin = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(reglages().Config.Repertoire), filtre)
                     .toStdString();
        activateWindow();
    }
    if (!chemin.empty()) fenetre.OuvrirFichier(chemin);
}

void MainWindow::swapPanels() {
    const QList<int> sizes = separateur_->sizes();
    // Moving the second widget to index 0 swaps the two halves, and their sizes are swapped with
    // them. For example, {500, 300} becomes {300, 500}.
    separateur_->insertWidget(0, separateur_->widget(1));
    separateur_->setSizes({sizes.value(1), sizes.value(0)});
    // Wherever it sits, the lower panel keeps stretch 0, so the score half always takes the
    // growth.
    separateur_->setStretchFactor(0, separateur_->widget(0) == panneauBas_ ? 0 : 1);
    separateur_->setStretchFactor(1, separateur_->widget(1) == panneauBas_ ? 0 : 1);
}

void MainWindow::showAbout() {
    // The About title is the menu caption without its '&' mnemonic.
    QMessageBox::about(this, commands_->action("Aide_APropos")->text().remove('&'),
                       "<h3>Tablomatic</h3><p>Guitar tablature and standard notation editor.</p>");
}

QString MainWindow::saveDialogTitle(FileKind kind) const {
    // An export's caption alone ("MIDI...") needs the submenu it stands in to say what it does.
    QString caption = commands_->action(saveCommandName(kind))->text().remove('&');
    // For example, "&MIDI..." becomes "MIDI". A song save returns that caption alone, while an
    // export returns the translated export word, then ": MIDI".
    if (caption.endsWith("...")) caption.chop(3);
    if (kind == FileKind::Song) return caption;
    return dialogText("MN_000", 13, "Export") + ": " + caption;
}

std::string MainWindow::chooseOpenFile(const std::string& folder) {
    const QString filtre = Texte("Fichier-Tablomatic") + " (*.tx4 *.tx3 *.txp *.TX4 *.TX3 *.TXP);;" +
                           Texte("Fichier-MIDI") + " (*.mid *.MID);;" + Texte("Fichier-TousLesFichiers") + " (*)";
    // The dialog starts in the given folder, or in the home folder when there is none. A cancelled
    // dialog returns an empty string.
    const QString depart = QString::fromStdString(saveDialogStart({}, folder, QDir::homePath().toStdString()));
    QString titre = commands_->action("Fichier_Ouvrir")->text().remove('&');
    if (titre.endsWith("...")) titre.chop(3);
    const QString chemin = QFileDialog::getOpenFileName(this, titre, depart, filtre);
    activateWindow();  // without a window manager nobody gives the keyboard back after a dialog
    return chemin.toStdString();
}

std::string MainWindow::chooseSaveFile(FileKind kind, const std::string& suggested) {
    QString filtre;
    switch (kind) {
    // Each kind offers only its own extensions. An image can be saved as PNG or BMP.
    case FileKind::Song: filtre = Texte("Fichier-Tablomatic") + " (*.tx4)"; break;
    case FileKind::SongVersion3: filtre = Texte("Fichier-Tablomatic300") + " (*.tx3)"; break;
    case FileKind::Midi: filtre = Texte("Fichier-MIDI") + " (*.mid)"; break;
    case FileKind::Wave: filtre = "WAVE (*.wav)"; break;
    case FileKind::Image:
        filtre = dialogText("DLG400_EXPBMP_000", 4, "PNG image") + " (*.png);;" +
                 dialogText("DLG400_EXPBMP_000", 5, "Windows bitmap") + " (*.bmp)";
        break;
    case FileKind::Pdf: filtre = "PDF (*.pdf)"; break;
    case FileKind::MusicXml: filtre = "MusicXML (*.musicxml *.xml *.mxl)"; break;
    case FileKind::AsciiTab: filtre = Texte("Fichier-ASCII") + " (*.tab *.txt)"; break;
    }
    const QString depart =
        QString::fromStdString(saveDialogStart(suggested, reglages().Config.Repertoire, QDir::homePath().toStdString()));
    // The overwrite question is the program's own, asked after the dialog.
    const QString chemin = QFileDialog::getSaveFileName(this, saveDialogTitle(kind), depart, filtre, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    activateWindow();
    return chemin.toStdString();
}

bool MainWindow::writeImage(const cPartition& song, const std::string& path) {
    return EcrireImagePartition(song, imageOptions(), path);
}

namespace {
// The system clipboard's format for measures: the bytes of the clipboard file.
const QString kMeasuresMime = QStringLiteral("application/x-tablomatic-measures");
}  // namespace

std::string MainWindow::baseFolder() { return session_.Base(); }

MeasureDialogs* MainWindow::measureDialogs() { return measureDialogs_.get(); }

void MainWindow::putOnClipboard(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    // The measures go on the clipboard twice: as raw bytes in the program's own format for pasting
    // here, and as plain text for other programs.
    auto data = std::make_unique<QMimeData>();
    data->setData(kMeasuresMime, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    data->setText(QString::fromStdString(text));
    QApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it from here
}

void MainWindow::asciiExportDialog(const cPartition& song, int piste) {
    TFExportASCII dialogue(song, piste, *this, this);
    // The export dialog is modal, and the keyboard returns to this window afterwards.
    dialogue.exec();
    activateWindow();
}

std::optional<AsciiImportRequest> MainWindow::asciiImportDialog() {
    std::optional<AsciiImportRequest> demande = TFImportASCII::Demander(this);
    activateWindow();
    return demande;
}

std::vector<std::uint8_t> MainWindow::clipboardBytes() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // An empty clipboard, or one holding only other formats, gives an empty vector.
    if (!data || !data->hasFormat(kMeasuresMime)) return {};
    const QByteArray bytes = data->data(kMeasuresMime);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void MainWindow::tempoChanged() {
    // The player gets the new tempo first, and then the speed factor is applied again against it.
    playback_->player().DefinirTempo(doc_->song().Tempo);
    playOptionsChanged();
}

void MainWindow::songReplaced() {
    // A new song may have a different track count, so the panel height, the overview, the boards
    // and the mixer are all redone.
    RegleHauteurPanneauBas(false);
    if (overview_) overview_->redrawAll();
    refreshBoards();
    mixer_->refresh();
    // menus_ is tested because songReplaced can run before createCommands has made the menus.
    if (menus_) {
        menus_->rebuildMarkers(doc_->song());
        menus_->rebuildRecentFiles(reglages().Config.MRUFiles);
    }
}

void MainWindow::valuesCorrected(int count) {
    // Said in passing: the song opened whole, and nothing waits for an answer.
    const std::string texte = count == 1 ? Translate("Fichier-ValeurCorrigee")
                                         : Remplacer(Translate("Fichier-ValeursCorrigees"), "#1", std::to_string(count));
    statusBar()->showMessage(QString::fromStdString(texte), 15000);
}

void MainWindow::switchLanguage(const std::string& name) {
    // When the patch cannot be loaded, the language setting is left unchanged.
    if (!ChargerPatchConnu(session_.Base() + "/txl", name)) {
        // The patch went away since the menu was built: the menu shows what is in use again.
        menus_->rebuildLanguages(reglages().Config.PatcheLangue);
        return;
    }
    // The setting is stored only after the patch has loaded.
    reglages().Config.PatcheLangue = name;
    applyTexts();
}

void MainWindow::applyTexts() {
    // The window's messages are reloaded first, because the command, menu and board texts read
    // them.
    langue().LoadMainWindowMessages();
    commands_->applyTexts();
    menus_->applyTexts();
    applyBoardTexts();
    menus_->rebuildMarkers(doc_->song());
    menus_->rebuildLanguages(reglages().Config.PatcheLangue);
    // Finally the score is laid out again and the status bar is rewritten in the new language.
    doc_->relayoutAll();
    statusChanged();
}

// ---------------------------------------------------------------- life cycle

void MainWindow::PremiereActivation(const std::string& fichier, const std::function<bool()>& interrompue) {
    // A MIDI file named on the command line opens the import window over a new song.
    const bool midi = isMidiFile(fichier);
    // For a MIDI file, the document starts with no file and the import window then opens it.
    tablo::PremiereActivation(*doc_, session_, midi ? std::string() : fichier, interrompue);
    if (midi) openMidiImport(fichier);
    // Only a song that has a path is added to the recent files.
    if (!doc_->song().CheminFichier.empty()) addRecentFile(reglages().Config.MRUFiles, doc_->song().CheminFichier);
    songReplaced();
    RegleHauteurPanneauBas(false);
    activateWindow();
    scoreArea_->view()->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // When the user refuses to drop unsaved work, the close is ignored and the window stays open.
    if (!DemanderEnregistrement(*doc_, *this)) {
        event->ignore();
        return;
    }
    // `FormClose`: playback stops and this run is marked as ended normally.
    doc_->stopPlayback();
    // The toolbar state is saved before the session is marked as ended normally, and the event is
    // accepted only after both.
    saveToolbars();
    session_.TerminerNormalement();
    event->accept();
}

}  // namespace tablo
