/*
 * Drives the real main window as a user would: keys and clicks sent to the score widget, menu
 * commands triggered, and modal dialogs answered from a timer. The Fenetre fixture builds the
 * window on a new song in a temporary base folder and gives the score the keyboard focus. Taper
 * turns letters into arrow, Tab and Return keys, and Frette reads back what landed. Tests that
 * open a modal dialog schedule a single-shot timer before the blocking call; the timer then acts
 * on QApplication::activeModalWidget. Tests that change the language or global settings load
 * English or clear the song context again at the end, because those settings are shared by all
 * tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <filesystem>

#include "app/BaseFolder.h"
#include "app/Version.h"
#include "app/dialogs/TrackDialog.h"
#include "app/document/Session.h"
#include "app/window/CommandActions.h"
#include "app/window/MainMenus.h"
#include "app/window/MainWindow.h"
#include "app/window/MixerPanel.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "files/AtomicFile.h"
#include "files/FileBytes.h"
#include "files/SongFile.h"
#include "model/SongContext.h"
#include "support/GuiApplication.h"
#include "support/ModalDialog.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// The real window on a new song, keys and clicks sent to its score widget as a user's would be.
class Fenetre : public ::testing::Test {
protected:
    Fenetre() {
        Application();
        // Typing must not sound on the test machine's audio system.
        reglages().Config.JouerPendantSaisie = false;
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        std::filesystem::create_directories(base_.Dossier() / "tmp");
        session_ = std::make_unique<Session>(base_.Chemin());
        fenetre_ = std::make_unique<MainWindow>(*session_);
        // A fixed size keeps the layout the same for every test; the second-system test relies on
        // it.
        fenetre_->resize(1200, 800);
        fenetre_->show();
        // Key clicks only reach the view once the window is active and the view holds the focus.
        QApplication::setActiveWindow(fenetre_.get());
        vue()->setFocus();
        QApplication::processEvents();
    }
    // The window is destroyed first, and only then is the global song context cleared.
    ~Fenetre() override {
        fenetre_.reset();
        setSongContext(nullptr);
    }

    ScoreView* vue() { return fenetre_->scoreArea().view(); }
    SongDocument& doc() { return fenetre_->document(); }
    cPartition& song() { return doc().song(); }
    // Types keys into the score: digits, 'R' Right, 'L' Left, 'U' Up, 'D' Down, 'T' Tab, 'E' Enter.
    void Taper(const std::string& touches) {
        for (char c : touches) {
            // Any letter not listed below is sent as Qt::Key_unknown.
            Qt::Key k = Qt::Key_unknown;
            // Qt's digit keys are consecutive, so '7' becomes Qt::Key_0 + 7, that is Qt::Key_7.
            if (c >= '0' && c <= '9') k = static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
            else if (c == 'R') k = Qt::Key_Right;
            else if (c == 'L') k = Qt::Key_Left;
            else if (c == 'U') k = Qt::Key_Up;
            else if (c == 'D') k = Qt::Key_Down;
            else if (c == 'T') k = Qt::Key_Tab;
            else if (c == 'E') k = Qt::Key_Return;
            QTest::keyClick(vue(), k);
        }
        // Events queued by the typing are handled before the test reads the song.
        QApplication::processEvents();
    }
    // Reads the fret of string `corde` on beat `a` of the first track in measure `m`.
    int Frette(int m, int a, int corde) { return song().Cellule(m, 1)->Accord(a)->Note(corde)->Frette; }

    DossierTemporaire base_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> fenetre_;
};

// One typing case: the test's name suffix, the keys typed on a new song, and the beat, string and
// fret expected in measure 1.
struct CasSaisie {
    const char* nom;
    const char* touches;
    int accord, corde, frette;
};

class SaisieFenetre : public Fenetre, public ::testing::WithParamInterface<CasSaisie> {};

TEST_P(SaisieFenetre, TypedDigitsBecomeFrets) {
    const CasSaisie& c = GetParam();
    Taper(c.touches);
    EXPECT_EQ(Frette(1, c.accord, c.corde), c.frette);
}

// Two digits join into one fret for "12" and "30"; for "35" and "45" the second digit replaces the
// first. "R" moves on to beat 2, and "DD" moves down to string 3.
INSTANTIATE_TEST_SUITE_P(Clavier, SaisieFenetre,
                         ::testing::Values(CasSaisie{"OneTwo", "12", 1, 1, 12}, CasSaisie{"ThreeFive", "35", 1, 1, 5},
                                           CasSaisie{"ThreeZero", "30", 1, 1, 30}, CasSaisie{"FourFive", "45", 1, 1, 5},
                                           CasSaisie{"OneRightTwo", "1R2", 2, 1, 2},
                                           CasSaisie{"OnAnotherString", "DD7", 1, 3, 7}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Fenetre, DrumAndBanjoRulesThroughTheWidget) {
    // On a drum track 42 is kept as typed.
    song().Piste(1)->Batterie = true;
    Taper("42");
    EXPECT_EQ(Frette(1, 1, 1), 42);
    song().Piste(1)->Batterie = false;
    song().Piste(1)->NbCordes = 5;
    song().Piste(1)->Banjo5Cordes = true;
    // The track is reset to its new string count, and the display is laid out again before any key
    // reaches it.
    song().ReinitialiserPiste(song().Piste(1), true);
    doc().relayoutAll();
    Taper("U3");  // Up from string 1 wraps to string 5, the short string
    EXPECT_EQ(song().Curseur.Corde, 5);
    // On the short string a typed 3 is stored as 8.
    EXPECT_EQ(Frette(1, 1, 5), 8);
}

TEST_F(Fenetre, RightGrowsTheSongAndCtrlZTakesTheMeasureBack) {
    // Right after a fret adds a second beat, and the status panes then report the measure as
    // incomplete.
    Taper("5R");
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 2);
    // The panes read back as measure numbers, the beat count out of the measure's length, and the
    // completeness message.
    EXPECT_EQ(fenetre_->TextePane(0).toStdString(), "001 : 001");
    EXPECT_EQ(fenetre_->TextePane(1).toStdString(), "2.000 : 4.000") << "the new beat counts";
    EXPECT_EQ(fenetre_->TextePane(2).toStdString(), Translate("Gene-MesureIncomplete"));
    // Right on the new empty beat removes it and moves on to measure 2, which it creates.
    Taper("R");
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 1) << "Right on the empty beat removed it";
    EXPECT_EQ(song().NbMesures(), 2);
    EXPECT_EQ(fenetre_->TextePane(0).toStdString(), "002 : 002");
    // Ctrl+Z takes measure 2 back; Ctrl+Shift+Z below redoes it.
    QTest::keyClick(vue(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(song().NbMesures(), 1);
    QTest::keyClick(vue(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(song().NbMesures(), 2);
}

TEST_F(Fenetre, TrackButtonsKeepTheMeasureAndClampTheString) {
    // A second, four-string track is inserted after the first and laid out before the cursor
    // moves.
    cPiste* quatre = song().InsererPisteApres(song().Piste(1));
    quatre->NbCordes = 4;
    quatre->Nom = "Bass";
    song().ReinitialiserPiste(quatre, true);
    doc().relayoutAll();
    Taper("DDDDD");  // string 6
    // The track button labelled "2" is found by its text among every tool button in the window.
    for (QToolButton* b : fenetre_->findChildren<QToolButton*>())
        if (b->text() == "2") QTest::mouseClick(b, Qt::LeftButton);
    // The cursor keeps measure 1, moves to track 2 and beat 1, and its string 6 is clamped to the
    // new track's last string, 4.
    EXPECT_EQ(song().Curseur, (PositionCurseur{1, 2, 1, 4}));
    EXPECT_EQ(fenetre_->TextePane(3).toStdString(), "Bass");
}

// Tonalite 1 is a key with one sharp, so F typed on the staff is entered as F sharp.
TEST_F(Fenetre, StaffEntryInAKeyWithSharps) {
    song().Mesure(1)->Tonalite = 1;  // G major: F is sharpened
    // Tab moves the cursor onto the staff, where Corde holds a negative staff position; four Ups
    // take it from -34 to -38.
    Taper("T");
    ASSERT_EQ(song().Curseur.Corde, -34) << "Tab on an empty string goes to the middle line";
    Taper("UUUU");  // position 38, F
    Taper("E");
    // The expected fret is 2 on the top string, and the cursor stays at -38.
    EXPECT_EQ(Frette(1, 1, 1), 2) << "F sharp (66) on the top string";
    EXPECT_EQ(song().Curseur.Corde, -38);
}

TEST_F(Fenetre, AClickOnTheSecondSystemMovesTheCursorThere) {
    // Enough full measures for two systems.
    for (int m = 0; m < 40; ++m) Taper("5R5R5R5R");
    // The loop above typed 40 full measures of four beats; two Downs now put the cursor on string
    // 3, away from the string the click aims at.
    Taper("DD");
    cAffichage& a = doc().display();
    QApplication::processEvents();
    int m = 1;
    while (m < a.NbMesures() && a.Mesure(m).Ligne < 2) ++m;
    // The first measure whose Ligne is 2 is the first measure of the second system.
    ASSERT_EQ(a.Mesure(m).Ligne, 2);
    // Scrolled to the top, so the measure's PosY matches the widget's own coordinates.
    a.BarreV.Position = 0;
    vue()->refresh(true);
    const MetriquesPortee& met = a.Metriques();
    // Three line spacings below the first string's line is string 4.
    const int y = a.Mesure(m).PosY + met.YPremiereCorde + 3 * a.Parametres().EspLignes;  // string 4
    const int x = a.XAccord(m, 1, 3);
    ASSERT_LT(y, vue()->height());
    QTest::mouseClick(vue(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(song().Curseur, (PositionCurseur{m, 1, 3, 4}));
}

// Typing a fret puts ink on the score, so the grab is not blank.
TEST_F(Fenetre, TheScoreIsPaintedWithTheCursor) {
    Taper("7");
    const QImage image = vue()->grab().toImage();
    int encre = 0;
    // Every second pixel of every second row is sampled, a quarter of the image; a lightness under
    // 128 counts as ink.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) encre += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(encre, 200) << "staff lines and the fret are drawn";
}

TEST_F(Fenetre, CopyingThroughTheRangeDialogLeavesTheSongAsItWas) {
    Taper("3R5");
    // Ctrl+C blocks in the range dialog's own event loop, so the timer scheduled beforehand
    // presses Return inside it.
    QTimer::singleShot(200, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr) << "Ctrl+C opens the range dialog";
        QTest::keyClick(d, Qt::Key_Return);
    });
    QTest::keyClick(vue(), Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    // Copying leaves a single measure, and string 2 of beat 1, never typed on, still has Genre 0.
    EXPECT_EQ(song().NbMesures(), 1);
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Note(2)->Genre, 0);
}

TEST_F(Fenetre, AClickOnTheTitlePaneOpensTheScoreInformation) {
    QString titre;
    // As with the copy test, the timer reads the dialog's title and closes it with Escape while
    // the click blocks.
    QTimer::singleShot(200, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr) << "the click opens the score information";
        titre = d->windowTitle();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    auto* pane = fenetre_->findChild<QWidget*>("Status_Title");
    ASSERT_NE(pane, nullptr);
    QTest::mouseClick(pane, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(titre, QString::fromStdString("Score Information"));
}

// A song some of whose values had to be brought into their ranges opens, and the status bar says
// how many were.
TEST_F(Fenetre, TheStatusBarSaysHowManyValuesWereCorrected) {
    // One case per language: the header bytes to damage and the status message expected
    // afterwards.
    struct Cas {
        std::string langue;
        std::vector<size_t> abimes;  // header bytes set past their ranges
        std::string attendu;
    };
    // The first two cases check that the message agrees with the count: three corrected values and
    // one.
    const std::vector<Cas> cas = {
        {"English", {kEntete + 1, kEntete + 2, kEntete + 3}, "3 values out of range were corrected"},
        {"English", {kEntete + 3}, "1 value out of range was corrected"},
        {"Fran\u00e7ais", {kEntete + 1, kEntete + 3}, "2 valeurs hors limites ont \u00e9t\u00e9 corrig\u00e9es"},
    };
    for (const Cas& c : cas) {
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/" + c.langue + ".txl");
        Octets o = EcrirePartition(cPartition{});
        // Each listed byte is set to 99, past its range, so opening the file corrects exactly that
        // many values.
        for (size_t offset : c.abimes) o[offset] = 99;
        const std::string chemin = (base_.Dossier() / "damaged.tx4").string();
        ASSERT_TRUE(EcrireFichierAtomique(chemin, o));
        // The bar is cleared before each open, so only the message from that open is read.
        fenetre_->statusBar()->clearMessage();
        ASSERT_TRUE(doc().open(chemin).ok);
        QApplication::processEvents();
        EXPECT_EQ(fenetre_->statusBar()->currentMessage().toStdString(), c.attendu) << c.langue;
        // A sound song says nothing.
        fenetre_->statusBar()->clearMessage();
        // After the damaged file, a shipped example opens and must leave the bar empty.
        ASSERT_TRUE(doc().open(std::string(TABLO_SHARE) + "/../examples/notation.tx4").ok);
        EXPECT_TRUE(fenetre_->statusBar()->currentMessage().isEmpty());
    }
    // The cases end in French, so English is loaded back for the tests that follow.
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
}

// F6 and a click on the cursor's track in the mixer open its properties; the colour shows on the
// track while the dialog is open.
TEST_F(Fenetre, F6AndTheMixerOpenTheTrackProperties) {
    // The colour is taken before the dialog opens; the check at the end proves it really changed.
    const std::int32_t avant = song().Piste(1)->Couleur;
    std::int32_t pendant = -1;
    QTimer::singleShot(200, [&] {
        auto* d = qobject_cast<TFPisteProprietes*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "F6 opens the instrument track's dialog";
        d->Name->setText("Lead");
        // The colour reaches the track while the dialog is still open, and `pendant` records it
        // then.
        emit d->Couleur->activated(12);  // blue
        pendant = song().Piste(1)->Couleur;
        QTest::mouseClick(d->BoutonOK, Qt::LeftButton);
    });
    // F6 blocks until the timer clicks OK, which keeps both the new name and the new colour.
    QTest::keyClick(vue(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(pendant, 0xFF0000);
    EXPECT_EQ(song().Piste(1)->Nom, "Lead");
    EXPECT_EQ(song().Piste(1)->Couleur, 0xFF0000);
    ASSERT_NE(avant, 0xFF0000);

    // This time the mixer's signal opens the same dialog, a colour is chosen, and Cancel is
    // pressed.
    QTimer::singleShot(200, [&] {
        auto* d = qobject_cast<TFPisteProprietes*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "the mixer's request opens the same dialog";
        emit d->Couleur->activated(10);  // lime
        pendant = song().Piste(1)->Couleur;
        QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
    });
    emit fenetre_->findChild<MixerPanel*>("TableMixage")->trackPropertiesRequested(1);
    QApplication::processEvents();
    EXPECT_EQ(pendant, 0x00FF00);
    // Cancel restores the colour that OK set in the first half.
    EXPECT_EQ(song().Piste(1)->Couleur, 0xFF0000) << "Cancel gives the colour back";
}

// L links the note, R turns the beat into a rest (Etat 2), and a single Ctrl+Z undoes only the
// rest.
TEST_F(Fenetre, SingleLetterShortcutsActOnTheScore) {
    Taper("5");
    QTest::keyClick(vue(), Qt::Key_L);  // "Link Note"
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Note(1)->Genre, NoteLiee);
    QTest::keyClick(vue(), Qt::Key_R);  // "Rest"
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Etat, 2);
    QTest::keyClick(vue(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Note(1)->Genre, NoteLiee) << "one undo step each";
}

TEST_F(Fenetre, HidingEveryToolbarKeepsTheMenuBarAndUnchecksTheToolbarCommands) {
    QAction* none = fenetre_->commands().action("Affichage_ToolBar_None");
    none->trigger();
    // The toolbars are numbered 1 to 11, and every one of them is hidden.
    for (int tag = 1; tag <= 11; ++tag) EXPECT_TRUE(fenetre_->menus().toolbar(tag)->isHidden()) << tag;
    EXPECT_FALSE(fenetre_->menuBar()->isHidden());
    EXPECT_FALSE(fenetre_->commands().action("Affichage_ToolBar_TBStandard")->isChecked());
    QAction* play = fenetre_->commands().action("Affichage_ToolBar_TBPlay");
    ASSERT_TRUE(play->isEnabled());
    play->trigger();
    // The Play command shows toolbar 9 again and checks its command.
    EXPECT_FALSE(fenetre_->menus().toolbar(9)->isHidden());
    EXPECT_TRUE(fenetre_->commands().action("Affichage_ToolBar_TBPlay")->isChecked());
}

TEST_F(Fenetre, TheLanguageMenuSwitchesEveryTextAtOnce) {
    // The base folder is filled with the shipped language patches so the rebuilt Language submenu
    // lists them.
    PeuplerDossierBase(base_.Chemin(), TABLO_SHARE);
    fenetre_->menus().rebuildLanguages("English");
    QMenu* options = nullptr;
    for (QAction* a : fenetre_->menuBar()->actions())
        if (a->menu() && a->text() == "O&ptions") options = a->menu();
    ASSERT_NE(options, nullptr);
    QAction* francais = nullptr;
    for (QAction* a : options->actions())
        if (a->menu() && a->text() == "Language")
            for (QAction* l : a->menu()->actions())
                if (l->text() == QString::fromUtf8("Français")) francais = l;
    ASSERT_NE(francais, nullptr) << "the language submenu lists the patches";
    // Triggering the French entry changes the saved patch name and every menu and command text.
    francais->trigger();
    EXPECT_EQ(reglages().Config.PatcheLangue, "Français");
    EXPECT_EQ(fenetre_->menuBar()->actions().front()->text(), "&Fichier");
    EXPECT_EQ(fenetre_->commands().action("Duree_Accord_Silence")->text(), "Silence");
    // A new song's empty first measure is complete, for the check as for the display.
    EXPECT_EQ(fenetre_->TextePane(2).toStdString(), Translate("Gene-MesureComplete"));
    // The completeness message differs from the English text, so the pane check above really read
    // the French patch.
    EXPECT_NE(Translate("Gene-MesureComplete"), "Measure complete");
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
}

// Every caption a menu of the window shows, submenus, toolbar drop-downs and the score's pop-up
// included, each with the path that leads to it.
void Legendes(QMenu* menu, const QString& chemin, std::vector<std::pair<QString, QString>>& vues) {
    // Walks a menu depth-first, skipping separators; each caption is kept with its path joined by
    // " > ".
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        vues.push_back({chemin + " > " + a->text(), a->text()});
        if (a->menu()) Legendes(a->menu(), chemin + " > " + a->text(), vues);
    }
}

// Collects the menu bar titles and their menus, each toolbar button's default action and drop-down
// menu, and the score's pop-up menu.
std::vector<std::pair<QString, QString>> ToutesLesLegendes(MainWindow& fenetre) {
    std::vector<std::pair<QString, QString>> vues;
    for (QAction* titre : fenetre.menuBar()->actions()) {
        vues.push_back({titre->text(), titre->text()});
        if (titre->menu()) Legendes(titre->menu(), titre->text(), vues);
    }
    for (QToolBar* barre : fenetre.findChildren<QToolBar*>())
        for (QToolButton* bouton : barre->findChildren<QToolButton*>()) {
            if (bouton->defaultAction()) vues.push_back({barre->objectName() + " button", bouton->defaultAction()->text()});
            if (bouton->menu()) Legendes(bouton->menu(), barre->objectName(), vues);
        }
    Legendes(fenetre.menus().scorePopup(), "pop-up", vues);
    return vues;
}

// Returns null when no action with a submenu has that exact text.
QMenu* SousMenu(QMenu* menu, const QString& titre) {
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == titre) return a->menu();
    return nullptr;
}

// The window as each shipped language builds it, in a base folder the first start has filled.
class FenetreDansChaqueLangue : public ::testing::TestWithParam<std::string> {};

// Builds a full window in a fresh base folder with the patch loaded, then checks every caption it
// shows.
TEST_P(FenetreDansChaqueLangue, NoMenuShowsAMissingTranslation) {
    Application();
    reglages().Config.JouerPendantSaisie = false;
    DossierTemporaire base;
    PeuplerDossierBase(base.Chemin(), TABLO_SHARE);
    std::filesystem::create_directories(base.Dossier() / "tmp");
    // The patch is loaded from the populated folder by its name, and the same name is set in the
    // settings before the window is built.
    ASSERT_TRUE(ChargerPatchConnu(base.Chemin("txl"), GetParam()));
    reglages().Config.PatcheLangue = GetParam();
    Session session(base.Chemin());
    MainWindow fenetre(session);
    const auto vues = ToutesLesLegendes(fenetre);
    // More than 300 captions guards against the collection walking too little.
    EXPECT_GT(vues.size(), 300u);
    for (const auto& [chemin, texte] : vues) {
        // No caption may contain the marker kTraductionIntrouvable or be blank; the caption's path
        // names any that fails.
        EXPECT_FALSE(texte.contains(QString::fromUtf8(kTraductionIntrouvable.data(), kTraductionIntrouvable.size())))
            << chemin.toStdString();
        EXPECT_FALSE(texte.trimmed().isEmpty()) << chemin.toStdString();
    }
    // A song without markers says so in the patch's words, in the four marker menus: Markers > Go
    // To, Sound > Play from the Marker, and the drop-downs of the go-to and play buttons.
    cLangue patch;
    ASSERT_TRUE(patch.ChargerFichier(base.Chemin("txl/" + GetParam() + ".txl")));
    std::string aucun;
    // Slot 37 of MN300_000 is taken as the patch's own text for the no-markers entry.
    ASSERT_TRUE(patch.Slot("MN300_000", 37, aucun));
    const auto n = std::count_if(vues.begin(), vues.end(), [&](const auto& v) { return v.second.toStdString() == aucun; });
    // With no markers in the song, exactly four captions carry that text.
    EXPECT_EQ(n, 4) << aucun;
    // This test has no fixture, so English, the main window's messages and the song context are
    // reset by hand.
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
    langue().LoadMainWindowMessages();
    setSongContext(nullptr);
}

// Test names must be plain identifiers, so each patch gets a name by its index in the values list
// below.
const char* const kNomsDeTest[] = {"English", "French", "German", "Spanish"};

INSTANTIATE_TEST_SUITE_P(Patches, FenetreDansChaqueLangue,
                         ::testing::Values("English", "Fran\xC3\xA7" "ais", "Deutsch", "Espa\xC3\xB1ol"),
                         [](const auto& info) { return std::string(kNomsDeTest[info.index]); });

TEST_F(Fenetre, EveryShippedLanguageCanBeChosenAndOnlyOneIsTicked) {
    PeuplerDossierBase(base_.Chemin(), TABLO_SHARE);
    fenetre_->menus().rebuildLanguages("English");
    // The Options menu is the tenth menu bar entry.
    QMenu* options = fenetre_->menuBar()->actions().at(9)->menu();
    ASSERT_NE(options, nullptr);
    QMenu* langues = SousMenu(options, "Language");
    ASSERT_NE(langues, nullptr);
    QStringList noms;
    for (QAction* a : langues->actions()) noms << a->text();
    EXPECT_EQ(noms, QStringList({"English", QString::fromUtf8("Français"), "Deutsch", QString::fromUtf8("Español")}));
    const std::pair<const char*, const char*> attendus[] = {
        {"Deutsch", "&Datei"}, {"Espa\xC3\xB1ol", "&Archivo"}, {"English", "&File"}};
    for (const auto& [nom, fichier] : attendus) {
        SCOPED_TRACE(nom);
        // Options is looked up again each time, because changing the language rebuilds the menus.
        options = fenetre_->menuBar()->actions().at(9)->menu();
        QMenu* menu = nullptr;
        for (QAction* a : options->actions())
            if (a->menu() && a->menu()->actions().size() == 4) menu = a->menu();
        // The Language submenu's title changes with the language, so it is found as the submenu
        // holding exactly four entries.
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(nom)) {
                a->trigger();
                break;
            }
        QApplication::processEvents();
        EXPECT_EQ(reglages().Config.PatcheLangue, nom);
        EXPECT_EQ(fenetre_->menuBar()->actions().front()->text().toStdString(), fichier);
        // After each switch exactly one language is ticked.
        int coches = 0;
        for (QAction* a : menu->actions()) coches += a->isChecked() ? 1 : 0;
        EXPECT_EQ(coches, 1);
    }
}

TEST_F(Fenetre, TheSpeedButtonShowsTheSpeedThePlayerUses) {
    // Tempo_Coef both shows the factor in use and switches it on and off.
    QAction* coef = fenetre_->commands().action("Tempo_Coef");
    EXPECT_FALSE(coef->isChecked());
    EXPECT_EQ(coef->text(), "x 1.00") << "no factor: the song plays at full speed";
    fenetre_->commands().action("Tempo_Coef075")->trigger();
    EXPECT_TRUE(coef->isChecked());
    EXPECT_EQ(coef->text(), "x 0.75");
    // Switched off, it reads "x 1.00"; switching it on again brings back 0.75.
    coef->trigger();  // switches the factor off, keeping it for the next time
    EXPECT_FALSE(coef->isChecked());
    EXPECT_EQ(coef->text(), "x 1.00");
    EXPECT_FALSE(fenetre_->commands().action("Tempo_Coef075")->isChecked()) << "no speed is ticked while off";
    coef->trigger();
    EXPECT_EQ(coef->text(), "x 0.75");
}

TEST_F(Fenetre, TheCaptionMarksUnsavedChangesAndGivesTheProgramsVersion) {
    const QString avant = fenetre_->windowTitle();
    // The caption is the program name, its version, " - ", and then the song's name.
    EXPECT_TRUE(avant.startsWith(QString("Tablomatic ") + kVersionProgramme + " - ")) << avant.toStdString();
    EXPECT_FALSE(avant.contains('*'));
    Taper("5");
    const QString apres = fenetre_->windowTitle();
    // An unsaved change puts '*' in front of the song's name, here the untitled name.
    EXPECT_EQ(apres, QString("Tablomatic ") + kVersionProgramme + " - *" + QString::fromStdString(Translate("Fichier-SansNom")));
    const std::string chemin = base_.Chemin("riff.tx4");
    // A path is set first so that Save writes there.
    song().CheminFichier = chemin;
    fenetre_->commands().action("Fichier_Enregistrer")->trigger();
    EXPECT_FALSE(fenetre_->windowTitle().contains('*')) << fenetre_->windowTitle().toStdString();
}

TEST_F(Fenetre, SavingPutsTheFileInOpenRecentAtOnce) {
    // The recent list is emptied before and after, so the check counts only this save and leaves
    // nothing for other tests.
    reglages().Config.MRUFiles.clear();
    Taper("3");
    const std::string chemin = base_.Chemin("riff.tx4");
    song().CheminFichier = chemin;
    fenetre_->commands().action("Fichier_Enregistrer")->trigger();
    QMenu* fichier = fenetre_->menuBar()->actions().front()->menu();
    QMenu* recents = nullptr;
    for (QAction* a : fichier->actions())
        if (a->menu() && a->text() == "Open &Recent") recents = a->menu();
    ASSERT_NE(recents, nullptr);
    ASSERT_TRUE(recents->isEnabled());
    ASSERT_EQ(recents->actions().size(), 1);
    // The single recent entry ends with the saved path.
    EXPECT_TRUE(recents->actions().front()->text().endsWith(QString::fromStdString(chemin)));
    reglages().Config.MRUFiles.clear();
}

TEST_F(Fenetre, EachSaveDialogIsTitledWithItsCommand) {
    const std::pair<const char*, const char*> cas[] = {{"Fichier_EnregistrerSous", "Save As"},
                                                       {"Fichier_Export_MIDI", "Export: MIDI"},
                                                       {"Fichier_Export_WAVE", "Export: WAVE File"},
                                                       {"Fichier_Export_BMP", "Image Export"},  // its window comes first, its save dialog from there
                                                       {"Fichier_Export_TX220", "Export: Tablomatic 3.0 format"}};
    // SurDialogueModal runs the command and reads the title of the modal dialog it opens; `ouvert`
    // is false when none opened.
    for (const auto& [commande, titre] : cas) {
        QString vu;
        const bool ouvert = SurDialogueModal([&](QDialog& d) { vu = d.windowTitle(); },
                                             [&] { fenetre_->commands().action(commande)->trigger(); });
        EXPECT_TRUE(ouvert) << commande;
        EXPECT_EQ(vu.toStdString(), titre) << commande;
    }
}

TEST_F(Fenetre, AMenuClosedWithEscGivesTheKeyboardBackToTheScore) {
    QMenu* fichier = fenetre_->menuBar()->actions().front()->menu();
    // Making File the active menu bar action opens its menu as a click would.
    fenetre_->menuBar()->setActiveAction(fenetre_->menuBar()->actions().front());
    QApplication::processEvents();
    ASSERT_TRUE(fichier->isVisible());
    QTest::keyClick(fichier, Qt::Key_Escape);
    // A second pass handles events queued during the first before the focus is read.
    QApplication::processEvents();
    QApplication::processEvents();
    // After Escape the focus goes back to the score view, and the next digit is entered as a fret.
    EXPECT_EQ(QApplication::focusWidget(), vue());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(Frette(1, 1, 1), 7) << "the next key reaches the score";
}

}  // namespace
}  // namespace tablo::test
