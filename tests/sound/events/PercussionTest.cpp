// The percussion assistant's data: the sounds by key and the keys of the kit's buttons.
#include <gtest/gtest.h>

#include "sound/Percussion.h"

namespace tablo {
namespace {

// The table covers keys 27 to 87, which is 61 keys. The last loop checks that each has a name,
// while 26 and 88 just outside give the empty string.
TEST(Percussion, SixtyOneSoundsFromKey27) {
    struct Cas {
        int touche;
        const char* nom;
    };
    for (const Cas& c : {Cas{27, "High Q"}, Cas{35, "Acoustic Bass Drum"}, Cas{38, "Acoustic Snare"},
                         Cas{42, "Closed Hi-Hat"}, Cas{56, "Cowbell"}, Cas{85, "Castinets"}, Cas{87, "Open Surdo"}})
        EXPECT_EQ(NomPercussion(c.touche), c.nom) << c.touche;
    EXPECT_EQ(NomPercussion(26), "");
    EXPECT_EQ(NomPercussion(88), "");
    // The list entry is the key, " - ", then the name.
    EXPECT_EQ(EntreePercussion(38), "38 - Acoustic Snare");
    for (int k = 27; k <= 87; ++k) EXPECT_FALSE(NomPercussion(k).empty()) << k;
}

TEST(Percussion, KitButtonsEnterTheirKeysAndElectricVariants) {
    // Acoustic keys for buttons 1 to 18, indexed by button minus one, so kNbBoutonsBatterie may
    // not exceed this array's 18 entries.
    const int acoustique[] = {38, 37, 36, 36, 44, 42, 46, 46, 51, 53, 49, 52, 50, 47, 45, 41, 56, 54};
    for (int b = 1; b <= kNbBoutonsBatterie; ++b) {
        EXPECT_EQ(ToucheBoutonBatterie(b, false), acoustique[b - 1]) << b;
        // The electric kit changes only button 1 (38 to 40) and buttons 3 and 4 (36 to 35).
        const int electrique = b == 1 ? 40 : (b == 3 || b == 4) ? 35 : acoustique[b - 1];
        EXPECT_EQ(ToucheBoutonBatterie(b, true), electrique) << b;
    }
    // Buttons outside 1..18 give key 0 with either kit.
    EXPECT_EQ(ToucheBoutonBatterie(0, false), 0);
    EXPECT_EQ(ToucheBoutonBatterie(19, true), 0);
}

}  // namespace
}  // namespace tablo
