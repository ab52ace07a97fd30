/*
 * Runs the measure commands (cut, copy, paste, adding a track) on the fixture document, using
 * answers queued ahead of time in DialoguesMesures and a temporary folder for the clipboard file.
 * Number writes fret m into measure m, so Frets reads the song back as a list of measure numbers,
 * with -1 where the first beat holds no notes. A reorder, loss or paste therefore shows up
 * directly as a changed list. The undo history is reset after setup, so each undo step belongs to
 * a command under test.
 */
#include "app/document/MeasureCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentFixture.h"
#include "model/edit/MeasureFixture.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

class MeasureCommandsTest : public DocumentTest {
protected:
    DialoguesMesures dialogs;
    DossierTemporaire base;

    // The commands are handed base.Chemin(), and its tmp subfolder is created first.
    MeasureCommandsTest() { std::filesystem::create_directories(base.Dossier() / "tmp"); }

    // Measure m holds fret m on string 1 of its first beat.
    void Number(int n) {
        for (int m = 1; m <= n; ++m) {
            // Each new measure is appended after the last one and reset before its fret is
            // written.
            if (m > 1) song().ReinitialiserMesure(song().InsererMesureApres(song().DerniereMesure()));
            cAccord& b = *song().EditerCellule(m, 1)->Accord(1);
            b.Etat = AccordNotes;
            b.Note(1)->Genre = NoteNormale;
            b.Note(1)->Frette = static_cast<std::int8_t>(m);
        }
        // The history is emptied and the filled song is recorded as its starting point, so setup
        // itself cannot be undone.
        doc.undo().Vider();
        doc.undo().Enregistrer(song(), true);
    }
    std::vector<int> Frets() {
        std::vector<int> f;
        for (int m = 1; m <= song().NbMesures(); ++m) {
            const cAccord& b = *song().Cellule(m, 1)->Accord(1);
            f.push_back(b.Etat == AccordNotes ? b.Note(1)->Frette : -1);
        }
        return f;
    }
};

TEST_F(MeasureCommandsTest, ACutGoesToTheFileAndTheSystemClipboardWhichPasteTakesFirst) {
    Number(3);
    dialogs.plages.push_back(ChoixPlage{2, 2, false});
    const auto cut = cutMeasures(doc, dialogs, base.Chemin());
    ASSERT_TRUE(cut);
    // The cut text is checked for measure 2's fret and for starting directly with the top string's
    // line.
    EXPECT_NE(cut->text.find("E||--2----||\nB||"), std::string::npos) << "the cut measure as text tablature:\n" << cut->text;
    EXPECT_TRUE(cut->text.starts_with("E||")) << "no blank line above the riff";
    EXPECT_TRUE(std::filesystem::exists(CheminPressePapiers(base.Chemin())));
    EXPECT_EQ(Frets(), (std::vector<int>{1, 3}));

    // The file holds measure 2; the system clipboard, when it holds measures, wins.
    song().Curseur = {1, 1, 1, 1};
    dialogs.plages.push_back(ChoixPlage{1, 1, true});
    // The copy of measure 1 on the current track is what a paste without bytes then finds.
    const auto copy = copyMeasures(doc, dialogs, base.Chemin());
    ASSERT_TRUE(copy);
    dialogs.collages.push_back(ChoixCollage{1, PlacementCollage::ALaFin});
    // Passing the cut's bytes makes the paste use them and append measure 2; the paste after it
    // has no bytes and appends the copied measure 1.
    ASSERT_TRUE(pasteMeasures(doc, dialogs, base.Chemin(), cut->bytes));
    dialogs.collages.push_back(ChoixCollage{1, PlacementCollage::ALaFin});
    ASSERT_TRUE(pasteMeasures(doc, dialogs, base.Chemin()));
    EXPECT_EQ(Frets(), (std::vector<int>{1, 3, 2, 1}));

    // Each paste and the cut are undone one by one.
    for (const std::vector<int>& f : {std::vector<int>{1, 3, 2}, {1, 3}, {1, 2, 3}}) {
        ASSERT_TRUE(doc.editor().Annuler());
        EXPECT_EQ(Frets(), f);
    }
}

TEST_F(MeasureCommandsTest, AddingATrackStopsPlayback) {
    doc.setPlaying(true);
    dialogs.nouvelles.push_back(ChoixNouvellePiste{TypePiste::Batterie, PositionPiste::Derniere});
    // Adding a drum track last while playing stops playback and puts the cursor on the new track
    // 2.
    EXPECT_TRUE(measureEditor(doc, dialogs).AjouterPiste());
    EXPECT_FALSE(doc.playing());
    EXPECT_EQ(song().NbPistes(), 2);
    EXPECT_EQ(song().Curseur.Piste, 2);
}

}  // namespace
}  // namespace tablo::test

namespace tablo::test {
namespace {

TEST_F(MeasureCommandsTest, ACopyProposesTheRangeDraggedInTheOverviewOnce) {
    Number(4);
    // A range proposed on the document is passed as the dialog's starting range once and is then
    // cleared.
    doc.proposedRange = ChoixPlage{2, 4, false};
    dialogs.plages.push_back(ChoixPlage{2, 4, false});
    ASSERT_TRUE(copyMeasures(doc, dialogs, base.Chemin()));
    ASSERT_EQ(dialogs.departsPlage.size(), 1u);
    EXPECT_EQ(dialogs.departsPlage[0].De, 2);
    EXPECT_EQ(dialogs.departsPlage[0].A, 4);
    EXPECT_FALSE(dialogs.departsPlage[0].PisteCourante);
    EXPECT_FALSE(doc.proposedRange) << "taken by the copy";
    // The next copy starts from the cursor's measure again.
    dialogs.plages.push_back(ChoixPlage{1, 1, true});
    ASSERT_TRUE(copyMeasures(doc, dialogs, base.Chemin()));
    // With no proposal left, the dialog starts from the cursor's measure.
    EXPECT_EQ(dialogs.departsPlage[1].De, song().Curseur.Mesure);
}

}  // namespace
}  // namespace tablo::test
