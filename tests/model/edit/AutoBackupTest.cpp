/*
 * Checks the automatic backup. With the counting test context, every Nth change, undos included,
 * triggers a write until the option is turned off. With the program's own context, the file under
 * tmp must hold the song as of the last write and stand alone in its folder. A failed write must
 * leave both the edit and its undo intact.
 */
#include <filesystem>
#include <fstream>

#include "EditFixture.h"
#include "config/Config.h"
#include "config/ProgramContext.h"
#include "config/Settings.h"
#include "files/SongFile.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

class AutoBackupTest : public EditionTest {
protected:
    // Two measures of two beats. Each Frette call below is one Ouvrir/Fermer edit of string 1 on
    // the first beat, so it counts as one change.
    AutoBackupTest() { Construire(2, 2); }
    void Frette(int f) {
        Aller(1, 1, 1);
        editeur.Ouvrir();
        song.EditerCellule(1, 1)->Accord(1)->Note(1)->Frette = static_cast<std::int8_t>(f);
        editeur.Fermer(1, 1);
    }
};

TEST_F(AutoBackupTest, EveryNthChangeWritesTheBackup) {
    contexte.sauvegardeActive = true;
    contexte.sauvegardeTous = 3;
    for (int i = 1; i <= 7; ++i) Frette(i);
    // With a backup every 3 changes, seven changes write at the 3rd and 6th, and NbModifs keeps
    // the one change since then: 7 − 6 = 1.
    EXPECT_EQ(contexte.sauvegardes, 2);
    EXPECT_EQ(song.NbModifs, 1);
    // An undo is a change too.
    editeur.Annuler();
    editeur.Annuler();
    // The two undos are changes 2 and 3 since the last write, so the third backup follows.
    EXPECT_EQ(contexte.sauvegardes, 3);

    contexte.sauvegardeActive = false;
    for (int i = 1; i <= 7; ++i) Frette(i);
    EXPECT_EQ(contexte.sauvegardes, 3);
}

// The program's own context writes the song file "tmp/backup.tmp" under the base folder.
class ProgramBackupTest : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    // A copy of the global settings taken before the constructor changes them; the destructor
    // writes it back.
    Reglages sauves = reglages();
    cPartition song;
    cUndoRedo undo;
    DialoguesScriptes dialogues;
    VueTest vue;
    Editor editeur{song, undo, dialogues, vue};

    ProgramBackupTest() {
        InstallerContexteProgramme(dossier.Chemin());
        reglages().Config.AutoBackup = true;
        reglages().Config.AutoBackupEvery = 2;
        editeur.RafraichirApresChargement();
    }
    ~ProgramBackupTest() override {
        reglages() = sauves;
        setSongContext(nullptr);
    }
    void Frette(int f) {
        editeur.Ouvrir();
        cNote& n = *song.EditerCellule(1, 1)->Accord(1)->Note(1);
        song.EditerCellule(1, 1)->Accord(1)->Etat = AccordNotes;
        n.Genre = NoteNormale;
        n.Frette = static_cast<std::int8_t>(f);
        editeur.Fermer(1, 1);
    }
};

TEST_F(ProgramBackupTest, TheBackupHoldsTheSongAsOfTheLastWrite) {
    std::filesystem::create_directories(dossier.Chemin("tmp"));
    const std::string chemin = dossier.Chemin("tmp/backup.tmp");
    Frette(4);
    EXPECT_FALSE(std::filesystem::exists(chemin));
    Frette(9);
    ASSERT_TRUE(std::filesystem::exists(chemin));
    // The third change is one short of the next write at every 2, so the file still holds fret 9.
    Frette(12);
    cPartition lu;
    ASSERT_TRUE(OuvrirPartition(chemin, lu).ok);
    EXPECT_EQ(lu.Cellule(1, 1)->Accord(1)->Note(1)->Frette, 9);
    // Nothing but the backup itself is left in the folder (it is written whole, then renamed).
    int fichiers = 0;
    for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin("tmp"))) {
        (void)e;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 1);
}

TEST_F(ProgramBackupTest, AFailedBackupDoesNotDisturbTheEdit) {
    // "tmp" is a file, so the backup cannot be written.
    std::ofstream(dossier.Chemin("tmp")) << "in the way";
    Frette(4);
    Frette(9);
    EXPECT_EQ(song.Cellule(1, 1)->Accord(1)->Note(1)->Frette, 9);
    // The change counter is back at 0 even though the write failed.
    EXPECT_EQ(song.NbModifs, 0);
    EXPECT_TRUE(editeur.Annuler());
    EXPECT_EQ(song.Cellule(1, 1)->Accord(1)->Note(1)->Frette, 4);
}

}  // namespace
}  // namespace tablo::test
