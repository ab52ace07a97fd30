#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/Accord.h"
#include "model/Duree.h"
#include "model/Mesure.h"
#include "model/MesurePiste.h"

namespace tablo {
namespace {

struct CasTicks {
    int duree;
    bool pointe;
    int triolet;
    double ticks;
};

// Lengths are compared exactly: a tuplet length must come out of a single division so that
// a bar of seven 7-tuplet sixteenths adds up to what the bar expects.
TEST(Duree, TickLengthOfNotatedDurations) {
    const CasTicks cas[] = {
        {0, false, 1, 480},          {-2, false, 1, 1920},        {-2, true, 1, 2880},
        {-1, false, 1, 960},         {1, true, 1, 360},           {1, false, 3, 160},
        {2, false, 5, 96},           {2, false, 7, 480.0 / 7.0},  {4, false, 1, 30},
        {4, true, 1, 45},            {3, true, 3, 60},            {0, false, 6, 320},
        {0, false, 9, 3840.0 / 9.0}, {0, false, 10, 384},         {0, false, 11, 3840.0 / 11.0},
        {0, false, 12, 320},         {-1, true, 13, 11520.0 / 13.0},
        {0, false, 4, 480},  // not a tuplet code: no ratio
    };
    for (const CasTicks& c : cas) {
        SCOPED_TRACE(testing::Message() << "duree " << c.duree << " pointe " << c.pointe << " triolet " << c.triolet);
        EXPECT_EQ(TicksDuree(c.duree, c.pointe, c.triolet), c.ticks);

        cAccord b;
        b.Duree = static_cast<std::int8_t>(c.duree);
        b.Pointe = c.pointe;
        b.Triolet = c.triolet;
        b.CalculerDuree();
        EXPECT_EQ(b.DureeTicks, c.ticks);

        cNote n;
        n.Duree = static_cast<std::int8_t>(c.duree);
        n.Pointe = c.pointe;
        n.Triolet = static_cast<std::int8_t>(c.triolet);
        n.CalculerDuree();
        EXPECT_EQ(n.DureeTicks, c.ticks);
    }
}

TEST(Duree, SevenTupletSixteenthsFillAHalfNoteExactly) {
    double somme = 0;
    for (int i = 0; i < 7; ++i) somme += TicksDuree(2, false, 7);
    EXPECT_NEAR(somme, 480.0, 1e-9);
}

struct CasDecompose {
    double ticks;
    int duree;
    bool pointe;
    int triolet;
};

TEST(Duree, NotatedDurationFromTicks) {
    const CasDecompose cas[] = {
        {3840, -2, false, 1},  // anything of a whole note or more is a whole note
        {2880, -2, false, 1},  // there is no dotted whole
        {1920, -2, false, 1},
        {1440, -1, true, 1},
        {960, -1, false, 1},
        {720, 0, true, 1},
        {480, 0, false, 1},
        {360, 1, true, 1},
        {240, 1, false, 1},
        {180, 2, true, 1},
        {120, 2, false, 1},
        {90, 3, true, 1},
        {60, 3, false, 1},
        {45, 4, true, 1},
        {30, 4, false, 1},
        {160, 1, false, 3},
        {1280, -2, false, 3},
        {20, 4, false, 3},
        {96, 2, false, 5},
        {1536, -2, false, 5},
        {24, 4, false, 5},
        {100, 3, true, 1},             // 6.67 units round to 7: dotted thirty-second
        {200, 2, true, 1},             // 13.3 units: dotted sixteenth
        {480.0 / 7.0, 3, false, 1},    // 7-tuplets are not recognised: nearest plain length
        {40 + 1e-9, 4, true, 1},       // not exactly a triplet length: 2.67 units
        {29, 4, false, 1},
        {10, 4, false, 1},
        {0, 4, false, 1},
    };
    for (const CasDecompose& c : cas) {
        SCOPED_TRACE(testing::Message() << "ticks " << c.ticks);
        const DureeNotee d = DecomposerTicks(c.ticks);
        EXPECT_EQ(d.Duree, c.duree);
        EXPECT_EQ(d.Pointe, c.pointe);
        EXPECT_EQ(d.Triolet, c.triolet);
    }
}

// Every plain, dotted, triplet and 5-tuplet length a beat can have is decomposed back into
// itself, except the dotted whole which has no notation of its own.
TEST(Duree, DecompositionInvertsTickLength) {
    for (int duree = DureeRonde; duree <= DureeQuadruple; ++duree) {
        for (bool pointe : {false, true}) {
            for (int triolet : {1, 3, 5}) {
                if (pointe && (triolet != 1 || duree == DureeRonde)) continue;
                SCOPED_TRACE(testing::Message() << duree << " " << pointe << " " << triolet);
                const DureeNotee d = DecomposerTicks(TicksDuree(duree, pointe, triolet));
                EXPECT_EQ(d.Duree, duree);
                EXPECT_EQ(d.Pointe, pointe);
                EXPECT_EQ(d.Triolet, triolet);
            }
        }
    }
}

TEST(Duree, DecomposingKeepsTheTickLength) {
    cAccord b;
    b.DureeTicks = 100;
    b.DecomposerDuree();
    EXPECT_EQ(b.Duree, 3);
    EXPECT_TRUE(b.Pointe);
    EXPECT_EQ(b.Triolet, 1);
    EXPECT_EQ(b.DureeTicks, 100);

    cNote n;
    n.DureeTicks = 160;
    n.DecomposerDuree();
    EXPECT_EQ(n.Duree, 1);
    EXPECT_FALSE(n.Pointe);
    EXPECT_EQ(n.Triolet, 3);
    EXPECT_EQ(n.DureeTicks, 160);
}

TEST(Duree, RoundingToThreeDecimalsTakesHalvesToEven) {
    // These values are exact in binary, so x * 1000 lands exactly on a half.
    EXPECT_EQ(Arrondi3(1.0625), 1.062);
    EXPECT_EQ(Arrondi3(1.1875), 1.188);
    EXPECT_EQ(Arrondi3(-1.0625), -1.062);
    EXPECT_EQ(Arrondi3(3.9999991), 4.0);
    EXPECT_EQ(Arrondi3(3.9994), 3.999);
    EXPECT_EQ(Arrondi3(2.0), 2.0);
}

TEST(Duree, MeasureLengthFollowsTheSignature) {
    struct Cas {
        int num, den;
        double ticks;
    };
    for (const Cas c : {Cas{4, 4, 1920}, Cas{3, 4, 1440}, Cas{6, 8, 1440}, Cas{7, 16, 840}, Cas{1, 32, 60},
                        Cas{32, 1, 61440}, Cas{5, 2, 4800}}) {
        cMesure h;
        h.SignNum = static_cast<std::int8_t>(c.num);
        h.SignDen = static_cast<std::int8_t>(c.den);
        h.CalculerDureeTicks();
        EXPECT_EQ(h.DureeTicks, c.ticks) << c.num << "/" << c.den;
    }
}

TEST(Duree, CellCompletenessComparesQuartersToThreeDecimals) {
    struct Cas {
        std::vector<double> beats;
        double mesure;
        bool complete;
    };
    const Cas cas[] = {
        {{480, 480, 480, 479.9996}, 1920, true},  // 1919.9996 ticks still round to 4.000 quarters
        {{480, 480, 480, 479.5}, 1920, false},
        {{480, 480, 480, 480, 30}, 1920, false},  // overfull
        {{960, 480}, 1440, true},
        {{160, 160, 160, 480, 480, 480}, 1920, true},
        {{}, 1920, false},
    };
    for (const Cas& c : cas) {
        cMesurePiste cell;
        double somme = 0;
        for (double t : c.beats) {
            cell.InsererAccordApres(cell.NbAccords())->DureeTicks = t;
            somme += t;
        }
        cell.CalculerDureeTotale(c.mesure);
        EXPECT_DOUBLE_EQ(cell.DureeTotale, somme);
        EXPECT_EQ(cell.Complete, c.complete) << "total " << somme << " in " << c.mesure;
    }
}

}  // namespace
}  // namespace tablo
