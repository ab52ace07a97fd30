/*
 * Tests building chords from selectors (ChoixAccord). ConstruireAccord fills one tone per degree
 * slot and resets the selectors the chord forbids. FormaterNom writes the name and LireNomAccord
 * parses typed names back. The inversion helpers map a bass to its inversion number and back.
 * EcrireChoix and LireChoix store selectors in a cDiagramme record. A sweep over most selector
 * combinations requires that formatting, parsing and formatting again give the same name and the
 * same selectors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/Chord.h"

namespace tablo {
namespace {

// Pitch classes, counted from C = 0, used as roots and basses.
constexpr int C = 0, D = 2, E = 4;

// Sets root, type, extension and add; every other selector keeps its default.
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
    // Fills the second naming option, which decides whether a bass that is already a chord tone is
    // written.
    bool toujoursBasse;
    const char* tons;  // spelled with flats
    const char* nom;
};

// Takes c by value, applies f and returns the changed copy. This lets a table row set fields
// Accord has no parameter for, using a lambda with no captures that converts to a function
// pointer.
ChoixAccord Avec(ChoixAccord c, void (*f)(ChoixAccord&)) {
    f(c);
    return c;
}

class NomTest : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomTest, SelectorsGiveTonesAndName) {
    const CasNom& k = GetParam();
    ChoixAccord c = k.choix;
    // ConstruireAccord may reset fields of c, so the name is formatted only after it, from the
    // adjusted selectors.
    const TonsAccord t = ConstruireAccord(c);
    EXPECT_EQ(Tons(t), k.tons);
    EXPECT_EQ(FormaterNom(c, {true, k.toujoursBasse, false}), k.nom);
}

// In these rows, a ninth on a major type brings its seventh, Bb. A seventh type drops add.
// Diminished ignores extension and add, and augmented ignores a fifth alteration. A power chord
// with its third unticked names no omission. A user root yields no tones and an empty name.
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

// In each block, a selector the chord cannot take is reset in c and marked inactive in Actifs, so
// the interface can no longer offer it.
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

    // With sus4 and a ninth, Add is left true but marked inactive, much as the sixth row's name
    // keeps "add" with no add asked for.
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
    // The thirteenth fills seven slots; unticking the eleventh leaves six tones to search.
    ChoixAccord c = Accord(C, Type7, Extension13);
    c.Degres[Degre11] = false;
    const TonsAccord t = ConstruireAccord(c);
    std::array<int, NbDegres> classes{};
    ASSERT_EQ(t.Cherches(classes), 6);
    // classes is filled in slot order, skipping unticked slots, so the sixth entry is A (9), not
    // F.
    EXPECT_EQ(classes[5], 9);  // A, the thirteenth, after the ninth
    EXPECT_EQ(t.MasqueCherche() & (1u << 5), 0u);  // F left out
}

// For C7 (C E G Bb), the inversion is the tone's position in the chord: C 0, E 1, Bb 3, and D,
// which is not a chord tone, gives -1. BasseDInversion goes the other way, with 2 giving G (7) and
// 4 falling past the four tones to give -1.
TEST(InversionTest, BassAndInversionFollowEachOther) {
    const TonsAccord t = TonsDe(Accord(C, Type7));
    EXPECT_EQ(InversionDeBasse(t, C), 0);
    EXPECT_EQ(InversionDeBasse(t, E), 1);
    EXPECT_EQ(InversionDeBasse(t, 10), 3);
    EXPECT_EQ(InversionDeBasse(t, D), -1);
    EXPECT_EQ(BasseDInversion(t, 2), 7);
    EXPECT_EQ(BasseDInversion(t, 4), -1);
}

// Every name the selectors make reads back into the same selectors.
TEST(LireNomAccordTest, EveryBuiltNameReadsBackIntoItsSelectors) {
    const OptionsNom options{true, false, true};  // the bass always written, so that it is read back
    int lus = 0;
    // The sweep covers three roots, both spellings and every type, extension, upper alteration,
    // add flag, three basses and a fifth ticked or not.
    for (int racine : {0, 1, 10})
        for (bool diese : {true, false})
            for (int type = 0; type < NbTypesAccord; ++type)
                for (int ext = SansExtension; ext <= Extension13; ++ext)
                    for (int haut = 0; haut <= AlterationDiese; ++haut)
                        for (bool add : {false, true})
                            for (int alt = 0; alt < 27; ++alt)
                                for (int basse : {-1, (racine + 4) % 12, 2})
                                    for (bool sansQuinte : {false, true}) {
                                        ChoixAccord c = Accord(racine, type, ext, add);
                                        c.Diese = diese;
                                        c.AlterationHaut = haut;
                                        // alt runs over three base-3 digits: fifth, ninth and
                                        // eleventh alterations. For example, alt 14 gives Quinte
                                        // 2, Neuvieme 1 and Onzieme 1.
                                        c.Quinte = alt % 3;
                                        c.Neuvieme = alt / 3 % 3;
                                        c.Onzieme = alt / 9;
                                        // The bass values are none, the major third above the
                                        // root, and D.
                                        c.Basse = basse;
                                        c.Degres[Degre5] = !sansQuinte;
                                        // This cleans c first, so the expected selectors are the
                                        // ones a name can actually carry; the returned tones are
                                        // not used.
                                        ConstruireAccord(c);
                                        const std::string nom = FormaterNom(c, options);
                                        const std::optional<ChoixAccord> lu = LireNomAccord(nom, diese);
                                        ASSERT_TRUE(lu) << nom;
                                        ASSERT_EQ(FormaterNom(*lu, options), nom);
                                        ChoixAccord attendu = c;
                                        // When the built chord has no fifth, the name cannot say
                                        // "no5", so the parsed selectors come back with Degre5
                                        // ticked.
                                        if (!TonsDe(c).Present(Degre5)) attendu.Degres[Degre5] = true;
                                        ASSERT_EQ(*lu, attendu) << nom;
                                        ++lus;
                                    }
    // Counting the reads catches a sweep whose loop bounds have shrunk to almost nothing.
    EXPECT_GT(lus, 100000);
}

struct CasNomTape {
    const char* tape;
    int racine, type, extension, basse;
    bool diese;
};

class NomTapeTest : public ::testing::TestWithParam<CasNomTape> {};

TEST_P(NomTapeTest, TypedNameGivesTheSelectors) {
    const CasNomTape& k = GetParam();
    // The second argument is always true here, yet the Bb and Cb rows expect Diese false: a flat
    // in the name decides the spelling.
    const std::optional<ChoixAccord> lu = LireNomAccord(k.tape, true);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Racine, k.racine);
    EXPECT_EQ(lu->Type, k.type);
    EXPECT_EQ(lu->Extension, k.extension);
    EXPECT_EQ(lu->Basse, k.basse);
    EXPECT_EQ(lu->Diese, k.diese);
    // A typed name ticks every degree, just as default selectors do.
    EXPECT_EQ(lu->Degres, ChoixAccord{}.Degres);
}

// maj7 and M7 both give Type7M, a bare sus gives sus4, surrounding spaces are ignored, and Cb
// reads as pitch class 11.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomTapeTest,
    ::testing::Values(CasNomTape{"Am", 9, TypeMin, SansExtension, -1, true}, CasNomTape{"G7", 7, Type7, SansExtension, -1, true},
                      CasNomTape{"Cmaj7", 0, Type7M, SansExtension, -1, true}, CasNomTape{"CM7", 0, Type7M, SansExtension, -1, true},
                      CasNomTape{"D/F#", 2, TypeM, SansExtension, 6, true}, CasNomTape{"Bbm7", 10, TypeMin7, SansExtension, -1, false},
                      CasNomTape{" Emin7 ", 4, TypeMin7, SansExtension, -1, true}, CasNomTape{"Asus", 9, TypeSus4, SansExtension, -1, true},
                      CasNomTape{"E9", 4, TypeM, Extension9, -1, true}, CasNomTape{"F#m11", 6, TypeMin, Extension11, -1, true},
                      CasNomTape{"Cb", 11, TypeM, SansExtension, -1, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LireNomAccordTest, WordsThatAreNoChordNameAreNotRead) {
    // Rejected: a letter that is no note, lower case, trailing text, add or a slash with nothing
    // after it, an unclosed bracket, and a number with no root.
    for (const char* texte : {"", "Bridge", "Intro", "Am riff", "H7", "C7x", "Cadd", "C/", "C/H", "C (no3", "am", "7"})
        EXPECT_FALSE(LireNomAccord(texte, true)) << texte;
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
    // The selectors are written into the record alongside its frets, and fret 3 keeps its value of
    // 5.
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
