/*
 * Tests the fingering search. ChercherDoigtes takes selectors, their built tones, a neck (Manche)
 * and a filter. It returns at most MaxDoigtes diagrams, or asks for omissions when there are more
 * tones than strings. Shapes are written lowest string first, while cDiagramme numbers strings
 * from 1, the highest, which is why helpers scan downward from string n. CalculerBarres and
 * Jouable are also tested directly on hand-written shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/Fingering.h"
#include "tools/Shapes.h"

namespace tablo {
namespace {

using test::Texte;
using test::X;

// Wraps a lowest-first fret list into a Doigte whose window starts at base; X marks a silent
// string.
Doigte Forme(const std::vector<int>& lowestFirst, int base = 1) {
    Doigte d;
    d.FretteBase = base;
    d.Frettes = test::EnCordes(lowestFirst);
    return d;
}

ChoixAccord Accord(int racine, int type, int basse = -1) {
    ChoixAccord c;
    c.Racine = racine;
    c.Type = type;
    c.Basse = basse;
    return c;
}

// c is a copy that ConstruireAccord may adjust before the search; the diagrams must carry the name
// "nom".
RechercheDoigtes Chercher(ChoixAccord c, const Manche& m = {}, FiltreDoigtes f = FiltreDoigtes::Moyen) {
    const TonsAccord t = ConstruireAccord(c);
    return ChercherDoigtes(c, t, m, f, "nom");
}

Manche SeptCordes() {
    Manche m;
    m.NbCordes = 7;
    // Open pitches are listed from string 1, the highest E4 (64), down to string 7, B1 (35), so
    // Accordage[s-1] belongs to string s.
    m.Accordage = {64, 59, 55, 50, 45, 40, 35};
    return m;
}

// Walks from string n toward string 1 and returns the first string with a fret of 0 or more, which
// is the lowest sounding string; it returns 0 when every string is silent.
int CordeBasse(const cDiagramme& d, int n) {
    for (int c = n; c >= 1; --c)
        if (d.Frette(c) >= 0) return c;
    return 0;
}

TEST(ChercherDoigtesTest, OpenCShapeComesFirst) {
    const RechercheDoigtes r = Chercher(Accord(0, TypeM));
    ASSERT_FALSE(r.Doigtes.empty());
    const cDiagramme& d = r.Doigtes.front();
    // Texte prints frets lowest string first, with x for a silent string.
    EXPECT_EQ(Texte(d), "x-3-2-0-1-0");
    EXPECT_EQ(d.FretteBase(), 1);
    EXPECT_EQ(d.NbBarres(), 0);
    EXPECT_EQ(d.Nom(), "nom");
}

TEST(ChercherDoigtesTest, FullerVoicingWinsOverTheSameShapeWithASilentString) {
    const RechercheDoigtes r = Chercher(Accord(0, TypeM));
    // The open C with its top E muted must not be offered, because the same shape with that string
    // ringing is fuller.
    for (const cDiagramme& d : r.Doigtes) EXPECT_NE(Texte(d), "x-3-2-0-1-x");
}

// High on the neck the filter keeps open strings out; an open string that could ring over a shape
// there must not cost the shape itself, since its fuller voicing is never offered.
TEST(ChercherDoigtesTest, FullerVoicingOnlyWinsWhenTheSearchWouldOfferIt) {
    const RechercheDoigtes r = Chercher(Accord(0, TypeM));
    const bool trouve = std::any_of(r.Doigtes.begin(), r.Doigtes.end(), [](const cDiagramme& d) {
        // Strings 6 to 3 at frets 8, 10, 10, 9 sound 48, 55, 60, 64, that is C G C E.
        return Texte(d) == "8-10-10-9-x-x" && d.FretteBase() == 8;
    });
    EXPECT_TRUE(trouve);
    for (const cDiagramme& d : r.Doigtes) {
        // Frette(1) is the highest string, which must not be left open on any shape whose window
        // starts above fret 5.
        if (d.FretteBase() > 5) {
            EXPECT_NE(d.Frette(1), 0) << Texte(d);
        }
    }
}

TEST(ChercherDoigtesTest, PowerChordIsThreeStringsFromTheRoot) {
    const RechercheDoigtes r = Chercher(Accord(4, TypeQuinte));
    ASSERT_FALSE(r.Doigtes.empty());
    // E B E on the three lowest strings.
    EXPECT_EQ(Texte(r.Doigtes.front()), "0-2-2-x-x-x");
}

TEST(ChercherDoigtesTest, MoreThanSixTonesAskForOmissions) {
    ChoixAccord c = Accord(0, Type7);
    c.Extension = Extension13;
    // The thirteenth has seven tones, more than six strings can hold, so nothing is searched until
    // one degree is unticked.
    RechercheDoigtes r = Chercher(c);
    EXPECT_TRUE(r.DemanderOmissions);
    EXPECT_TRUE(r.Doigtes.empty());
    c.Degres[Degre11] = false;
    r = Chercher(c);
    EXPECT_FALSE(r.DemanderOmissions);
    EXPECT_FALSE(r.Doigtes.empty());
}

TEST(ChercherDoigtesTest, FewerThanTwoTonesSearchNothing) {
    ChoixAccord c = Accord(4, TypeQuinte);
    c.Degres[Degre5] = false;
    // Only one tone is left, which is too few to search, and no omission is asked for either; a
    // user root gives nothing.
    const RechercheDoigtes r = Chercher(c);
    EXPECT_FALSE(r.DemanderOmissions);
    EXPECT_TRUE(r.Doigtes.empty());
    EXPECT_TRUE(Chercher(Accord(cDiagramme::RacineUtilisateur, TypeM)).Doigtes.empty());
}

TEST(ChercherDoigtesTest, BassIsTheChosenOneOrTheRoot) {
    const Manche m;
    // The bass values are none (root C expected), E (a chord tone) and G.
    for (int basse : {-1, 4, 7}) {
        const RechercheDoigtes r = Chercher(Accord(0, TypeM, basse));
        ASSERT_FALSE(r.Doigtes.empty()) << basse;
        for (const cDiagramme& d : r.Doigtes) {
            const int c = CordeBasse(d, 6);
            // The pitch class of the lowest sounding string is its open pitch plus its fret,
            // modulo 12.
            EXPECT_EQ((m.Accordage[static_cast<size_t>(c - 1)] + d.Frette(c)) % 12, basse < 0 ? 0 : basse) << Texte(d);
        }
    }
}

TEST(ChercherDoigtesTest, SevenStringNeckPutsTheRootOnItsSeventhString) {
    const Manche m = SeptCordes();
    const RechercheDoigtes r = Chercher(Accord(11, TypeM), m);  // B, the open seventh string
    ASSERT_FALSE(r.Doigtes.empty());
    // The open seventh string is B1, so the root itself can be the bass.
    EXPECT_EQ(r.Doigtes.front().Frette(7), 0);
    EXPECT_EQ(CordeBasse(r.Doigtes.front(), 7), 7);
}

// Every chord the dialog offers, on every root: what is found obeys the search's rules.
TEST(ChercherDoigtesTest, EveryFoundFingeringKeepsTheRules) {
    const Manche m;
    for (FiltreDoigtes filtre : {FiltreDoigtes::Simple, FiltreDoigtes::Moyen, FiltreDoigtes::Tout})
        for (int racine = 0; racine < 12; ++racine)
            for (int type = 0; type < NbTypesAccord; ++type) {
                ChoixAccord c = Accord(racine, type);
                const TonsAccord t = ConstruireAccord(c);
                const RechercheDoigtes r = ChercherDoigtes(c, t, m, filtre, "");
                const bool quinte = type == TypeQuinte;
                // The windows must not go back down the neck, so the diagrams come sorted by
                // FretteBase.
                int base = 1;
                for (const cDiagramme& d : r.Doigtes) {
                    SCOPED_TRACE(std::string(TexteType(type)) + " root " + std::to_string(racine) + ": " + Texte(d));
                    EXPECT_GE(d.FretteBase(), base);
                    base = d.FretteBase();
                    int sonnent = 0;
                    unsigned sons = 0;
                    bool trou = false, apresTrou = false;
                    // Scans from the lowest sounding string upward. apresTrou is set once a
                    // sounding string follows a silent one.
                    for (int s = CordeBasse(d, 6); s >= 1; --s) {
                        if (d.Frette(s) < 0) {
                            trou = true;
                            continue;
                        }
                        apresTrou |= trou;
                        ++sonnent;
                        // Builds a 12-bit mask of the pitch classes that sound.
                        sons |= 1u << ((m.Accordage[static_cast<size_t>(s - 1)] + d.Frette(s)) % 12);
                    }
                    // Power chords must use exactly three strings, and every other chord at least
                    // four.
                    if (quinte) {
                        EXPECT_EQ(sonnent, 3);
                    } else {
                        EXPECT_GE(sonnent, 4);
                    }
                    // Every searched class must sound; extra classes such as doubled tones are
                    // allowed.
                    EXPECT_EQ(sons & t.MasqueCherche(), t.MasqueCherche());
                    // Only the Tout filter and power chords may leave a silent gap between
                    // sounding strings.
                    if (filtre != FiltreDoigtes::Tout && !quinte) {
                        EXPECT_FALSE(apresTrou);
                    }
                    // The search's own results must pass the same playability check under the
                    // filter they were found with.
                    EXPECT_TRUE(Jouable(Doigte::DeDiagramme(d), m, {filtre, quinte}));
                }
                EXPECT_LE(r.Doigtes.size(), static_cast<size_t>(MaxDoigtes));
            }
}

TEST(ChercherDoigtesTest, AllFilterAllowsASilentStringBetweenSoundingOnes) {
    const RechercheDoigtes r = Chercher(Accord(0, TypeM), {}, FiltreDoigtes::Tout);
    bool trouve = false;
    for (const cDiagramme& d : r.Doigtes) {
        bool trou = false;
        for (int s = CordeBasse(d, 6); s >= 1; --s) {
            if (d.Frette(s) < 0) trou = true;
            else if (trou) trouve = true;
        }
    }
    EXPECT_TRUE(trouve);
    // Allowing gaps adds shapes, so Tout must find more than the default Moyen filter.
    EXPECT_GT(r.Doigtes.size(), Chercher(Accord(0, TypeM)).Doigtes.size());
}

struct CasBarres {
    const char* quoi;
    std::vector<int> frettes;
    int base;
    // As the rows show, each barre is written as the fret, then a string range counted from string
    // 1: the full F barre is {1, 1, 6}.
    std::vector<cDiagramme::Barre> barres;
};

class BarresTest : public ::testing::TestWithParam<CasBarres> {};

TEST_P(BarresTest, Barres) {
    Doigte d = Forme(GetParam().frettes, GetParam().base);
    // Barres are computed over six strings and written into NbBarres and Barres.
    CalculerBarres(d, 6);
    ASSERT_EQ(d.NbBarres, static_cast<int>(GetParam().barres.size()));
    for (int i = 0; i < d.NbBarres; ++i) EXPECT_EQ(d.Barres[static_cast<size_t>(i)], GetParam().barres[static_cast<size_t>(i)]);
}

// A barre runs from string 1 and stops before an open or silent string. The last row ends it at
// string 4, the lowest string fretted at 5.
INSTANTIATE_TEST_SUITE_P(
    Formes, BarresTest,
    ::testing::Values(CasBarres{"F", {1, 3, 3, 2, 1, 1}, 1, {{1, 1, 6}}},
                      CasBarres{"Bm", {X, 2, 4, 4, 3, 2}, 2, {{2, 1, 5}}},
                      CasBarres{"open C", {X, 3, 2, 0, 1, 0}, 1, {}},
                      CasBarres{"A shape", {X, 5, 7, 7, 7, 5}, 5, {{5, 1, 5}}},
                      CasBarres{"stopped by an open string", {X, 1, 1, 0, 1, 1}, 1, {{1, 1, 2}}},
                      CasBarres{"stopped by a silent string", {X, 3, 3, X, 3, 3}, 3, {{3, 1, 2}}},
                      CasBarres{"to the last string at the fret", {X, X, 5, 7, 7, 5}, 5, {{5, 1, 4}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct CasJouable {
    const char* quoi;
    std::vector<int> frettes;
    int base;
    FiltreDoigtes filtre;
    bool quinte;
    bool jouable;
};

class JouableTest : public ::testing::TestWithParam<CasJouable> {};

TEST_P(JouableTest, Jouable) {
    const CasJouable& k = GetParam();
    Doigte d = Forme(k.frettes, k.base);
    // Barres are filled first, so that Jouable sees the shape as the search would produce it.
    CalculerBarres(d, 6);
    EXPECT_EQ(Jouable(d, Manche{}, {k.filtre, k.quinte}), k.jouable);
}

// Short names keep the table rows on one line each.
constexpr auto S = FiltreDoigtes::Simple;
constexpr auto M = FiltreDoigtes::Moyen;
constexpr auto T = FiltreDoigtes::Tout;

// Reach limits: a span of four needs at least Moyen, and a span of five needs Tout. In the
// neighbouring-strings row, the B string at fret 5 and the open E both sound 64. The power chord
// rows reject a far fifth over an open root, an open middle string, and a shape that does not
// start on its window's first fret.
INSTANTIATE_TEST_SUITE_P(
    Formes, JouableTest,
    ::testing::Values(CasJouable{"open C", {X, 3, 2, 0, 1, 0}, 1, S, false, true},
                      CasJouable{"F barre", {1, 3, 3, 2, 1, 1}, 1, S, false, true},
                      CasJouable{"same pitch on neighbouring strings", {X, X, 2, 0, 5, 0}, 1, T, false, false},
                      CasJouable{"five fingers", {X, 2, 4, 3, 2, 1}, 1, T, false, false},
                      CasJouable{"four fingers over the whole window with a barre", {X, 1, 3, 2, 5, 1}, 1, T, false, false},
                      CasJouable{"span of four: medium", {X, X, 1, 4, 3, 0}, 1, M, false, true},
                      CasJouable{"span of four: simple", {X, X, 1, 4, 3, 0}, 1, S, false, false},
                      CasJouable{"span of five: all only", {X, 1, 3, 5, 3, X}, 1, M, false, false},
                      CasJouable{"span of five: all", {X, 1, 3, 5, 3, X}, 1, T, false, true},
                      CasJouable{"low window shape belongs to fret 1", {X, 3, 5, 5, 5, 3}, 3, M, false, false},
                      CasJouable{"reaching fret 6 from window 3", {X, 3, 5, 5, 6, 3}, 3, T, false, true},
                      CasJouable{"power chord", {0, 2, 2, X, X, X}, 1, M, true, true},
                      CasJouable{"power chord, open root, far fifth", {0, 7, 7, X, X, X}, 1, T, true, false},
                      CasJouable{"open A power chord", {X, 0, 2, 2, X, X}, 1, M, true, true},
                      CasJouable{"power chord with its second string open", {X, 2, 0, 2, X, X}, 1, M, true, false},
                      CasJouable{"power chord off its window's first fret", {X, 6, 8, 8, X, X}, 5, M, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace tablo
