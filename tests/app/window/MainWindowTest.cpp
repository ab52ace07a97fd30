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
        fenetre_->resize(1200, 800);
        fenetre_->show();
        QApplication::setActiveWindow(fenetre_.get());
        vue()->setFocus();
        QApplication::processEvents();
    }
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
            Qt::Key k = Qt::Key_unknown;
            if (c >= '0' && c <= '9') k = static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
            else if (c == 'R') k = Qt::Key_Right;
            else if (c == 'L') k = Qt::Key_Left;
            else if (c == 'U') k = Qt::Key_Up;
            else if (c == 'D') k = Qt::Key_Down;
            else if (c == 'T') k = Qt::Key_Tab;
            else if (c == 'E') k = Qt::Key_Return;
            QTest::keyClick(vue(), k);
        }
        QApplication::processEvents();
    }
    int Frette(int m, int a, int corde) { return song().Cellule(m, 1)->Accord(a)->Note(corde)->Frette; }

    DossierTemporaire base_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> fenetre_;
};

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

INSTANTIATE_TEST_SUITE_P(Clavier, SaisieFenetre,
                         ::testing::Values(CasSaisie{"OneTwo", "12", 1, 1, 12}, CasSaisie{"ThreeFive", "35", 1, 1, 5},
                                           CasSaisie{"ThreeZero", "30", 1, 1, 30}, CasSaisie{"FourFive", "45", 1, 1, 5},
                                           CasSaisie{"OneRightTwo", "1R2", 2, 1, 2},
                                           CasSaisie{"OnAnotherString", "DD7", 1, 3, 7}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Fenetre, DrumAndBanjoRulesThroughTheWidget) {
    song().Piste(1)->Batterie = true;
    Taper("42");
    EXPECT_EQ(Frette(1, 1, 1), 42);
    song().Piste(1)->Batterie = false;
    song().Piste(1)->NbCordes = 5;
    song().Piste(1)->Banjo5Cordes = true;
    song().ReinitialiserPiste(song().Piste(1), true);
    doc().relayoutAll();
    Taper("U3");  // Up from string 1 wraps to string 5, the short string
    EXPECT_EQ(song().Curseur.Corde, 5);
    EXPECT_EQ(Frette(1, 1, 5), 8);
}

TEST_F(Fenetre, RightGrowsTheSongAndCtrlZTakesTheMeasureBack) {
    Taper("5R");
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 2);
    EXPECT_EQ(fenetre_->TextePane(0).toStdString(), "001 : 001");
    EXPECT_EQ(fenetre_->TextePane(1).toStdString(), "2.000 : 4.000") << "the new beat counts";
    EXPECT_EQ(fenetre_->TextePane(2).toStdString(), Translate("Gene-MesureIncomplete"));
    Taper("R");
    EXPECT_EQ(song().Cellule(1, 1)->NbAccords(), 1) << "Right on the empty beat removed it";
    EXPECT_EQ(song().NbMesures(), 2);
    EXPECT_EQ(fenetre_->TextePane(0).toStdString(), "002 : 002");
    QTest::keyClick(vue(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(song().NbMesures(), 1);
    QTest::keyClick(vue(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(song().NbMesures(), 2);
}

TEST_F(Fenetre, TrackButtonsKeepTheMeasureAndClampTheString) {
    cPiste* quatre = song().InsererPisteApres(song().Piste(1));
    quatre->NbCordes = 4;
    quatre->Nom = "Bass";
    song().ReinitialiserPiste(quatre, true);
    doc().relayoutAll();
    Taper("DDDDD");  // string 6
    for (QToolButton* b : fenetre_->findChildren<QToolButton*>())
        if (b->text() == "2") QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(song().Curseur, (PositionCurseur{1, 2, 1, 4}));
    EXPECT_EQ(fenetre_->TextePane(3).toStdString(), "Bass");
}

TEST_F(Fenetre, StaffEntryInAKeyWithSharps) {
    song().Mesure(1)->Tonalite = 1;  // G major: F is sharpened
    Taper("T");
    ASSERT_EQ(song().Curseur.Corde, -34) << "Tab on an empty string goes to the middle line";
    Taper("UUUU");  // position 38, F
    Taper("E");
    EXPECT_EQ(Frette(1, 1, 1), 2) << "F sharp (66) on the top string";
    EXPECT_EQ(song().Curseur.Corde, -38);
}

TEST_F(Fenetre, AClickOnTheSecondSystemMovesTheCursorThere) {
    // Enough full measures for two systems.
    for (int m = 0; m < 40; ++m) Taper("5R5R5R5R");
    Taper("DD");
    cAffichage& a = doc().display();
    QApplication::processEvents();
    int m = 1;
    while (m < a.NbMesures() && a.Mesure(m).Ligne < 2) ++m;
    ASSERT_EQ(a.Mesure(m).Ligne, 2);
    a.BarreV.Position = 0;
    vue()->refresh(true);
    const MetriquesPortee& met = a.Metriques();
    const int y = a.Mesure(m).PosY + met.YPremiereCorde + 3 * a.Parametres().EspLignes;  // string 4
    const int x = a.XAccord(m, 1, 3);
    ASSERT_LT(y, vue()->height());
    QTest::mouseClick(vue(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(song().Curseur, (PositionCurseur{m, 1, 3, 4}));
}

TEST_F(Fenetre, TheScoreIsPaintedWithTheCursor) {
    Taper("7");
    const QImage image = vue()->grab().toImage();
    int encre = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) encre += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(encre, 200) << "staff lines and the fret are drawn";
}

TEST_F(Fenetre, CopyingThroughTheRangeDialogLeavesTheSongAsItWas) {
    Taper("3R5");
    QTimer::singleShot(200, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr) << "Ctrl+C opens the range dialog";
        QTest::keyClick(d, Qt::Key_Return);
    });
    QTest::keyClick(vue(), Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(song().NbMesures(), 1);
    EXPECT_EQ(song().Cellule(1, 1)->Accord(1)->Note(2)->Genre, 0);
}

TEST_F(Fenetre, AClickOnTheTitlePaneOpensTheScoreInformation) {
    QString titre;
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
    struct Cas {
        std::string langue;
        std::vector<size_t> abimes;  // header bytes set past their ranges
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"English", {kEntete + 1, kEntete + 2, kEntete + 3}, "3 values out of range were corrected"},
        {"English", {kEntete + 3}, "1 value out of range was corrected"},
        {"Fran\u00e7ais", {kEntete + 1, kEntete + 3}, "2 valeurs hors limites ont \u00e9t\u00e9 corrig\u00e9es"},
    };
    for (const Cas& c : cas) {
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/" + c.langue + ".txl");
        Octets o = EcrirePartition(cPartition{});
        for (size_t offset : c.abimes) o[offset] = 99;
        const std::string chemin = (base_.Dossier() / "damaged.tx4").string();
        ASSERT_TRUE(EcrireFichierAtomique(chemin, o));
        fenetre_->statusBar()->clearMessage();
        ASSERT_TRUE(doc().open(chemin).ok);
        QApplication::processEvents();
        EXPECT_EQ(fenetre_->statusBar()->currentMessage().toStdString(), c.attendu) << c.langue;
        // A sound song says nothing.
        fenetre_->statusBar()->clearMessage();
        ASSERT_TRUE(doc().open(std::string(TABLO_SHARE) + "/../examples/notation.tx4").ok);
        EXPECT_TRUE(fenetre_->statusBar()->currentMessage().isEmpty());
    }
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
}

// F6 and a click on the cursor's track in the mixer open its properties; the colour shows on the
// track while the dialog is open.
TEST_F(Fenetre, F6AndTheMixerOpenTheTrackProperties) {
    const std::int32_t avant = song().Piste(1)->Couleur;
    std::int32_t pendant = -1;
    QTimer::singleShot(200, [&] {
        auto* d = qobject_cast<TFPisteProprietes*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "F6 opens the instrument track's dialog";
        d->Name->setText("Lead");
        emit d->Couleur->activated(12);  // blue
        pendant = song().Piste(1)->Couleur;
        QTest::mouseClick(d->BoutonOK, Qt::LeftButton);
    });
    QTest::keyClick(vue(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(pendant, 0xFF0000);
    EXPECT_EQ(song().Piste(1)->Nom, "Lead");
    EXPECT_EQ(song().Piste(1)->Couleur, 0xFF0000);
    ASSERT_NE(avant, 0xFF0000);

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
    EXPECT_EQ(song().Piste(1)->Couleur, 0xFF0000) << "Cancel gives the colour back";
}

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
    for (int tag = 1; tag <= 11; ++tag) EXPECT_TRUE(fenetre_->menus().toolbar(tag)->isHidden()) << tag;
    EXPECT_FALSE(fenetre_->menuBar()->isHidden());
    EXPECT_FALSE(fenetre_->commands().action("Affichage_ToolBar_TBStandard")->isChecked());
    QAction* play = fenetre_->commands().action("Affichage_ToolBar_TBPlay");
    ASSERT_TRUE(play->isEnabled());
    play->trigger();
    EXPECT_FALSE(fenetre_->menus().toolbar(9)->isHidden());
    EXPECT_TRUE(fenetre_->commands().action("Affichage_ToolBar_TBPlay")->isChecked());
}

TEST_F(Fenetre, TheLanguageMenuSwitchesEveryTextAtOnce) {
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
    francais->trigger();
    EXPECT_EQ(reglages().Config.PatcheLangue, "Français");
    EXPECT_EQ(fenetre_->menuBar()->actions().front()->text(), "&Fichier");
    EXPECT_EQ(fenetre_->commands().action("Duree_Accord_Silence")->text(), "Silence");
    EXPECT_EQ(fenetre_->TextePane(2).toStdString(), Translate("Gene-MesureIncomplete"));
    EXPECT_NE(Translate("Gene-MesureIncomplete"), "Measure too short");
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
}

}  // namespace
}  // namespace tablo::test
