/*
 * Checks the effect model of notes and beats. It covers which fields each effect code clears when
 * it is switched on, when an effects object left empty is dropped, and how bend and tremolo-bar
 * curves are read along a note. Helpers fill every field of a note's or beat's effects and let
 * ExclureEffetsNote or ExclureEffetsAccord act on them. They then turn whatever was emptied into a
 * bitmask, which is compared with a table of expected masks keyed by effect code. The toggle and
 * cleanup tests set a field, apply the exclusions and then call the matching NettoyerEffets
 * method, in that order.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/Accord.h"
#include "model/Effets.h"

namespace tablo {
namespace {

// Fields of a note's effects that an exclusion may clear.
enum ChampNote : unsigned {
    // One bit per field, so the set of cleared fields is a single unsigned mask and a failing
    // comparison shows exactly which bits differ.
    NBend = 1u << 0,
    NHOPO = 1u << 1,
    NSlide = 1u << 2,
    NLetRing = 1u << 3,
    NStaccato = 1u << 4,
    NPM = 1u << 5,
    NVibrato = 1u << 6,
    NTrill = 1u << 7,
    NHarmonic = 1u << 8,
    NTremoloP = 1u << 9,
};

// Beat fields an exclusion may clear. Rasgueado and PickStroke have no bit because no code is
// expected to touch them; the beat test checks them directly.
enum ChampAccord : unsigned {
    ATremoloBar = 1u << 0,
    AWideVibrato = 1u << 1,
    AHarmN = 1u << 2,
    AHarmA = 1u << 3,
    AVibratoBeat = 1u << 4,
    AFadeIn = 1u << 5,
    ATapSlapPop = 1u << 6,
    ABrushDown = 1u << 7,
    ABrushUp = 1u << 8,
};

// Builds a curve with Valeur fixed at 100 and the points in the order given. Genre defaults to 1,
// and callers pass another value, such as 7 for the tremolo bars built here.
cEffet_Bend Courbe(std::initializer_list<cEffet_Forme> points, int genre = 1) {
    cEffet_Bend b;
    b.Genre = static_cast<std::int8_t>(genre);
    b.Valeur = 100;
    b.Points = points;
    return b;
}

// Gives every note field a non-empty value, so ChampsEffaces of the untouched result is 0 and any
// bit set afterwards was cleared by the exclusion. Appogiature and TrillPeriode are filled too but
// have no bit; the note test checks them on their own.
cEffets_Note EffetsNotePleins() {
    cEffets_Note e;
    e.Bend.emplace(Courbe({{0, 0, false}, {30, 100, false}, {60, 100, false}}));
    e.Appogiature.emplace(cEffet_Appogiature{3, 6, 1, 2});
    e.HOPO = true;
    e.Slide = 2;
    e.LetRing = true;
    e.Staccato = true;
    e.PM = true;
    e.Vibrato = true;
    e.TrillFrette = 7;
    e.TrillPeriode = 2;
    e.Harmonic = 4;
    e.TremoloP = 2;
    return e;
}

// Sets a field's bit when the field holds its empty value: no curve, false, 0, or -1 for the trill
// fret. For the trill fret, 0 is a real value, and the cleanup test keeps it as a trill to the
// open string.
unsigned ChampsEffaces(const cEffets_Note& e) {
    unsigned m = 0;
    if (!e.Bend) m |= NBend;
    if (!e.HOPO) m |= NHOPO;
    if (e.Slide == 0) m |= NSlide;
    if (!e.LetRing) m |= NLetRing;
    if (!e.Staccato) m |= NStaccato;
    if (!e.PM) m |= NPM;
    if (!e.Vibrato) m |= NVibrato;
    if (e.TrillFrette == -1) m |= NTrill;
    if (e.Harmonic == 0) m |= NHarmonic;
    if (e.TremoloP == 0) m |= NTremoloP;
    return m;
}

// Beat counterpart of EffetsNotePleins. Every field is non-empty, including Rasgueado and
// PickStroke, which no exclusion is expected to clear.
cEffets_Accord EffetsAccordPleins() {
    cEffets_Accord e;
    e.TremoloBar.emplace(Courbe({{0, 0, false}, {60, -200, false}}, 7));
    e.WideVibrato = true;
    e.FadeIn = true;
    e.TapSlapPop = 2;
    e.BrushDown = 3;
    e.BrushUp = 4;
    e.Rasgueado = true;
    e.PickStroke = 1;
    e.HarmN = true;
    e.HarmA = true;
    e.VibratoBeat = true;
    return e;
}

// TapSlapPop and both brush fields count as cleared at 0; the optional tremolo bar counts as
// cleared when empty.
unsigned ChampsEffaces(const cEffets_Accord& e) {
    unsigned m = 0;
    if (!e.TremoloBar) m |= ATremoloBar;
    if (!e.WideVibrato) m |= AWideVibrato;
    if (!e.HarmN) m |= AHarmN;
    if (!e.HarmA) m |= AHarmA;
    if (!e.VibratoBeat) m |= AVibratoBeat;
    if (!e.FadeIn) m |= AFadeIn;
    if (e.TapSlapPop == 0) m |= ATapSlapPop;
    if (e.BrushDown == 0) m |= ABrushDown;
    if (e.BrushUp == 0) m |= ABrushUp;
    return m;
}

// What switching each effect clears on its note; codes left out clear nothing.
const std::map<int, unsigned>& ExclusionsNoteAttendues() {
    // Masks shared by several codes. slides is every field but the slide, harmoniques is four
    // fields, and tremoloP is every field but tremolo picking. As function-local statics they are
    // built once, on the first call, and the map is returned by reference on each loop iteration.
    static const unsigned slides = NBend | NHOPO | NLetRing | NStaccato | NPM | NVibrato | NTrill | NHarmonic | NTremoloP;
    static const unsigned harmoniques = NHOPO | NSlide | NTrill | NTremoloP;
    static const unsigned tremoloP = NBend | NHOPO | NSlide | NLetRing | NStaccato | NPM | NVibrato | NHarmonic | NTrill;
    static const std::map<int, unsigned> t = {
        {0, NHOPO | NSlide | NLetRing | NStaccato | NPM | NTrill | NTremoloP},
        {1, NBend | NSlide | NLetRing | NStaccato | NPM | NVibrato | NTrill | NHarmonic | NTremoloP},
        {2, slides}, {3, slides}, {4, slides}, {5, slides},
        {8, NBend | NHOPO | NSlide | NStaccato | NPM | NTrill | NTremoloP},
        {9, NBend | NHOPO | NSlide | NLetRing | NPM | NTrill | NTremoloP},
        {12, NHOPO | NSlide | NStaccato | NPM | NHarmonic | NTrill | NTremoloP},
        {26, NBend | NHOPO | NSlide | NLetRing | NStaccato | NTrill | NTremoloP},
        {27, NBend | NHOPO | NSlide | NLetRing | NStaccato | NPM | NVibrato | NHarmonic | NTremoloP},
        {28, harmoniques}, {29, harmoniques}, {30, harmoniques}, {31, harmoniques},
        {32, harmoniques}, {33, harmoniques}, {34, harmoniques},
        {35, tremoloP}, {36, tremoloP}, {37, tremoloP},
    };
    return t;
}

const std::map<int, unsigned>& ExclusionsAccordAttendues() {
    // frappes clears everything except TapSlapPop and the two brush fields. Beat codes 23 and 24
    // have no entry, so they are expected to clear nothing on a beat. Codes 21 and 22 each clear
    // one brush field.
    static const unsigned frappes = ATremoloBar | AWideVibrato | AHarmN | AHarmA | AVibratoBeat | AFadeIn;
    static const std::map<int, unsigned> t = {
        {13, ATremoloBar | AHarmN | AHarmA | AVibratoBeat | AFadeIn | ATapSlapPop},
        {14, ATremoloBar | AWideVibrato | AHarmA | AVibratoBeat | AFadeIn | ATapSlapPop},
        {15, ATremoloBar | AWideVibrato | AHarmN | AVibratoBeat | AFadeIn | ATapSlapPop},
        {16, ATremoloBar | AWideVibrato | AHarmN | AHarmA | AVibratoBeat | ATapSlapPop},
        {17, frappes}, {18, frappes}, {19, frappes},
        {25, AWideVibrato | AHarmN | AHarmA | AVibratoBeat | AFadeIn | ATapSlapPop},
        {21, ABrushUp},
        {22, ABrushDown},
    };
    return t;
}

// A code absent from the table is expected to clear nothing. The same 0 therefore covers codes
// that only act on the other kind of object.
unsigned Attendu(const std::map<int, unsigned>& table, int code) {
    const auto it = table.find(code);
    return it == table.end() ? 0u : it->second;
}

// Runs every code from 0 to NbCodesEffet - 1, beat codes included, on a freshly filled note. An
// exclusion that reaches note fields from a beat code fails here as well.
TEST(Effets, NoteExclusionsForEveryCode) {
    for (int code = 0; code < NbCodesEffet; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        cEffets_Note e = EffetsNotePleins();
        ExclureEffetsNote(code, e);
        EXPECT_EQ(ChampsEffaces(e), Attendu(ExclusionsNoteAttendues(), code));
        // Nothing clears the grace note or the trill speed.
        EXPECT_TRUE(e.Appogiature);
        EXPECT_EQ(e.TrillPeriode, 2);
    }
}

// Every code, note codes included, is applied to a freshly filled beat. Rasgueado and PickStroke
// must survive each one.
TEST(Effets, BeatExclusionsForEveryCode) {
    for (int code = 0; code < NbCodesEffet; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        cEffets_Accord e = EffetsAccordPleins();
        ExclureEffetsAccord(code, e);
        EXPECT_EQ(ChampsEffaces(e), Attendu(ExclusionsAccordAttendues(), code));
        EXPECT_TRUE(e.Rasgueado);
        EXPECT_EQ(e.PickStroke, 1);
    }
}

TEST(Effets, EveryCodeActsOnANoteOrOnABeat) {
    for (int code = 0; code < NbCodesEffet; ++code) {
        // Beat codes are 13–19 and 21–25. Code 20 lies between the two ranges yet acts on a note,
        // as do all codes from 26 up.
        const bool beat = (code >= 13 && code <= 19) || (code >= 21 && code <= 25);
        EXPECT_EQ(EffetDeBeat(code), beat) << "code " << code;
    }
}

// The toggles' sequence: switch the field, clear what it excludes, drop an emptied object.
TEST(Effets, ToggleSequences) {
    {
        cNote n;
        // EffetsCrees hands back the effects object, which n.Effets then holds, so the following
        // lines reach it through n.Effets.
        n.EffetsCrees().Harmonic = 4;  // pinch
        n.Effets->LetRing = true;
        // Let ring does not touch the harmonic, either when switched on or when switched off
        // again. The harmonic alone then keeps the object through cleanup.
        ExclureEffetsNote(EffetLetRing, *n.Effets);
        n.NettoyerEffetsNote();
        ASSERT_TRUE(n.Effets);
        EXPECT_EQ(n.Effets->Harmonic, 4);
        n.Effets->LetRing = false;
        ExclureEffetsNote(EffetLetRing, *n.Effets);
        n.NettoyerEffetsNote();
        ASSERT_TRUE(n.Effets);
        EXPECT_EQ(n.Effets->Harmonic, 4);
    }
    {
        cNote n;
        n.EffetsCrees().Bend.emplace(Courbe({{0, 0, false}, {60, 100, false}}));
        n.Effets->PM = true;
        // Palm mute clears the bend but not itself, so the object still holds PM after cleanup.
        ExclureEffetsNote(EffetPalmMute, *n.Effets);
        n.NettoyerEffetsNote();
        ASSERT_TRUE(n.Effets);
        EXPECT_FALSE(n.Effets->Bend);
        EXPECT_TRUE(n.Effets->PM);
        // Palm mute off again leaves nothing in the object.
        n.Effets->PM = false;
        // No exclusion is applied here. Clearing PM by itself leaves every field empty, and
        // cleanup resets the optional.
        n.NettoyerEffetsNote();
        EXPECT_FALSE(n.Effets);
    }
    {
        cAccord b;
        b.EffetsCrees().FadeIn = true;
        b.Effets->TremoloBar.emplace(Courbe({{0, 0, false}, {60, -100, false}}, 7));
        // Tremolo bar clears fade in and keeps its own curve.
        ExclureEffetsAccord(EffetTremoloBar, *b.Effets);
        EXPECT_FALSE(b.Effets->FadeIn);
        EXPECT_TRUE(b.Effets->TremoloBar);
    }
    {
        cAccord b;
        b.EffetsCrees().BrushUp = 2;
        b.Effets->BrushDown = 5;
        // The two brush directions exclude each other: applying the down code clears BrushUp and
        // leaves BrushDown at 5.
        ExclureEffetsAccord(EffetBrushDown, *b.Effets);
        EXPECT_EQ(b.Effets->BrushUp, 0);
        EXPECT_EQ(b.Effets->BrushDown, 5);
        b.Effets->BrushDown = 0;
        b.NettoyerEffetsAccord();
        EXPECT_FALSE(b.Effets);
    }
}

TEST(Effets, EmptyNoteEffectsAreDropped) {
    {
        cNote n;
        n.Effets.emplace();  // TrillFrette -1 and nothing else
        EXPECT_EQ(n.Effets->TrillFrette, -1);
        n.NettoyerEffetsNote();
        EXPECT_FALSE(n.Effets);
    }
    {
        cNote n;
        n.EffetsCrees().TrillPeriode = 3;  // a trill speed without a trill fret keeps nothing
        n.NettoyerEffetsNote();
        EXPECT_FALSE(n.Effets);
    }
    struct Cas {
        const char* nom;
        void (*poser)(cEffets_Note&);
    };
    // Each entry sets one field on fresh effects to a non-empty value, and cleanup must keep the
    // object for every one. This includes a slide of -1 and a trill fret of 0, which are non-empty
    // even though they are not positive.
    const Cas gardent[] = {
        {"bend", [](cEffets_Note& e) { e.Bend.emplace(); }},
        {"grace", [](cEffets_Note& e) { e.Appogiature.emplace(); }},
        {"hopo", [](cEffets_Note& e) { e.HOPO = true; }},
        {"slide in", [](cEffets_Note& e) { e.Slide = -1; }},
        {"let ring", [](cEffets_Note& e) { e.LetRing = true; }},
        {"staccato", [](cEffets_Note& e) { e.Staccato = true; }},
        {"palm mute", [](cEffets_Note& e) { e.PM = true; }},
        {"vibrato", [](cEffets_Note& e) { e.Vibrato = true; }},
        {"trill to the open string", [](cEffets_Note& e) { e.TrillFrette = 0; }},
        {"harmonic", [](cEffets_Note& e) { e.Harmonic = 1; }},
        {"tremolo picking", [](cEffets_Note& e) { e.TremoloP = 3; }},
    };
    for (const Cas& c : gardent) {
        cNote n;
        c.poser(n.EffetsCrees());
        n.NettoyerEffetsNote();
        EXPECT_TRUE(n.Effets) << c.nom;
    }
}

TEST(Effets, EmptyBeatEffectsAreDropped) {
    struct Cas {
        const char* nom;
        void (*poser)(cEffets_Accord&);
        bool garde;
    };
    // Rasgueado and the three old flags do not keep a beat's effects, whether set alone or
    // together. PickStroke does keep them, although no exclusion clears it.
    const Cas cas[] = {
        {"nothing", [](cEffets_Accord&) {}, false},
        {"rasgueado", [](cEffets_Accord& e) { e.Rasgueado = true; }, false},
        {"old natural harmonic", [](cEffets_Accord& e) { e.HarmN = true; }, false},
        {"old artificial harmonic", [](cEffets_Accord& e) { e.HarmA = true; }, false},
        {"old beat vibrato", [](cEffets_Accord& e) { e.VibratoBeat = true; }, false},
        {"all of the old flags",
         [](cEffets_Accord& e) { e.Rasgueado = e.HarmN = e.HarmA = e.VibratoBeat = true; }, false},
        {"tremolo bar", [](cEffets_Accord& e) { e.TremoloBar.emplace(); }, true},
        {"wide vibrato", [](cEffets_Accord& e) { e.WideVibrato = true; }, true},
        {"fade in", [](cEffets_Accord& e) { e.FadeIn = true; }, true},
        {"popping", [](cEffets_Accord& e) { e.TapSlapPop = 3; }, true},
        {"brush down", [](cEffets_Accord& e) { e.BrushDown = 1; }, true},
        {"brush up", [](cEffets_Accord& e) { e.BrushUp = 6; }, true},
        {"pickstroke", [](cEffets_Accord& e) { e.PickStroke = 2; }, true},
    };
    for (const Cas& c : cas) {
        cAccord b;
        c.poser(b.EffetsCrees());
        b.NettoyerEffetsAccord();
        EXPECT_EQ(static_cast<bool>(b.Effets), c.garde) << c.nom;
    }
}

TEST(Effets, CurveValueAlongTheNote) {
    const cEffet_Bend bend = Courbe({{0, 0, false}, {30, 100, false}, {60, 100, false}});
    struct Cas {
        int position;
        bool vibratoNote;
        int valeur;
        bool vibrato;
    };
    // Between points the value is interpolated linearly and rounded. On the 0→100 segment over
    // positions 0–30, position 15 gives 50 and position 29 gives 96.67, which rounds to 97. With
    // note vibrato, the flag is true only from 30 on, where both ends of the segment hold 100.
    const Cas cas[] = {
        {0, false, 0, false},   {15, false, 50, false}, {29, false, 97, false},
        {30, false, 100, false}, {45, false, 100, false}, {60, false, 100, false},
        // A note with vibrato vibrates on the flat part of its bend only.
        {15, true, 50, false},  {45, true, 100, true},  {60, true, 100, true},
    };
    for (const Cas& c : cas) {
        const ValeurCourbe v = bend.ValeurA(c.position, c.vibratoNote);
        EXPECT_EQ(v.Valeur, c.valeur) << "at " << c.position;
        EXPECT_EQ(v.Vibrato, c.vibrato) << "at " << c.position << " note vibrato " << c.vibratoNote;
    }
}

TEST(Effets, CurveValueEdgeCases) {
    // Halves round to even.
    const cEffet_Bend pente = Courbe({{0, 0, false}, {60, 25, false}});
    EXPECT_EQ(pente.ValeurA(6, false).Valeur, 2);    // 2.5
    EXPECT_EQ(pente.ValeurA(18, false).Valeur, 8);   // 7.5
    EXPECT_EQ(pente.ValeurA(30, false).Valeur, 12);  // 12.5

    // Beyond the last point the last segment goes on.
    EXPECT_EQ(Courbe({{0, 0, false}, {30, 100, false}}).ValeurA(45, false).Valeur, 150);

    // Downward tremolo bar.
    EXPECT_EQ(Courbe({{0, 0, false}, {60, -100, false}}, 7).ValeurA(15, false).Valeur, -25);

    // A point's own vibrato flag holds on its rising segment too.
    const ValeurCourbe vib = Courbe({{0, 0, true}, {60, 100, false}}).ValeurA(30, false);
    // The vibrato flag of the segment's first point carries over the whole rising segment, even
    // without note vibrato.
    EXPECT_EQ(vib.Valeur, 50);
    EXPECT_TRUE(vib.Vibrato);

    // Before the first point, and on a segment whose positions do not increase: nothing.
    const ValeurCourbe avant = Courbe({{10, 40, true}, {60, 100, true}}).ValeurA(5, true);
    EXPECT_EQ(avant.Valeur, 0);
    EXPECT_FALSE(avant.Vibrato);
    const ValeurCourbe plat = Courbe({{0, 0, false}, {30, 100, true}, {30, 100, true}}).ValeurA(45, true);
    EXPECT_EQ(plat.Valeur, 0);
    EXPECT_FALSE(plat.Vibrato);

    // A single point, or no point, leaves no segment, so the value is 0 whatever that point holds.
    EXPECT_EQ(Courbe({{0, 80, true}}).ValeurA(30, true).Valeur, 0);
    EXPECT_EQ(Courbe({}).ValeurA(30, true).Valeur, 0);
}

// ValeurMax takes the largest value among every point but the last. That gives 50 rather than 300
// in the second case, and -100 for a curve that only dips. A curve of one point or none yields 0.
TEST(Effets, CurveMaximumLeavesOutTheLastPoint) {
    EXPECT_EQ(Courbe({{0, 0, false}, {30, 100, false}, {60, 100, false}}).ValeurMax(), 100);
    EXPECT_EQ(Courbe({{0, 0, false}, {20, 50, false}, {60, 300, false}}).ValeurMax(), 50);
    EXPECT_EQ(Courbe({{0, -100, false}, {30, -200, false}, {60, 0, false}}, 6).ValeurMax(), -100);
    EXPECT_EQ(Courbe({{0, 150, false}}).ValeurMax(), 0);
    EXPECT_EQ(Courbe({}).ValeurMax(), 0);
}

// AjouterApres(i) inserts a default point at index i, after the first i points, and returns a
// reference to it. AjouterApres(0) puts 0 in front of 60, and AjouterApres(3) on three points
// appends at the end.
TEST(Effets, CurvePointsInsertedInPlace) {
    cEffet_Bend b;
    b.AjouterApres(0).Position = 60;
    b.AjouterApres(0).Position = 0;
    b.AjouterApres(1).Position = 30;
    b.AjouterApres(3).Position = 61;
    ASSERT_EQ(b.Points.size(), 4u);
    EXPECT_EQ(b.Points[0].Position, 0);
    EXPECT_EQ(b.Points[1].Position, 30);
    EXPECT_EQ(b.Points[2].Position, 60);
    EXPECT_EQ(b.Points[3].Position, 61);
    cEffet_Forme& nouveau = b.AjouterApres(2);
    EXPECT_EQ(nouveau, cEffet_Forme{});
    EXPECT_EQ(&nouveau, &b.Points[2]);
}

// Only 0, 1, 3, 4, 5, 15, 17 and 22 are accepted. The loop also runs over -1 and the values past
// 22, so anything outside the list is checked too.
TEST(Effets, HarmonicKinds) {
    for (int h = -1; h <= 30; ++h) {
        const bool valide = h == 0 || h == 1 || h == 3 || h == 4 || h == 5 || h == 15 || h == 17 || h == 22;
        EXPECT_EQ(HarmoniqueValide(h), valide) << h;
    }
}

}  // namespace
}  // namespace tablo
