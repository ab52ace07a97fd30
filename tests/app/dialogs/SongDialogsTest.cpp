// The marker list, the score information and the text dialogs over a document: what the user
// does in them reaches the song, and Cancel takes back what they applied while open.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "DialogDriver.h"
#include "app/commands/CommandHost.h"
#include "app/commands/Commands.h"
#include "app/dialogs/MeasureDialogsQt.h"
#include "app/dialogs/QtEditDialogs.h"
#include "app/document/MeasureCommands.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "model/edit/Lyrics.h"

namespace tablo::test {
namespace {

using Syllabes = std::vector<std::string>;

// The fixture builds a song, clears its undo history and records that song as the starting point,
// so each test counts only its own undo steps; the fixture is also its own CommandHost and hands
// runCommand the measure dialogs.
class SongDialogsTest : public DialogDriver, public CommandHost {
protected:
    SongDialogsTest() {
        cPartition& s = doc.song();
        // Two measures are appended after the last one, so the marker and Go to bar tests can use
        // bars 2 and 3.
        s.ReinitialiserMesure(s.InsererMesureApres(s.DerniereMesure()));
        s.ReinitialiserMesure(s.InsererMesureApres(s.DerniereMesure()));
        cPiste* t = s.InsererPisteApres(s.DernierePiste());
        s.ReinitialiserPiste(t, false);
        t->Canal = 1;
        t->CanalE = 2;
        // Four quarter notes in measure 1 of both tracks.
        for (int p = 1; p <= 2; ++p) {
            cMesurePiste& c = *s.EditerCellule(1, p);
            // Each new chord goes after the previous one and is set empty, so k from 2 to 4 joins
            // the cell's first chord.
            for (int k = 2; k <= 4; ++k) {
                c.InsererAccordApres(k - 1);
                s.InitialiserAccordVide(1, p, k);
            }
            // Every chord then sounds a normal first note, and the cell's duration is worked out
            // again from the chords.
            for (cAccord& b : c.Accords) {
                b.Etat = AccordNotes;
                b.Note(1)->Genre = NoteNormale;
            }
            s.CalculerDureeTotale(1, p);
        }
        s.Informations.LyricsTrack = 1;
        s.Informations.Lyrics[1] = "old words";
        // The lyrics text is spread onto track 1's chords one syllable each, giving old, words and
        // two blanks.
        DistribuerParolesChanson(s);
        doc.undo().Vider();
        doc.undo().Enregistrer(s, true);
    }
    // The settings saved when the fixture was made are put back, as the dialogs may write them.
    ~SongDialogsTest() override { reglages() = sauves_; }

    MeasureDialogs* measureDialogs() override { return &dialogs; }
    // The syllable under each chord of measure 1 on the given track, read from Paroles[1].
    Syllabes Ligne(int piste) const {
        Syllabes s;
        for (const cAccord& b : doc.song().Cellule(1, piste)->Accords) s.push_back(b.Paroles[1]);
        return s;
    }
    // Columns 0 and 1 of each top-level row, which hold the bar and the name in the marker list.
    std::vector<std::pair<QString, QString>> Lignes(QTreeWidget* liste) {
        std::vector<std::pair<QString, QString>> l;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) l.emplace_back(liste->topLevelItem(i)->text(0), liste->topLevelItem(i)->text(1));
        return l;
    }

    Reglages sauves_ = reglages();
    SongDocument doc;
    // The measure dialogs call the lambda each time they need it, so they see the bar count as it
    // is at that moment.
    QtMeasureDialogs dialogs{nullptr, [this] { return doc.song().NbMesures(); }};
};

using Rangs = std::vector<std::pair<QString, QString>>;

TEST_F(SongDialogsTest, TheMarkerListAddsMovesDeletesAndGoesToMarkers) {
    // One marker goes on bar 1, then the history is reset, so the list's add, edit and delete are
    // the only undo steps.
    doc.song().AjouterMarker(doc.song().Mesure(1), {"Intro", 255});
    doc.undo().Vider();
    doc.undo().Enregistrer(doc.song(), true);
    // The cursor's bar is what the Add dialog proposes, as the nested handler checks.
    doc.song().Curseur.Mesure = 2;
    Sur([&](QDialog& d) {
        auto* liste = W_<QTreeWidget>(d, "ListMarkers");
        EXPECT_EQ(Lignes(liste), (Rangs{{"1", "Intro"}}));
        // Add: the marker dialog opens over the list on the cursor's bar, which may change.
        Sur([&](QDialog& m) {
            EXPECT_EQ(m.windowTitle(), "Insert a Marker");
            EXPECT_EQ(W_<SpinField>(m, "MesDeb")->text(), "2");
            EXPECT_EQ(W_<QLineEdit>(m, "NameMarker")->text(), "Section 2");
            Taper(W_<SpinField>(m, "MesDeb"), "3");
            Taper(W_<QLineEdit>(m, "NameMarker"), "Solo");
            Ok(m);
        });
        QTest::mouseClick(W_<QPushButton>(d, "BT_Add"), Qt::LeftButton);
        EXPECT_EQ(Lignes(liste), (Rangs{{"1", "Intro"}, {"3", "Solo"}}));
        // Edit moves the selected marker.
        liste->setCurrentItem(liste->topLevelItem(1));
        Sur([&](QDialog& m) {
            EXPECT_EQ(m.windowTitle(), "Edit a Marker");
            Taper(W_<SpinField>(m, "MesDeb"), "2");
            Ok(m);
        });
        QTest::mouseClick(W_<QPushButton>(d, "BT_Edit"), Qt::LeftButton);
        EXPECT_EQ(Lignes(liste), (Rangs{{"1", "Intro"}, {"2", "Solo"}}));
        // Delete asks first; No keeps the marker, Yes deletes it.
        liste->setCurrentItem(liste->topLevelItem(0));
        // boite.reponse answers the delete question: No first, then Yes.
        boite.reponse = Bouton::Non;
        QTest::mouseClick(W_<QPushButton>(d, "BT_Delete"), Qt::LeftButton);
        EXPECT_EQ(liste->topLevelItemCount(), 2);
        boite.reponse = Bouton::Oui;
        QTest::mouseClick(W_<QPushButton>(d, "BT_Delete"), Qt::LeftButton);
        // Both clicks asked the question; the second one, a confirmation, names the marker.
        ASSERT_EQ(boite.vus.size(), 2u);
        EXPECT_TRUE(boite.vus[1].first.find("Intro") != std::string::npos);
        EXPECT_EQ(boite.vus[1].second, TypeMessage::Confirmation);
        EXPECT_EQ(Lignes(liste), (Rangs{{"2", "Solo"}}));
        // Go moves the cursor to the selected marker.
        doc.song().Curseur.Mesure = 3;
        liste->setCurrentItem(liste->topLevelItem(0));
        QTest::mouseClick(W_<QPushButton>(d, "BT_Go"), Qt::LeftButton);
        EXPECT_EQ(doc.song().Curseur.Mesure, 2);
        QTest::mouseClick(W_<QPushButton>(d, "BT_Close"), Qt::LeftButton);
    });
    EXPECT_TRUE(runCommand(doc, *this, "Marker_Liste"));
    ToutesOuvertes();
    // Add, edit and delete: three undo steps.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(doc.editor().Annuler());
    EXPECT_FALSE(doc.editor().Annuler());
    // Undoing all three steps leaves only the first marker.
    EXPECT_EQ(doc.song().NbMarkers(), 1);
}

TEST_F(SongDialogsTest, LyricsTypedApplyAfterEachBlankAndCancelRestoresThem) {
    Sur([&](QDialog& d) {
        EXPECT_EQ(d.focusWidget(), W_<QLineEdit>(d, "Title"));
        Taper(W_<QLineEdit>(d, "Title"), "Not kept");
        W_<QTabWidget>(d, "Pages")->setCurrentIndex(1);
        // The lyrics track list shows track 1 at index 1; index 0 is the entry for no track, as
        // the next test shows.
        EXPECT_EQ(W_<QComboBox>(d, "Ed_TrackNumber")->currentIndex(), 1);
        auto* ligne = W_<QPlainTextEdit>(d, "Lyrics1");
        EXPECT_EQ(ligne->toPlainText(), "old words");
        ligne->setFocus();
        ligne->selectAll();
        QTest::keyClick(ligne, Qt::Key_Delete);
        EXPECT_EQ(Ligne(1), (Syllabes{"old", "words", "", ""})) << "applied only at the end of a syllable";
        // A blank ends la, which reaches the song at once.
        QTest::keyClicks(ligne, "la ");
        EXPECT_EQ(Ligne(1), (Syllabes{"la", "", "", ""}));
        // A hyphen also ends a syllable, and the hyphen stays in it.
        QTest::keyClicks(ligne, "li-");
        EXPECT_EQ(Ligne(1), (Syllabes{"la", "li-", "", ""}));
        // lo has no end yet, so the song waits for Return.
        QTest::keyClicks(ligne, "lo");
        EXPECT_EQ(Ligne(1), (Syllabes{"la", "li-", "", ""}));
        QTest::keyClick(ligne, Qt::Key_Return);
        EXPECT_EQ(Ligne(1), (Syllabes{"la", "li-", "lo", ""}));
        // Escape cancels the dialog: the title is dropped, the lyrics applied while it was open
        // are taken back, and no undo step is left.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(runCommand(doc, *this, "Fichier_Proprietes"));
    ToutesOuvertes();
    EXPECT_EQ(Ligne(1), (Syllabes{"old", "words", "", ""}));
    EXPECT_EQ(doc.song().Informations.Title, "");
    EXPECT_FALSE(doc.undoPossible());
}

TEST_F(SongDialogsTest, TheEmptyTrackEntryRemovesTheLyricsAndOkStoresTheInformation) {
    Sur([&](QDialog& d) {
        Taper(W_<QLineEdit>(d, "Title"), "My Song");
        W_<QCheckBox>(d, "TripletFeel")->click();
        W_<QTabWidget>(d, "Pages")->setCurrentIndex(1);
        // Choosing track 2 moves the lyrics there and blanks track 1.
        W_<QComboBox>(d, "Ed_TrackNumber")->setCurrentIndex(2);
        EXPECT_EQ(Ligne(1), Syllabes(4, ""));
        EXPECT_EQ(Ligne(2), (Syllabes{"old", "words", "", ""}));
        EXPECT_EQ(doc.song().Curseur.Piste, 2) << "the cursor follows the lyrics track";
        // The entry at index 0 takes the lyrics off every chord, while the text itself stays in
        // the information.
        W_<QComboBox>(d, "Ed_TrackNumber")->setCurrentIndex(0);
        EXPECT_EQ(Ligne(2), Syllabes(4, ""));
        W_<QTabWidget>(d, "Pages")->setCurrentIndex(2);
        // The third page edits the default information kept in the settings, not the song's own
        // information.
        Taper(W_<QLineEdit>(d, "Artist_Def"), "Me");
        Ok(d);
    });
    EXPECT_TRUE(runCommand(doc, *this, "Fichier_Proprietes"));
    ToutesOuvertes();
    const cInformations& i = doc.song().Informations;
    EXPECT_EQ(i.Title, "My Song");
    EXPECT_TRUE(i.TripletFeel);
    EXPECT_EQ(i.LyricsTrack, 0);
    EXPECT_EQ(i.Lyrics[1], "old words") << "the text stays without a track";
    EXPECT_EQ(reglages().Config.DefaultInfo.Artist, "Me");
    EXPECT_TRUE(reglages().Config.AutoApplyLyrics);
    // One undo takes back both the information and the lyrics.
    ASSERT_TRUE(doc.editor().Annuler());
    EXPECT_EQ(Ligne(1), (Syllabes{"old", "words", "", ""}));
    EXPECT_EQ(doc.song().Informations.Title, "");
}

TEST_F(SongDialogsTest, TheTextDialogEditsTheBeatsTextAndGoToBarMovesTheCursor) {
    // The edit dialogs are bound to the document so that Accord_Texte opens its text dialog.
    QtEditDialogs edition(nullptr, doc);
    doc.setDialogs(&edition);
    Sur([&](QDialog& d) {
        auto* texte = W_<QLineEdit>(d, "Ed_Text");
        EXPECT_EQ(texte->text(), "");
        // Of the 60 characters typed, the chord keeps 50, and the dialog shows those 50 when
        // opened again.
        Taper(texte, QString(60, 'x'));
        Ok(d);
    });
    EXPECT_TRUE(runCommand(doc, *this, "Accord_Texte"));
    ToutesOuvertes();
    ASSERT_TRUE(doc.song().Cellule(1, 1)->Accord(1)->Texte);
    EXPECT_EQ(doc.song().Cellule(1, 1)->Accord(1)->Texte->Texte, std::string(50, 'x'));
    Sur([&](QDialog& d) {
        EXPECT_EQ(W_<QLineEdit>(d, "Ed_Text")->text(), QString(50, 'x'));
        // Escape leaves the text as it is, and runCommand gives false.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(runCommand(doc, *this, "Accord_Texte"));
    ToutesOuvertes();

    Sur([&](QDialog& d) {
        Taper(W_<QLineEdit>(d, "NumBar"), "3");
        Ok(d);
    });
    // Only the cursor's bar is checked here, not the command's result.
    runCommand(doc, *this, "Bar_GoTo");
    ToutesOuvertes();
    EXPECT_EQ(doc.song().Curseur.Mesure, 3);
}

}  // namespace
}  // namespace tablo::test
