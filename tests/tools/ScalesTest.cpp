/*
 * Exercises the scale tools end to end. It covers naming each note of a scale from a root with its
 * interval, writing steps and degrees, parsing the scale section of a data file, picking that file
 * by language, and checking the shipped files against each other. The finder tests build a
 * one-track song beat by beat with Chanson and Temps, then ask ChercherGammes which scales fit the
 * notes of a measure range. They read results back through TexteResultat as "Root - Name
 * [outside]", all against the English list that Livrees loads once. The last tests cover marks on
 * the neck and on a keyboard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/Partition.h"
#include "tools/Scales.h"

namespace tablo {
namespace {

// Offsets are 1-based semitone places above the root, 1 being the root itself. Here the gaps 2 2 1
// 2 2 2 give the major scale, which PasTest reads back as "1 1 ½ 1 1 1".
const Gamme kIonien{"Ionian (Major)", {1, 3, 5, 6, 8, 10, 12}};
const Gamme kDorien{"Dorian", {1, 3, 4, 6, 8, 10, 11}};
const Gamme kPentaMineure{"Minor Pentatonic", {1, 4, 6, 8, 11}};
// Offset 7 lies six semitones up. On an F# root that is C, labelled "5-" just below the natural
// fifth C# at offset 8.
const Gamme kBlues{"Blues", {1, 4, 6, 7, 8, 11}};
const Gamme kMineureHarmonique{"Harmonic Minor", {1, 3, 4, 6, 8, 9, 12}};
const Gamme kLydien{"Lydian", {1, 3, 5, 7, 8, 10, 12}};

// Joins with single spaces and no leading one, since the separator is only added once s holds
// text; an empty vector gives an empty string.
std::string Joindre(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

// Renders NotesGamme as "Name:Interval" pairs in scale order, so a whole case is checked in one
// comparison; bemols selects the flat spelling of note names.
std::string Etiquettes(int racine, const Gamme& g, bool bemols) {
    std::vector<std::string> v;
    for (const NoteGamme& n : NotesGamme(racine, g, bemols)) v.push_back(n.Nom + ":" + n.Intervalle);
    return Joindre(v);
}

// One row of the table below: gamme points at one of the file-level constants, and nom becomes the
// generated test name.
struct CasEtiquettes {
    const char* nom;
    int racine;
    const Gamme* gamme;
    bool bemols;
    const char* attendu;
};

class EtiquettesGamme : public ::testing::TestWithParam<CasEtiquettes> {};

TEST_P(EtiquettesGamme, NameEveryNoteFromTheRootBySpelling) {
    const CasEtiquettes& c = GetParam();
    EXPECT_EQ(Etiquettes(c.racine, *c.gamme, c.bemols), c.attendu);
}

// Roots count semitones from C, so 2 is D and 9 is A. The naming lambda turns each nom into the
// suffix of the test name, so every nom must be unique and made only of letters, digits or
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Scales, EtiquettesGamme,
    ::testing::Values(
        CasEtiquettes{"CMajor", 0, &kIonien, false, "C:T D:2M E:3M F:4 G:5 A:6M B:7M"},
        CasEtiquettes{"DDorian", 2, &kDorien, false, "D:T E:2M F:3m G:4 A:5 B:6M C:7m"},
        CasEtiquettes{"AMinorPentatonic", 9, &kPentaMineure, false, "A:T C:3m D:4 E:5 G:7m"},
        CasEtiquettes{"FSharpBlues", 6, &kBlues, false, "F#:T A:3m B:4 C:5- C#:5 E:7m"},
        // With sharps the minor third of C is spelled as a raised second; with flats it is a third.
        CasEtiquettes{"CHarmonicMinorSharps", 0, &kMineureHarmonique, false, "C:T D:2M D#:2+ F:4 G:5 G#:5+ B:7M"},
        CasEtiquettes{"CHarmonicMinorFlats", 0, &kMineureHarmonique, true, "C:T D:2M Eb:3m F:4 G:5 Ab:6m B:7M"},
        CasEtiquettes{"EFlatLydian", 3, &kLydien, true, "Eb:T F:2M G:3M A:4+ Bb:5 C:6M D:7M"},
        CasEtiquettes{"DMinorPentatonicFlats", 2, &kPentaMineure, true, "D:T F:3m G:4 A:5 C:7m"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The first argument counts like a scale offset, so 2 is one semitone above and 12 is eleven. "2m"
// comes back both for C to C# and for E to F. Five offsets over the letters C to F read as a
// diminished fourth, while over C to G they have no name and give an empty string.
TEST(IntervalleTest, SecondAndSeventhNeedNoSpelling) {
    EXPECT_EQ(Intervalle(2, "C", "C#"), "2m");
    EXPECT_EQ(Intervalle(2, "E", "F"), "2m");
    EXPECT_EQ(Intervalle(12, "C", "B"), "7M");
    EXPECT_EQ(Intervalle(5, "C", "F"), "4-");
    EXPECT_EQ(Intervalle(5, "C", "G"), "");  // no spelling makes a fifth of four semitones
}

// PasGamme lists the gaps between consecutive offsets in tones: Ionian 1 to 3 is 2 semitones, "1",
// and 5 to 6 is 1, "½", while the minor pentatonic's 1 to 4 is "1½". No step back up to the octave
// is listed, so seven notes give six steps. Pas takes semitones (5 gives "2½") and Degre a 1-based
// degree as a Roman numeral.
TEST(PasTest, StepsAreCountedInTonesWithAHalf) {
    EXPECT_EQ(Joindre(PasGamme(kIonien)), "1 1 ½ 1 1 1");
    EXPECT_EQ(Joindre(PasGamme(kPentaMineure)), "1½ 1 1 1½");
    EXPECT_EQ(Pas(4), "2");
    EXPECT_EQ(Pas(5), "2½");
    EXPECT_EQ(Degre(1), "I");
    EXPECT_EQ(Degre(7), "VII");
    EXPECT_EQ(Degre(12), "XII");
}

// Only the [Scales] section counts, with CRLF or LF endings mixed. Each dropped line breaks
// something a scale needs: the heading in parentheses, offsets out of order (Descending, and
// Thirteen with its repeated 12), values outside 1..12, a non-number, an empty list, and a line
// with no '='.
TEST(LireGammesTest, ReadsTheScalesSectionAndLeavesOutWhatIsNotAScale) {
    const std::string texte =
        "; comment=1,2\r\n"
        "[Other]\nIgnored=1,3\n"
        "[Scales]\r\n"
        "(Heading=1,2)\r\n"
        "Major=1,3,5,6,8,10,12\r\n"
        "  Spaced name  = 1, 4 ,6\n"
        "Descending=1,5,3\n"
        "Too high=1,13\n"
        "Zero=0,1\n"
        "Junk=1,x\n"
        "Empty=\n"
        "Thirteen=1,2,3,4,5,6,7,8,9,10,11,12,12\n"
        "No equals\n"
        "M\xe9lodique=1,3,4,6,8,10,12\n"  // an older file in Windows-1252
        "[After]\nAlsoIgnored=1\n";
    const std::vector<Gamme> g = LireGammes(texte);
    ASSERT_EQ(g.size(), 3u);
    // Kept scales come back in file order.
    EXPECT_EQ(g[0].Nom, "Major");
    EXPECT_EQ(g[0].Decalages, (std::vector<int>{1, 3, 5, 6, 8, 10, 12}));
    // Names and numbers are trimmed of the spaces around them, as "Spaced name" and 1, 4, 6 show.
    EXPECT_EQ(g[1].Nom, "Spaced name");
    EXPECT_EQ(g[1].Decalages, (std::vector<int>{1, 4, 6}));
    // The Windows-1252 byte must come back as the same text as this source's literal, so the
    // reader converts such names from that encoding.
    EXPECT_EQ(g[2].Nom, "Mélodique");
}

TEST(LireGammesTest, TheFileFollowsTheLanguage) {
    // Only "Français" selects the French file; every other language shown, including one without a
    // file of its own, falls back to English.
    EXPECT_EQ(CheminGammes("/b", "Français"), "/b/data/Scales_fra.dat");
    EXPECT_EQ(CheminGammes("/b", "English"), "/b/data/Scales_eng.dat");
    EXPECT_EQ(CheminGammes("/b", "Deutsch"), "/b/data/Scales_eng.dat");
}

// Results store a scale's index, so an index must mean the same offsets in both shipped files, and
// each scale must start at its root, offset 1. The named list and fra[5] pin scales and their
// order.
TEST(ShippedScalesTest, BothLanguagesListTheSameScalesInTheSameOrder) {
    const std::vector<Gamme> eng = ChargerGammes(std::string(TABLO_SHARE_DIR) + "/data/Scales_eng.dat");
    const std::vector<Gamme> fra = ChargerGammes(std::string(TABLO_SHARE_DIR) + "/data/Scales_fra.dat");
    ASSERT_GE(eng.size(), 40u);
    ASSERT_EQ(eng.size(), fra.size());
    for (size_t i = 0; i < eng.size(); ++i) {
        EXPECT_EQ(eng[i].Decalages, fra[i].Decalages) << eng[i].Nom << " / " << fra[i].Nom;
        EXPECT_EQ(eng[i].Decalages.front(), 1) << eng[i].Nom;
    }
    const auto nomme = [&](const std::string& nom) {
        return std::any_of(eng.begin(), eng.end(), [&](const Gamme& g) { return g.Nom == nom; });
    };
    for (const char* nom : {"Dorian", "Minor Pentatonic", "Major Pentatonic", "Blues", "Harmonic Minor", "Melodic Minor",
                            "Whole Tone", "Diminished (Whole-Half)", "Diminished (Half-Whole)", "Chromatic", "Hirajoshi"})
        EXPECT_TRUE(nomme(nom)) << nom;
    EXPECT_EQ(fra[5].Nom, "Éolien (mineure naturelle)");
}

// ---------------------------------------------------------------- Scale Finder

cPartition Chanson(int mesures) {
    // The loop only adds measures, each appended after the current last one and reset, so a song
    // starting with fewer ends with exactly mesures measures.
    cPartition song;
    song.ReinitialiserPiste(song.Piste(1), true);
    while (song.NbMesures() < mesures) song.ReinitialiserMesure(song.InsererMesureApres(song.DerniereMesure()));
    return song;
}

// Puts notes (string, fret, kind) in a new beat at the end of a cell.
void Temps(cPartition& song, int m, std::vector<std::tuple<int, int, GenreNote>> notes) {
    cMesurePiste* cell = song.EditerCellule(m, 1);
    int position = cell->NbAccords();
    // The last beat is reused while it is still empty; otherwise a new beat goes after it, so each
    // call adds one beat in call order.
    if (cell->Accord(position)->Etat != AccordVide) cell->InsererAccordApres(position++);
    song.InitialiserAccordVide(m, 1, position);
    cAccord& b = *cell->Accord(position);
    b.Etat = AccordNotes;
    // Strings are numbered from 1, string 1 being the high E in standard tuning, and the fret is
    // stored in a signed byte.
    for (auto [corde, frette, genre] : notes) {
        b.Note(corde)->Genre = genre;
        b.Note(corde)->Frette = static_cast<std::int8_t>(frette);
    }
}

// Two measures of C major up and down on strings 5 to 2 (F played six times), then two F# in bar 3.
cPartition RiffDoMajeur() {
    // In standard tuning string 5 fret 3 is C and string 4 fret 3 is F. F appears three times in
    // each measure's twelve beats, hence six over the two measures.
    cPartition song = Chanson(3);
    for (int m = 1; m <= 2; ++m) {
        for (auto [corde, frette] : std::vector<std::pair<int, int>>{
                 {5, 3}, {4, 0}, {4, 2}, {4, 3}, {3, 0}, {3, 2}, {2, 0}, {2, 1}, {3, 2}, {4, 3}, {4, 3}, {4, 2}})
            Temps(song, m, {{corde, frette, NoteNormale}});
    }
    // String 1 fret 2 and string 2 fret 7 both sound F# in one beat, so any range taking in bar 3
    // adds two notes outside C major.
    Temps(song, 3, {{1, 2, NoteNormale}, {2, 7, NoteNormale}});
    return song;
}

// A function-local static loads the English file on first use only. Results index into this list,
// so Textes must render with the same list the search was given.
const std::vector<Gamme>& Livrees() {
    static const std::vector<Gamme> g = ChargerGammes(std::string(TABLO_SHARE_DIR) + "/data/Scales_eng.dat");
    return g;
}

// Keeps results with at most horsMax outside notes and renders them with sharps, in the form "Root
// - Name [count]".
std::vector<std::string> Textes(const std::vector<ResultatGamme>& r, int horsMax) {
    std::vector<std::string> v;
    for (const ResultatGamme& x : r)
        if (x.HorsGamme <= horsMax) v.push_back(TexteResultat(x, Livrees(), false));
    return v;
}

bool Contient(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(ChercherGammesTest, ACMajorRiffFitsItsModesAndNotAForeignOne) {
    const cPartition song = RiffDoMajeur();
    // Measures 1 to 2 of track 1 hold only C D E F G A B, so each mode of C major fits on its own
    // root with no outside note. C Dorian's Eb and Bb would leave E and B outside.
    const std::vector<ResultatGamme> r = ChercherGammes(song, 1, 1, 2, Livrees());
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front().HorsGamme, 0);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), [](auto& a, auto& b) { return a.HorsGamme < b.HorsGamme; }));
    const std::vector<std::string> exactes = Textes(r, 0);
    for (const char* s : {"C - Ionian (Major) [0]", "D - Dorian [0]", "E - Phrygian [0]", "F - Lydian [0]",
                          "G - Mixolydian [0]", "A - Aeolian (Natural Minor) [0]", "B - Locrian [0]"})
        EXPECT_TRUE(Contient(exactes, s)) << s;
    EXPECT_FALSE(Contient(exactes, "C - Dorian [0]"));
    // F# Locrian leaves out every F played: six outside notes, never proposed.
    const std::vector<std::string> toutes = Textes(r, MaxHorsGamme);
    EXPECT_FALSE(std::any_of(toutes.begin(), toutes.end(), [](const std::string& s) { return s.starts_with("F# - Locrian"); }));
    // Chromatic holds every note and would fit with none outside, yet must not appear.
    EXPECT_FALSE(std::any_of(toutes.begin(), toutes.end(), [](const std::string& s) { return s.find("Chromatic") != std::string::npos; }));
    // No result may exceed MaxHorsGamme outside notes.
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](const ResultatGamme& x) { return x.HorsGamme <= MaxHorsGamme; }));
    // Equal counts keep root order, then file order.
    EXPECT_EQ(exactes.front(), "C - Ionian (Major) [0]");
}

TEST(ChercherGammesTest, TheRangeDecidesWhichNotesCount) {
    const cPartition song = RiffDoMajeur();
    // Taking in bar 3 adds the two F#, so C major has 2 outside notes. G major has F# but not F,
    // so the six F push it past the limit of 5 used here.
    const std::vector<std::string> avecFa = Textes(ChercherGammes(song, 1, 1, 3, Livrees()), 5);
    EXPECT_TRUE(Contient(avecFa, "C - Ionian (Major) [2]"));  // the two F# of bar 3
    EXPECT_FALSE(std::any_of(avecFa.begin(), avecFa.end(), [](auto& s) { return s.starts_with("G - Ionian"); }));
    // Bar 3 alone holds only F#, which both D and G major contain.
    const std::vector<std::string> seule = Textes(ChercherGammes(song, 1, 3, 3, Livrees()), 0);
    EXPECT_TRUE(Contient(seule, "D - Ionian (Major) [0]"));
    EXPECT_TRUE(Contient(seule, "G - Ionian (Major) [0]"));
    // An empty range fits every scale the finder may propose, on every root: more than the list
    // holds, which keeps the first 500.
    const auto proposables = std::count_if(Livrees().begin(), Livrees().end(), GammeProposable);
    ASSERT_GT(12 * proposables, MaxResultatsGammes);
    // A range ending before it starts holds no notes, so every proposable scale fits every root
    // with 0. The list is cut at MaxResultatsGammes, and its first entry, root 0, scale 0, 0
    // outside, shows ties keep root order, then file order.
    const std::vector<ResultatGamme> toutes = ChercherGammes(song, 1, 3, 2, Livrees());
    EXPECT_EQ(static_cast<int>(toutes.size()), MaxResultatsGammes);
    EXPECT_EQ(toutes.front(), (ResultatGamme{0, 0, 0}));
}

TEST(ChercherGammesTest, TiedAndDeadNotesAreNotOutsideNotes) {
    cPartition song = Chanson(1);
    Temps(song, 1, {{5, 3, NoteNormale}});
    // In C major pentatonic the tied F# on string 1 and the dead C# on strings 2 and 3 are outside
    // notes, and in C whole tone the C# is. Both scales fit with 0 only if tied and dead notes are
    // skipped.
    Temps(song, 1, {{1, 2, NoteLiee}, {2, 2, NoteMorte}, {3, 6, NoteMorte}});
    const std::vector<std::string> r = Textes(ChercherGammes(song, 1, 1, 1, Livrees()), 0);
    EXPECT_TRUE(Contient(r, "C - Major Pentatonic [0]"));
    EXPECT_TRUE(Contient(r, "C - Whole Tone [0]"));
}

TEST(ChercherGammesTest, ADrumTrackFitsNothingAndModesAreNeverProposed) {
    cPartition song = RiffDoMajeur();
    // Mixed mode has kIonien's offsets and chromatic run is a plain scale, yet only index 2 may
    // appear, so the finder rules scales out by more than their offsets.
    std::vector<Gamme> gammes = {{"Mixed mode", {1, 3, 5, 6, 8, 10, 12}}, {"chromatic run", {1, 2, 3}}, kIonien};
    const std::vector<ResultatGamme> r = ChercherGammes(song, 1, 1, 2, gammes);
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](const ResultatGamme& x) { return x.Gamme == 2; }));
    int vus = 0, total = 0;
    // The callback receives steps done and the total. 36 is 3 scales times 12 roots, so every
    // scale is counted, proposed or not, and the last call reports done equal to total.
    ChercherGammes(song, 1, 1, 2, gammes, [&](int fait, int t) { vus = fait, total = t; });
    EXPECT_EQ(vus, 36);
    EXPECT_EQ(total, 36);
    song.Piste(1)->Batterie = true;
    // A drum track yields no results at all.
    EXPECT_TRUE(ChercherGammes(song, 1, 1, 2, gammes).empty());
}

TEST(ChercherGammesTest, AFlatKeySpellsTheRootsWithFlats) {
    // Fields are root, scale index and outside count. The last argument picks flats, so root 1
    // reads Db, while with sharps root 10 reads A#.
    EXPECT_EQ(TexteResultat({1, 0, 3}, {kIonien}, true), "Db - Ionian (Major) [3]");
    EXPECT_EQ(TexteResultat({10, 0, 0}, {kIonien}, false), "A# - Ionian (Major) [0]");
}

// ---------------------------------------------------------------- marks on the views

TEST(MarquesGammeTest, EveryPlaceOfTheNeckUpToTheCapoLimit) {
    cPiste piste;  // standard tuning
    const std::vector<NoteGamme> notes = NotesGamme(9, kPentaMineure, false);
    // MarquesGamme takes the spelled notes, so each mark carries the note's place in the scale and
    // its interval label.
    const std::vector<MarqueGamme> m = MarquesGamme(piste, notes);
    // Five of every twelve frets of 0..30 on each of six strings, by string.
    EXPECT_EQ(m.size(), 6u * 13u);
    const auto at = [&](int corde, int frette) {
        return std::find_if(m.begin(), m.end(), [&](const MarqueGamme& x) { return x.Corde == corde && x.Frette == frette; });
    };
    ASSERT_NE(at(6, 5), m.end());  // the A on the low E string
    // Numero counts from 1 at the root.
    EXPECT_EQ(at(6, 5)->Numero, 1);
    EXPECT_EQ(at(6, 5)->Intervalle, "T");
    ASSERT_NE(at(1, 3), m.end());  // the G on the high E string
    EXPECT_EQ(at(1, 3)->Intervalle, "7m");
    // String 1 fret 1 is F, not in A minor pentatonic, so it gets no mark.
    EXPECT_EQ(at(1, 1), m.end());

    // With a capo at 5 the marks stop at fret 25 instead of 30, and fret 0 on string 6 is still
    // marked.
    piste.Capo = 5;
    const std::vector<MarqueGamme> capo = MarquesGamme(piste, notes);
    EXPECT_TRUE(std::all_of(capo.begin(), capo.end(), [](const MarqueGamme& x) { return x.Frette <= 25; }));
    ASSERT_NE(std::find_if(capo.begin(), capo.end(), [](auto& x) { return x.Corde == 6 && x.Frette == 0; }), capo.end());
    piste.Batterie = true;
    // A drum track gets no marks.
    EXPECT_TRUE(MarquesGamme(piste, notes).empty());
}

TEST(MarquesGammeTest, KeysAndPitchesOfAScale) {
    // Keys cover seven octaves of C major, seven notes each, 49 keys: the first is 12, a C, and
    // the last 95, a B.
    const std::vector<int> touches = TouchesGamme(NotesGamme(0, kIonien, false));
    EXPECT_EQ(touches.front(), 12);
    EXPECT_EQ(touches.back(), 95);
    EXPECT_EQ(touches.size(), 7u * 7u);
    // HauteursGamme places one octave from 48 plus the root. A (9) starts at 57, and 57 + offset −
    // 1 gives 60, 62, 64 and 67.
    EXPECT_EQ(HauteursGamme(9, kPentaMineure), (std::vector<int>{57, 60, 62, 64, 67}));
    EXPECT_EQ(HauteursGamme(0, kIonien).front(), 48);
}

}  // namespace
}  // namespace tablo
