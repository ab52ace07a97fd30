/*
 * Checks how LirePartition reads hand-built or writer-made bytes into a cPartition: the short
 * chord form by file version, the chord-diagram list, measure headers, whole-beat flags, and beats
 * sized to the track's string count. Each test builds bytes with the FileBytes helpers, or writes
 * a model with EcrirePartition, then reads them back through Lire and inspects the resulting song.
 */
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "files/SongFile.h"

namespace tablo::test {
namespace {

// Reads the bytes into a fresh song. When r is given, the result is only copied out so the test
// can check a failure itself. Otherwise the read is expected to succeed and its message key is
// shown if it does not.
cPartition Lire(const Octets& o, ResultatFichier* r = nullptr) {
    cPartition song;
    const ResultatFichier res = LirePartition(o, song);
    if (r) *r = res;
    else EXPECT_TRUE(res.ok) << res.cleMessage;
    return song;
}

Octets EnVersion400(Octets o) {
    const std::string v = "4.00";
    std::copy(v.begin(), v.end(), o.begin() + 21);
    return o;
}

// A beat holding a chord diagram in the short form, and no notes.
Octets BeatAvecAccordCourt(int frettes, std::int32_t base) {
    // With base 2 and six frets, the fret list written is 0, 2, 3, 4, 5, 6, so string 6 reads back
    // as fret 6. With base 0 no fret list is written at all.
    Octets c;
    AjouterI32(c, 1);
    Ajouter(c, {0x02, 0, 0});  // diagram present, quarter, short form
    AjouterI32(c, 3);
    Ajouter(c, {2, 'E', 'm'});
    AjouterI32(c, base);
    if (base > 0)
        for (int s = 1; s <= frettes; ++s) AjouterI32(c, s == 1 ? 0 : s);
    Ajouter(c, {0});
    return c;
}

// Version 4.00 reads six frets, so string 7 stays at -1. The default version reads a seventh, and
// a base of 0 leaves only the name.
TEST(SongReader, ShortChordFormCarriesSixFretsInVersion400AndSevenAfter) {
    const cPartition v400 = Lire(EnVersion400(AvecCellule(BeatAvecAccordCourt(6, 2))));
    const cDiagramme& d = *v400.Cellule(1, 1)->Accord(1)->Diagramme;
    EXPECT_EQ(d.Nom(), "Em");
    EXPECT_EQ(d.FretteBase(), 2);
    EXPECT_EQ(d.Frette(6), 6);
    EXPECT_EQ(d.Frette(7), -1);
    // A diagram read from the short form gets the user root value rather than keeping the new
    // diagram's root.
    EXPECT_EQ(d.Octet(cDiagramme::ORacine), cDiagramme::RacineUtilisateur);

    const cPartition v406 = Lire(AvecCellule(BeatAvecAccordCourt(7, 2)));
    EXPECT_EQ(v406.Cellule(1, 1)->Accord(1)->Diagramme->Frette(7), 7);

    const cPartition nomSeul = Lire(AvecCellule(BeatAvecAccordCourt(7, 0)));
    const cDiagramme& n = *nomSeul.Cellule(1, 1)->Accord(1)->Diagramme;
    EXPECT_EQ(n.Nom(), "Em");
    EXPECT_EQ(n.Frette(1), -1);
}

TEST(SongReader, ChordListMayBeAbsentOrHoldRecords) {
    // One empty beat, with the chord list passed separately as the second argument of AvecCellule.
    Octets sansListe;
    AjouterI32(sansListe, 1);
    Ajouter(sansListe, {0x40, 0, 0, 0});
    EXPECT_TRUE(Lire(AvecCellule(sansListe, {})).Diagrammes.empty());

    // A list of two entries: a full copy of a default diagram's bytes, then a record carrying only
    // the name "C7". Both must come back in order.
    Octets liste;
    AjouterI32(liste, 2);
    Ajouter(liste, {1});
    const cDiagramme plein;
    liste.insert(liste.end(), plein.Donnees.begin(), plein.Donnees.end());
    Ajouter(liste, {0});
    AjouterI32(liste, 3);
    Ajouter(liste, {2, 'C', '7'});
    AjouterI32(liste, 0);
    const cPartition song = Lire(AvecCellule(sansListe, liste));
    ASSERT_EQ(song.Diagrammes.size(), 2u);
    EXPECT_EQ(song.Diagrammes[0], plein);
    EXPECT_EQ(song.Diagrammes[1].Nom(), "C7");
}

TEST(SongReader, HeadersInheritWhatTheyDoNotCarry) {
    // Measure 2 is inserted after a 3-beat minor-key first measure, and only its repeat start is
    // set. Every other field must be inherited on reading.
    cPartition source;
    cMesure* m1 = source.Mesure(1);
    m1->SignNum = 3;
    m1->Tonalite = -1;
    m1->TonaliteMode = 1;
    m1->CalculerDureeTicks();
    source.ReinitialiserMesure(source.InsererMesureApres(m1));
    source.Mesure(2)->RenvDeb = true;
    const cPartition song = Lire(EcrirePartition(source));
    const cMesure& m2 = *song.Mesure(2);
    EXPECT_EQ(m2.SignNum, 3);
    EXPECT_EQ(m2.SignDen, 4);
    EXPECT_EQ(m2.Tonalite, -1);
    EXPECT_EQ(m2.TonaliteMode, 1);
    EXPECT_TRUE(m2.RenvDeb);
    // 3 beats × 480 ticks per quarter = 1440, so the inherited signature also drives the measure
    // length.
    EXPECT_EQ(m2.DureeTicks, 1440);
    EXPECT_EQ(song.Tonalite, -1);
}

// The first beat carries nothing but the derived flags, so reading it leaves no Effets at all. The
// second keeps Effets for its brush, with the derived flags cleared.
TEST(SongReader, WholeBeatFlagsAreDroppedWithTheEffectsTheyAloneKept) {
    Octets c;
    AjouterI32(c, 2);
    Ajouter(c, {0x08, 0, 0x0D, 0x00, 0});        // HarmN, HarmA and VibratoBeat only
    Ajouter(c, {0x08, 0, 0x45, 0x00, 3, 1, 0});  // the same flags with a brush down
    const cPartition song = Lire(AvecCellule(c));
    EXPECT_FALSE(song.Cellule(1, 1)->Accord(1)->Effets);
    const cEffets_Accord& e = *song.Cellule(1, 1)->Accord(2)->Effets;
    EXPECT_EQ(e.BrushDown, 3);
    EXPECT_EQ(e.BrushUp, 1);
    EXPECT_FALSE(e.HarmN || e.HarmA || e.VibratoBeat);
}

TEST(SongReader, BeatsFollowTheTrackStringCountAndNotesTheBeatDuration) {
    // A 4-string track, so the beat read back must hold 4 notes and not a default count.
    cPartition source;
    cPiste& t = *source.Piste(1);
    t.NbCordes = 4;
    source.ReinitialiserPiste(&t, true);
    cAccord& b = *source.EditerCellule(1, 1)->Accord(1);
    b.Etat = AccordNotes;
    b.Duree = 1;
    b.Triolet = 3;
    b.CalculerDuree();
    b.AppliquerDureeAuxNotes();
    b.Note(4)->Genre = NoteNormale;
    const cPartition song = Lire(EcrirePartition(source));
    const cAccord& lu = *song.Cellule(1, 1)->Accord(1);
    ASSERT_EQ(lu.NbNotes(), 4);
    EXPECT_EQ(lu.Note(4)->Genre, NoteNormale);
    // An eighth is 240 ticks and a triplet of 3 scales it by 2/3: 240 × 2 / 3 = 160.
    EXPECT_DOUBLE_EQ(lu.Note(4)->DureeTicks, 160);
    EXPECT_EQ(lu.Note(3)->Triolet, 3) << "empty slots follow the beat too";
    // One 160-tick beat cannot fill the measure, so the cell reads back as not Complete.
    EXPECT_FALSE(song.Cellule(1, 1)->Complete);
}

}  // namespace
}  // namespace tablo::test
