#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/Language.h"

namespace tablo {
namespace {

// The patches the program ships. Keys and blocks come from the program's own tables, so a
// message added to the code without its texts fails here.
const std::vector<std::string> kPatches = {"English", "Fran\xC3\xA7" "ais", "Deutsch", "Espa\xC3\xB1ol"};
const char* const kNomsDeTest[] = {"English", "French", "German", "Spanish"};

std::string CheminPatch(const std::string& nom) { return std::string(TABLO_SHARE) + "/txl/" + nom + ".txl"; }

std::string Octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The marks a caller fills in, so each translation must keep them.
std::set<std::string> Marques(const std::string& texte) {
    std::set<std::string> m;
    for (const char* marque : {"%s", "#1", "#2"})
        if (texte.find(marque) != std::string::npos) m.insert(marque);
    return m;
}

class ShippedPatch : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(langue_.ChargerFichier(CheminPatch(GetParam()))) << CheminPatch(GetParam());
        langue_.LoadMainWindowMessages();
    }
    cLangue langue_;
};

TEST_P(ShippedPatch, HoldsEveryBlockOnce) {
    for (const auto& bloc : BlocsLus())
        EXPECT_EQ(std::count(langue_.PatchLines.begin(), langue_.PatchLines.end(), bloc), 1) << bloc;
}

TEST_P(ShippedPatch, TranslatesEveryMessage) {
    for (const auto& cle : ClesMessages()) {
        const std::string texte = langue_.Translate(cle);
        EXPECT_NE(texte, kTraductionIntrouvable) << cle;
        EXPECT_NE(texte.find_first_not_of(" -"), std::string::npos) << cle << " is empty or a placeholder";
    }
}

TEST_P(ShippedPatch, IsWellFormedUtf8WithClosedQuotes) {
    const std::string octets = Octets(CheminPatch(GetParam()));
    EXPECT_NE(octets.find(GetParam()), std::string::npos) << "the title is stored as UTF-8";
    EXPECT_EQ(langue_.PatchTitle, GetParam());
    EXPECT_FALSE(langue_.AutomaticShortcuts) << "the captions carry their own access keys";
    // An unclosed quote would silently take the rest of its line, comment and all.
    for (const auto& ligne : langue_.PatchLines) {
        const auto guillemets = std::count(ligne.begin(), ligne.end(), '"');
        EXPECT_TRUE(guillemets == 0 || guillemets == 2) << ligne;
    }
}

INSTANTIATE_TEST_SUITE_P(Txl, ShippedPatch, ::testing::ValuesIn(kPatches),
                         [](const auto& info) { return std::string(kNomsDeTest[info.index]); });

TEST(ShippedPatches, KeepTheSameKeysAndValueMarks) {
    std::vector<std::map<std::string, std::string>> tables;
    for (const auto& nom : kPatches) {
        cLangue l;
        ASSERT_TRUE(l.ChargerFichier(CheminPatch(nom)));
        l.LoadMainWindowMessages();
        std::map<std::string, std::string> table;
        for (const auto& e : l.MessageTable) table[e.substr(0, e.find('='))] = e.substr(e.find('=') + 1);
        tables.push_back(std::move(table));
    }
    std::vector<std::vector<std::string>> cles(tables.size());
    for (size_t i = 0; i < tables.size(); ++i)
        for (const auto& [cle, texte] : tables[i]) cles[i].push_back(cle);
    EXPECT_EQ(cles[0].size(), ClesMessages().size());
    for (size_t i = 1; i < tables.size(); ++i) {
        EXPECT_EQ(cles[0], cles[i]) << kPatches[i];
        for (const auto& [cle, texte] : tables[0]) EXPECT_EQ(Marques(texte), Marques(tables[i][cle])) << kPatches[i] << " " << cle;
    }

    // A few texts whose value the program inserts, so the marks cannot both vanish unnoticed.
    const std::map<std::string, std::set<std::string>> attendues = {
        {"Gene-R\xC3\xA9serv\xC3\xA9Par", {"%s"}}, {"Gene-ConfSupPiste", {"%s"}}, {"Gene-CreateDir", {"%s"}},
        {"Fichier-EnregistrerModif", {"#1"}}, {"Fichier-Introuvable", {"#1"}}, {"Mess4TXOnline", {"#1"}},
        {"AssCD-DureeInvalide", {"#1", "#2"}}, {"Gene-MaxPistes", {}},
    };
    for (const auto& [cle, marques] : attendues) EXPECT_EQ(Marques(tables[0][cle]), marques) << cle;
}

// One slot of a patch as the program sees it: whether it holds a text, and the label after it
// (the command name that follows each caption of the command block).
struct Place {
    bool texte = false;
    std::string etiquette;
    bool operator==(const Place&) const = default;
};

// Every block of a patch with its slots: the lines from its identifier to the next blank or comment
// line.
std::map<std::string, std::vector<Place>> Blocs(const std::string& chemin) {
    std::map<std::string, std::vector<Place>> blocs;
    std::ifstream f(chemin);
    std::string ligne;
    std::vector<Place>* bloc = nullptr;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne.starts_with("//")) {
            bloc = nullptr;
        } else if (!bloc) {
            bloc = &blocs[ligne];
        } else {
            Place p;
            const size_t fin = ligne.find('"', ligne.find('"') + 1);
            p.texte = ligne.find('"') != std::string::npos && fin != ligne.find('"') + 1;
            if (fin != std::string::npos) {
                p.etiquette = ligne.substr(fin + 1);
                p.etiquette.erase(0, p.etiquette.find_first_not_of(' '));
            }
            bloc->push_back(p);
        }
    }
    return blocs;
}

// Each translation follows English block by block and slot by slot: the dialogs and menus read
// slots by number, so a slot missing or added anywhere would shift every text after it.
TEST(ShippedPatches, FollowTheEnglishBlocksSlotBySlot) {
    const auto anglais = Blocs(CheminPatch("English"));
    ASSERT_GE(anglais.size(), BlocsLus().size());
    for (size_t i = 1; i < kPatches.size(); ++i) {
        SCOPED_TRACE(kPatches[i]);
        const auto traduit = Blocs(CheminPatch(kPatches[i]));
        std::vector<std::string> nomsAnglais, nomsTraduits;
        for (const auto& [nom, places] : anglais) nomsAnglais.push_back(nom);
        for (const auto& [nom, places] : traduit) nomsTraduits.push_back(nom);
        ASSERT_EQ(nomsTraduits, nomsAnglais);
        for (const auto& [nom, places] : anglais) {
            const auto& autres = traduit.at(nom);
            ASSERT_EQ(autres.size(), places.size()) << nom;
            for (size_t n = 0; n < places.size(); ++n) {
                EXPECT_EQ(autres[n].texte, places[n].texte) << nom << " slot " << n + 1;
                EXPECT_EQ(autres[n].etiquette, places[n].etiquette) << nom << " slot " << n + 1;
            }
        }
    }
}

// The menu and the welcome dialog offer the built-in languages whose patch is shipped: all four.
TEST(ShippedPatches, EveryBuiltInLanguageIsShipped) {
    EXPECT_EQ(ListeLangues(std::string(TABLO_SHARE) + "/txl"), kPatches);
}

}  // namespace
}  // namespace tablo
