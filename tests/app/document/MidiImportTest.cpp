/*
 * Feeds a small two-track Standard MIDI File, built in memory, to the document's import paths. It
 * covers quick import that replaces the song, ticked-track import as a single undo step, the
 * preview's message list and tempo, and the Open command sending a MIDI path to the import window
 * through a CommandHost stub. Each import test reads back the note counts in BilanImport and the
 * resulting song.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/commands/CommandHost.h"
#include "app/commands/FileCommands.h"
#include "app/document/MidiImport.h"
#include "app/document/SongDocument.h"
#include "sound/Smf.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Two tracks of one note each, the second a quarter later.
std::vector<std::uint8_t> TwoTrackFile() {
    // Only the bytes from Bytes() are used; the name given when opening is never read back.
    SmfFile f;
    f.OpenSMF("unused.mid", 'w', 1);
    // Meta event 0x03 is the standard track name. Track 0's name becomes the song title, and the
    // names of tracks 1 and 2 become track names.
    f.WriteMetaEvent(0, 0x03, std::string_view("Imported"), 0);
    f.WriteMetaEvent(1, 0x03, std::string_view("Guitar"), 0);
    f.WriteSMF(1, {0, 0x90, 64, 100, 0});
    f.WriteSMF(1, {480, 0x80, 64, 0, 0});
    f.WriteMetaEvent(2, 0x03, std::string_view("Bass"), 0);
    // The bass note is on the second channel (status 0x91).
    f.WriteSMF(2, {480, 0x91, 40, 100, 0});
    f.WriteSMF(2, {480, 0x81, 40, 0, 0});
    return f.Bytes();
}

TEST(DocumentMidiImport, QuickImportReplacesTheSongAsAnUnsavedNewOne) {
    SongDocument doc;
    doc.song().Informations.Title = "Before";
    ImportMidi file;
    ASSERT_TRUE(file.OuvrirOctets(TwoTrackFile(), "in.mid"));
    // Quick import reads and places both notes, takes the title, and builds a four-string second
    // track.
    const BilanImport bilan = importQuickly(doc, file, {});
    EXPECT_EQ(bilan.NotesLues, 2);
    EXPECT_EQ(bilan.NotesPlacees, 2);
    EXPECT_EQ(doc.song().Informations.Title, "Imported");
    ASSERT_EQ(doc.song().NbPistes(), 2);
    EXPECT_EQ(doc.song().Piste(2)->NbCordes, 4);
    EXPECT_TRUE(doc.unsavedChanges());
    // The imported song has no file path and an empty undo history, as a new song would.
    EXPECT_TRUE(doc.song().CheminFichier.empty()) << "saving asks for a name";
    EXPECT_FALSE(doc.undo().UndoPossible()) << "a new song starts its own undo history";
}

TEST(DocumentMidiImport, StepByStepImportIsOneUndoStep) {
    SongDocument doc;
    ImportMidi file;
    ASSERT_TRUE(file.OuvrirOctets(TwoTrackFile(), "in.mid"));
    // Unticking the first track imports only Bass, as track 1 with one note, and leaves no track
    // ticked afterwards.
    file.ListePistes[0].Cochee = false;
    const BilanImport bilan = importTicked(doc, file, {});
    EXPECT_EQ(bilan.NotesLues, 1);
    EXPECT_EQ(doc.song().Piste(1)->Nom, "Bass");
    EXPECT_FALSE(file.UneCochee());
    ASSERT_TRUE(doc.undo().UndoPossible());
    // Undoing that single step gives track 1 back a name other than Bass.
    doc.editor().Annuler();
    EXPECT_NE(doc.song().Piste(1)->Nom, "Bass");
}

TEST(DocumentMidiImport, PreviewPlaysTheTickedTracksAfterSilencingReverb) {
    ImportMidi file;
    ASSERT_TRUE(file.OuvrirOctets(TwoTrackFile(), "in.mid"));
    file.ListePistes[1].Cochee = false;
    // The first sixteen messages set controller 91, the reverb send, one per channel. They are
    // followed by the ticked Guitar track's note-on and its note-off at tick 480. With no tempo
    // event in the file, the preview tempo is 120.
    const std::vector<MessagePreview> m = previewMessages(file);
    ASSERT_EQ(m.size(), 16u + 2u);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(m[static_cast<size_t>(c)].Donnee1, 91);
    EXPECT_EQ(m[16].Statut, 0x90);
    EXPECT_EQ(m[17].Tick, 480);
    EXPECT_EQ(previewTempo(file), 120);
}

// File > Open of a MIDI file leads to the import window and leaves the song alone.
TEST(DocumentMidiImport, OpeningAMidiFileOpensTheImportWindow) {
    // The stub returns a path with an upper-case .MID extension and records the path it is asked
    // to import.
    struct Host : CommandHost {
        std::string chooseOpenFile(const std::string&) override { return "/music/song.MID"; }
        void openMidiImport(const std::string& path) override { imported = path; }
        std::string imported;
    } host;
    SongDocument doc;
    doc.song().Informations.Title = "Mine";
    EXPECT_TRUE(openSongCommand(doc, host));
    EXPECT_EQ(host.imported, "/music/song.MID");
    // The title is unchanged, so opening did not replace the song.
    EXPECT_EQ(doc.song().Informations.Title, "Mine");
}

}  // namespace
}  // namespace tablo::test
