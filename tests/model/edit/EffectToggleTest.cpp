/*
 * Checks BasculerEffet on a note at fret 5 on string 1 of the first beat. Plain toggles set a
 * field and clear it again, leaving no empty effects object. A table shows which codes are refused
 * on tied notes, empty slots, rests and empty beats. Other tests check exclusions between effects,
 * the ghost and accent dynamics, and effects that open a scripted dialog, covering each dialog's
 * starting values, a cancel, and the remembered brush speed and trill period.
 */
#include <functional>
#include <string>

#include "EditFixture.h"

namespace tablo::test {
namespace {

class EffectToggleTest : public EditionTest {
protected:
    EffectToggleTest() {
        Construire(2, 3);
        Poser(1, 1, 1, 5);
        Aller(1, 1, 1);
    }
    // Shorthands for the note and beat under the cursor. EN and EB dereference the effects, so
    // they may only be used once those exist.
    const cNote& N() const { return Note(1, 1, 1); }
    const cAccord& B() const { return Beat(1, 1); }
    const cEffets_Note& EN() const { return *N().Effets; }
    const cEffets_Accord& EB() const { return *B().Effets; }
};

// The toggles without a dialog: switched on they set their field, switched again they clear it
// and leave no empty effects object behind.
TEST_F(EffectToggleTest, EveryPlainToggleSetsItsFieldThenClearsIt) {
    using Lire = std::function<int(const cAccord&, const cNote&)>;
    // Builds a reader for one field through a pointer to member, giving 0 when the note has no
    // effects object; the beat version below does the same for the beat.
    const auto note = [](auto champ) -> Lire {
        return [champ](const cAccord&, const cNote& n) { return n.Effets ? int(n.Effets.value().*champ) : 0; };
    };
    const auto beat = [](auto champ) -> Lire {
        return [champ](const cAccord& b, const cNote&) { return b.Effets ? int(b.Effets.value().*champ) : 0; };
    };
    struct Cas {
        int code;
        Lire lire;
        int valeur;
    };
    // Codes that share a field hold different values in it: slides out are 1 to 4 and slides in
    // are −1 and −2, the artificial harmonics are 15, 17 and 22, and tap, slap and pop are 1 to 3.
    const Cas cas[] = {
        {EffetHOPO, note(&cEffets_Note::HOPO), 1},
        {EffetSlideShift, note(&cEffets_Note::Slide), 1},
        {EffetSlideLegato, note(&cEffets_Note::Slide), 2},
        {EffetSlideOutBas, note(&cEffets_Note::Slide), 3},
        {EffetSlideOutHaut, note(&cEffets_Note::Slide), 4},
        {EffetSlideInBas, note(&cEffets_Note::Slide), -1},
        {EffetSlideInHaut, note(&cEffets_Note::Slide), -2},
        {EffetLetRing, note(&cEffets_Note::LetRing), 1},
        {EffetStaccato, note(&cEffets_Note::Staccato), 1},
        {EffetVibrato, note(&cEffets_Note::Vibrato), 1},
        {EffetWideVibrato, beat(&cEffets_Accord::WideVibrato), 1},
        {EffetFadeIn, beat(&cEffets_Accord::FadeIn), 1},
        {EffetTapping, beat(&cEffets_Accord::TapSlapPop), 1},
        {EffetSlapping, beat(&cEffets_Accord::TapSlapPop), 2},
        {EffetPopping, beat(&cEffets_Accord::TapSlapPop), 3},
        {EffetPickStrokeUp, beat(&cEffets_Accord::PickStroke), 1},
        {EffetPickStrokeDown, beat(&cEffets_Accord::PickStroke), 2},
        {EffetPalmMute, note(&cEffets_Note::PM), 1},
        {EffetHarmNaturelle, note(&cEffets_Note::Harmonic), 1},
        {EffetHarmArtificielle5, note(&cEffets_Note::Harmonic), 15},
        {EffetHarmArtificielle7, note(&cEffets_Note::Harmonic), 17},
        {EffetHarmArtificielle12, note(&cEffets_Note::Harmonic), 22},
        {EffetHarmTapped, note(&cEffets_Note::Harmonic), 3},
        {EffetHarmPinch, note(&cEffets_Note::Harmonic), 4},
        {EffetHarmSemi, note(&cEffets_Note::Harmonic), 5},
        {EffetTremoloP8, note(&cEffets_Note::TremoloP), 1},
        {EffetTremoloP16, note(&cEffets_Note::TremoloP), 2},
        {EffetTremoloP32, note(&cEffets_Note::TremoloP), 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // Switched on, then switched again: each call must be accepted and make one undo step.
        Verifier(true, [&] { return editeur.BasculerEffet(c.code); });
        EXPECT_EQ(c.lire(B(), N()), c.valeur);
        Verifier(true, [&] { return editeur.BasculerEffet(c.code); });
        EXPECT_EQ(c.lire(B(), N()), 0);
        EXPECT_FALSE(N().Effets);
        EXPECT_FALSE(B().Effets);
    }
    // None of these codes opens a dialog.
    EXPECT_EQ(dialogues.ouverts, 0);
}

TEST_F(EffectToggleTest, TheVersionThreeBeatHarmonicsKeepNoEffectsObjectAlone) {
    // Switched on alone, this beat harmonic leaves no effects object on the beat.
    Verifier(true, [&] { return editeur.BasculerEffet(EffetHarmNAccord); });
    EXPECT_FALSE(B().Effets);
    song.EditerCellule(1, 1)->Accord(1)->EffetsCrees().FadeIn = true;
    song.EditerCellule(1, 1)->Accord(1)->EffetsCrees().PickStroke = 1;
    Verifier(true, [&] { return editeur.BasculerEffet(EffetHarmAAccord); });
    ASSERT_TRUE(B().Effets);  // kept by the pickstroke, which the harmonic does not exclude
    EXPECT_TRUE(EB().HarmA);
    // The harmonic cleared the fade-in.
    EXPECT_FALSE(EB().FadeIn);
}

TEST_F(EffectToggleTest, PreconditionsOnTheNoteAndTheBeat) {
    enum Place { Normale, Liee, Vide, Silence, AccordVide_ };
    struct Cas {
        int code;
        Place place;
        bool accepte;
    };
    // The table is the rule. Popping and both pick strokes are taken on a rest, and pick stroke up
    // even on an empty beat. Fade-in is taken on an empty slot and tapping on a tied note.
    // Slapping, fade-in, brushes and the grace note are refused on a rest. The codes −1 and
    // NbCodesEffet lie outside the codes.
    const Cas cas[] = {
        {EffetVibrato, Liee, false},         {EffetVibrato, Silence, false},
        {EffetHOPO, Vide, false},            {EffetBend, Liee, false},
        {EffetTremoloP8, Liee, false},       {EffetSugeree, Vide, false},
        {EffetPopping, Silence, true},       {EffetSlapping, Silence, false},
        {EffetPickStrokeUp, AccordVide_, true}, {EffetPickStrokeDown, Silence, true},
        {EffetFadeIn, Silence, false},       {EffetWideVibrato, AccordVide_, false},
        {EffetBrushDown, Silence, false},    {EffetTremoloBar, AccordVide_, false},
        {EffetAppogiature, Silence, false},  {EffetFadeIn, Vide, true},
        {EffetTapping, Liee, true},          {EffetPalmMute, Normale, true},
        {-1, Normale, false},                {NbCodesEffet, Normale, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " place " + std::to_string(c.place));
        Construire(1, 3);
        // String 3 holds a note too; the Vide case puts the cursor on string 2, which has none.
        Poser(1, 1, 1, 5, c.place == Liee ? NoteLiee : NoteNormale);
        Poser(1, 1, 3, 5);
        if (c.place == Silence) song.EditerCellule(1, 1)->Accord(1)->Etat = AccordSilence;
        // Empties the beat again after the notes were placed.
        if (c.place == AccordVide_) song.InitialiserAccordVide(1, 1, 1);
        // Re-records the base so the undo count starts from this song.
        Base();
        Aller(1, 1, c.place == Vide ? 2 : 1);
        const cAccord avant = B();
        Verifier(c.accepte, [&] { return editeur.BasculerEffet(c.code); });
        if (!c.accepte) {
            // A refused code must leave the beat exactly as before.
            EXPECT_EQ(B(), avant);
        }
    }
}

TEST_F(EffectToggleTest, SlidesReplaceEachOtherAndExclusionsClearTheRest) {
    editeur.BasculerEffet(EffetSlideShift);
    editeur.BasculerEffet(EffetSlideLegato);
    // A second slide replaces the first in the same field.
    EXPECT_EQ(EN().Slide, 2);

    // Let ring leaves a pinch harmonic alone, and switching it off leaves the harmonic.
    Construire(1, 1);
    Poser(1, 1, 1, 5).EffetsCrees().Harmonic = 4;
    editeur.BasculerEffet(EffetLetRing);
    EXPECT_TRUE(EN().LetRing);
    EXPECT_EQ(EN().Harmonic, 4);
    editeur.BasculerEffet(EffetLetRing);
    ASSERT_TRUE(N().Effets);
    EXPECT_EQ(EN().Harmonic, 4);

    // Palm mute deletes a bend; vibrato clears a hammer-on.
    Construire(1, 1);
    cEffets_Note& e = Poser(1, 1, 1, 5).EffetsCrees();
    e.Bend.emplace().Genre = 1;
    e.HOPO = true;
    // Palm mute clears both the bend and the hammer-on.
    editeur.BasculerEffet(EffetPalmMute);
    EXPECT_FALSE(EN().Bend);
    EXPECT_FALSE(EN().HOPO);
    editeur.BasculerEffet(EffetVibrato);
    // Vibrato in turn clears palm mute.
    EXPECT_FALSE(EN().PM);
    EXPECT_TRUE(EN().Vibrato);
}

TEST_F(EffectToggleTest, GhostAndAccentSetTheDynamic) {
    struct Cas {
        int defaut, fantome;
    };
    // Pairs of default dynamic and ghost dynamic: 6 → 4, 5 → 3, 8 → 5, 1 → 1 and 2 → 1. Switching
    // the ghost off restores the default.
    for (const Cas c : {Cas{6, 4}, Cas{5, 3}, Cas{8, 5}, Cas{1, 1}, Cas{2, 1}}) {
        SCOPED_TRACE(c.defaut);
        contexte.dynamique = c.defaut;
        editeur.BasculerEffet(EffetSugeree);
        EXPECT_TRUE(N().Sugeree);
        EXPECT_EQ(N().Dynamic, c.fantome);
        editeur.BasculerEffet(EffetSugeree);
        EXPECT_FALSE(N().Sugeree);
        EXPECT_EQ(N().Dynamic, c.defaut);
    }
    contexte.dynamique = 6;
    editeur.BasculerEffet(EffetAccentued);
    // An accent from a default of 6 gives 8, and switching it off returns 6.
    EXPECT_EQ(N().Dynamic, 8);
    editeur.BasculerEffet(EffetAccentued);
    EXPECT_EQ(N().Dynamic, 6);
}

TEST_F(EffectToggleTest, TheBendDialogSeesTheSoundingLengthAndCancelRecordsNothing) {
    Poser(1, 2, 1, 0, NoteLiee);  // the note rings over two quarters
    cEffet_Bend courbe;
    courbe.Genre = 1;
    courbe.Valeur = 100;
    courbe.Points = {{0, 0, false}, {60, 100, false}};
    N();
    song.EditerCellule(1, 1)->Accord(1)->Note(1)->EffetsCrees().HOPO = true;
    Base();
    dialogues.bends = {courbe};
    Verifier(true, [&] { return editeur.BasculerEffet(EffetBend); });
    // The dialog is given 2.0, the two quarters the note rings over with its tie.
    EXPECT_EQ(dialogues.longueursBend, std::vector<double>{2.0});
    ASSERT_TRUE(EN().Bend);
    EXPECT_EQ(*EN().Bend, courbe);
    // The bend cleared the hammer-on.
    EXPECT_FALSE(EN().HOPO);

    const cAccord avant = B();
    // No scripted answer is left, so the dialog is cancelled: the toggle is refused, makes no undo
    // step and leaves the beat unchanged.
    Verifier(false, [&] { return editeur.BasculerEffet(EffetBend); });  // cancelled
    EXPECT_EQ(B(), avant);
    EXPECT_EQ(vue.jouees, 1);

    cEffet_Bend aucune;
    dialogues.bends = {aucune};
    // A default-constructed curve as the answer removes the bend, and with it the last effect.
    Verifier(true, [&] { return editeur.BasculerEffet(EffetBend); });
    EXPECT_FALSE(N().Effets);
}

TEST_F(EffectToggleTest, GraceNoteStartsFromTheNoteAndCancelKeepsTheOldOne) {
    Poser(1, 1, 1, 7).Dynamic = 3;
    Base();
    const cEffet_Appogiature grace{5, 4, 1, 2};
    dialogues.appogiatures = {ChoixAppogiature{grace}};
    Verifier(true, [&] { return editeur.BasculerEffet(EffetAppogiature); });
    // The dialog starts from the note's fret 7 and dynamic 3.
    EXPECT_EQ(dialogues.departsAppogiature.at(0), (cEffet_Appogiature{7, 3, 0, 2}));
    EXPECT_EQ(EN().Appogiature, grace);

    // No answer is left, so the dialog is cancelled and the grace note stays.
    Verifier(false, [&] { return editeur.BasculerEffet(EffetAppogiature); });
    EXPECT_EQ(dialogues.departsAppogiature.at(1), grace);  // an existing one is edited
    EXPECT_EQ(EN().Appogiature, grace);

    dialogues.appogiatures = {ChoixAppogiature{}};  // Clear
    Verifier(true, [&] { return editeur.BasculerEffet(EffetAppogiature); });
    EXPECT_FALSE(N().Effets);

    // Not on an empty staff position: there is no note to carry it.
    song.Curseur.Corde = -2;
    contexte.cordePortee = 0;
    const int ouverts = dialogues.ouverts;
    // The toggle is refused before any dialog opens, and song.NoteVide gains no effects.
    Verifier(false, [&] { return editeur.BasculerEffet(EffetAppogiature); });
    EXPECT_EQ(dialogues.ouverts, ouverts);
    EXPECT_FALSE(song.NoteVide.Effets);
}

TEST_F(EffectToggleTest, BrushesRememberTheirSpeedAndExcludeEachOther) {
    contexte.vitesseBrush = 3;
    dialogues.brushes = {ChoixBrush{2, true}};
    // The dialog starts from the context's speed 3, and the chosen speed 2 is written back to it.
    Verifier(true, [&] { return editeur.BasculerEffet(EffetBrushDown); });
    EXPECT_EQ(dialogues.departsBrush.at(0).Vitesse, 3);
    EXPECT_FALSE(dialogues.departsBrush.at(0).Rasgueado);
    EXPECT_EQ(EB().BrushDown, 2);
    EXPECT_TRUE(EB().Rasgueado);
    EXPECT_EQ(contexte.vitesseBrush, 2);

    // The other direction starts from what was chosen, and clears the first.
    dialogues.brushes = {ChoixBrush{5, false}};
    Verifier(true, [&] { return editeur.BasculerEffet(EffetBrushUp); });
    EXPECT_EQ(dialogues.departsBrush.at(1).Vitesse, 2);
    EXPECT_TRUE(dialogues.departsBrush.at(1).Rasgueado);
    EXPECT_EQ(EB().BrushUp, 5);
    // Brush up cleared brush down.
    EXPECT_EQ(EB().BrushDown, 0);

    // Switching a set stroke off asks nothing; a cancelled dialog changes nothing.
    Verifier(true, [&] { return editeur.BasculerEffet(EffetBrushUp); });
    EXPECT_FALSE(B().Effets);
    EXPECT_EQ(dialogues.departsBrush.size(), 2u);
    // Brush down with no answer left is cancelled, and nothing changes.
    Verifier(false, [&] { return editeur.BasculerEffet(EffetBrushDown); });
    EXPECT_FALSE(B().Effets);
}

TEST_F(EffectToggleTest, TremoloBarTakesTheLongestNoteAndClearsFadeIn) {
    Poser(1, 1, 2, 3);
    Poser(1, 2, 2, 0, NoteLiee);
    Poser(1, 3, 2, 0, NoteLiee);
    song.EditerCellule(1, 1)->Accord(1)->EffetsCrees().FadeIn = true;
    Base();
    cEffet_Bend barre;
    barre.Genre = 6;
    barre.Points = {{0, 0, false}, {60, -100, false}};
    dialogues.barres = {barre};
    Verifier(true, [&] { return editeur.BasculerEffet(EffetTremoloBar); });
    // String 2 sounds from beat 1 through two tied beats, so the dialog gets 3.0.
    EXPECT_EQ(dialogues.longueursBarre, std::vector<double>{3.0});
    ASSERT_TRUE(B().Effets);
    EXPECT_EQ(*EB().TremoloBar, barre);
    // The bar is stored on the beat, and the beat's fade-in is cleared.
    EXPECT_FALSE(EB().FadeIn);
}

TEST_F(EffectToggleTest, TrillAsksFretAndPeriodOnceAndIsRemovedWithoutAsking) {
    dialogues.trilles = {ChoixTrille{7, 2}};
    Verifier(true, [&] { return editeur.BasculerEffet(EffetTrill); });
    // The trill dialog starts from the note's fret 5.
    EXPECT_EQ(dialogues.departsTrille.at(0).Frette, 5);
    EXPECT_EQ(EN().TrillFrette, 7);
    EXPECT_EQ(EN().TrillPeriode, 2);
    Verifier(true, [&] { return editeur.BasculerEffet(EffetTrill); });
    EXPECT_FALSE(N().Effets);
    // Switching the trill off opened no second dialog.
    EXPECT_EQ(dialogues.departsTrille.size(), 1u);

    // The next trill starts from the period last chosen; a refused answer changes nothing.
    dialogues.trilles = {ChoixTrille{7, 9}};
    // An answer with period 9 is refused and leaves no trill.
    Verifier(false, [&] { return editeur.BasculerEffet(EffetTrill); });
    EXPECT_EQ(dialogues.departsTrille.at(1).Periode, 2);
    EXPECT_FALSE(N().Effets);
}

}  // namespace
}  // namespace tablo::test
