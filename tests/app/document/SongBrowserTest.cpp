/*
 * The tests list a temporary folder with ExplorerDossier, put the rows into a BrowserList and
 * drive a SongBrowser that loads the selected row into one SongDocument. BrowserList sorting and
 * filtering are checked on their own first. The browser tests then check two things. Selecting an
 * unreadable file keeps the current song and reports only through the browser's message, never a
 * box. In listening mode, the player's next-song notice, relayed by Ecoute, moves the selection
 * through the folder. Each song is built so that the fret heard names both the song and the
 * measure.
 */
#include <gtest/gtest.h>

#include "app/document/SongBrowser.h"
#include "app/document/SongDocument.h"
#include "config/MessageBox.h"
#include "sound/player/PlayerFixture.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Turns the song into its file bytes as a string, in the form DossierTemporaire::Ecrire takes.
std::string Octets(const cPartition& song) {
    const std::vector<std::uint8_t> v = EcrirePartition(song);
    return {v.begin(), v.end()};
}

// A song of four 4/4 measures, each a whole note on string 1 at fret 10 k + m: what is heard
// tells which song and which measure played.
std::string Chanson(int k) {
    Banc b;
    // For k = 2 the frets are 21, 22, 23 and 24, so a note heard later gives the song as its tens
    // digit and the measure as its units.
    for (int m = 1; m <= 4; ++m) b.Note(m, 1, 1, 10 * k + m, -2);
    b.song.Informations.Title = "Song " + std::to_string(k);
    return Octets(b.song);
}

// Collects every batch of rows the scan hands to Lignes, in the order they arrive.
std::vector<cLigneList> Lister(const std::string& dossier) {
    struct Sortie : SortieScan {
        std::vector<cLigneList> lignes;
        void Lignes(std::vector<cLigneList> l) override {
            for (cLigneList& x : l) lignes.push_back(std::move(x));
        }
    } s;
    // The stop flag is never raised here, so the scan runs to the end of the folder.
    std::atomic<bool> arret{false};
    ExplorerDossier(dossier, {}, arret, s);
    return s.lignes;
}

TEST(BrowserList, SortsByTheClickedHeaderAndFiltersOnNameTitleAndAuthor) {
    BrowserList list;
    list.append({{"b.tx4", 3000, 3, "/x/", "Blue Bossa", "Dorham", true},
                 {"a.tx4", 1000, 2, "/y/", "Autumn Leaves", "Kosma", true},
                 {"C.tx3", 2000, 1, "/x/", "", "", false}});
    const auto noms = [&] {
        std::vector<std::string> v;
        for (size_t i = 0; i < list.size(); ++i) v.push_back(list.row(i).Nom);
        return v;
    };
    // The default order is by name, ascending, and it ignores case: "C.tx3" sorts after "b.tx4".
    list.sort();
    EXPECT_EQ(noms(), (std::vector<std::string>{"a.tx4", "b.tx4", "C.tx3"}));
    // Clicking the column that is already sorted reverses it.
    list.clickHeader(ColonneNom);
    EXPECT_EQ(noms(), (std::vector<std::string>{"C.tx3", "b.tx4", "a.tx4"}));
    // Clicking another column sorts by that column, ascending: the sizes 1000, 2000 and 3000 give
    // a, C, b.
    list.clickHeader(ColonneTaille);
    EXPECT_TRUE(list.ascending());
    EXPECT_EQ(noms(), (std::vector<std::string>{"a.tx4", "C.tx3", "b.tx4"}));
    // "kos" matches the author "Kosma" regardless of case, so only a.tx4 stays.
    list.setFilter("kos");
    EXPECT_EQ(noms(), (std::vector<std::string>{"a.tx4"}));
    // Rows found later go through the same filter.
    EXPECT_EQ(list.append({{"kosmic.tx4", 1, 1, "/z/", "", "", true}, {"d.tx4", 1, 1, "/z/", "", "", true}}), 1u);
    EXPECT_EQ(list.size(), 2u);
    // size() counts the rows that pass the filter, total() counts every row appended: 3 + 2 = 5.
    EXPECT_EQ(list.total(), 5u);
    list.setFilter("");
    EXPECT_EQ(list.size(), 5u);
    // Still by size: the two smallest keep the order they were found in.
    EXPECT_EQ(list.find("/z/kosmic.tx4"), std::optional<size_t>(0));
    EXPECT_EQ(list.find("/z/d.tx4"), std::optional<size_t>(1));
}

TEST(SongBrowser, ABrokenRowKeepsTheSongAndPutsTheReadersMessageInTheSummary) {
    DossierTemporaire d;
    d.Ecrire("1-good.tx4", Chanson(1));
    d.Ecrire("2-broken.tx4", "FICHIER garbage");
    SongDocument doc;
    BrowserList list;
    list.append(Lister(d.Chemin()));
    list.sort();
    // Counts every message box and answers it with its default, so any box the browser raises
    // would show in the count.
    struct Compteur : MessageBoxService {
        int boites = 0;
        Bouton Afficher(const std::string&, const std::string&, TypeMessage, Boutons, Bouton d) override {
            ++boites;
            return d;
        }
    } compteur;
    setMessageBox(&compteur);
    SongBrowser browser(doc, list, {});
    // Row 0 is 1-good.tx4, because the list was sorted by name.
    ASSERT_TRUE(browser.select(0));
    ASSERT_TRUE(browser.summary().has_value());
    EXPECT_EQ(browser.summary()->Titre, "Song 1");
    EXPECT_EQ(browser.summary()->NbMesures, 4);
    EXPECT_EQ(browser.summary()->Guitares, 1);
    // A song loaded by the browser starts with nothing to undo.
    EXPECT_FALSE(doc.undoPossible());

    EXPECT_FALSE(browser.select(1));
    EXPECT_EQ(doc.song().Informations.Title, "Song 1") << "the song that was current stays";
    EXPECT_FALSE(browser.summary().has_value());
    EXPECT_NE(browser.message().find("2-broken.tx4"), std::string::npos) << browser.message();
    EXPECT_EQ(compteur.boites, 0) << "no box stops a folder being listened through";
    setMessageBox(nullptr);
}

// Listens for the player's notices and hands the next-song one to the browser.
struct Ecoute : Journal {
    // Must be set before the player sends its first notice, because ChansonSuivante dereferences
    // it without a check.
    SongBrowser* browser = nullptr;
    int suivantes = 0;
    void ChansonSuivante() override {
        ++suivantes;
        browser->nextSong();
    }
};

TEST(SongBrowser, JumpAfterTwoBarsPlaysEachSongOfTheFolderInTurn) {
    DossierTemporaire d;
    d.Ecrire("a.tx4", Chanson(1));
    d.Ecrire("b.tx4", Chanson(2));
    d.Ecrire("b2-broken.tx4", std::string(200, 'x'));  // passed over while listening
    d.Ecrire("c.tx4", Chanson(3));
    Lecteur lecteur;
    SongDocument doc;
    BrowserList list;
    list.append(Lister(d.Chemin()));
    list.sort();
    std::vector<size_t> montrees;
    BrowserHooks hooks;
    hooks.play = [&] { lecteur.midi->Lecture_JouerPosEC(doc.song()); };
    hooks.stop = [&] { lecteur.midi->Arreter(); };
    hooks.showRow = [&](size_t i) { montrees.push_back(i); };
    SongBrowser browser(doc, list, hooks);
    Ecoute ecoute;
    ecoute.browser = &browser;
    lecteur.midi->DefinirEcouteur(&ecoute);
    // With choice 2, each song ends after two bars, so only measures 1 and 2 of each song sound.
    lecteur.midi->DefinirNavigateur(2);  // "Jump after 2 bars"

    ASSERT_TRUE(browser.select(0));
    browser.setListening(true);
    // Plays in steps of 100 until the third notice, with at most 150 steps so that a stalled
    // player cannot hang the test.
    for (int i = 0; i < 150 && ecoute.suivantes < 3; ++i) lecteur.Jouer(100);

    std::vector<int> frettes;
    // Subtracting 64 from each note-on key gives back the fret on string 1. For example, 11 and 12
    // are song 1, measures 1 and 2.
    for (const RecordedMessage& m : lecteur.NotesOn()) frettes.push_back(m.Data1 - 64);
    EXPECT_EQ(frettes, (std::vector<int>{11, 12, 21, 22, 31, 32}));
    // Sorted by name, the rows are a, b, b2-broken and c. Row 2 is shown on the way, but its song
    // never plays.
    EXPECT_EQ(montrees, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(ecoute.suivantes, 3);
    // The third notice comes after c, which has no row after it, so the selection stays on c and
    // playback ends.
    EXPECT_EQ(browser.selected(), std::optional<size_t>(3));
    EXPECT_EQ(doc.song().Informations.Title, "Song 3") << "the last song stays current";
    EXPECT_FALSE(lecteur.midi->EnLecture());
    lecteur.midi->DefinirEcouteur(nullptr);
}

TEST(SongBrowser, JumpChoicesLimitTheMeasuresHeard) {
    struct Cas {
        int choix, fins;
    };
    // Choices 1 to 5 cap the measures heard at 1, 2, 5, 10 and 25. Choices 0 and 6 both give 5000.
    for (const Cas& c : {Cas{0, 5000}, Cas{1, 1}, Cas{2, 2}, Cas{3, 5}, Cas{4, 10}, Cas{5, 25}, Cas{6, 5000}})
        EXPECT_EQ(FinsMaxNavigateur(c.choix), c.fins) << c.choix;
}

}  // namespace
}  // namespace tablo::test
