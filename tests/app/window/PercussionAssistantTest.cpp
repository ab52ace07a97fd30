// The percussion assistant in the real window: a double click on a sound enters its key at the
// cursor of the drum track; the kit's buttons; the window hides while playing and on other tracks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "app/dialogs/PercussionAssistant.h"
#include "app/document/Session.h"
#include "app/window/CommandActions.h"
#include "app/window/MainWindow.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "model/SongContext.h"
#include "support/GuiApplication.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Fixture with a guitar track and a drum track loaded into a shown window; tests pick a track with
// Piste and read the note at the cursor with NoteCurseur.
class Percussions : public ::testing::Test {
protected:
    Percussions() {
        Application();
        // Keeps entering a drum key from trying to play it during the test.
        reglages().Config.JouerPendantSaisie = false;
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        std::filesystem::create_directories(base_.Dossier() / "tmp");
        session_ = std::make_unique<Session>(base_.Chemin());
        fenetre_ = std::make_unique<MainWindow>(*session_);
        fenetre_->resize(1200, 800);
        fenetre_->show();
        // A guitar track and a drum track.
        auto s = std::make_unique<cPartition>();
        // The added track is reset as a new one, so that its cells have a beat and string slots
        // for NoteCurseur to read.
        s->ReinitialiserPiste(s->InsererPisteApres(s->DernierePiste()), false);
        s->Piste(2)->Batterie = true;
        s->Piste(2)->Nom = "Drums";
        // Loaded as an imported song, so the window picks up the new tracks before processEvents
        // lets it react.
        doc().replaceWithImported(std::move(s));
        QApplication::processEvents();
    }
    ~Percussions() override {
        fenetre_.reset();
        setSongContext(nullptr);
    }

    SongDocument& doc() { return fenetre_->document(); }
    cPartition& song() { return doc().song(); }
    // Moving the cursor alone is not enough: cursorMoved tells the window, which then shows or
    // hides the assistant for that track.
    void Piste(int p) {
        song().Curseur.Piste = p;
        doc().cursorMoved();
        QApplication::processEvents();
    }
    // False both when no assistant window exists yet and when it exists but is hidden.
    bool Visible() { return fenetre_->percussionWindow() && fenetre_->percussionWindow()->isVisible(); }
    // The note at the cursor; a blank one where the cursor shows none.
    cNote NoteCurseur() {
        const PositionCurseur& c = song().Curseur;
        // Follows measure, track, beat and string from the cursor; a null note fails the test but
        // still returns a blank one so that the checks go on.
        const cNote* n = song().Cellule(c.Mesure, c.Piste)->Accord(c.Accord)->Note(c.Corde);
        EXPECT_NE(n, nullptr);
        return n ? *n : cNote{};
    }

    DossierTemporaire base_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> fenetre_;
};

TEST_F(Percussions, ADoubleClickOnASoundEntersItsKeyAtTheCursor) {
    Piste(2);
    // Triggering the command both shows the window and ticks its checkable action.
    fenetre_->commands().action("Tools_PercussionAssistant")->trigger();
    ASSERT_TRUE(Visible());
    EXPECT_TRUE(fenetre_->commands().action("Tools_PercussionAssistant")->isChecked());
    QListWidget* liste = fenetre_->percussionWindow()->liste();
    // Row numbers are keys minus 27 (see the kit test), so 61 rows run from key 27 to 87 and
    // Acoustic Snare (38) is row 11.
    ASSERT_EQ(liste->count(), 61);
    const auto trouves = liste->findItems("38 - Acoustic Snare", Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1);
    const QPoint centre = liste->visualItemRect(trouves[0]).center();
    // A single click first selects the row, as a user's first click would, before the double click
    // enters it.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(NoteCurseur().Frette, 38);
    EXPECT_EQ(NoteCurseur().Genre, NoteNormale);
    // Variant 0 marks a key taken from the list; kit buttons store their own number instead.
    EXPECT_EQ(NoteCurseur().VarianteBatterie, 0) << "chosen in the list";
    EXPECT_TRUE(doc().undoPossible());
    // Undo goes through the editor directly; removing the note shows that the entry was a single
    // step.
    doc().editor().Annuler();
    EXPECT_NE(NoteCurseur().Frette, 38) << "one undo step takes it away";
}

TEST_F(Percussions, KitButtonsEnterTheirPieceAndTheElectricSounds) {
    Piste(2);
    fenetre_->commands().action("Tools_PercussionAssistant")->trigger();
    ASSERT_TRUE(Visible());
    TFBatterie& f = *fenetre_->percussionWindow();
    struct Cas {
        int bouton;
        bool electrique;
        int touche;
    };
    // Each case sets the electric box and then clicks a kit button: button 1 gives 38 plain and 40
    // electric, and button 18 electric gives 54. The note stores the key as its fret and the
    // button as its variant.
    for (const Cas& c : {Cas{1, false, 38}, Cas{1, true, 40}, Cas{3, true, 35}, Cas{4, false, 36}, Cas{18, true, 54}}) {
        f.electrique()->setChecked(c.electrique);
        QToolButton* b = f.bouton(c.bouton);
        ASSERT_NE(b, nullptr) << c.bouton;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(NoteCurseur().Frette, c.touche) << c.bouton;
        EXPECT_EQ(NoteCurseur().VarianteBatterie, c.bouton);
        // The entered key is also selected in the list, at row key - 27; for example, 54 is row
        // 27.
        EXPECT_EQ(f.liste()->currentRow(), c.touche - 27) << "the key is selected in the list";
    }
}

TEST_F(Percussions, TheWindowHidesWhilePlayingAndOnAGuitarTrack) {
    Piste(1);
    fenetre_->commands().action("Tools_PercussionAssistant")->trigger();
    EXPECT_FALSE(Visible()) << "not on a guitar track";
    Piste(2);
    EXPECT_TRUE(Visible());
    // Playing hides the window even on the drum track, and stopping brings it back without another
    // trigger.
    doc().setPlaying(true);
    EXPECT_FALSE(Visible()) << "not while playing";
    doc().setPlaying(false);
    EXPECT_TRUE(Visible());
    Piste(1);
    EXPECT_FALSE(Visible());
    // Closed by the user, the command is unticked and the window stays away.
    Piste(2);
    ASSERT_TRUE(Visible());
    // Closing the window by hand clears the document's percussionAssistant flag. After that,
    // leaving and returning to the drum track no longer brings the window back.
    fenetre_->percussionWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(doc().percussionAssistant);
    Piste(1);
    Piste(2);
    EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace tablo::test
