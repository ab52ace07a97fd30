/*
 * Tests the chord-naming search. The input is one sounding pitch per string, lowest string first,
 * with X for a silent string. NommerAccord returns candidate names, each with a score, a pass
 * number and the selectors it read. The tests check which name comes first and its score, the
 * ordering by score, how the bass is handled, omitted degrees and inputs too thin to name. A
 * separate table checks ScoreNom alone on selectors built by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/ChordNaming.h"
#include "tools/Shapes.h"

namespace tablo {
namespace {

using test::X;

// The list is turned into per-string order by test::EnCordes, and its length is passed as the
// string count, so a seven-entry list is named as a seven-string voicing.
std::vector<NomCandidat> Nommer(const std::vector<int>& lowestFirst, OptionsNommer o = {}) {
    return NommerAccord(test::EnCordes(lowestFirst), static_cast<int>(lowestFirst.size()), o);
}

// Keeps only the names, so that a failed expectation can print every candidate in the search's own
// order.
std::vector<std::string> Noms(const std::vector<NomCandidat>& v) {
    std::vector<std::string> s;
    for (const NomCandidat& c : v) s.push_back(c.Nom);
    return s;
}

bool Contient(const std::vector<NomCandidat>& v, const std::string& nom) {
    return std::any_of(v.begin(), v.end(), [&](const NomCandidat& c) { return c.Nom == nom; });
}

// quoi only labels the row; notes holds pitch numbers; premier and score are what the first
// candidate must have.
struct CasPremier {
    const char* quoi;
    std::vector<int> notes;  // lowest string first, -1 silent
    bool toujoursBasse;
    const char* premier;
    int score;
};

class PremierNomTest : public ::testing::TestWithParam<CasPremier> {};

TEST_P(PremierNomTest, SimplestNameComesFirst) {
    const CasPremier& k = GetParam();
    // The first option is set to true here, while the diminished test passes false; toujoursBasse
    // fills the second option.
    const std::vector<NomCandidat> noms = Nommer(k.notes, {true, k.toujoursBasse});
    ASSERT_FALSE(noms.empty());
    EXPECT_EQ(noms.front().Nom, k.premier) << ::testing::PrintToString(Noms(noms));
    EXPECT_EQ(noms.front().Score, k.score);
    // Scores must never decrease along the list, so front() holds the lowest score; equal scores
    // keep whatever order the search gives them.
    for (size_t i = 1; i < noms.size(); ++i) EXPECT_LE(noms[i - 1].Score, noms[i].Score);
}

// Standard tuning E2 A2 D3 G3 B3 E4 = 40 45 50 55 59 64.
INSTANTIATE_TEST_SUITE_P(
    Guitare, PremierNomTest,
    ::testing::Values(
        CasPremier{"open C", {X, 48, 52, 55, 60, 64}, false, "C", 0},
        CasPremier{"C E G Bb D", {X, 48, 52, 58, 62, 67}, false, "C9", 2},
        CasPremier{"C E G D", {X, 48, 52, 55, 62, 64}, false, "Cadd9", 4},
        CasPremier{"power chord", {40, 47, 52, X, X, X}, false, "E5", 1},
        CasPremier{"power chord with its third", {40, 47, 52, 56, X, X}, false, "E", 0},
        CasPremier{"a bass costs nothing: Ebm over C", {X, 48, 54, 58, 63, X}, false, "D#m/C", 1},
        CasPremier{"bass outside the chord", {X, 50, X, 55, 60, 64}, false, "C/D", 0},
        CasPremier{"bass a chord tone, always shown", {42, 45, 50, 57, 62, 66}, true, "D/F#", 0},
        CasPremier{"bass a chord tone, setting off", {42, 45, 50, 57, 62, 66}, false, "D", 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The pitch classes 0, 3, 6 and 9 are evenly spaced, so each can serve as the root; each voicing
// must still offer all four dim names at score 1.
TEST(NommerAccordTest, DiminishedSeventhIsDiminishedOnEveryRoot) {
    const std::vector<int> tons = {48, 51, 54, 57};  // C Eb Gb A
    for (size_t basse = 0; basse < tons.size(); ++basse) {
        std::vector<int> notes;
        // This rotates the tones so that each takes a turn as bass. For basse 2 the result is 54,
        // 57, 48+12, 51+12: the octave is added once i reaches 4-basse, which keeps the pitches
        // rising.
        for (size_t i = 0; i < tons.size(); ++i) notes.push_back(tons[(basse + i) % 4] + (i < 4 - basse ? 0 : 12));
        // With the second option off, names carry no slash even when the bass is another chord
        // tone, which is why plain names like "Ebdim" are expected.
        const std::vector<NomCandidat> noms = Nommer(notes, {false, false});
        for (const char* nom : {"Cdim", "Ebdim", "Gbdim", "Adim"}) {
            const auto it = std::find_if(noms.begin(), noms.end(), [&](const NomCandidat& c) { return c.Nom == nom; });
            ASSERT_NE(it, noms.end()) << nom << " with bass " << basse;
            EXPECT_EQ(it->Score, 1);
            EXPECT_EQ(it->Choix.Type, TypeDim);
        }
        EXPECT_EQ(noms.front().Score, 1);
    }
}

// E B E, with no third sounding, must not be named as a chord lacking its third. Adding G# (56)
// rules out E5, and A E B has A as its lowest note, not E.
TEST(NommerAccordTest, PowerChordIsNotReadWithoutItsThird) {
    const std::vector<NomCandidat> noms = Nommer({40, 47, 52, X, X, X});
    for (const NomCandidat& c : noms) EXPECT_EQ(c.Nom.find("no3"), std::string::npos) << c.Nom;
    EXPECT_FALSE(Contient(Nommer({40, 47, 52, 56, X, X}), "E5"));
    // A fifth over another bass is no power chord.
    EXPECT_FALSE(Contient(Nommer({X, 45, 52, 59, X, X}), "E5"));
}

// There are seven entries, so the search runs over seven strings, and the root sits only on the
// lowest one.
TEST(NommerAccordTest, RootOnTheSeventhStringIsTried) {
    // B1 E2 A2 D3 G3 B3 E4: B on string 7 only, D# F# A above it.
    const std::vector<int> notes = {35, X, 51, 54, 57, X, X};
    const std::vector<NomCandidat> noms = Nommer(notes);
    ASSERT_FALSE(noms.empty());
    EXPECT_EQ(noms.front().Nom, "B7");
    EXPECT_EQ(noms.front().Passe, 1);
}

TEST(NommerAccordTest, SecondPassReadsTheUpperNotesOverTheBass) {
    // The pitches are D G C E. The upper G C E reads as C, and D is kept as the bass.
    const std::vector<NomCandidat> noms = Nommer({X, 50, X, 55, 60, 64});
    const auto it = std::find_if(noms.begin(), noms.end(), [](const NomCandidat& c) { return c.Nom == "C/D"; });
    ASSERT_NE(it, noms.end());
    EXPECT_EQ(it->Passe, 2);
    // Basse holds the bass pitch class, here D = 2.
    EXPECT_EQ(it->Choix.Basse, 2);
    // The bass is never read as a root over itself.
    EXPECT_FALSE(Contient(noms, "D/D"));
}

TEST(NommerAccordTest, SixthOverSuspendedThirdIsNotNamedWithoutIt) {
    // C D G A: no type holds a sixth over sus2; D7sus4 reads every note.
    const std::vector<NomCandidat> noms = Nommer({X, 48, 50, 55, 57, X});
    EXPECT_FALSE(Contient(noms, "Csus2"));
    EXPECT_TRUE(Contient(noms, "D7sus4"));
}

TEST(NommerAccordTest, NothingToNameWithoutTwoPitchClasses) {
    // If every string is silent, or only E sounds in three octaves (40, 52, 64), there is a single
    // pitch class or none, and no candidate is returned.
    EXPECT_TRUE(Nommer({X, X, X, X, X, X}).empty());
    EXPECT_TRUE(Nommer({40, X, 52, X, X, 64}).empty());
}

TEST(NommerAccordTest, OmittedDegreesAreShownAndCost) {
    // C E Bb D: a ninth without its fifth.
    const std::vector<NomCandidat> noms = Nommer({X, 48, 52, 58, 62, X});
    const auto it = std::find_if(noms.begin(), noms.end(), [](const NomCandidat& c) { return c.Nom == "C9 (no5)"; });
    ASSERT_NE(it, noms.end()) << ::testing::PrintToString(Noms(noms));
    // C9 alone scores 2 (see the scores table), so the missing fifth accounts for the other 4 of
    // the expected 6.
    EXPECT_EQ(it->Score, 6);
    EXPECT_FALSE(it->Choix.Degres[Degre5]);
    EXPECT_TRUE(it->Choix.Degres[Degre7]);
}

struct CasScore {
    const char* quoi;
    ChoixAccord choix;
    int score;
};

// Builds selectors with root C and only the fields the score table varies; the rest keep their
// defaults.
ChoixAccord Lu(int type, int extension = SansExtension, bool add = false, int haut = 0, int quinte = 0) {
    ChoixAccord c;
    c.Racine = 0;
    c.Type = type;
    c.Extension = extension;
    c.Add = add;
    c.AlterationHaut = haut;
    c.Quinte = quinte;
    return c;
}

class ScoreNomTest : public ::testing::TestWithParam<CasScore> {};

TEST_P(ScoreNomTest, Score) {
    // Only Choix is set, so the score depends on the selectors alone.
    NomCandidat n;
    n.Choix = GetParam().choix;
    EXPECT_EQ(ScoreNom(n), GetParam().score);
}

// Expected costs: a plain triad 0, dim, aug and power 1, a ninth 2, add9 and an altered or
// major-seventh ninth 4, and 7sus4add9 the dearest at 9.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreNomTest,
    ::testing::Values(CasScore{"major", Lu(TypeM), 0}, CasScore{"ninth", Lu(TypeM, Extension9), 2},
                      CasScore{"add9", Lu(TypeM, Extension9, true), 4}, CasScore{"m7", Lu(TypeMin7), 2},
                      CasScore{"dim", Lu(TypeDim), 1}, CasScore{"aug", Lu(TypeAug), 1},
                      CasScore{"power", Lu(TypeQuinte), 1}, CasScore{"7M9", Lu(Type7M, Extension9), 4},
                      CasScore{"79+", Lu(Type7, Extension9, false, AlterationDiese), 4},
                      CasScore{"m7/5-", Lu(TypeMin7, SansExtension, false, 0, AlterationBemol), 5},
                      CasScore{"7sus4add9", Lu(Type7Sus4, Extension9, true), 9}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace tablo
