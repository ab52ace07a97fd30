#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/Chord.h"

namespace tablo {
namespace {

constexpr int C = 0, D = 2, E = 4;

ChoixAccord Accord(int racine, int type, int extension = SansExtension, bool add = false) {
    ChoixAccord c;
    c.Racine = racine;
    c.Type = type;
    c.Extension = extension;
    c.Add = add;
    return c;
}

// The present slots as note names, in slot order.
std::string Tons(const TonsAccord& t, bool diese = false) {
    std::string s;
    for (int i = 0; i < NbDegres; ++i)
        if (t.Present(i)) s += std::string(s.empty() ? "" : " ") + std::string(NomNote(t.Ton[static_cast<size_t>(i)], diese));
    return s;
}

struct CasNom {
    const char* quoi;
    ChoixAccord choix;
    bool toujoursBasse;
    const char* tons;  // spelled with flats
    const char* nom;
};

ChoixAccord Avec(ChoixAccord c, void (*f)(ChoixAccord&)) {
    f(c);
    return c;
}

class NomTest : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomTest, SelectorsGiveTonesAndName) {
    const CasNom& k = GetParam();
    ChoixAccord c = k.choix;
    const TonsAccord t = ConstruireAccord(c);
    EXPECT_EQ(Tons(t), k.tons);
    EXPECT_EQ(FormaterNom(c, {true, k.toujoursBasse, false}), k.nom);
}

INSTANTIATE_TEST_SUITE_P(
    Accords, NomTest,
    ::testing::Values(
        CasNom{"minor seventh", Accord(D, TypeMin7), false, "D F A C", "Dm7"},
        CasNom{"ninth implies the seventh", Accord(C, TypeM, Extension9), false, "C E G Bb D", "C9"},
        CasNom{"add9 has no seventh", Accord(C, TypeM, Extension9, true), false, "C E G D", "Cadd9"},
        CasNom{"sharp ninth on a seventh", Avec(Accord(C, Type7, Extension9), [](ChoixAccord& c) { c.AlterationHaut = AlterationDiese; }),
               false, "C E G Bb Eb", "C79+"},
        CasNom{"seventh chords take no add9", Accord(C, Type7, Extension9, true), false, "C E G Bb D", "C79"},
        CasNom{"thirteenth fills 9 and 11", Accord(C, Type7, Extension13), false, "C E G Bb D F A", "C713"},
        CasNom{"add13 alone", Accord(C, TypeM, Extension13, true), false, "C E G A", "Cadd13"},
        CasNom{"eleventh with a flat ninth", Avec(Accord(C, TypeM, Extension11), [](ChoixAccord& c) { c.Neuvieme = AlterationBemol; }),
               false, "C E G Bb Db F", "C11/9-"},
        CasNom{"sixth forces add", Accord(C, Type6, Extension9), false, "C E G A D", "C6add9"},
        CasNom{"flat fifth", Avec(Accord(C, TypeMin7), [](ChoixAccord& c) { c.Quinte = AlterationBemol; }), false, "C Eb Gb Bb", "Cm7/5-"},
        CasNom{"diminished takes no extension", Accord(C, TypeDim, Extension9, true), false, "C Eb Gb A", "Cdim"},
        CasNom{"augmented takes no fifth alteration", Avec(Accord(C, TypeAug), [](ChoixAccord& c) { c.Quinte = AlterationBemol; }),
               false, "C E Ab", "Caug"},
        CasNom{"bass a chord tone", Avec(Accord(C, TypeMin), [](ChoixAccord& c) { c.Basse = 3; c.Diese = false; }), true,
               "C Eb G", "Cm/Eb"},
        CasNom{"bass a chord tone, setting off", Avec(Accord(C, TypeMin), [](ChoixAccord& c) { c.Basse = 3; }), false,
               "C Eb G", "Cm"},
        CasNom{"bass outside the chord", Avec(Accord(C, TypeM), [](ChoixAccord& c) { c.Basse = D; }), false, "C E G", "C/D"},
        CasNom{"bass equal to the root", Avec(Accord(C, TypeM), [](ChoixAccord& c) { c.Basse = C; }), true, "C E G", "C"},
        CasNom{"omissions in degree order", Avec(Accord(C, TypeM, Extension9), [](ChoixAccord& c) { c.Degres[Degre7] = false; c.Degres[Degre5] = false; }),
               false, "C E G Bb D", "C9 (no5no7)"},
        CasNom{"a power chord has no third to omit", Avec(Accord(E, TypeQuinte), [](ChoixAccord& c) { c.Degres[Degre3] = false; }),
               false, "E B", "E5"},
        CasNom{"user root has no built name", Accord(cDiagramme::RacineUtilisateur, Type7), false, "", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ConstruireAccordTest, SelectorsTheChordForbidsAreResetAndDisabled) {
    ChoixAccord c = Accord(C, Type7, Extension9, true);
    c.Neuvieme = AlterationDiese;
    TonsAccord t = ConstruireAccord(c);
    EXPECT_FALSE(c.Add);
    EXPECT_FALSE(t.Actifs.Add);
    EXPECT_EQ(c.Neuvieme, SansAlteration);
    EXPECT_FALSE(t.Actifs.Neuvieme);

    c = Accord(C, TypeM, SansExtension, true);
    c.AlterationHaut = AlterationDiese;
    t = ConstruireAccord(c);
    EXPECT_FALSE(c.Add);
    EXPECT_EQ(c.AlterationHaut, SansAlteration);
    EXPECT_FALSE(t.Actifs.AlterationHaut);

    c = Accord(C, TypeSus4, Extension9);
    t = ConstruireAccord(c);
    EXPECT_TRUE(c.Add);
    EXPECT_FALSE(t.Actifs.Add);

    c = Accord(cDiagramme::RacineUtilisateur, TypeM);
    t = ConstruireAccord(c);
    EXPECT_FALSE(t.Actifs.Type);
    EXPECT_FALSE(t.Actifs.Extension);
}

TEST(ConstruireAccordTest, OnlyTickedTonesAreSearched) {
    ChoixAccord c = Accord(C, Type7, Extension13);
    c.Degres[Degre11] = false;
    const TonsAccord t = ConstruireAccord(c);
    std::array<int, NbDegres> classes{};
    ASSERT_EQ(t.Cherches(classes), 6);
    EXPECT_EQ(classes[5], 9);  // A, the thirteenth, after the ninth
    EXPECT_EQ(t.MasqueCherche() & (1u << 5), 0u);  // F left out
}

TEST(InversionTest, BassAndInversionFollowEachOther) {
    const TonsAccord t = TonsDe(Accord(C, Type7));
    EXPECT_EQ(InversionDeBasse(t, C), 0);
    EXPECT_EQ(InversionDeBasse(t, E), 1);
    EXPECT_EQ(InversionDeBasse(t, 10), 3);
    EXPECT_EQ(InversionDeBasse(t, D), -1);
    EXPECT_EQ(BasseDInversion(t, 2), 7);
    EXPECT_EQ(BasseDInversion(t, 4), -1);
}

TEST(ChoixRecordTest, SelectorsSurviveTheRecord) {
    ChoixAccord c = Accord(9, TypeMin7, Extension11);
    c.Diese = false;
    c.AlterationHaut = AlterationDiese;
    c.Quinte = AlterationBemol;
    c.Neuvieme = AlterationDiese;
    c.Basse = 7;
    c.Degres[Degre5] = false;
    cDiagramme d;
    d.SetFrette(3, 5);
    EcrireChoix(c, d);
    EXPECT_EQ(LireChoix(d), c);
    EXPECT_EQ(d.Frette(3), 5);

    // Values a damaged record may hold read as "none".
    d.SetOctet(cDiagramme::OExtension, 0xFF);
    d.SetEntier(cDiagramme::OBasse, 40);
    d.SetOctet(cDiagramme::ORacine, 77);
    const ChoixAccord lu = LireChoix(d);
    EXPECT_EQ(lu.Extension, SansExtension);
    EXPECT_EQ(lu.Basse, -1);
    EXPECT_EQ(lu.Racine, cDiagramme::RacineUtilisateur);
}

}  // namespace
}  // namespace tablo
