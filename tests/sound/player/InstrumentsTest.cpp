// The instrument dialog's list: the General MIDI family tree, other patches, drum kits.
#include <gtest/gtest.h>

#include <set>

#include "config/Language.h"
#include "sound/Instruments.h"

namespace tablo {
namespace {

class Instruments : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/" + GetParam() + ".txl"));
        gm_.NomPatch = kPatchGeneralMidi;
        for (int n = 0; n < 128; ++n) gm_.Instruments.push_back(std::to_string(n) + " - GM " + std::to_string(n));
    }
    void TearDown() override { langue() = cLangue(); }
    cPatchInstrument gm_;
};

// Every program 0..127 can be chosen from the tree exactly once, the first one of each family's
// range included (8, 16, 24 ... used to be missing, 24 being the default guitar).
TEST_P(Instruments, EveryProgramSitsInOneFamily) {
    const ListeInstruments liste = ListeTFInstruments(false, gm_, 24);
    ASSERT_EQ(liste.Familles.size(), 16u);
    std::multiset<int> vus;
    for (const auto& f : liste.Familles) {
        EXPECT_FALSE(f.Nom.empty());
        vus.insert(f.Programmes.begin(), f.Programmes.end());
    }
    ASSERT_EQ(vus.size(), 128u);
    for (int p = 0; p < 128; ++p) EXPECT_EQ(vus.count(p), 1u) << p;
    EXPECT_EQ(liste.Familles[3].Programmes.front(), 24);
    EXPECT_EQ(liste.Selection, 24);
    EXPECT_EQ(liste.Textes[24], "24 - GM 24");
}

INSTANTIATE_TEST_SUITE_P(Txl, Instruments, ::testing::Values("English", "Français"),
                         [](const auto& info) { return info.index == 0 ? std::string("English") : std::string("French"); });

// The family names come from the patch; a damaged range falls back to the family's eight programs
// rather than losing them.
TEST(InstrumentFamilies, NamesFromThePatchAndDamagedRangesMended) {
    std::vector<std::string> lignes = {std::string(kBlocConfiguration), "\"Test\""};
    for (int f = 0; f < 16; ++f) lignes.push_back("\"Family " + std::to_string(f) + "\"");
    for (int f = 0; f < 16; ++f) lignes.push_back("\"" + std::to_string(8 * f) + "-" + std::to_string(8 * f + 7) + "\"");
    lignes[2 + 16 + 2] = "\"40-20\"";   // family 2 backwards
    lignes[2 + 16 + 5] = "\"x\"";       // family 5 not a range
    lignes[2 + 16 + 15] = "\"120-300\"";  // family 15 past the programs
    langue().ChargerLignes(lignes);
    const auto familles = FamillesGeneralMidi();
    langue() = cLangue();
    ASSERT_EQ(familles.size(), 16u);
    EXPECT_EQ(familles[7].Nom, "Family 7");
    for (int f : {2, 5, 15}) EXPECT_EQ(familles[static_cast<size_t>(f)].Programmes, (std::vector<int>{8 * f, 8 * f + 1, 8 * f + 2, 8 * f + 3, 8 * f + 4, 8 * f + 5, 8 * f + 6, 8 * f + 7})) << f;
}

TEST(InstrumentList, DrumKitsAndOtherPatchesAreFlat) {
    cPatchInstrument autre;
    autre.NomPatch = "My Synth";
    autre.Instruments = {"0 - Lead", "1 - Pad"};  // a short patch file
    const ListeInstruments plat = ListeTFInstruments(false, autre, 300);
    EXPECT_TRUE(plat.Familles.empty());
    ASSERT_EQ(plat.Textes.size(), 128u);
    EXPECT_EQ(plat.Textes[1], "1 - Pad");
    EXPECT_EQ(plat.Textes[127], "127 - ");
    EXPECT_EQ(plat.Selection, 127);

    cPatchInstrument gm;
    gm.NomPatch = kPatchGeneralMidi;
    const ListeInstruments kits = ListeTFInstruments(true, gm, 0);
    EXPECT_TRUE(kits.Familles.empty()) << "a drum track lists kits, not the families";
    ASSERT_EQ(kits.Textes.size(), 128u);
    EXPECT_EQ(kits.Textes[32].substr(0, 5), "32 - ");
    EXPECT_EQ(kits.Textes[32].substr(kits.Textes[32].size() - 3), " 32");
}

}  // namespace
}  // namespace tablo
