// The MIDI import window over a document: its track list, its buttons and its refusals.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "DialogDriver.h"
#include "app/dialogs/MidiImportWindow.h"
#include "app/document/SongDocument.h"
#include "sound/Smf.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// The fixture writes song.mid into its temporary folder before each test and wires the import host
// to plain fields, so a test reads what the window asked of the host from played, stops and
// mayClose.
class MidiImportWindow : public DialogDriver {
protected:
    MidiImportWindow() {
        SmfFile f;
        // Each of the two tracks opens with a track name meta event, which the window shows as the
        // list caption, then one note and its release 480 ticks later; the second track's status
        // bytes are one higher, putting its note on the next MIDI channel.
        f.OpenSMF(dossier.Chemin("song.mid"), 'w', 1);
        f.WriteMetaEvent(1, 0x03, std::string_view("Guitar"), 0);
        f.WriteSMF(1, {0, 0x90, 64, 100, 0});
        f.WriteSMF(1, {480, 0x80, 64, 0, 0});
        f.WriteMetaEvent(2, 0x03, std::string_view("Bass"), 0);
        f.WriteSMF(2, {0, 0x91, 40, 100, 0});
        f.WriteSMF(2, {480, 0x81, 40, 0, 0});
        f.CloseSMF();
        // The window asks mayCloseSong before it replaces the song; a test sets mayClose to false
        // to answer as a user who cancels.
        host.mayCloseSong = [this] { return mayClose; };
        // Only the tempo and the number of preview messages are kept, which is enough to tell
        // which tracks a play sent.
        host.play = [this](int tempo, const std::vector<MessagePreview>& m) { played.emplace_back(tempo, m.size()); };
        host.stop = [this] { ++stops; };
    }
    QPushButton* Button(TFMIDIImport& w, const char* name) { return w.findChild<QPushButton*>(name); }
    QListWidget* List(TFMIDIImport& w) { return w.findChild<QListWidget*>("ListePistes"); }

    DossierTemporaire dossier;
    SongDocument doc;
    MidiImportHost host;
    bool mayClose = true;
    std::vector<std::pair<int, size_t>> played;
    int stops = 0;
};

TEST_F(MidiImportWindow, ShowsTheTracksTickedAndCaptionedWithTheFile) {
    TFMIDIImport w(doc, host);
    ASSERT_TRUE(w.OuvrirFichier(dossier.Chemin("song.mid")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "MIDI Import - song.mid");
    QListWidget* list = List(w);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Guitar");
    // Every track starts ticked, and the two buttons below tick or untick all of them.
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    QTest::mouseClick(Button(w, "BT_UnCkeckAll"), Qt::LeftButton);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    QTest::mouseClick(Button(w, "BT_CheckAll"), Qt::LeftButton);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
}

TEST_F(MidiImportWindow, NothingTickedIsRefusedWithAMessage) {
    TFMIDIImport w(doc, host);
    ASSERT_TRUE(w.OuvrirFichier(dossier.Chemin("song.mid")));
    QTest::mouseClick(Button(w, "BT_UnCkeckAll"), Qt::LeftButton);
    // Play, quick import and import each refuse with the same translated message; vus is cleared
    // before each click, so a count of one belongs to that button.
    for (const char* button : {"BT_Play", "VT_QuickImport", "BT_Import"}) {
        boite.vus.clear();
        QTest::mouseClick(Button(w, button), Qt::LeftButton);
        ASSERT_EQ(boite.vus.size(), 1u) << button;
        EXPECT_EQ(boite.vus[0].first, Translate("MidiImp-AucunePiste")) << button;
    }
    // The refused play never reached the host.
    EXPECT_TRUE(played.empty());
}

TEST_F(MidiImportWindow, PlayStopAndQuickImportOfTheTickedTracks) {
    TFMIDIImport w(doc, host);
    ASSERT_TRUE(w.OuvrirFichier(dossier.Chemin("song.mid")));
    // Only the Bass track stays ticked.
    List(w)->item(0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(Button(w, "BT_Play"), Qt::LeftButton);
    ASSERT_EQ(played.size(), 1u);
    // One play call, with a tempo of 120 and 16 + 2 messages for the single ticked track.
    EXPECT_EQ(played[0], (std::pair<int, size_t>{120, 16 + 2}));
    QTest::mouseClick(Button(w, "BT_Stop"), Qt::LeftButton);
    EXPECT_EQ(stops, 1);

    mayClose = false;  // the user cancelled the unsaved-changes question
    QTest::mouseClick(Button(w, "VT_QuickImport"), Qt::LeftButton);
    // With the close refused, the song is untouched and keeps its first track named Track 1.
    EXPECT_EQ(doc.song().Piste(1)->Nom, "Track 1");
    mayClose = true;
    QTest::mouseClick(Button(w, "VT_QuickImport"), Qt::LeftButton);
    // Once closing is allowed, the song is replaced by the ticked track alone, named from the file
    // and with four strings, and it counts as unsaved.
    ASSERT_EQ(doc.song().NbPistes(), 1);
    EXPECT_EQ(doc.song().Piste(1)->Nom, "Bass");
    EXPECT_EQ(doc.song().Piste(1)->NbCordes, 4);
    EXPECT_TRUE(doc.unsavedChanges());
}

TEST_F(MidiImportWindow, AFormat2FileIsRefusedAndTheWindowStaysHidden) {
    const std::string path = dossier.Ecrire("f2.mid", std::string("MThd\0\0\0\6\0\2\0\1\0\140MTrk\0\0\0\4\0\377\57\0", 26));
    TFMIDIImport w(doc, host);
    // The window refuses this file, is never shown, and gives one message that must name format 2.
    EXPECT_FALSE(w.OuvrirFichier(path));
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(boite.vus.size(), 1u);
    EXPECT_NE(boite.vus[0].first.find("format 2"), std::string::npos) << boite.vus[0].first;
}

TEST_F(MidiImportWindow, HideShrinksTheWindowToItsShowButton) {
    TFMIDIImport w(doc, host);
    ASSERT_TRUE(w.OuvrirFichier(dossier.Chemin("song.mid")));
    QTest::mouseClick(Button(w, "BT_Reduce"), Qt::LeftButton);
    // Reduce leaves a 100 by 30 window whose track list is hidden; Expand brings the list back.
    EXPECT_EQ(w.size(), QSize(100, 30));
    EXPECT_FALSE(List(w)->isVisible());
    QTest::mouseClick(Button(w, "BT_Expand"), Qt::LeftButton);
    EXPECT_TRUE(List(w)->isVisible());
    // At least its first size: longer texts may need more.
    EXPECT_GE(w.width(), 502);
    EXPECT_GE(w.height(), 334);
}

}  // namespace
}  // namespace tablo::test
