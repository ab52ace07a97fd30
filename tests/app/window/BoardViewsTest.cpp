// The fretboard and keyboard tool bars and the scale window in the real main window: a click on
// the neck enters a note, keys typed on a view reach the score, the scale window marks its scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

#include "app/dialogs/ScalesDialog.h"
#include "app/document/Session.h"
#include "app/window/BoardViews.h"
#include "app/window/CommandActions.h"
#include "app/window/MainWindow.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "support/GuiApplication.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Fixture that opens the real main window on a new song in a temporary base folder and shows the
// fretboard and keyboard tool bars. It sets three settings before building the window: no sound
// while typing, and the two fretboard display settings at 1.
class Vues : public ::testing::Test {
protected:
    Vues() {
        Application();
        reglages().Config.JouerPendantSaisie = false;
        // The mirror test sets this to 2 and puts 1 back, so every other test sees the same
        // layout.
        reglages().Config.FretBoard_DisplaySens = 1;
        reglages().Config.FretBoard_DisplayManche = 1;
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        // The session is given the base folder only after its "tmp" subfolder exists.
        std::filesystem::create_directories(base_.Dossier() / "tmp");
        session_ = std::make_unique<Session>(base_.Chemin());
        fenetre_ = std::make_unique<MainWindow>(*session_);
        fenetre_->show();
        // The views start hidden: the View menu's commands show them.
        fenetre_->commands().action("Affichage_ToolBar_FretBoard")->trigger();
        fenetre_->commands().action("Affichage_ToolBar_KeyBoard")->trigger();
        QApplication::processEvents();
        // Both views are looked up by object name; a null pointer here makes the tests' ASSERT_NE
        // stop them.
        fretboard_ = fenetre_->findChild<FretboardView*>("TFFretBoard");
        keyboard_ = fenetre_->findChild<KeyboardView*>("TFKeyBoard");
    }
    cPartition& song() { return fenetre_->document().song(); }
    // Reads string `corde` of beat 1 in the first cell of measure 1, where every click and key in
    // these tests lands.
    const cNote& Note(int corde) { return *song().Cellule(1, 1)->Accord(1)->Note(corde); }

    DossierTemporaire base_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> fenetre_;
    FretboardView* fretboard_ = nullptr;
    KeyboardView* keyboard_ = nullptr;
};

TEST_F(Vues, AClickOnTheNeckEntersTheNoteAndKeysTypedOnItReachTheScore) {
    ASSERT_NE(fretboard_, nullptr);
    ASSERT_TRUE(fretboard_->isVisible());
    // The point where string 3, fret 5 sits, computed from the view's own geometry and mirror
    // flag, so the click follows the drawing whichever way round the neck is.
    const Point p = CentreNote(fretboard_->geometry(), fretboard_->mirrored(), 3, 5);
    // Entering fret 5 also puts the score's cursor on string 3, which the key below relies on.
    QTest::mouseClick(fretboard_, Qt::LeftButton, {}, QPoint(p.x, p.y));
    EXPECT_EQ(Note(3).Genre, NoteNormale);
    EXPECT_EQ(Note(3).Frette, 5);
    // A digit typed on the view goes to the score's cursor, now on string 3.
    QTest::keyClick(fretboard_, Qt::Key_7);
    EXPECT_EQ(Note(3).Frette, 7);
    QTest::mouseClick(fretboard_, Qt::LeftButton, {}, QPoint(p.x, p.y));  // fret 5 again: replaces the 7
    EXPECT_EQ(Note(3).Frette, 5);
    QTest::mouseClick(fretboard_, Qt::LeftButton, {}, QPoint(p.x, p.y));  // and a click on it removes it
    EXPECT_EQ(Note(3).Genre, NoteAbsente);
}

TEST_F(Vues, TheMirroredNeckTakesClicksWhereItDrawsThem) {
    reglages().Config.FretBoard_DisplaySens = 2;
    // Without a refresh the view keeps the unmirrored layout it was built with, and the click
    // would miss.
    fretboard_->refresh();
    const Point p = CentreNote(fretboard_->geometry(), true, 1, 3);
    // Mirrored, fret 3 of string 1 lies in the right half of the neck.
    EXPECT_GT(p.x, fretboard_->geometry().Largeur / 2);
    QTest::mouseClick(fretboard_, Qt::LeftButton, {}, QPoint(p.x, p.y));
    EXPECT_EQ(Note(1).Frette, 3);
    // The settings are shared by every test, so the default direction is put back.
    reglages().Config.FretBoard_DisplaySens = 1;
}

TEST_F(Vues, AClickOnTheKeyboardEntersMiddleC) {
    ASSERT_NE(keyboard_, nullptr);
    // Key 60 of the keyboard view is clicked at its centre.
    const Point p = PositionTouche(60);
    QTest::mouseClick(keyboard_, Qt::LeftButton, {}, QPoint(p.x, p.y));
    EXPECT_EQ(Note(2).Genre, NoteNormale);
    // In the new song's tuning the key lands on string 2 at fret 1.
    EXPECT_EQ(Note(2).Frette, 1);
}

TEST_F(Vues, TheToolbarCommandsHideAndShowTheViews) {
    QToolBar* barre = fenetre_->findChild<QToolBar*>("TBToolbar_Fretboard");
    ASSERT_NE(barre, nullptr);
    // The fixture already showed the bar, so this first trigger hides it and unchecks the command;
    // the second trigger restores both.
    fenetre_->commands().action("Affichage_ToolBar_FretBoard")->trigger();
    EXPECT_TRUE(barre->isHidden());
    EXPECT_FALSE(fenetre_->commands().action("Affichage_ToolBar_FretBoard")->isChecked());
    fenetre_->commands().action("Affichage_ToolBar_FretBoard")->trigger();
    EXPECT_FALSE(barre->isHidden());
    EXPECT_TRUE(fenetre_->commands().action("Affichage_ToolBar_FretBoard")->isChecked());
}

// The scale window is built alone over a bare document. The host's two callbacks record each list
// of pitches played and the last scale shown, so the test reads what the window would send onward.
TEST(FenetreGammes, ChoosingAScaleShowsItsNotesPlaysItAndFindsTheRiffsScales) {
    Application();
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
    SongDocument doc;
    std::vector<std::vector<int>> joues;
    GammeAffichee montree;
    ScalesHost host;
    host.play = [&](const std::vector<int>& p) { joues.push_back(p); };
    host.show = [&](const GammeAffichee& g) { montree = g; };
    TFScales fenetre(doc, host);
    fenetre.loadScales(std::string(TABLO_SHARE) + "/data/Scales_eng.dat");
    const auto& gammes = fenetre.scales();
    // Scales are chosen by their position in the loaded list, so the minor pentatonic is found by
    // name and its index is passed on.
    const auto penta = std::find_if(gammes.begin(), gammes.end(), [](const Gamme& g) { return g.Nom == "Minor Pentatonic"; });
    ASSERT_NE(penta, gammes.end());
    // The root is passed as the number 9; the test expects the scale to show C as its second note,
    // a minor third above the root.
    fenetre.choose(9, static_cast<int>(penta - gammes.begin()));
    ASSERT_EQ(montree.Notes.size(), 5u);
    EXPECT_EQ(montree.Notes[1].Nom, "C");
    EXPECT_EQ(montree.Notes[1].Intervalle, "3m");
    EXPECT_EQ(fenetre.noteButton(4)->text(), "G");
    // A five-note scale uses buttons 0 to 4; button 5 and any further buttons stay hidden.
    EXPECT_TRUE(fenetre.noteButton(5)->isHidden());
    // Checking "listen" plays the whole scale at once as one ascending list.
    fenetre.listenButton()->setChecked(true);
    ASSERT_FALSE(joues.empty());
    EXPECT_EQ(joues.back(), (std::vector<int>{57, 60, 62, 64, 67}));
    // Pressing a single note button plays only that note.
    QTest::mousePress(fenetre.noteButton(0), Qt::LeftButton);
    EXPECT_EQ(joues.back(), (std::vector<int>{57}));
    QTest::mouseRelease(fenetre.noteButton(0), Qt::LeftButton);

    // The finder pane is opened before it is run.
    fenetre.setFinderOpen(true);
    fenetre.runFinder(1, 1);  // an empty bar: every scale fits
    ASSERT_GT(fenetre.finderList()->count(), 0);
    EXPECT_EQ(fenetre.finderList()->item(0)->text(), "C - Ionian (Major) [0]");
    // Each row of the finder's list stands for a root and a scale; row 1 selects root 0 with scale
    // 1.
    fenetre.finderList()->setCurrentRow(1);
    EXPECT_EQ(fenetre.root(), 0);
    EXPECT_EQ(fenetre.scale(), 1);
}

}  // namespace
}  // namespace tablo::test
