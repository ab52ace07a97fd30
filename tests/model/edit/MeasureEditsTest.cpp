/*
 * Tests the measure editor's commands for inserting, clearing, cutting and copying measure ranges,
 * repeat closes and endings, signature, key, markers and tempo. Each test queues answers for the
 * scripted dialogs of the fixture, then calls the editor through Verifier with the result it
 * should give. Answers are taken in order, and an empty queue cancels the dialog. Numeroter puts
 * fret k on measure k, so Frettes shows where measures went after an edit.
 */
#include <set>
#include <string>

#include "MeasureFixture.h"
#include "model/edit/MeasureEdits.h"

namespace tablo::test {
namespace {

// ---------------------------------------------------------------- inserting and clearing

TEST_F(MesuresTest, AnInsertedMeasureTakesTheHeaderBeforeIt) {
    // Each case puts the cursor on a measure and gives the header the inserted measure should take
    // from the measure before it. At cursor 1 nothing comes before, so the new measure is 4/4 in
    // C.
    struct Cas {
        int curseur;
        int num, den, tonalite;  // of the new measure
    };
    // Measure 1 is 3/4 with two sharps, measure 2 is 6/8 in C.
    const Cas cas[] = {{1, 4, 4, 0}, {2, 3, 4, 2}, {3, 6, 8, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.curseur);
        // The song is rebuilt for each case so that insertions do not pile up.
        Numeroter(3);
        Signature(1, 3, 4);
        song.Mesure(1)->Tonalite = 2;
        Signature(2, 6, 8);
        Aller(c.curseur, 1, 3);
        Verifier(true, [&] { return mesures.InsererMesure(); });
        const cMesure& h = *song.Mesure(c.curseur);
        EXPECT_EQ(h.SignNum, c.num);
        EXPECT_EQ(h.SignDen, c.den);
        EXPECT_EQ(h.Tonalite, c.tonalite);
        EXPECT_EQ(song.NbMesures(), 4);
        // Index c.curseur is measure c.curseur + 1. It holds fret c.curseur, which shows that the
        // measure at the cursor moved one place on.
        EXPECT_EQ(Frettes()[static_cast<size_t>(c.curseur)], c.curseur);  // the old measure moved on
        EXPECT_EQ(song.Curseur, (PositionCurseur{c.curseur, 1, 1, 3}));
    }
}

TEST_F(MesuresTest, ClearingAllTracksResetsHeadersAndTheCurrentTrackOnlyKeepsThem) {
    for (bool pisteCourante : {false, true}) {
        SCOPED_TRACE(pisteCourante);
        Numeroter(4, 2);
        for (int m : {2, 3}) {
            song.Mesure(m)->RenvDeb = true;
            song.Mesure(m)->RenvFin = 2;
            song.AjouterMarker(song.Mesure(m), {"Verse", 255});
        }
        Base();
        // Measures 2 and 3 are cleared, on the current track only or on all tracks depending on
        // the flag.
        dm.plages.push_back(ChoixPlage{2, 3, pisteCourante});
        Verifier(true, [&] { return mesures.ViderMesures(); });
        EXPECT_EQ(Frettes(1), (std::vector<int>{1, -1, -1, 4}));
        // Track 2 keeps its notes only when the current track alone is cleared.
        EXPECT_EQ(Frettes(2), pisteCourante ? (std::vector<int>{1, 2, 3, 4}) : (std::vector<int>{1, -1, -1, 4}));
        EXPECT_EQ(song.Mesure(2)->RenvDeb, pisteCourante);
        EXPECT_EQ(song.Mesure(3)->RenvFin, pisteCourante ? 2 : 0);
        EXPECT_EQ(song.NbMarkers(), pisteCourante ? 2 : 0);
        // A cleared cell is left with a single beat.
        EXPECT_EQ(song.Cellule(2, 1)->NbAccords(), 1);
    }
}

TEST_F(MesuresTest, ARangeOutsideTheSongIsRefused) {
    Numeroter(3);
    StockMemoire stock;
    // The three ranges are refused because they start at 0, end before they start, and end past
    // the three-measure song. Each range is asked once for clear and once for cut, which gives the
    // six errors checked below.
    for (ChoixPlage p : {ChoixPlage{0, 1, true}, ChoixPlage{2, 1, true}, ChoixPlage{2, 4, false}}) {
        dm.plages.push_back(p);
        Verifier(false, [&] { return mesures.ViderMesures(); });
        dm.plages.push_back(p);
        Verifier(false, [&] { return mesures.CouperMesures(stock); });
    }
    // A refused cut writes nothing to the clipboard.
    EXPECT_FALSE(stock.stocke);
    EXPECT_EQ(dm.erreurs, std::vector<std::string>(6, "Dlg-SaisieIncorrecte"));
    EXPECT_EQ(Frettes(), (std::vector<int>{1, 2, 3}));
}

// ---------------------------------------------------------------- cut and copy

TEST_F(MesuresTest, CuttingEveryMeasureLeavesOneFresh44Measure) {
    Numeroter(3, 2);
    Signature(1, 3, 4);
    Signature(3, 5, 8);
    song.Mesure(2)->RenvDeb = true;
    Base();
    Aller(3, 1, 1);
    StockMemoire stock;
    dm.plages.push_back(ChoixPlage{1, 3, true});
    Verifier(true, [&] { return mesures.CouperMesures(stock); });
    ASSERT_EQ(song.NbMesures(), 1);
    // The one measure left equals a default header, so the 3/4, the 5/8 and the repeat open of the
    // cut measures do not survive.
    EXPECT_EQ(*song.Mesure(1), cMesure{});
    EXPECT_EQ(Frettes(1), std::vector<int>{-1});
    EXPECT_EQ(song.Curseur.Mesure, 1);
    // The cut measures are all on the clipboard, with every track.
    ASSERT_TRUE(stock.stocke);
    // The four values are first measure, last measure, first track and last track, so {1, 3, 1, 2}
    // is measures 1 to 3 on both tracks.
    EXPECT_EQ(stock.stocke->ZonePressePapiers.v, (std::array<std::int32_t, 4>{1, 3, 1, 2}));
    EXPECT_EQ(stock.stocke->NbMesures(), 3);
}

TEST_F(MesuresTest, ACutWhoseCopyCannotBeStoredDeletesNothing) {
    Numeroter(3);
    Aller(2, 1, 1);
    StockMemoire stock;
    // With refuser set, Ecrire fails, and the cut must stop before deleting anything.
    stock.refuser = true;
    dm.plages.push_back(ChoixPlage{1, 2, false});
    Verifier(false, [&] { return mesures.CouperMesures(stock); });
    EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-PressePapiersNonEcrit"});
    EXPECT_EQ(Frettes(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MesuresTest, CopyRecordsTheRangeAndNoUndoStep) {
    Numeroter(4, 3);
    // The cursor is on measure 2 of track 2.
    song.Curseur = {2, 2, 1, 1};
    StockMemoire stock;
    dm.plages.push_back(ChoixPlage{2, 3, true});
    dm.plages.push_back(ChoixPlage{1, 4, false});
    Verifier(false, [&] { return !mesures.CopierMesures(stock); });
    // The current track only, with the cursor on track 2, gives tracks 2 to 2. The next copy of
    // all tracks gives 1 to 3.
    EXPECT_EQ(stock.stocke->ZonePressePapiers.v, (std::array<std::int32_t, 4>{2, 3, 2, 2}));
    Verifier(false, [&] { return !mesures.CopierMesures(stock); });
    EXPECT_EQ(stock.stocke->ZonePressePapiers.v, (std::array<std::int32_t, 4>{1, 4, 1, 3}));
    // The first range dialog started from the cursor's measure, 2 to 2.
    EXPECT_EQ(dm.departsPlage[0].De, 2);
    EXPECT_EQ(dm.departsPlage[0].A, 2);
}

// ---------------------------------------------------------------- repeats and endings

TEST_F(MesuresTest, TheProposedEndingNumberWalksBackToTheRepeat) {
    struct Entete {
        int mesure;
        bool renvDeb;
        int renvFin, repet;
    };
    // entetes sets headers on an eight-measure song, and attendu is the ending number proposed for
    // measure mesure.
    struct Cas {
        std::vector<Entete> entetes;
        int mesure;
        int attendu;
    };
    const Cas cas[] = {
        {{}, 4, 1},
        {{{5, false, 0, 1}}, 6, 2},                  // after ending 1
        {{{5, false, 0, 1}, {6, true, 0, 0}}, 7, 1},  // a repeat open starts again
        {{{2, false, 0, 1}}, 5, 2},                  // plain measures between
        {{{2, false, 0, 3}, {3, false, 1, 0}}, 4, 4},// the repeat close of the measure just before counts not
        {{{2, false, 0, 3}, {3, false, 1, 0}}, 5, 1},// an earlier repeat close ends the walk
        {{{2, true, 0, 2}}, 3, 1},                   // an ending on a repeat open is no ending
        {{{3, false, 1, 1}}, 4, 2},                  // ending 1 closing its own repeat
        {{{7, false, 0, 2}}, 8, 3},                  // the last measure
        {{{8, false, 0, 2}}, 9, 3},                  // past the last: from the last header
    };
    // For example, with ending 1 on measure 5, measure 6 is proposed ending 2. With ending 2 on
    // measure 8, asking past the song at measure 9 gives 3.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mesure);
        Construire(8, 1);
        for (const Entete& e : c.entetes) {
            song.Mesure(e.mesure)->RenvDeb = e.renvDeb;
            song.Mesure(e.mesure)->RenvFin = static_cast<std::int8_t>(e.renvFin);
            song.Mesure(e.mesure)->Repet = static_cast<std::int8_t>(e.repet);
        }
        EXPECT_EQ(NumeroRepetition(song, c.mesure), c.attendu);
    }
}

TEST_F(MesuresTest, ClosingARepeatOnAnEndingNeedsNoDialog) {
    Construire(6, 1);
    song.Mesure(5)->Repet = 1;
    Aller(5, 1, 1);
    // Measure 5 is ending 1, so the repeat close is set to 1 without opening a dialog, as ouverts
    // shows.
    Verifier(true, [&] { return mesures.FinRepetition(); });
    EXPECT_EQ(song.Mesure(5)->RenvFin, 1);
    EXPECT_EQ(dm.ouverts, 0);
    // A second time removes it; elsewhere the dialog asks the count.
    Verifier(true, [&] { return mesures.FinRepetition(); });
    EXPECT_EQ(song.Mesure(5)->RenvFin, 0);
    Aller(3, 1, 1);
    // On a measure that is not an ending, the dialog asks the count, and the answer is 3.
    dm.nombres.push_back(3);
    Verifier(true, [&] { return mesures.FinRepetition(); });
    EXPECT_EQ(song.Mesure(3)->RenvFin, 3);
    Verifier(true, [&] { return mesures.FinRepetition(); });
    EXPECT_EQ(song.Mesure(3)->RenvFin, 0);
    Aller(4, 1, 1);
    // No answer is queued, so the dialog cancels and nothing changes.
    Verifier(false, [&] { return mesures.FinRepetition(); });            // dialog cancelled
}

TEST_F(MesuresTest, TheEndingDialogStartsFromTheProposedNumber) {
    Construire(8, 1);
    Aller(5, 1, 1);
    dm.nombres.push_back(1);
    Verifier(true, [&] { return mesures.FinAlternative(); });
    Aller(6, 1, 1);
    dm.nombres.push_back(2);
    Verifier(true, [&] { return mesures.FinAlternative(); });
    // A repeat open on measure 7 restarts the count, so measure 8 is proposed 1 again.
    song.Mesure(7)->RenvDeb = true;
    Aller(8, 1, 1);
    // An ending number of 0 is refused with an error.
    dm.nombres.push_back(0);  // refused
    Verifier(false, [&] { return mesures.FinAlternative(); });
    EXPECT_EQ(dm.proposes, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(song.Mesure(6)->Repet, 2);
    EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Dlg-SaisieIncorrecte"});
}

// ---------------------------------------------------------------- headers, markers, tempo

TEST_F(MesuresTest, SignatureAndKeyApplyToTheMeasureOrToTheEnd) {
    Numeroter(4);
    Aller(2, 1, 1);
    // false applies 3/8 to measure 2 alone.
    dm.signatures.push_back(ChoixSignature{3, 8, false});
    Verifier(true, [&] { return mesures.Signature(); });
    // A numerator of 33 is refused, so no measure changes.
    dm.signatures.push_back(ChoixSignature{33, 4, true});
    Verifier(false, [&] { return mesures.Signature(); });
    Aller(3, 1, 1);
    // true carries the key of -3 with mode 1 from measure 3 to the end, which sets TonaliteMode on
    // measures 3 and 4.
    dm.tonalites.push_back(ChoixTonalite{-3, 1, true});
    Verifier(true, [&] { return mesures.ArmureTonalite(); });
    const int sign[] = {4, 3, 4, 4}, ton[] = {0, 0, -3, -3};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(song.Mesure(m)->SignNum, sign[m - 1]);
        EXPECT_EQ(song.Mesure(m)->Tonalite, ton[m - 1]);
        EXPECT_EQ(song.Mesure(m)->TonaliteMode, m >= 3);
    }
    // The measure's length in ticks follows its new 3/8.
    EXPECT_EQ(song.Mesure(2)->DureeTicks, 720);
    EXPECT_FALSE(song.Cellule(2, 1)->Complete);  // a quarter note does not fill 3/8
}

TEST_F(MesuresTest, AMarkerIsCreatedThenEditedAndGoneTo) {
    Construire(6, 1);
    Aller(4, 1, 1);
    dm.markers.push_back(ChoixMarker{"Chorus", 0x00FF00});
    Verifier(true, [&] { return mesures.EditerMarker(); });
    // A 120-character name is cut to 100 characters, and it edits the same marker, with number 2
    // proposed and "Chorus" as the start.
    dm.markers.push_back(ChoixMarker{std::string(120, 'x'), 7});
    Verifier(true, [&] { return mesures.EditerMarker(); });
    ASSERT_EQ(song.NbMarkers(), 1);
    EXPECT_EQ(song.Mesure(4)->Marker->Nom.size(), 100u);
    EXPECT_EQ(dm.proposes, (std::vector<int>{1, 2}));
    EXPECT_EQ(dm.departsMarker.at(0).Nom, "Chorus");
    song.AjouterMarker(song.Mesure(2), {"Intro", 1});
    song.Curseur = {6, 1, 1, 3};
    vue.lecture = true;
    // Only two markers exist, so number 5 goes to the last one, on measure 4. The last cursor
    // field, 3, is kept.
    Verifier(false, [&] { return !mesures.AllerMarker(5); });  // past the last: the last one
    EXPECT_EQ(song.Curseur, (PositionCurseur{4, 1, 1, 3}));
    // Markers are numbered in measure order, so number 1 is Intro on measure 2.
    Verifier(false, [&] { return !mesures.AllerMarker(1); });
    EXPECT_EQ(song.Curseur.Mesure, 2);
}

TEST_F(MesuresTest, ATempoChangeIsAnUndoStepOfItsOwn) {
    Numeroter(2);
    dm.nombres.push_back(90);
    Verifier(true, [&] { return mesures.ChangerTempo(); });
    // A tempo of 401 is refused.
    dm.nombres.push_back(401);
    Verifier(false, [&] { return mesures.ChangerTempo(); });
    Aller(1, 1, 1);
    // A separate edit is made so that the next two undos can show the tempo is its own undo step.
    Verifier(true, [&] { return editeur.Silence(); });
    // Undoing the edit keeps the tempo; the next undo takes it back.
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_EQ(song.Tempo, 90);
    EXPECT_EQ(Frettes()[0], 1);
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_EQ(song.Tempo, 120);
}

}  // namespace
}  // namespace tablo::test
