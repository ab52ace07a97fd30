// The instrument dialog shows the list it is given and answers the chosen program.
#include <gtest/gtest.h>

#include "app/dialogs/InstrumentDialog.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

TEST(InstrumentDialog, TreePreselectsTheProgramAndFamiliesAreNotPrograms) {
    Application();
    cPatchInstrument gm;
    gm.NomPatch = kPatchGeneralMidi;
    // One name per program, 0 to 127, so each tree item shows which program it is.
    for (int n = 0; n < 128; ++n) gm.Instruments.push_back(std::to_string(n) + " - GM");
    TFInstruments dialogue(ListeTFInstruments(false, gm, 24));
    QTreeWidget* arbre = dialogue.Arbre();
    // The GM list falls into 16 families of 8, so program 24 is 3 × 8, child 0 of family 3.
    ASSERT_EQ(arbre->topLevelItemCount(), 16);
    EXPECT_EQ(dialogue.Programme(), 24);
    EXPECT_EQ(arbre->currentItem()->parent(), arbre->topLevelItem(3)) << "program 24 opens the guitars";
    EXPECT_EQ(arbre->topLevelItem(3)->child(0)->text(0), "24 - GM");
    arbre->setCurrentItem(arbre->topLevelItem(0));
    // A family item is not a program, so it answers -1.
    EXPECT_EQ(dialogue.Programme(), -1);
    // Family 15, child 7 is program 15 × 8 + 7 = 127.
    arbre->setCurrentItem(arbre->topLevelItem(15)->child(7));
    EXPECT_EQ(dialogue.Programme(), 127);
}

TEST(InstrumentDialog, FlatListForOtherPatches) {
    Application();
    cPatchInstrument autre;
    autre.NomPatch = "Synth";
    TFInstruments dialogue(ListeTFInstruments(false, autre, 5));
    // Any other patch gives one flat item per program, even when no names are given.
    EXPECT_EQ(dialogue.Arbre()->topLevelItemCount(), 128);
    EXPECT_EQ(dialogue.Programme(), 5);
}

}  // namespace
}  // namespace tablo::test
