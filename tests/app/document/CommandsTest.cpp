/*
 * Tests the command table and the commands run by name over a document. The table checks compare
 * commandTable() with the four language patches, the shortcuts and the expected tags. The other
 * tests go through the CommandsTest fixture. Its SetUp loads the English patch, installs a
 * scripted message box and resets the settings, and its TearDown removes the box. The scripted box
 * and hosts answer questions and file dialogs from lists that each test fills before it runs a
 * command, and they record the texts and file names they were shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "DocumentFixture.h"
#include "app/commands/Commands.h"
#include "app/commands/FileCommands.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "files/SongFile.h"
#include "model/edit/MeasureFixture.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the table

// A shortcut as a set of key names, so that "Shift+Ctrl+X" and "Ctrl+Shift+X" compare equal.
std::string normalised(std::string_view shortcut) {
    // Splits on '+', lowercases each key, sorts the keys and puts '+' after each one, so
    // "Shift+Ctrl+X" becomes "ctrl+shift+x+".
    std::vector<std::string> keys;
    std::stringstream in{std::string(shortcut)};
    for (std::string k; std::getline(in, k, '+');) {
        std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    std::string out;
    for (const std::string& k : keys) out += k + "+";
    return out;
}

TEST(CommandTable, EveryCommandHasItsListTextsInEveryPatchAndAUniqueShortcut) {
    // lists gathers each distinct command list. owners maps a normalised shortcut to the first
    // command that claimed it.
    std::set<CommandList> lists;
    std::map<std::string, std::string> owners;
    // Keys the score itself answers (cursor, entry, playback): a command must not take them.
    const std::set<std::string> keyMap = {normalised("Left"), normalised("Right"), normalised("Up"),
                                          normalised("Down"), normalised("Home"), normalised("End"),
                                          normalised("Ctrl+Home"), normalised("Ctrl+End"), normalised("PgUp"),
                                          normalised("PgDown"), normalised("Return"), normalised("Del"),
                                          normalised("Backspace"), normalised("Space"), normalised("Esc"),
                                          normalised("Tab")};
    // Each of the four patches must hold a non-empty caption and a non-empty hint for every
    // command, looked up by the command's index in kCommandBlock.
    cLangue patches[4];
    ASSERT_TRUE(patches[0].ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl"));
    ASSERT_TRUE(patches[1].ChargerFichier(std::string(TABLO_SHARE) + "/txl/Français.txl"));
    ASSERT_TRUE(patches[2].ChargerFichier(std::string(TABLO_SHARE) + "/txl/Deutsch.txl"));
    ASSERT_TRUE(patches[3].ChargerFichier(std::string(TABLO_SHARE) + "/txl/Español.txl"));
    std::set<std::string_view> names;
    for (const Command& c : commandTable()) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_TRUE(names.insert(c.name).second) << "named twice";
        lists.insert(c.list);
        EXPECT_FALSE(c.caption.empty());
        for (const cLangue& patch : patches) {
            std::string caption, hint;
            EXPECT_TRUE(patch.Slot(kCommandBlock, captionSlot(commandIndex(c)), caption) && !caption.empty())
                << patch.PatchTitle << " has no caption";
            EXPECT_TRUE(patch.Slot(kCommandBlock, hintSlot(commandIndex(c)), hint) && !hint.empty())
                << patch.PatchTitle << " has no hint";
        }
        // The English patch says what the table says, so slots never drift from their commands.
        std::string english;
        patches[0].Slot(kCommandBlock, captionSlot(commandIndex(c)), english);
        EXPECT_EQ(english, c.caption);
        // A command with no shortcut skips the uniqueness check and the reserved-key check.
        if (c.shortcut.empty()) continue;
        const std::string key = normalised(c.shortcut);
        // emplace fails when the normalised key is already taken, and owners[key] then names the
        // command that holds it.
        EXPECT_TRUE(owners.emplace(key, c.name).second) << "shortcut shared with " << owners[key];
        EXPECT_FALSE(keyMap.count(key)) << "shortcut taken by the score's own keys";
    }
    // The whole table spreads over exactly ten distinct lists.
    EXPECT_EQ(lists.size(), 10u);
    EXPECT_EQ(findCommand("Duree_Note_Liee")->shortcut, "L") << "a single letter needs no modifier";
}

TEST(CommandTable, TagsAreTheFamiliesOwnNumbers) {
    // Every tag that is not 0; every other command has 0.
    const std::map<std::string_view, int> tags = {
        {"Duree_Accord_Ronde", -2}, {"Duree_Accord_Blanche", -1}, {"Duree_Accord_Croche", 1}, {"Duree_Accord_DCroche", 2},
        {"Duree_Accord_TCroche", 3}, {"Duree_Accord_QCroche", 4}, {"Duree_Note_Ronde", -2}, {"Duree_Note_Blanche", -1},
        {"Duree_Note_Croche", 1}, {"Duree_Note_DCroche", 2}, {"Duree_Note_TCroche", 3}, {"Duree_Note_QCroche", 4},
        {"Duree_Accord_Triolet_3", 3}, {"Duree_Accord_Triolet_5", 5}, {"Duree_Accord_Triolet_6", 6},
        {"Duree_Accord_Triolet_7", 7}, {"Duree_Accord_Triolet_9", 9}, {"Duree_Accord_Triolet_10", 10},
        {"Duree_Accord_Triolet_11", 11}, {"Duree_Accord_Triolet_12", 12}, {"Duree_Accord_Triolet_13", 13},
        {"Options_LangueAide_US", 2}, {"Options_LangueAide_FR", 1}, {"Options_LangueAide_DE", 3},
        {"Lecture_JouerPosEC", 1}, {"Lecture_JouerDebut", 2}, {"Lecture_JouerMesureEC", 3}, {"Tempo_Coef025", 25},
        {"Tempo_Coef050", 50}, {"Tempo_Coef075", 75}, {"Tempo_Coef125", 125}, {"Tempo_Coef150", 150},
        {"Tempo_Coef175", 175}, {"Tempo_Coef200", 200}, {"Affichage_ToolBar_TBStandard", 1},
        {"Affichage_ToolBar_TBBar", 2}, {"Affichage_ToolBar_TBNote", 3}, {"Affichage_ToolBar_TBBeatDuration", 4},
        {"Affichage_ToolBar_TBNoteDuration", 5}, {"Affichage_ToolBar_TBDynamic", 6}, {"Affichage_ToolBar_TBEffects", 7},
        {"Affichage_ToolBar_TBMarkers", 8}, {"Affichage_ToolBar_TBPlay", 9}, {"Affichage_ToolBar_TBView", 10},
        {"Affichage_ToolBar_TBTrackselector", 11}, {"Track_GoTo1", 1}, {"Track_GoTo2", 2}, {"Track_GoTo3", 3},
        {"Track_GoTo4", 4}, {"Track_GoTo5", 5}, {"Track_GoTo6", 6}, {"Track_GoTo7", 7}, {"Track_GoTo8", 8},
        {"Marker_AllerMarker", 2}, {"Dynamic_fff", 8}, {"Dynamic_ff", 7}, {"Dynamic_f", 6}, {"Dynamic_mf", 5},
        {"Dynamic_mp", 4}, {"Dynamic_p", 3}, {"Dynamic_pp", 2}, {"Dynamic_ppp", 1}, {"EffetNote_ShiftSlide", 1},
        {"EffetNote_LegatoSlide", 2}, {"EffetNote_SlideOutDown", 3}, {"EffetNote_SlideOutUp", 4},
        {"EffetNote_SlideIntoBelow", -1}, {"EffetNote_SlideIntoAbove", -2}, {"DoigteMG1", 1}, {"DoigteMG2", 2},
        {"DoigteMG3", 3}, {"DoigteMG4", 4}, {"DoigteMD1", 1}, {"DoigteMD2", 2}, {"DoigteMD3", 3}, {"DoigteMD4", 4},
        {"Effet_Note_Harmonic_Nat", 1}, {"Effet_Note_Harmonic_Art5", 15}, {"Effet_Note_Harmonic_Art7", 17},
        {"Effet_Note_Harmonic_Art12", 22}, {"Effet_Note_Harmonic_Tap", 3}, {"Effet_Note_Harmonic_Pitch", 4},
        {"Effet_Note_Harmonic_Semi", 5}, {"EffetNote_TremoloP1", 1}, {"EffetNote_TremoloP2", 2},
        {"EffetNote_TremoloP3", 3}};
    // Every name in the map must exist in the table and carry exactly that tag.
    for (const auto& [name, tag] : tags) {
        const Command* c = findCommand(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->tag, tag) << name;
    }
    // Every command missing from the map must have tag 0, so a new tagged command must also be
    // added to the map above.
    for (const Command& c : commandTable())
        if (!tags.count(c.name)) EXPECT_EQ(c.tag, 0) << c.name;
    // The 229 commands of the original table, then File > Export > MusicXML and PDF.
    EXPECT_EQ(commandTable().size(), 231u);
    // The test fixes the size and the last two names, so appending a command means updating these
    // three checks.
    EXPECT_EQ(commandTable()[229].name, "Fichier_Export_MusicXML");
    EXPECT_EQ(commandTable().back().name, "Fichier_Export_PDF");
}

// ---------------------------------------------------------------- commands over a document

// Answers message boxes from a script (the default button once the script is used up).
class ScriptedBox : public MessageBoxService {
public:
    // answers are used front first. texts keeps every message text in the order it was shown.
    std::vector<Bouton> answers;
    std::vector<std::string> texts;
    Bouton Afficher(const std::string&, const std::string& text, TypeMessage, Boutons, Bouton d) override {
        texts.push_back(text);
        // Once the script runs out, each question gets its default button d.
        if (answers.empty()) return d;
        const Bouton b = answers.front();
        answers.erase(answers.begin());
        return b;
    }
};

// The window as the commands see it: file dialogs answer from a script.
class ScriptedHost : public CommandHost {
public:
    std::string openAnswer;
    std::string saveAnswer;
    std::vector<std::string> suggestions;
    // Every open dialog returns openAnswer. An empty saveAnswer acts as a cancelled save dialog,
    // as the unnamed-song test relies on.
    std::string chooseOpenFile(const std::string&) override { return openAnswer; }
    std::string chooseSaveFile(FileKind, const std::string& suggested) override {
        suggestions.push_back(suggested);
        return saveAnswer;
    }
};

class CommandsTest : public DocumentTest {
protected:
    // The English patch is loaded so that Translate gives the texts the tests compare. Resetting
    // the settings starts the recent-files list empty.
    void SetUp() override {
        ASSERT_TRUE(ChargerPatchConnu(std::string(TABLO_SHARE) + "/txl", "English"));
        setMessageBox(&box);
        reglages() = Reglages();
    }
    // Removes the scripted box so the global message-box service does not point at this fixture
    // after it is destroyed.
    void TearDown() override { setMessageBox(nullptr); }

    // Uses the scripted host. Tests that need other host overrides call runCommand with their own
    // host.
    bool run(std::string_view name) { return runCommand(doc, host, name); }
    // Reads the whole file as bytes. A missing file gives an empty string.
    std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A song file with one fret typed, saved through the document.
    std::string savedSong(const std::string& name, const std::string& frets) {
        // Types the given frets, then saves through saveAs, so the document's song takes this path
        // and counts as saved.
        Taper(frets);
        const std::string path = folder.Chemin(name);
        EXPECT_TRUE(doc.saveAs(path).ok);
        return path;
    }

    DossierTemporaire folder;
    ScriptedBox box;
    ScriptedHost host;
};

TEST_F(CommandsTest, TheUnsavedChangesQuestionAnsweredYesNoAndCancel) {
    struct Case {
        const char* name;
        Bouton answer;
        bool newSong;       // the command went on
        bool savedChange;   // the file on disk holds the edit
    };
    // Yes must save the edit and go on, No must go on without saving, and Cancel must stop the
    // command and keep the song and its path.
    for (const Case& c : {Case{"yes", Bouton::Oui, true, true}, Case{"no", Bouton::Non, true, false},
                          Case{"cancel", Bouton::Annuler, false, false}}) {
        SCOPED_TRACE(c.name);
        // Starts each case from a new song so that the previous case's path and edits are not
        // carried over.
        doc.newSong();
        const std::string path = savedSong(std::string(c.name) + ".tx4", "3");
        const std::string before = bytes(path);
        // A further edit after saving marks the song changed, so Fichier_Nouveau must ask exactly
        // one question.
        Taper("R5");
        box.answers = {c.answer};
        box.texts.clear();
        EXPECT_EQ(run("Fichier_Nouveau"), c.newSong);
        ASSERT_EQ(box.texts.size(), 1u);
        EXPECT_NE(box.texts[0].find(c.name + std::string(".tx4")), std::string::npos) << "the question names the file";
        EXPECT_EQ(bytes(path) != before, c.savedChange);
        // The path is empty only when a new song has replaced the saved one.
        EXPECT_EQ(song().CheminFichier.empty(), c.newSong);
    }
    // An unchanged song is dropped without a question.
    doc.newSong();
    box.texts.clear();
    EXPECT_TRUE(run("Fichier_Nouveau"));
    EXPECT_TRUE(box.texts.empty());
}

// File > Open of a MIDI file asks first, then the import window's quick importation replaces the
// song: the "No" given to the first question answers the second while nothing changed in between.
TEST_F(CommandsTest, ANoToSavingHoldsUntilTheSongChangesAgain) {
    // The first No sets dropAgreed. Each pass then answers No again, makes one kind of change, and
    // expects that change to clear the agreement.
    savedSong("agreed.tx4", "3");
    Taper("R5");
    box.answers = {Bouton::Non};
    ASSERT_TRUE(DemanderEnregistrement(doc, host));
    EXPECT_TRUE(doc.dropAgreed());
    for (const char* change : {"type", "undo", "redo"}) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(doc.unsavedChanges());
        box.answers = {Bouton::Non};
        // A new No before each change re-arms the agreement, so only the change that follows can
        // clear it.
        ASSERT_TRUE(DemanderEnregistrement(doc, host));
        if (std::string(change) == "type") Taper("7");
        else run(std::string(change) == "undo" ? "Edition_Annuler" : "Edition_Retablir");
        EXPECT_FALSE(doc.dropAgreed()) << "the changes since need an answer of their own";
    }
}

TEST_F(CommandsTest, YesOnAnUnnamedSongAsksForANameBuiltFromTheTitle) {
    // Each '/', ':' and '?' in the title becomes '_', the space stays, and ".tx4" is added:
    // "AC/DC: Live?" gives "AC_DC_ Live_.tx4".
    song().Informations.Title = "AC/DC: Live?";
    Taper("7");
    // The name typed has no extension, so the file is written as live.tx4, and it becomes the only
    // recent file.
    host.saveAnswer = folder.Chemin("live");  // no extension typed
    box.answers = {Bouton::Oui};
    EXPECT_TRUE(run("Fichier_Nouveau"));
    ASSERT_EQ(host.suggestions.size(), 1u);
    EXPECT_EQ(host.suggestions[0], "AC_DC_ Live_.tx4");
    cPartition read;
    ASSERT_TRUE(OuvrirPartition(folder.Chemin("live.tx4"), read).ok);
    EXPECT_EQ(read.Cellule(1, 1)->Accord(1)->Note(1)->Frette, 7);
    EXPECT_EQ(reglages().Config.MRUFiles, std::vector<std::string>{folder.Chemin("live.tx4")});

    // Cancelling the save dialog cancels the question too.
    Taper("8");
    host.saveAnswer.clear();
    host.suggestions.clear();
    // Clearing the path makes the song unnamed again, so Yes opens the save dialog, and the empty
    // answer cancels both the save and New.
    song().CheminFichier.clear();
    box.answers = {Bouton::Oui};
    EXPECT_FALSE(run("Fichier_Nouveau"));
    EXPECT_EQ(Frette(1, 1, 1), 8);
    EXPECT_TRUE(doc.unsavedChanges());
}

TEST_F(CommandsTest, RecentFilesMoveToTheTopAndKeepTen) {
    std::vector<std::string> list;
    // Eleven adds keep the ten newest, newest first.
    for (int i = 1; i <= 11; ++i) addRecentFile(list, "/songs/" + std::to_string(i) + ".tx4");
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "/songs/11.tx4");
    EXPECT_EQ(list.back(), "/songs/2.tx4") << "the eleventh oldest is dropped";
    // Adding a path already in the list moves it to the front without a second copy.
    addRecentFile(list, "/songs/5.tx4");
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "/songs/5.tx4");
    EXPECT_EQ(std::count(list.begin(), list.end(), "/songs/5.tx4"), 1);

    // Stored as MRUFiles1..10; a shorter list removes the keys it no longer uses.
    IniFile ini;
    Reglages r;
    r.Config.MRUFiles = list;
    // Writes ten entries and then three into the same IniFile, so the second write has to remove
    // MRUFiles4 to MRUFiles10.
    EcrireReglages(r, ini);
    r.Config.MRUFiles.resize(3);
    EcrireReglages(r, ini);
    EXPECT_EQ(ini.GetString("Config", "MRUFiles1"), "/songs/5.tx4");
    EXPECT_FALSE(ini.Has("Config", "MRUFiles4"));
    Reglages back;
    // Reading the file back gives exactly the three remaining entries in order.
    LireReglages(ini, back);
    EXPECT_EQ(back.Config.MRUFiles, r.Config.MRUFiles);
}

TEST_F(CommandsTest, OpeningAddsToRecentFilesAndAMissingRecentFileIsReported) {
    const std::string path = savedSong("a.tx4", "2");
    doc.newSong();
    host.openAnswer = path;
    // Fichier_Ouvrir takes the host's openAnswer, opens that path and puts it at the top of the
    // recent files.
    EXPECT_TRUE(run("Fichier_Ouvrir"));
    EXPECT_EQ(song().CheminFichier, path);
    EXPECT_EQ(reglages().Config.MRUFiles.front(), path);
    EXPECT_FALSE(run("Edition_Annuler")) << "nothing to undo right after opening";

    // A recent file that no longer exists shows a message naming it, and the song already open is
    // kept.
    EXPECT_FALSE(openRecentCommand(doc, host, folder.Chemin("gone.tx4")));
    ASSERT_FALSE(box.texts.empty());
    EXPECT_NE(box.texts.back().find("gone.tx4"), std::string::npos);
    EXPECT_EQ(song().CheminFichier, path) << "the open song stays";
}

TEST_F(CommandsTest, MusicXmlExportWritesTheNamedFormAndAddsTheExtension) {
    Taper("5");
    // A bare name gets ".musicxml"; ".mxl" is the zip form, which starts with the zip signature.
    host.saveAnswer = folder.Chemin("score");
    ASSERT_TRUE(run("Fichier_Export_MusicXML"));
    // The plain form must contain the score-partwise root element with version 4.0.
    EXPECT_NE(bytes(folder.Chemin("score.musicxml")).find("<score-partwise version=\"4.0\">"), std::string::npos);
    host.saveAnswer = folder.Chemin("score.mxl");
    ASSERT_TRUE(run("Fichier_Export_MusicXML"));
    EXPECT_TRUE(bytes(folder.Chemin("score.mxl")).starts_with("PK"));
    // A folder that does not exist: the message, and nothing written.
    host.saveAnswer = folder.Chemin("missing/score.musicxml");
    box.texts.clear();
    EXPECT_FALSE(run("Fichier_Export_MusicXML"));
    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_EQ(box.texts[0], Translate("Fichier-AccesImpossible"));
}

TEST_F(CommandsTest, ASongOfAnOlderVersionIsSavedAsTx4AndNeverOverOtherFilesUnasked) {
    Taper("5");
    // Both the upper-case .TX3 name and the .v3 name are written in the older format and then
    // opened. In each case the song takes the .tx4 name in the same folder.
    for (const char* name : {"old.TX3", "old.v3"}) {
        SCOPED_TRACE(name);
        const std::string original = folder.Chemin(name);
        ASSERT_TRUE(Fichier_Export_TX220(song(), original).ok);
        const std::string originalBytes = bytes(original);
        ASSERT_TRUE(doc.open(original).ok);
        EXPECT_EQ(song().CheminFichier, folder.Chemin("old.tx4"));
        EXPECT_TRUE(doc.unsavedChanges()) << "closing offers to save it in the current format";

        // A file of that name exists already: saving asks, and No keeps it.
        const std::string other = "another song";
        // Writes a different file under the song's new name, so the first save has to ask before
        // replacing it.
        std::ofstream(folder.Chemin("old.tx4")) << other;
        box.answers = {Bouton::Non};
        box.texts.clear();
        EXPECT_FALSE(run("Fichier_Enregistrer"));
        ASSERT_EQ(box.texts.size(), 1u);
        // The question contains the full path of the file it would replace.
        EXPECT_NE(box.texts[0].find(folder.Chemin("old.tx4")), std::string::npos);
        EXPECT_EQ(bytes(folder.Chemin("old.tx4")), other);
        // Yes replaces it; the original file is never touched.
        box.answers = {Bouton::Oui};
        EXPECT_TRUE(run("Fichier_Enregistrer"));
        EXPECT_NE(bytes(folder.Chemin("old.tx4")), other);
        EXPECT_EQ(bytes(original), originalBytes);
        // From now on the song is its own file: saving again asks nothing.
        Taper("R6");
        box.texts.clear();
        EXPECT_TRUE(run("Fichier_Enregistrer"));
        EXPECT_TRUE(box.texts.empty());
        // Removes old.tx4 so the next pass starts without the file this pass saved.
        fs::remove(folder.Chemin("old.tx4"));
    }
}

TEST(SaveDialog, ANewSongStartsInTheSongsFolderElseAtHome) {
    struct Case {
        const char* suggested;
        const char* songsFolder;
        const char* expected;
    };
    // An empty suggestion starts in the songs folder, or in the home folder when none is set. A
    // bare name is joined to that folder, and an absolute suggestion is kept as it is.
    const Case cases[] = {
        {"", "", "/home/me"},
        {"", "/music/tabs", "/music/tabs"},
        {"Riff.tx4", "", "/home/me/Riff.tx4"},
        {"Riff.tx4", "/music/tabs", "/music/tabs/Riff.tx4"},
        {"/elsewhere/Riff.tx4", "/music/tabs", "/elsewhere/Riff.tx4"},
    };
    for (const Case& c : cases) EXPECT_EQ(saveDialogStart(c.suggested, c.songsFolder, "/home/me"), c.expected) << c.suggested;
}

TEST_F(CommandsTest, TheImageExportSaysItsFileIsWrittenAsTheWaveExportDoes) {
    // This writeImage reports success without writing anything, so only the success message is
    // checked.
    struct ImageHost : ScriptedHost {
        bool writeImage(const cPartition&, const std::string&) override { return true; }
    } imageHost;
    imageHost.saveAnswer = folder.Chemin("score.png");
    EXPECT_TRUE(exportCommand(doc, imageHost, FileKind::Image));
    ASSERT_EQ(box.texts.size(), 1u);
    // Remplacer puts the bare file name, not the full path, into the translated text.
    EXPECT_EQ(box.texts[0], Remplacer(Translate("Gene-BMPExportOK"), "score.png"));
    EXPECT_NE(box.texts[0].find("score.png"), std::string::npos);
}

TEST_F(CommandsTest, SaveAsAsksBeforeReplacingAnotherFileAndAFailedWriteKeepsTheName) {
    const std::string own = savedSong("own.tx4", "4");
    // Ecrire creates the file with the given contents and returns its path.
    const std::string other = folder.Ecrire("other.tx4", "keep me");
    Taper("R9");
    host.saveAnswer = other;
    // No to replacing the other file leaves it untouched, and the song keeps its own path.
    box.answers = {Bouton::Non};
    EXPECT_FALSE(run("Fichier_EnregistrerSous"));
    EXPECT_EQ(bytes(other), "keep me");
    EXPECT_EQ(song().CheminFichier, own);

    // A save into a folder that does not exist shows one message and keeps both the path and the
    // modified flag.
    host.saveAnswer = folder.Chemin("missing/folder/x.tx4");
    box.texts.clear();
    EXPECT_FALSE(run("Fichier_EnregistrerSous"));
    EXPECT_EQ(box.texts.size(), 1u) << "the failure is reported";
    EXPECT_EQ(song().CheminFichier, own);
    EXPECT_TRUE(song().Modifiee);
}

TEST_F(CommandsTest, EditCommandsChangeTheBeatShowTheirStateAndWaitWhilePlaying) {
    Taper("3");
    // The beat duration is set to the command's tag (1), and the command then shows as checked.
    const Command& eighth = *findCommand("Duree_Accord_Croche");
    EXPECT_TRUE(run("Duree_Accord_Croche"));
    EXPECT_EQ(song().AccordCourant()->Duree, 1);
    EXPECT_TRUE(commandState(doc, eighth).checked);
    EXPECT_TRUE(run("EffetNote_HOPO"));
    EXPECT_TRUE(commandState(doc, *findCommand("EffetNote_HOPO")).checked);
    EXPECT_TRUE(run("Effet_Note_Harmonic_Art12"));
    // The harmonic command stores its tag, 22, in the note's Harmonic field.
    EXPECT_EQ(song().NoteCourante()->Effets->Harmonic, 22);

    // While playing, both the edit and undo are refused, and the duration stays 1.
    doc.setPlaying(true);
    EXPECT_FALSE(run("Duree_Accord_Blanche"));
    EXPECT_FALSE(run("Edition_Annuler"));
    EXPECT_EQ(song().AccordCourant()->Duree, 1);
    doc.setPlaying(false);
    EXPECT_TRUE(run("Edition_Annuler"));
    // Undo reverses the last command, the harmonic, once playback has stopped.
    EXPECT_FALSE(song().NoteCourante()->Effets && song().NoteCourante()->Effets->Harmonic == 22);
    // commandState reports this command as disabled.
    EXPECT_FALSE(commandState(doc, *findCommand("Aide_TXOnline")).enabled) << "the update check is left out";
}

// Dialogs that answer as a user would and say which of them opened.
class DialoguesRepondus : public CancelledDialogs {
public:
    // Each dialog that opens appends its name to ouverts, so the order shows which command reached
    // which dialog.
    std::optional<cEffet_Bend> Bend(const cEffet_Bend*, double) override { return Courbe("bend", 1); }
    std::optional<cEffet_Bend> TremoloBar(const cEffet_Bend*, double) override { return Courbe("tremolo bar", 6); }
    std::optional<ChoixAppogiature> Appogiature(const cEffet_Appogiature& d) override {
        ouverts.push_back("grace note");
        // Accepts the grace-note dialog with the values it was given.
        return ChoixAppogiature{d};
    }
    std::optional<ChoixTrille> Trille(const ChoixTrille& d) override {
        ouverts.push_back("trill");
        return d;
    }
    std::optional<ChoixBrush> Brush(const ChoixBrush& d) override {
        ouverts.push_back(d.Haut ? "brush up" : "brush down");
        return d;
    }
    // Answers the mix-table dialog with a new event whose Tempo is 100, which the test checks on
    // the beat.
    std::optional<cTableMixEvent> TableMix(const cTableMixEvent*) override {
        ouverts.push_back("mix table");
        cTableMixEvent t;
        t.Tempo = 100;
        return t;
    }
    std::vector<std::string> ouverts;

private:
    // Builds a curve of two points with Valeur 100 and the given Genre.
    std::optional<cEffet_Bend> Courbe(const char* nom, int genre) {
        ouverts.push_back(nom);
        cEffet_Bend c;
        c.Genre = static_cast<std::int8_t>(genre);
        c.Valeur = 100;
        c.Points = {{0, 0, 0}, {60, 100, 0}};
        return c;
    }
};

TEST_F(CommandsTest, EffectDialogCommandsReachTheirDialogs) {
    DialoguesRepondus dialogues;
    doc.setDialogs(&dialogues);
    Taper("3");
    // The down-stroke command is the one named "BrushUp", as the menus have always had it.
    for (const char* nom : {"EffetNote_BendType", "EffetAccord_TremoloBar", "EffetNote_Appogiature", "EffetNote_Trill",
                            "EffetAccord_BrushUp", "EffetAccord_BrushDown", "Edition_Inserer_MixTableChange"}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(commandState(doc, *findCommand(nom)).enabled);
        EXPECT_TRUE(run(nom));
    }
    EXPECT_EQ(dialogues.ouverts, (std::vector<std::string>{"bend", "tremolo bar", "grace note", "trill", "brush down",
                                                           "brush up", "mix table"}));
    const cAccord& b = *song().AccordCourant();
    EXPECT_TRUE(b.Note(1)->Effets && b.Note(1)->Effets->Appogiature && b.Note(1)->Effets->TrillFrette == 3);
    // BrushUp 4 with BrushDown 0 shows that the last brush command leaves only its own direction
    // set.
    EXPECT_TRUE(b.Effets && b.Effets->TremoloBar && b.Effets->BrushUp == 4 && b.Effets->BrushDown == 0);
    ASSERT_TRUE(b.TableMix);
    EXPECT_EQ(b.TableMix->Tempo, 100);
    // Clears the pointer so the document does not keep the address of this local object.
    doc.setDialogs(nullptr);
}

TEST_F(CommandsTest, TheTempoFactorPlaysAtTheChosenSpeed) {
    song().Tempo = 120;
    EXPECT_EQ(doc.playOptions.effectiveTempo(120), 120);
    // Factor 150 gives 120 * 150 / 100 = 180. The factor toggle and the chosen factor both show as
    // checked, and the other factors do not.
    run("Tempo_Coef150");
    EXPECT_TRUE(commandState(doc, *findCommand("Tempo_Coef")).checked);
    EXPECT_TRUE(commandState(doc, *findCommand("Tempo_Coef150")).checked);
    EXPECT_FALSE(commandState(doc, *findCommand("Tempo_Coef050")).checked);
    EXPECT_EQ(doc.playOptions.effectiveTempo(120), 180);
    run("Tempo_Coef");
    EXPECT_EQ(doc.playOptions.effectiveTempo(120), 120) << "the toggle switches the factor off";
}

// A window that keeps what the measure commands put on the system clipboard.
class ClipboardHost : public ScriptedHost {
public:
    // The measure dialogs answer from their scripted plages and collages. The clipboard keeps both
    // the bytes and the text from the last copy.
    DialoguesMesures dialogs;
    std::string base;
    std::vector<std::uint8_t> clipboard;
    std::string clipboardText;
    MeasureDialogs* measureDialogs() override { return &dialogs; }
    std::string baseFolder() override { return base; }
    void putOnClipboard(const std::vector<std::uint8_t>& bytes, const std::string& text) override {
        clipboard = bytes;
        clipboardText = text;
    }
    std::vector<std::uint8_t> clipboardBytes() override { return clipboard; }
};

TEST_F(CommandsTest, CopyMoveAndPasteTwiceThroughTheSystemClipboardThenUndoOnce) {
    ClipboardHost window;
    window.base = folder.Chemin();
    // The tmp folder under the window's base folder is created before any clipboard command runs.
    fs::create_directories(folder.Dossier() / "tmp");
    Taper("7");
    // Bar_Insert puts an empty measure before the typed one, so the 7 is now in measure 2.
    ASSERT_TRUE(runCommand(doc, window, "Bar_Insert"));  // an empty measure 1 before the 7
    ASSERT_EQ(song().NbMesures(), 2);
    song().Curseur.Mesure = 2;
    // The range choice selects measure 2 alone to copy.
    window.dialogs.plages = {ChoixPlage{2, 2, false}};
    // Copy returns false because the song is unchanged, yet it puts both bytes and text on the
    // clipboard.
    EXPECT_FALSE(runCommand(doc, window, "Edition_Copier")) << "a copy leaves the song as it was";
    EXPECT_FALSE(window.clipboard.empty());
    EXPECT_NE(window.clipboardText.find("E||--7"), std::string::npos) << window.clipboardText;

    DeplacerCurseur(doc, Groupe::Mesures, Sens::Premier);
    // Each paste inserts one copy at the cursor. After two pastes the song has 4 measures, and one
    // undo takes back only the second paste.
    window.dialogs.collages = {ChoixCollage{1, PlacementCollage::Inserer}, ChoixCollage{1, PlacementCollage::Inserer}};
    ASSERT_TRUE(runCommand(doc, window, "Edition_Coller"));
    ASSERT_TRUE(runCommand(doc, window, "Edition_Coller"));
    EXPECT_EQ(song().NbMesures(), 4);
    ASSERT_TRUE(runCommand(doc, window, "Edition_Annuler"));
    EXPECT_EQ(song().NbMesures(), 3);
    // After the undo, measure 1 is the remaining pasted copy, measure 2 is the empty measure and
    // measure 3 is the typed 7.
    EXPECT_EQ(Frette(1, 1, 1), 7) << "one pasted copy stands before the empty measure";
    EXPECT_EQ(Frette(3, 1, 1), 7);
}

// New asks for the new song's information; what is entered there is not an edit to undo.
TEST_F(CommandsTest, NewAsksForTheSongsInformationAsItsFirstState) {
    ClipboardHost window;
    // The information dialog answers with a new title. New takes it as the new song's first state,
    // so there is nothing to undo.
    window.dialogs.informations = [](const cInformations& actuelle, ParolesEnDirect&) {
        cInformations choix = actuelle;
        choix.Title = "Blues in A";
        return std::optional<cInformations>(choix);
    };
    ASSERT_TRUE(runCommand(doc, window, "Fichier_Nouveau"));
    EXPECT_EQ(song().Informations.Title, "Blues in A");
    EXPECT_FALSE(doc.undoPossible());
    // An empty optional cancels the information dialog. The previous title counts as an unsaved
    // change, so the queued No drops it.
    window.dialogs.informations = [](const cInformations&, ParolesEnDirect&) { return std::optional<cInformations>(); };
    box.answers = {Bouton::Non};  // the information counts as a change: drop it unsaved
    ASSERT_TRUE(runCommand(doc, window, "Fichier_Nouveau")) << "cancelling the information keeps the new song";
    EXPECT_TRUE(song().Informations.Title.empty());
}

TEST_F(CommandsTest, StepForwardNeverGrowsTheSong) {
    Taper("1R2");
    // The cursor is on the last beat of the only measure, so step forward fails instead of adding
    // a beat or a measure.
    song().Curseur.Accord = 2;
    EXPECT_FALSE(run("Lecture_PasAPas_Av"));
    EXPECT_EQ(song().NbMesures(), 1);
    EXPECT_EQ(song().CelluleCourante()->NbAccords(), 2);
    EXPECT_TRUE(run("Lecture_PasAPas_Ar"));
    EXPECT_EQ(song().Curseur.Accord, 1);
}

}  // namespace
}  // namespace tablo::test

namespace tablo::test {
namespace {

// The save dialog's suggestion replaces only a real extension: a name without one keeps every
// character, a name with several dots loses only the last part.
TEST_F(CommandsTest, ExportNamesReplaceOnlyARealExtension) {
    struct Case {
        const char* path;
        const char* title;
        FileKind kind;
        const char* expected;
    };
    // An extension is replaced, a name without one gets the extension added, an empty path falls
    // back to the title, and an empty path with an empty title gives "".
    for (const Case& c : {Case{"/songs/Blues.tx4", "", FileKind::Image, "/songs/Blues.png"},
                          Case{"/songs/Blues", "", FileKind::Image, "/songs/Blues.png"},
                          Case{"/songs/ab", "", FileKind::Pdf, "/songs/ab.pdf"},
                          Case{"/songs/My.Long.Song.tx4", "", FileKind::Pdf, "/songs/My.Long.Song.pdf"},
                          Case{"", "Blues", FileKind::Pdf, "Blues.pdf"},
                          Case{"", "", FileKind::Image, ""}}) {
        // Each case starts from a new song so that only this case's path and title count.
        doc.newSong();
        song().CheminFichier = c.path;
        song().Informations.Title = c.title;
        EXPECT_EQ(defaultFileName(song(), c.kind), c.expected) << c.path;
    }
}

// File > Export > PDF: the chosen name gets its extension and the window writes the pages.
class PdfHost : public ScriptedHost {
public:
    // Records the path it was asked to write and returns answer. false stands for a failed write.
    std::string written;
    bool answer = true;
    bool writePdf(const cPartition&, const std::string& path) override {
        written = path;
        return answer;
    }
};

TEST_F(CommandsTest, ExportPdfWritesTheChosenFileOrSaysItCouldNot) {
    PdfHost pdf;
    pdf.saveAnswer = folder.Chemin("pages");
    EXPECT_TRUE(runCommand(doc, pdf, "Fichier_Export_PDF"));
    // The bare name "pages" gets ".pdf" added before the window writes it.
    EXPECT_EQ(pdf.written, folder.Chemin("pages.pdf"));
    pdf.answer = false;
    box.texts.clear();
    // A failed write makes the command return false and shows exactly one message.
    EXPECT_FALSE(runCommand(doc, pdf, "Fichier_Export_PDF"));
    EXPECT_EQ(box.texts.size(), 1u);
}

}  // namespace
}  // namespace tablo::test
