#include "app/window/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commands/CursorMoves.h"
#include "app/document/Session.h"
#include "app/window/ParentOwned.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "model/Text.h"

namespace tablo {

namespace {

QString DepuisCp1252(const std::string& texte) { return QString::fromStdString(Cp1252VersUtf8(texte)); }
QString Texte(std::string_view cle) { return QString::fromStdString(Translate(cle)); }

// The picture of the bar state: a filled circle in the colour of the state.
QPixmap PastilleMesure(const std::string& cle, int taille) {
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor couleur = cle == "Gene-MesureComplete"     ? QColor(40, 160, 60)
                           : cle == "Gene-MesureIncomplete" ? QColor(230, 160, 20)
                                                            : QColor(210, 40, 40);
    p.setBrush(couleur);
    p.setPen(couleur.darker(130));
    p.drawEllipse(QRectF(1, 1, taille - 2, taille - 2));
    return image;
}

}  // namespace

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), doc_(std::make_unique<SongDocument>()) {
    doc_->playWhileEntering = reglages().Config.JouerPendantSaisie;
    doc_->setListener(this);
    playback_ = std::make_unique<Playback>(dispatcher_, session_.Base() + "/txi");
    playback_->player().DefinirEcouteur(this);
    CreerPanneaux();
    CreerBarreEtat();
    CreerActions();
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(std::min(1280, ecran.width()), std::min(860, ecran.height()));
    RegleHauteurPanneauBas(false);
    statusChanged();
}

MainWindow::~MainWindow() {
    playback_.reset();  // the player stops before the song it reads goes
    doc_->setListener(nullptr);
}

// ---------------------------------------------------------------- panels

void MainWindow::CreerPanneaux() {
    auto centre = std::make_unique<QWidget>();
    auto pile = std::make_unique<QVBoxLayout>();
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    separateur_ = ParentOwned<QSplitter>(centre.get(), Qt::Vertical);

    auto haut = std::make_unique<QWidget>();
    auto hautPile = std::make_unique<QVBoxLayout>();
    hautPile->setContentsMargins(0, 0, 0, 0);
    hautPile->setSpacing(0);
    scoreArea_ = ParentOwned<ScoreArea>(haut.get(), *doc_);
    hautPile->addWidget(scoreArea_, 1);
    auto barrePistes = std::make_unique<QWidget>();
    CreerSelecteurPistes(barrePistes.get());
    hautPile->addWidget(barrePistes.release());
    haut->setLayout(hautPile.release());
    separateur_->addWidget(haut.release());

    // The lower panel: the mixer at the left, the track overview at the right.
    auto bas = std::make_unique<QSplitter>(Qt::Horizontal);
    for (int i = 0; i < 2; ++i) {
        auto cadre = std::make_unique<QFrame>();
        cadre->setFrameShape(QFrame::StyledPanel);
        cadre->setMinimumWidth(120);
        bas->addWidget(cadre.release());
    }
    const int largeurMixer = reglages().Config.RzSizePanel_V_Width;
    bas->setSizes({largeurMixer > 0 ? largeurMixer : 360, 900});
    panneauBas_ = bas.get();
    separateur_->addWidget(bas.release());
    separateur_->setStretchFactor(0, 1);
    separateur_->setStretchFactor(1, 0);
    separateur_->setChildrenCollapsible(false);

    pile->addWidget(separateur_);
    centre->setLayout(pile.release());
    setCentralWidget(centre.release());
    scoreArea_->view()->setFocus();
}

void MainWindow::CreerSelecteurPistes(QWidget* parent) {
    auto ligne = std::make_unique<QHBoxLayout>();
    ligne->setContentsMargins(4, 2, 4, 2);
    ligne->setSpacing(2);
    for (int i = 0; i < 10; ++i) {
        auto* bouton = ParentOwned<QToolButton>(parent);
        bouton->setText(i == 0 ? "<" : i == 9 ? ">" : QString::number(i));
        bouton->setAutoRaise(true);
        bouton->setCheckable(i >= 1 && i <= 8);
        bouton->setFocusPolicy(Qt::NoFocus);
        selecteur_[static_cast<size_t>(i)] = bouton;
        ligne->addWidget(bouton);
        connect(bouton, &QToolButton::clicked, this, [this, i] {
            if (i == 0) DeplacerCurseur(*doc_, Groupe::Pistes, Sens::Precedent);
            else if (i == 9) DeplacerCurseur(*doc_, Groupe::Pistes, Sens::Suivant);
            else DeplacerCurseur(*doc_, Groupe::Pistes, Sens::AllerA, i);
            scoreArea_->view()->setFocus();
        });
    }
    ligne->addStretch(1);
    parent->setLayout(ligne.release());
}

void MainWindow::RegleHauteurPanneauBas(bool sansLimite) {
    const int pistes = doc_->song().NbPistes();
    const double echelle = logicalDpiY() / 96.0;
    const int hauteur = static_cast<int>((20 * (sansLimite ? pistes : std::min(pistes, 12)) + 54) * echelle);
    const int total = std::max(separateur_->height(), height() - 120);
    separateur_->setSizes({std::max(total - hauteur, 100), hauteur});
}

// ---------------------------------------------------------------- status bar

void MainWindow::CreerBarreEtat() {
    QStatusBar* barre = statusBar();
    for (size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = ParentOwned<QLabel>(barre);
        pane->setContentsMargins(6, 0, 6, 0);
        pane->setFrameShape(QFrame::NoFrame);
        panes_[i] = pane;
        if (i == 2) {
            iconeMesure_ = ParentOwned<QLabel>(barre);
            barre->addWidget(iconeMesure_);
        }
        barre->addWidget(pane, i == 4 ? 1 : 0);
    }
    panes_[0]->setObjectName("Status_Pos");
    panes_[1]->setObjectName("Status_Time");
    panes_[2]->setObjectName("Status_BarIs");
    panes_[3]->setObjectName("Status_Track");
    panes_[4]->setObjectName("Status_Title");
}

QString MainWindow::TextePane(int index) const { return panes_[static_cast<size_t>(index)]->text(); }

void MainWindow::statusChanged() {
    const TextesEtat etat = doc_->display().MajBarreEtat();
    panes_[0]->setText(QString::fromStdString(etat.Mesures));
    panes_[1]->setText(QString::fromStdString(etat.Durees));
    panes_[2]->setText(etat.Cle.empty() ? QString() : Texte(etat.Cle));
    const int taille = panes_[2]->fontMetrics().height() - 2;
    iconeMesure_->setPixmap(etat.Cle.empty() ? QPixmap() : PastilleMesure(etat.Cle, std::max(taille, 8)));
    const cPiste* piste = doc_->song().Piste(doc_->song().Curseur.Piste);
    panes_[3]->setText(piste ? DepuisCp1252(piste->Nom) : QString());
    panes_[4]->setText(DepuisCp1252(doc_->titleText()));
    setWindowTitle(QString::fromStdString(doc_->caption(tempoAffiche_ > 0 ? tempoAffiche_ : doc_->song().Tempo)));
    MajSelecteurPistes();
}

void MainWindow::MajSelecteurPistes() {
    const cPartition& song = doc_->song();
    const int courante = song.Curseur.Piste;
    selecteur_[0]->setEnabled(courante > 1);
    selecteur_[9]->setEnabled(courante < song.NbPistes());
    for (int i = 1; i <= 8; ++i) {
        QToolButton* bouton = selecteur_[static_cast<size_t>(i)];
        const cPiste* piste = song.Piste(i);
        bouton->setEnabled(piste != nullptr);
        bouton->setToolTip(piste ? DepuisCp1252(piste->Nom) : QString());
        bouton->setChecked(i == courante);
    }
}

void MainWindow::scoreChanged(bool everything) { scoreArea_->refresh(everything); }

// ---------------------------------------------------------------- playback

void MainWindow::startPlayback() {
    playback_->ensureAudio();
    if (playback_->reportProblemOnce())
        ShowMessageBox(Remplacer(Translate("Gene-AucunSon"), playback_->problem()), TypeMessage::Avertissement);
    cMidi& lecteur = playback_->player();
    cPartition& song = doc_->song();
    // The main play button runs the command the settings bind it to.
    switch (reglages().Config.BTLectureSur) {
    case 2: lecteur.Lecture_JouerDebut(song); break;
    case 3: lecteur.Lecture_JouerMesureEC(song); break;
    default: lecteur.Lecture_JouerPosEC(song); break;
    }
    tempoAffiche_ = lecteur.TempoAffiche();
    doc_->setPlaying(lecteur.EnLecture());
}

void MainWindow::stopPlayback() { playback_->player().Arreter(); }

void MainWindow::playBeat() {
    playback_->ensureAudio();
    playback_->player().JouerAccord(doc_->song());
}

void MainWindow::PositionLecture(int mesure, int accord, bool) {
    if (!doc_->playing()) return;
    PositionCurseur& c = doc_->song().Curseur;
    c.Mesure = mesure;
    c.Accord = accord;
    doc_->cursorMoved();
}

void MainWindow::LectureArretee(std::optional<PositionCurseur> curseur) {
    if (curseur) doc_->song().Curseur = *curseur;
    tempoAffiche_ = 0;
    doc_->setPlaying(false);
    doc_->cursorMoved();
}

void MainWindow::TempoAffiche(int tempo) {
    tempoAffiche_ = tempo;
    statusChanged();
}

void MainWindow::ErreurSortie(const std::string& message) { ShowMessageBox(message, TypeMessage::Erreur); }

// ---------------------------------------------------------------- commands of this window

void MainWindow::CreerActions() {
    const auto ajouter = [this](const QKeySequence& touches, auto&& effet) {
        auto* action = ParentOwned<QAction>(this);
        action->setShortcut(touches);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, effet);
        addAction(action);
    };
    ajouter(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { doc_->editor().Annuler(); });
    ajouter(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z), [this] { doc_->editor().Retablir(); });
    ajouter(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Enregistrer(); });
    ajouter(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Ouvrir(); });
    ajouter(QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        if (DemanderEnregistrement()) doc_->newSong();
    });
}

void MainWindow::Ouvrir() {
    if (!DemanderEnregistrement()) return;
    const QString filtre = Texte("Fichier-Tablomatic") + " (*.tx4 *.tx3 *.txp *.TX4 *.TX3 *.TXP);;" +
                           Texte("Fichier-TousLesFichiers") + " (*)";
    const QString chemin =
        QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(reglages().Config.Repertoire), filtre);
    if (chemin.isEmpty()) return;
    const ResultatFichier r = doc_->open(chemin.toStdString());
    if (!r.ok) ShowMessageBox(Translate(r.cleMessage), TypeMessage::Erreur);
    RegleHauteurPanneauBas(false);
}

bool MainWindow::Enregistrer() {
    if (doc_->song().CheminFichier.empty()) return EnregistrerSous();
    const ResultatFichier r = doc_->save();
    if (!r.ok) ShowMessageBox(Translate(r.cleMessage), TypeMessage::Erreur);
    return r.ok;
}

bool MainWindow::EnregistrerSous() {
    const QString filtre = Texte("Fichier-Tablomatic") + " (*.tx4)";
    QString chemin = QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(reglages().Config.Repertoire), filtre);
    if (chemin.isEmpty()) return false;
    if (!chemin.endsWith(".tx4", Qt::CaseInsensitive)) chemin += ".tx4";
    const ResultatFichier r = doc_->saveAs(chemin.toStdString());
    if (!r.ok) ShowMessageBox(Translate(r.cleMessage), TypeMessage::Erreur);
    return r.ok;
}

bool MainWindow::DemanderEnregistrement() {
    if (!doc_->unsavedChanges()) return true;
    const std::string nom = doc_->song().NomFichier.empty() ? Translate("Fichier-SansNom") : doc_->song().NomFichier;
    switch (ShowMessageBox(Remplacer(Translate("Fichier-EnregistrerModif"), "#1", nom), TypeMessage::Confirmation,
                           Boutons::OuiNonAnnuler, Bouton::Oui)) {
    case Bouton::Oui: return Enregistrer();
    case Bouton::Non: return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- life cycle

void MainWindow::PremiereActivation(const std::string& fichier) {
    tablo::PremiereActivation(*doc_, session_, fichier);
    RegleHauteurPanneauBas(false);
    activateWindow();
    scoreArea_->view()->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!DemanderEnregistrement()) {
        event->ignore();
        return;
    }
    // `FormClose`: playback stops and this run is marked as ended normally.
    doc_->stopPlayback();
    session_.MarquerOuvert(false);
    event->accept();
}

}  // namespace tablo
