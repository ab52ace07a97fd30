/*
 * Checks the numbers behind vertical and horizontal layout against fixed tables: staff metrics,
 * their choice per track, base beat widths, style scale and exponent, header widths, stretch
 * factors and the clef offset. Most tests walk a table of cases and attach the case's inputs to
 * each failure message, so a failing row can be found without a debugger.
 */
#include <gtest/gtest.h>

#include "display/LayoutRules.h"
#include "LayoutSongs.h"

namespace tablo {
namespace {

struct CasMetriques {
    int espPortees;
    int espLignes;
    bool standard;
    int cordes;
    MetriquesPortee attendu;
};

// The rows show the pattern: the last string sits at string 1 plus (strings − 1) × S, for example
// 70 + 6 × 12 = 142. Turning off the standard staff drops 210 from the staff top, bottom and base.
TEST(Metriques, StaffHeightsAndLinePositions) {
    const CasMetriques cas[] = {
        // E, S, standard staff, strings -> bloc, staff, string 1, string n, rhythm 1, 2, staff top, bottom, base
        {100, 10, true, 6, {200, 280, 70, 120, 140, 147, 210, 238, 343}},
        {100, 10, false, 6, {170, 170, 70, 120, 140, 147, 0, 28, 133}},
        {100, 10, true, 4, {200, 280, 70, 100, 120, 127, 210, 238, 343}},
        {100, 12, true, 7, {200, 280, 70, 142, 162, 169, 210, 238, 343}},
        {75, 10, true, 6, {175, 255, 58, 108, 128, 135, 185, 213, 318}},   // Round(37.5) = 38
        {85, 10, false, 1, {155, 155, 62, 62, 82, 89, 0, 28, 133}},         // Round(42.5) = 42
    };
    // Only the two spacings are set on a fresh TParamEcran, so every other parameter keeps its
    // default.
    for (const CasMetriques& c : cas) {
        TParamEcran param;
        param.EspPortees = c.espPortees;
        param.EspLignes = c.espLignes;
        EXPECT_EQ(CalculerMetriques(param, c.standard, c.cordes), c.attendu)
            << "E " << c.espPortees << " S " << c.espLignes << " standard " << c.standard << " strings " << c.cordes;
    }
}

// Track 2 gets 4 strings, so its last string sits at 100 instead of 120. Clearing NotationStandard
// changes the next answer with no new layout call.
TEST(Metriques, FollowTheTrackOfTheCall) {
    cPartition s = test::Grille(1, 2);
    s.Piste(2)->NbCordes = 4;
    cAffichage a(s, {});
    EXPECT_EQ(a.MetriquesVerticales(1).YDerniereCorde, 120);
    EXPECT_EQ(a.MetriquesVerticales(2).YDerniereCorde, 100);
    EXPECT_EQ(a.Metriques().HauteurPortee, 280);
    a.NotationStandard = false;
    EXPECT_EQ(a.MetriquesVerticales(2).HauteurPortee, 170);
}

TEST(Regles, BaseWidthByShortestLength) {
    struct Cas {
        double e;
        double s;
        int largeur;
    } cas[] = {
        {2880, 1, 30}, {481, 1, 30}, {480, 1, 25}, {241, 1, 25}, {240, 1, 20}, {121, 1, 20},
        {120, 1, 15}, {61, 1, 15},   {60, 1, 12},  {15, 1, 12},  {480, 1.2, 30},
        {100, 1.1, 16},  // 16.5 rounds to the even 16
        {30, 0.8, 10},   // 9.6
    };
    for (const Cas& c : cas) EXPECT_EQ(LargeurBase(c.e, c.s), c.largeur) << c.e << " x " << c.s;
}

// A default TParamEcran gives scale 1.0 and exponent 0.5. CoefPImp alone moves the exponent, here
// to 1.0 at 20 and to 0.0 at 10.
TEST(Regles, ScaleAndExponentOfTheStyle) {
    TParamEcran p;
    EXPECT_DOUBLE_EQ(EchelleLargeur(p), 1.0);
    EXPECT_DOUBLE_EQ(ExposantEspacement(p), 0.5);
    p.CoefEspAff = 7;
    p.CoefPImp = 20;
    EXPECT_DOUBLE_EQ(EchelleLargeur(p), 1.2);
    EXPECT_DOUBLE_EQ(ExposantEspacement(p), 1.0);
    p.CoefPImp = 10;
    EXPECT_DOUBLE_EQ(ExposantEspacement(p), 0.0);
}

// The casts narrow each field to std::int8_t, so the arguments must fit in that range.
cMesure Entete(int num, int den, int ton, bool renvDeb = false, int renvFin = 0) {
    cMesure h;
    h.SignNum = static_cast<std::int8_t>(num);
    h.SignDen = static_cast<std::int8_t>(den);
    h.Tonalite = static_cast<std::int8_t>(ton);
    h.RenvDeb = renvDeb;
    h.RenvFin = static_cast<std::int8_t>(renvFin);
    return h;
}

// Except for the first measure, the fixed width is the signature width plus 23; the first measure
// adds 28. The "repeat start and end" row adds 20 more.
TEST(Regles, SignatureAndFixedWidths) {
    const cMesure quatre = Entete(4, 4, 0);
    struct Cas {
        const char* quoi;
        cMesure h;
        const cMesure* avant;
        bool standard;
        int signature;
        int fixe;
    } cas[] = {
        {"first measure", quatre, nullptr, true, 20, 48},
        {"first measure, no staff", quatre, nullptr, false, 20, 48},
        {"first measure in 5 flats", Entete(4, 4, -5), nullptr, true, 50, 78},
        {"first measure in 5 flats, no staff", Entete(4, 4, -5), nullptr, false, 20, 48},
        {"nothing changes", quatre, &quatre, true, 0, 23},
        {"time change", Entete(3, 4, 0), &quatre, true, 20, 43},
        {"key change to 3 sharps", Entete(4, 4, 3), &quatre, true, 18, 41},
        {"key change hidden without staff", Entete(4, 4, 3), &quatre, false, 0, 23},
        {"repeat start and end", Entete(4, 4, 0, true, 2), &quatre, true, 0, 43},
        {"first measure opening a repeat", Entete(4, 4, 0, true), nullptr, true, 20, 53},
    };
    const cMesure quatreBemols = Entete(4, 4, -4);
    // Going from four flats to one sharp costs 24 pixels, because the naturals that cancel the old
    // key are counted.
    EXPECT_EQ(LargeurSignature(Entete(4, 4, 1), &quatreBemols, true), 24) << "naturals of the previous key";
    for (const Cas& c : cas) {
        EXPECT_EQ(LargeurSignature(c.h, c.avant, c.standard), c.signature) << c.quoi;
        EXPECT_EQ(LargeurFixe(c.h, c.avant, c.standard), c.fixe) << c.quoi;
    }
}

// Worked rows: (400 − 94) / 300 = 1.02, and (400 − 23) / 1000 = 0.377. When the space left after
// the fixed parts is zero or negative, the factor is clamped to EchelleMinimale.
TEST(Regles, StretchFactorOfASystem) {
    struct Cas {
        double c, f, dispo;
        bool derniere;
        double facteur;
    } cas[] = {
        {300, 94, 400, false, 1.02},  // a full system is stretched to the width
        {100, 23, 400, true, 1},      // the last system keeps its natural width
        {1000, 23, 400, true, 0.377}, // a measure wider than the area is compressed, even the last
        {0, 48, 400, false, 1},       // no beat width: nothing to stretch
        {100, 48, 10, false, EchelleMinimale},  // fixed parts wider than the area: clamped
        {100, 48, 48, false, EchelleMinimale},  // the factor would be zero
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(FacteurSysteme(c.c, c.f, c.dispo, c.derniere), c.facteur) << c.c << " " << c.f << " " << c.dispo;
}

// Only the false flag with 34 or 28 yields 12; 40, or the true flag, yields 0.
TEST(Regles, ClefOffset) {
    EXPECT_EQ(DecalageCle(false, 40), 0);
    EXPECT_EQ(DecalageCle(false, 34), 12);
    EXPECT_EQ(DecalageCle(false, 28), 12);
    EXPECT_EQ(DecalageCle(true, 28), 0);
}

}  // namespace
}  // namespace tablo
