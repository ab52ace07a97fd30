#include <gtest/gtest.h>

#include "display/Beams.h"

namespace tablo {
namespace {

struct CasGroupes {
    int num;
    int den;
    std::vector<int> groupes;
    int unite;
};

class GroupesSignatureTest : public ::testing::TestWithParam<CasGroupes> {};

TEST_P(GroupesSignatureTest, GroupsFollowTheTimeSignature) {
    const CasGroupes& k = GetParam();
    const GroupesMesure g = GroupesSignature(k.num, k.den);
    EXPECT_EQ(g.Groupes, k.groupes);
    EXPECT_EQ(g.UniteGroupes, k.unite);
}

INSTANTIATE_TEST_SUITE_P(Signatures, GroupesSignatureTest,
                         ::testing::Values(CasGroupes{4, 4, {2, 2, 2, 2}, 2}, CasGroupes{6, 8, {3, 3}, 2},
                                           CasGroupes{7, 8, {3, 2, 2}, 2}, CasGroupes{9, 8, {3, 3, 3}, 2},
                                           CasGroupes{5, 8, {3, 2}, 2}, CasGroupes{8, 8, {2, 2, 2, 2}, 2},
                                           CasGroupes{3, 2, {2, 2, 2, 2, 2, 2}, 2},
                                           CasGroupes{6, 16, {3, 3}, 4}));

// A cell of beats of one duration code each, lengths from the code.
cMesurePiste Cellule(const std::vector<int>& durees) {
    cMesurePiste cell;
    for (size_t i = 0; i < durees.size(); ++i) {
        cAccord& b = *cell.InsererAccordApres(static_cast<int>(i));
        b.Etat = AccordNotes;
        b.Duree = static_cast<std::int8_t>(durees[i]);
        b.CalculerDuree();
    }
    return cell;
}

struct CasPoutres {
    int num;
    int den;
    std::vector<int> durees;
    std::vector<int> poutres;
};

class GrouperPoutresTest : public ::testing::TestWithParam<CasPoutres> {};

TEST_P(GrouperPoutresTest, BeamsBreakAtGroupEnds) {
    const CasPoutres& k = GetParam();
    cMesure h;
    h.SignNum = static_cast<std::int8_t>(k.num);
    h.SignDen = static_cast<std::int8_t>(k.den);
    EXPECT_EQ(GrouperPoutres(h, Cellule(k.durees)).Poutres, k.poutres);
}

INSTANTIATE_TEST_SUITE_P(
    Mesures, GrouperPoutresTest,
    ::testing::Values(
        // 6/8: eighths in threes.
        CasPoutres{6, 8, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 0}},
        // 7/8: three, two, two.
        CasPoutres{7, 8, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 0, 1, 0}},
        // 8/8 is felt as 4/4: eighths in pairs.
        CasPoutres{8, 8, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 0, 1, 0, 1, 0}},
        // Sixteenths join with two beams, an eighth after them with one.
        CasPoutres{4, 4, {2, 2, 1, 0, 0, 0}, {2, 1, 0, 0, 0, 0}}));

TEST(GrouperPoutres, PartialBeamsPointAwayFromAShorterNeighbour) {
    cMesure h;
    const GroupementPoutres g = GrouperPoutres(h, Cellule({2, 1, 0, 0, 0}));
    // The sixteenth beams once to the eighth; the eighth's own stub goes left, towards it.
    EXPECT_EQ(g.Poutres, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(g.CotePoutre, (std::vector<int>{2, 1, 2, 2, 2}));
}

}  // namespace
}  // namespace tablo
