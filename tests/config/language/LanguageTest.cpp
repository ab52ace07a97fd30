/*
 * Tests the language patch reader cLangue and the helpers around it: how a block identifier and a
 * slot number lead to a text, which slot each message key reads, how the title and the shortcuts
 * marker are found, how files in several encodings load, how values fill the marks, which patches
 * a folder offers, and how the message box gets its title. Most cases build a fresh cLangue from
 * in-memory lines through Charger, so no case sees another's texts. Only the last test touches the
 * global langue() and message box service, and it resets both before it checks anything.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "config/Language.h"
#include "config/MessageBox.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

using test::DossierTemporaire;

// Each call starts from an empty language, so the lines given are the whole patch for that case.
cLangue Charger(std::vector<std::string> lignes) {
    cLangue l;
    l.ChargerLignes(std::move(lignes));
    return l;
}

TEST(LanguageSlot, SlotLookup) {
    struct Cas {
        const char* quoi;
        std::vector<std::string> lignes;
        int slot;
        bool trouve;
        std::string texte;
    };
    // Slot n is the n-th line under an identifier line that must match the whole line once a
    // trailing CR is removed, and only the text between the first two quotes counts.
    const Cas cas[] = {
        {"label, quoted text, comment", {"FILES_000", "Caption1 \"Ouvrir\" // open button"}, 1, true, "Ouvrir"},
        {"slot n is the n-th line below", {"FILES_000", "\"a\"", "\"b\"", "\"c\""}, 3, true, "c"},
        {"only the first two quotes count", {"FILES_000", "\"a\" \"b\""}, 1, true, "a"},
        {"no closing quote: rest of line", {"FILES_000", "x \"rest of = line "}, 1, true, "rest of = line "},
        {"no closing quote and CRLF", {"FILES_000\r", "\"rest\r"}, 1, true, "rest"},
        {"empty quotes give an empty text", {"FILES_000", "\"\""}, 1, true, ""},
        {"no quote: placeholder, no text", {"FILES_000", "-"}, 1, false, ""},
        {"first of two identifiers", {"FILES_000", "\"first\"", "FILES_000", "\"second\""}, 1, true, "first"},
        {"slot may run over a later identifier", {"FILES_000", "\"a\"", "GENE_000", "\"b\""}, 3, true, "b"},
        {"identifier with a leading blank", {" FILES_000", "\"x\""}, 1, false, ""},
        {"identifier with a trailing blank", {"FILES_000 ", "\"x\""}, 1, false, ""},
        {"identifier inside a longer line", {"// FILES_000", "\"x\""}, 1, false, ""},
        {"slot past the end of the file", {"FILES_000", "\"x\""}, 2, false, ""},
        {"slot 0 is the identifier itself", {"FILES_000", "\"x\""}, 0, false, ""},
        {"missing block", {"GENE_000", "\"x\""}, 1, false, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const cLangue l = Charger(c.lignes);
        // Slot is handed a non-empty text so that a found empty text, as in the empty-quotes case,
        // shows as overwritten.
        std::string texte = "unchanged";
        EXPECT_EQ(l.Slot("FILES_000", c.slot, texte), c.trouve);
        if (c.trouve) {
            EXPECT_EQ(texte, c.texte);
        }
    }
}

// A patch that gives FILES_000 its 18 slots, each "text n", so that a key read from the wrong
// slot shows.
std::vector<std::string> PatchFichiers() {
    // The marker and title take indices 0 and 1 and FILES_000 index 2, so slot n of the block sits
    // at index 2 + n.
    std::vector<std::string> lignes = {"### PATCH CONFIGURATION ###", "\"Test\"", "FILES_000"};
    // The label before each quote is ignored by the lookup, so the text is just "text n".
    for (int n = 1; n <= 18; ++n) lignes.push_back("Label" + std::to_string(n) + " \"text " + std::to_string(n) + "\"");
    return lignes;
}

TEST(LanguageMessages, KeysAreReadFromTheirSlot) {
    const cLangue l = Charger(PatchFichiers());
    // Each key has a fixed slot in FILES_000: here slots 1, 7 and 18, the last one of the block.
    EXPECT_EQ(l.Translate("Fichier-EnregistrerModif"), "text 1");
    EXPECT_EQ(l.Translate("Fichier-Incorrect"), "text 7");
    EXPECT_EQ(l.Translate("Fichier-ExportASCII"), "text 18");
    // Every key found adds one "key=text" entry, so all 18 slots give 18 entries.
    EXPECT_EQ(l.MessageTable.size(), 18u);
    EXPECT_EQ(l.MessageTable.front(), "Fichier-EnregistrerModif=text 1");
}

TEST(LanguageMessages, MissingKeysAndBlocks) {
    auto lignes = PatchFichiers();
    // Index 2 + 7 is slot 7 of FILES_000, the slot that Fichier-Incorrect reads.
    lignes[2 + 7] = "-";                                     // Fichier-Incorrect left as a placeholder
    // GENE400_000 gives a text only in slot 3; slots 1 and 2 are placeholders.
    lignes.insert(lignes.end(), {"GENE400_000", "-", "-", "\"Songs 3\""});  // slot 3 only
    const cLangue l = Charger(lignes);
    const std::string introuvable(kTraductionIntrouvable);
    EXPECT_EQ(l.Translate("Fichier-Incorrect"), introuvable);
    EXPECT_EQ(l.Translate("Gene-Piste"), introuvable) << "GENE_000 is missing";
    EXPECT_EQ(l.Translate("No-Such-Key"), introuvable);
    EXPECT_EQ(l.Translate(""), introuvable);
    // One key is the other's prefix: the lookup must match the whole name.
    EXPECT_EQ(l.Translate("Fichier-Tablomatic300"), "Songs 3");
    // The shorter name reads slot 11 of FILES_000, which is still loaded.
    EXPECT_EQ(l.Translate("Fichier-Tablomatic"), "text 11");
    EXPECT_EQ(l.Translate("Fichier-Tablomatic3"), introuvable);
}

TEST(LanguageMessages, TextHoldingEqualsIsReturnedWhole) {
    // Repet-A reads slot 2 of DLG_DIFE_000; slot 1 is only a placeholder.
    cLangue l = Charger({"DLG_DIFE_000", "-", "\"a = b == c\""});
    EXPECT_EQ(l.Translate("Repet-A"), "a = b == c");
    // A text that starts with '=' comes back whole, so only the first '=' of an entry divides the
    // key from its text.
    l.AjouterMessage("X", "=x=");
    EXPECT_EQ(l.Translate("X"), "=x=");
}

// A second load replaces the texts, the keys and the patch title; nothing from the first patch
// survives.
TEST(LanguageMessages, ReloadingClearsTheTable) {
    cLangue l = Charger(PatchFichiers());
    l.ChargerLignes({"DLG_DIFE_000", "-", "\"to\""});
    EXPECT_EQ(l.Translate("Fichier-Incorrect"), kTraductionIntrouvable);
    EXPECT_EQ(l.Translate("Repet-A"), "to");
    EXPECT_TRUE(l.PatchTitle.empty());
}

// 600 characters of two bytes each make 1200 bytes, and the 500-character cap keeps 500 × 2 = 1000
// bytes, so no character is cut in half.
TEST(LanguageMessages, TextsAreCappedAt500CharactersWithoutSplittingOne) {
    std::string long_;
    for (int i = 0; i < 600; ++i) long_ += "\xC3\xA9";  // é, two bytes each
    const cLangue l = Charger({"DLG_DIFE_000", "-", "\"" + long_ + "\""});
    EXPECT_EQ(l.Translate("Repet-A"), long_.substr(0, 1000));
}

TEST(LanguageMessages, NoMarkerTextComesWithTheMainWindowTexts) {
    // MN300_000 holds 36 placeholders, then its text in slot 37.
    std::vector<std::string> lignes = {"MN300_000"};
    for (int n = 1; n <= 36; ++n) lignes.push_back("-");
    lignes.push_back("\"No marker\"");
    cLangue l = Charger(lignes);
    // That key's text is only added when the main window texts are applied, not by the load
    // itself.
    EXPECT_EQ(l.Translate("Gene-NoMarker"), kTraductionIntrouvable);
    l.LoadMainWindowMessages();
    l.LoadMainWindowMessages();  // applying the texts again replaces, never duplicates
    EXPECT_EQ(l.Translate("Gene-NoMarker"), "No marker");
    EXPECT_EQ(l.MessageTable.size(), 1u);
}

// The title is read from the line after the marker, quoted or trimmed. The shortcuts flag is set
// only by a line that is exactly the marker once its CR is removed.
TEST(LanguageMessages, TitleAndAutomaticShortcuts) {
    struct Cas {
        const char* quoi;
        std::vector<std::string> lignes;
        std::string titre;
        bool raccourcis;
    };
    const Cas cas[] = {
        {"quoted title", {"### PATCH CONFIGURATION ###", "\"Italiano\" // name"}, "Italiano", false},
        {"unquoted title, CRLF", {"### PATCH CONFIGURATION ###\r", "  Italiano \r"}, "Italiano", false},
        {"no marker, no title", {"Italiano", "AUTOMATIC SHORTCUTS"}, "", true},
        {"shortcuts line with CRLF", {"AUTOMATIC SHORTCUTS\r"}, "", true},
        {"shortcuts only as a whole line", {"// AUTOMATIC SHORTCUTS", " AUTOMATIC SHORTCUTS"}, "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const cLangue l = Charger(c.lignes);
        EXPECT_EQ(l.PatchTitle, c.titre);
        EXPECT_EQ(l.AutomaticShortcuts, c.raccourcis);
    }
}

TEST(LanguageFile, EncodingsAndLineEnds) {
    struct Cas {
        const char* quoi;
        std::string octets;
        std::string titre;
        std::string incorrect;
    };
    // Six placeholders put the text in slot 7 of FILES_000, the slot Fichier-Incorrect reads.
    const std::string utf8 = "### PATCH CONFIGURATION ###\n\"Fran\xC3\xA7" "ais\"\nFILES_000\n-\n-\n-\n-\n-\n-\n"
                             "\"Ce n'est pas un morceau \xE2\x82\xAC\"\n";
    std::string crlf;
    for (char c : utf8) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The Windows-1252 bytes must come out as the same UTF-8 texts as the UTF-8 cases.
    const std::string cp1252 = "### PATCH CONFIGURATION ###\r\n\"Fran\xE7" "ais\"\r\nFILES_000\r\n-\r\n-\r\n-\r\n-\r\n"
                               "-\r\n-\r\n\"Ce n'est pas un morceau \x80\"";  // no final line break
    const Cas cas[] = {
        {"UTF-8, LF", utf8, "Fran\xC3\xA7" "ais", "Ce n'est pas un morceau \xE2\x82\xAC"},
        {"UTF-8, CRLF", crlf, "Fran\xC3\xA7" "ais", "Ce n'est pas un morceau \xE2\x82\xAC"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8, "Fran\xC3\xA7" "ais", "Ce n'est pas un morceau \xE2\x82\xAC"},
        {"Windows-1252, CRLF", cp1252, "Fran\xC3\xA7" "ais", "Ce n'est pas un morceau \xE2\x82\xAC"},
    };
    DossierTemporaire dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        cLangue l;
        ASSERT_TRUE(l.ChargerFichier(dossier.Ecrire("patch.txl", c.octets)));
        EXPECT_EQ(l.PatchTitle, c.titre);
        EXPECT_EQ(l.Translate("Fichier-Incorrect"), c.incorrect);
        // Marker, title, identifier, six placeholders and the text make 10 lines. The byte-order
        // mark, CRs and a missing final break add no line.
        EXPECT_EQ(l.PatchLines.size(), 10u);
    }
}

// A failed load returns false and leaves the texts loaded before it in place.
TEST(LanguageFile, UnreadableFileKeepsTheLoadedTexts) {
    cLangue l = Charger(PatchFichiers());
    DossierTemporaire dossier;
    EXPECT_FALSE(l.ChargerFichier(dossier.Chemin() + "/absent.txl"));
    EXPECT_FALSE(l.ChargerFichier(dossier.Chemin()));  // a folder is no patch
    EXPECT_EQ(l.Translate("Fichier-Incorrect"), "text 7");
}

// A mark gets the value as plain text, and that value is never scanned again. Only the first %s is
// filled, while #1 and %s both are.
TEST(LanguageReplace, ValuesAreInsertedLiterally) {
    struct Cas {
        std::string texte, valeur, attendu;
    };
    const Cas cas[] = {
        {"Delete track %s?", "3", "Delete track 3?"},
        {"Save the changes to #1?", "song.tx4", "Save the changes to song.tx4?"},
        {"Go to %s", "%s", "Go to %s"},
        {"Go to %s", "%n%d%%", "Go to %n%d%%"},
        {"Go to %s", "#1", "Go to #1"},
        {"%s and %s", "x", "x and %s"},
        {"#1 then %s", "v", "v then v"},
        {"no mark", "v", "no mark"},
        {"100% sure %s", "v", "100% sure v"},
        {"", "v", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(Remplacer(c.texte, c.valeur), c.attendu) << c.texte;
    // The three-argument form replaces the named mark, so a text can be filled in stages: #1
    // first, then #2 renamed to #1 for the next call.
    const std::string duree = Remplacer("Measure #1 of track #2", "12");
    EXPECT_EQ(Remplacer(duree, "#2", "#1"), "Measure 12 of track #1");
    // An empty mark changes nothing.
    EXPECT_EQ(Remplacer("a #2", "", "x"), "a #2");
}

// Built-in languages come first, in their fixed order and only if their file exists, then the
// other patches sorted by name. Only names ending exactly in ".txl" count.
TEST(LanguageList, InstalledBuiltInNamesThenOtherPatches) {
    const std::string francais = "Fran\xC3\xA7" "ais", espanol = "Espa\xC3\xB1ol";
    const std::vector<std::string> integres = {"English", francais, "Deutsch", espanol};
    EXPECT_EQ(LanguesIntegrees(), integres);
    struct Cas {
        const char* quoi;
        std::vector<std::string> fichiers;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {"empty folder", {}, {}},
        {"no patch among the files", {"readme.txt", "English.TXL", "English.txl.bak"}, {}},
        {"English only", {"English.txl"}, {"English"}},
        {"built-in names keep their order, not the folder's", {espanol + ".txl", "Deutsch.txl", francais + ".txl"},
         {francais, "Deutsch", espanol}},
        {"all four", {"Deutsch.txl", "English.txl", espanol + ".txl", francais + ".txl"}, integres},
        {"other patches follow, sorted", {"Zulu.txl", "English.txl", "Italiano.txl", "notes.txt"}, {"English", "Italiano", "Zulu"}},
        {"a missing built-in patch is never offered", {"Italiano.txl"}, {"Italiano"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierTemporaire dossier;
        for (const auto& f : c.fichiers) dossier.Ecrire(f, "x");
        EXPECT_EQ(ListeLangues(dossier.Chemin()), c.attendu);
    }
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(ListeLangues("/nonexistent/tablomatic/txl").empty());
}

// A folder named like a patch counts as no patch, both for the list and for PatchExiste, and an
// empty name never exists.
TEST(LanguageList, FoldersNamedLikePatchesAreNotPatches) {
    DossierTemporaire dossier;
    fs::create_directory(fs::path(dossier.Chemin()) / "Italiano.txl");
    EXPECT_TRUE(ListeLangues(dossier.Chemin()).empty());
    EXPECT_FALSE(PatchExiste(dossier.Chemin(), "Italiano"));
    dossier.Ecrire("English.txl", "x");
    EXPECT_TRUE(PatchExiste(dossier.Chemin(), "English"));
    EXPECT_FALSE(PatchExiste(dossier.Chemin(), "Deutsch"));
    EXPECT_FALSE(PatchExiste(dossier.Chemin(), ""));
}

// The configuration block must come first among the 70 blocks, and neither the blocks nor the keys
// may repeat.
TEST(LanguageTables, KeysAndBlocksAreUnique) {
    const auto& blocs = BlocsLus();
    EXPECT_EQ(blocs.size(), 70u);  // the 67 of the patch format, the mixer's, the tempo dialog's and the trainer's
    EXPECT_EQ(std::set<std::string>(blocs.begin(), blocs.end()).size(), blocs.size());
    EXPECT_EQ(blocs.front(), kBlocConfiguration);
    const auto& cles = ClesMessages();
    EXPECT_EQ(std::set<std::string>(cles.begin(), cles.end()).size(), cles.size());
    for (const char* cle : {"Dlg-Information", "Gene-R\xC3\xA9serv\xC3\xA9Par", "Mess5TXOnline", "Gene-NoMarker"})
        EXPECT_NE(std::find(cles.begin(), cles.end(), cle), cles.end()) << cle;
}

// The message box titles itself with the language of the program.
class BoiteEnregistreuse : public MessageBoxService {
public:
    // Keeps each title with its text and answers Oui, so the test can check what was shown.
    Bouton Afficher(const std::string& titre, const std::string& texte, TypeMessage, Boutons, Bouton) override {
        titres.push_back(titre + "|" + texte);
        return Bouton::Oui;
    }
    std::vector<std::string> titres;
};

// The title of an error box is read from slot 12 of DLG_000, the only slot holding a text here.
TEST(LanguageMessageBox, TitleIsTranslated) {
    std::vector<std::string> lignes = {"DLG_000"};
    for (int n = 1; n <= 11; ++n) lignes.push_back("-");
    lignes.push_back("\"Erreur\"");
    langue().ChargerLignes(lignes);
    BoiteEnregistreuse boite;
    setMessageBox(&boite);
    EXPECT_EQ(ShowMessageBox("texte", TypeMessage::Erreur, Boutons::OuiNon), Bouton::Oui);
    // This patch has no text for the information box's title slot, so that box is titled with the
    // not-found text.
    ShowMessageBox("autre", TypeMessage::Information);
    // The globals are reset before the comparison, so later tests find no service and an empty
    // language whatever the result.
    setMessageBox(nullptr);
    langue() = cLangue();
    EXPECT_EQ(boite.titres, (std::vector<std::string>{"Erreur|texte", std::string(kTraductionIntrouvable) + "|autre"}));
}

}  // namespace
}  // namespace tablo
