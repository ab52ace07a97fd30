// The curve of the bend and tremolo-bar dialogs: models, amounts and the mouse rules.
#include <gtest/gtest.h>

#include <map>

#include "model/edit/BendCurve.h"

namespace tablo::test {
namespace {

using Type = BendCurve::Type;
using Bouton = BendCurve::Bouton;
using Points = std::map<int, BendCurve::Point>;

// Gathers every filled slot below NbPositions by position, so a whole curve can be compared with
// one map.
Points Remplis(const BendCurve& c) {
    Points r;
    for (int p = 0; p < BendCurve::NbPositions; ++p)
        if (c.Slots()[static_cast<size_t>(p)]) r[p] = *c.Slots()[static_cast<size_t>(p)];
    return r;
}

// The pixel of position p, and of the row r above the base line (10 pixels a row).
int X(int p) { return BendCurve::X0 + 5 * p; }
// The pixel helpers step 5 pixels a column right of X0 and 10 pixels a row up from the base line
// Y0; a negative row lies below it. For a bend each row is worth 25, so row 4 is 100.
int Y(int rangee) { return BendCurve::Y0 - 10 * rangee; }

// Defaults with no existing curve: a bend of kind 1 at 100, the "Full" amount, rising at 30 and
// holding; and a tremolo bar of kind 6 dipping to −100 at 30 and coming back.
TEST(BendCurveTest, ANewCurveShowsTheFirstModelAtOneTone) {
    const BendCurve bend(Type::Bend, nullptr);
    EXPECT_EQ(bend.Genre(), 1);
    EXPECT_EQ(bend.Valeur(), 100);
    EXPECT_EQ(TextesValeurs(Type::Bend)[static_cast<size_t>(bend.IndexValeur())], "Full");
    EXPECT_EQ(Remplis(bend), (Points{{0, {0, 0}}, {30, {100, 0}}, {60, {100, 0}}}));

    const BendCurve barre(Type::TremoloBar, nullptr);
    EXPECT_EQ(barre.Genre(), 6);
    EXPECT_EQ(TextesValeurs(Type::TremoloBar)[static_cast<size_t>(barre.IndexValeur())], "± 1");
    EXPECT_EQ(Remplis(barre), (Points{{0, {0, 0}}, {30, {-100, 0}}, {60, {0, 0}}}));
}

TEST(BendCurveTest, EveryKindDrawsItsModelAtTheChosenAmount) {
    struct Cas {
        Type type;
        int genre, index;
        Points attendu;
    };
    // Index 0 is the largest amount and 11 the smallest: 300 down to 25 for a bend, and 600 down
    // to 50 for the bar, as the expected points show. For example, kind 2 at index 10 rises to 50
    // at column 15 and falls back at 45.
    const std::vector<Cas> cas = {
        {Type::Bend, 2, 10, {{0, {0, 0}}, {15, {50, 0}}, {30, {50, 0}}, {45, {0, 0}}, {60, {0, 0}}}},
        {Type::Bend, 3, 0, {{0, {0, 0}}, {10, {300, 0}}, {20, {300, 0}}, {30, {0, 0}}, {40, {0, 0}}, {50, {300, 0}}, {60, {300, 0}}}},
        {Type::Bend, 4, 11, {{0, {25, 0}}, {60, {25, 0}}}},
        {Type::Bend, 5, 8, {{0, {100, 0}}, {20, {100, 0}}, {40, {0, 0}}, {60, {0, 0}}}},
        {Type::TremoloBar, 7, 0, {{0, {0, 0}}, {45, {-600, 0}}, {60, {-600, 0}}}},
        {Type::TremoloBar, 8, 11, {{0, {-50, 0}}, {45, {-50, 0}}, {60, {0, 0}}}},
        {Type::TremoloBar, 9, 10, {{0, {0, 0}}, {30, {100, 0}}, {60, {0, 0}}}},
        {Type::TremoloBar, 10, 9, {{0, {0, 0}}, {45, {150, 0}}, {60, {150, 0}}}},
        {Type::TremoloBar, 11, 8, {{0, {200, 0}}, {45, {200, 0}}, {60, {0, 0}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.genre);
        BendCurve courbe(c.type, nullptr);
        courbe.ChoisirGenre(c.genre);
        // A hand point at column 10, row 1, is followed by a new amount. The map must then equal
        // the model exactly, so the hand point is gone or overwritten.
        ASSERT_TRUE(courbe.Cliquer(X(10), Y(1), Bouton::Gauche));  // a hand-placed point...
        courbe.ChoisirIndexValeur(c.index);                          // ...goes with a new amount
        EXPECT_EQ(Remplis(courbe), c.attendu);
        const cEffet_Bend r = courbe.Resultat();
        EXPECT_EQ(r.Genre, c.genre);
        EXPECT_EQ(r.Valeur, courbe.ValeurDeIndex(c.index));
        EXPECT_EQ(r.Points.size(), c.attendu.size());
    }
}

// Clicks on a fresh bend (points at 0 : 0, 30 : 100, 60 : 100): what each does to the slot it hits.
TEST(BendCurveTest, ClicksAddMoveAndRemovePointsButNeverTheEnds) {
    struct Cas {
        const char* quoi;
        int x, y;
        Bouton bouton;
        bool change;
        int position;
        std::optional<BendCurve::Point> apres;
    };
    // Column −1 is taken as 0, 61 as 60, and 62 is outside. Half rows round to the even row: 5
    // pixels up is row 0 and 15 is row 2. A new point may not sit right beside an existing one.
    // Clicking a point at its own value removes an inner point but never an end. A bend row must
    // lie from 0 to 12, that is 0 to 300.
    const std::vector<Cas> cas = {
        {"position 1 is next to the first point", X(1), Y(2), Bouton::Gauche, false, 1, std::nullopt},
        {"next to an inner point", X(29), Y(2), Bouton::Gauche, false, 29, std::nullopt},
        {"position 2 between empty slots", X(2), Y(2), Bouton::Gauche, true, 2, BendCurve::Point{50, 0}},
        {"a right click adds with vibrato", X(10), Y(3), Bouton::Droit, true, 10, BendCurve::Point{75, 1}},
        {"position 59 is too near the end", X(59) - 1, Y(2), Bouton::Gauche, false, 59, std::nullopt},
        {"the last point at its value stays", X(60), Y(4), Bouton::Gauche, false, 60, BendCurve::Point{100, 0}},
        {"the first point at its value stays", X(0), Y(0), Bouton::Gauche, false, 0, BendCurve::Point{0, 0}},
        {"an inner point at its value goes", X(30), Y(4), Bouton::Gauche, true, 30, std::nullopt},
        {"an inner point moves to another value", X(30) + 2, Y(6), Bouton::Gauche, true, 30, BendCurve::Point{150, 0}},
        {"moved by a right click, it vibrates", X(30), Y(5), Bouton::Droit, true, 30, BendCurve::Point{125, 1}},
        {"the last point moves", X(60), Y(2), Bouton::Gauche, true, 60, BendCurve::Point{50, 0}},
        {"column -1 counts as 0", X(0) - 5, Y(3), Bouton::Gauche, true, 0, BendCurve::Point{75, 0}},
        {"column 61 counts as 60", X(61), Y(12), Bouton::Gauche, true, 60, BendCurve::Point{300, 0}},
        {"column 62 is outside", X(62), Y(2), Bouton::Gauche, false, 60, BendCurve::Point{100, 0}},
        {"a bend has no value below 0", X(30), Y(-1), Bouton::Gauche, false, 30, BendCurve::Point{100, 0}},
        {"nor above 3 tones", X(30), Y(13), Bouton::Gauche, false, 30, BendCurve::Point{100, 0}},
        {"5 pixels up is row 0", X(60), BendCurve::Y0 - 5, Bouton::Gauche, true, 60, BendCurve::Point{0, 0}},
        {"15 pixels up is row 2", X(60), BendCurve::Y0 - 15, Bouton::Gauche, true, 60, BendCurve::Point{50, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BendCurve courbe(Type::Bend, nullptr);
        // Each case starts from a fresh bend; the return value tells whether the curve changed.
        EXPECT_EQ(courbe.Cliquer(c.x, c.y, c.bouton), c.change);
        EXPECT_EQ(courbe.Slots()[static_cast<size_t>(c.position)], c.apres);
    }
}

TEST(BendCurveTest, RightClicksCycleTheVibratoThroughItsFourStates) {
    for (const int p : {0, 30}) {
        SCOPED_TRACE(p);
        BendCurve courbe(Type::Bend, nullptr);
        // Row 0 hits the first point (value 0), and row 4 hits the inner point at 100.
        const int rangee = p == 0 ? 0 : 4;
        std::vector<int> vus;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(courbe.Cliquer(X(p), Y(rangee), Bouton::Droit));
            vus.push_back(courbe.Slots()[static_cast<size_t>(p)]->Vibrato);
        }
        // Right clicks step the vibrato through 1, 2, 3 and back to 0.
        EXPECT_EQ(vus, (std::vector<int>{1, 2, 3, 0}));
        // Inside the curve any button but the left steps; on the first point only the right one.
        EXPECT_EQ(courbe.Cliquer(X(p), Y(rangee), Bouton::Milieu), p != 0);
        // The first point kept vibrato 0, while the inner one, second in the result, stepped to 1
        // with the middle button.
        EXPECT_EQ(courbe.Resultat().Points[p == 0 ? 0 : 1].Vibrato, p == 0 ? 0 : 1);
    }
}

// For the bar each row is worth 50: row −3 is −150, and row −12 is −600, drawn 120 pixels below
// Y0. Rows beyond ±12 are refused.
TEST(BendCurveTest, TremoloBarClicksReachBelowTheBaseLineUpToTwelveRows) {
    BendCurve barre(Type::TremoloBar, nullptr);
    EXPECT_TRUE(barre.Cliquer(X(10), Y(-3), Bouton::Gauche));
    EXPECT_EQ(barre.Slots()[10], (BendCurve::Point{-150, 0}));
    EXPECT_TRUE(barre.Cliquer(X(60), Y(-12), Bouton::Gauche));
    EXPECT_EQ(barre.Slots()[60]->Valeur, -600);
    EXPECT_FALSE(barre.Cliquer(X(50), Y(-13), Bouton::Gauche));
    EXPECT_FALSE(barre.Cliquer(X(50), Y(13), Bouton::Gauche));
    EXPECT_FALSE(barre.Slots()[50]);
    EXPECT_EQ(barre.YDeValeur(-600), BendCurve::Y0 + 120);
}

TEST(BendCurveTest, WithoutAKindClicksDoNothingAndOkRemovesTheCurve) {
    BendCurve courbe(Type::Bend, nullptr);
    // After Effacer the kind is 0: there are no points, clicks are ignored, and the result carries
    // kind 0 with no points.
    courbe.Effacer();
    EXPECT_EQ(courbe.Genre(), 0);
    EXPECT_FALSE(courbe.Cliquer(X(20), Y(2), Bouton::Gauche));
    EXPECT_TRUE(Remplis(courbe).empty());
    EXPECT_EQ(courbe.Resultat().Genre, 0);
    EXPECT_TRUE(courbe.Resultat().Points.empty());
    courbe.ChoisirGenre(4);
    courbe.ChoisirGenre(0);  // the pressed kind released
    EXPECT_TRUE(Remplis(courbe).empty());
}

TEST(BendCurveTest, AnExistingCurveOpensAsItIsAndComesBackUnchanged) {
    cEffet_Bend b;
    b.Genre = 2;
    b.Valeur = 75;
    b.Points = {{0, 0, 0}, {12, 75, 3}, {30, 50, 2}, {60, 0, 0}};
    const BendCurve courbe(Type::Bend, &b);
    EXPECT_EQ(courbe.Genre(), 2);
    EXPECT_EQ(TextesValeurs(Type::Bend)[static_cast<size_t>(courbe.IndexValeur())], "¾");
    // The points, vibratos 3 and 2 included, come back as given, and 75 shows as ¾.
    EXPECT_EQ(courbe.Resultat(), b);
}

// Amounts of older files lie off the list: the list shows its nearest end.
TEST(BendCurveTest, AmountsOffTheListOpenAtTheNearestEnd) {
    struct Cas {
        Type type;
        int valeur, index;
    };
    // An amount of 0 or below opens at index 11, and amounts past the top open at 0. Between list
    // values the nearer one wins, so 37 goes to 25 (index 11) and 38 to 50 (index 10). For the
    // bar, 125 is 2.5 steps of 50.
    const std::vector<Cas> cas = {
        {Type::Bend, 0, 11},      {Type::Bend, -200, 11}, {Type::Bend, 400, 0},    {Type::Bend, 10000, 0},
        {Type::Bend, 37, 11},     {Type::Bend, 38, 10},   {Type::TremoloBar, 0, 11}, {Type::TremoloBar, 2000, 0},
        {Type::TremoloBar, 125, 10},  // 2.5 rounds to the even 2
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        cEffet_Bend b;
        // Kinds 1 and 6 are each type's first model, as the default test shows.
        b.Genre = static_cast<std::int8_t>(c.type == Type::Bend ? 1 : 6);
        b.Valeur = c.valeur;
        b.Points = {{0, 0, 0}, {60, c.valeur, 0}};
        const BendCurve courbe(c.type, &b);
        EXPECT_EQ(courbe.IndexValeur(), c.index);
        EXPECT_EQ(courbe.Slots()[60]->Valeur, c.valeur);  // the points stay as they are
    }
}

}  // namespace
}  // namespace tablo::test
