/*
 * Tests cPartition, the song model: a grid of measure headers by tracks with one cell per pair,
 * insertion, deletion and reset along either axis, markers, MIDI channel allocation, copying with
 * shared cells, change counting with automatic backup, and the cursor. Each test installs a
 * ContexteTest as the song context in SetUp and removes it in TearDown. Songs built in the test
 * body therefore read their track word, default information, backup settings and staff lookups
 * from fields the test controls. Marquer writes a fret on the first note of a cell, and Marque
 * reads it back, so cells can be followed after rows or columns move. VerifierGrille checks
 * numbering and bounds after each structural change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Partition.h"
#include "model/SongContext.h"

namespace tablo {
namespace {

// A context whose texts, defaults and backup the tests control.
class ContexteTest : public SongContext {
public:
    // Word used to name new tracks. The reset test sets it to 45 characters to check that the name
    // is cut.
    std::string mot = "Piste";
    cInformations infos;
    bool sauvegardeActive = false;
    int sauvegardeTous = 3;
    // Records by address the song each backup was written for, so tests can count backups and
    // check which song they belong to.
    std::vector<const cPartition*> sauvegardes;
    // Answer given for every staff position. 0 makes NoteCourante fall back to NoteVide; any other
    // value picks that string of the current beat.
    int cordeALaPortee = 0;
    // mutable because noteAtStaffPosition is const. It records the last position asked for, e.g. 7
    // when the cursor's Corde is -7.
    mutable int porteeDemandee = 0;

    std::string trackWord() const override { return mot; }
    cInformations defaultInformation() const override { return infos; }
    bool autoBackupEnabled() const override { return sauvegardeActive; }
    int autoBackupEvery() const override { return sauvegardeTous; }
    void writeAutoBackup(const cPartition& song) override { sauvegardes.push_back(&song); }
    int noteAtStaffPosition(const cPartition&, int position) const override {
        porteeDemandee = position;
        return cordeALaPortee;
    }
};

// Songs are locals of the test body, so they are built after SetUp has installed the context and
// destroyed before TearDown clears it. Clearing it keeps the global context from pointing into a
// destroyed fixture.
class Partition : public testing::Test {
protected:
    void SetUp() override { setSongContext(&ctx); }
    void TearDown() override { setSongContext(nullptr); }
    ContexteTest ctx;
};

// Grows a song to the given shape, every new cell holding one empty beat.
void Agrandir(cPartition& s, int nbMesures, int nbPistes) {
    while (s.NbPistes() < nbPistes) s.ReinitialiserPiste(s.InsererPisteApres(s.DernierePiste()), false);
    while (s.NbMesures() < nbMesures) s.ReinitialiserMesure(s.InsererMesureApres(s.DerniereMesure()));
}

// Marks a cell so that it can be recognised after the grid has moved around it.
void Marquer(cPartition& s, int m, int p, int frette) {
    // Writing goes through EditerCellule, which gives this song its own copy of a cell it shares
    // with a copy, as CopiesShareCellsUntilOneSideEdits relies on. The cell needs a first beat
    // with at least one note.
    cNote* n = s.EditerCellule(m, p)->Accord(1)->Note(1);
    // Marque only reads NoteNormale notes, so marking also turns an absent note into a played one.
    n->Genre = NoteNormale;
    n->Frette = static_cast<std::int8_t>(frette);
}

// Returns -1 for a missing cell, a cell without beats, a first beat without notes or a first note
// that is not NoteNormale; otherwise it returns the fret.
int Marque(const cPartition& s, int m, int p) {
    const cMesurePiste* c = s.Cellule(m, p);
    if (!c || c->NbAccords() == 0 || c->Accord(1)->NbNotes() == 0) return -1;
    const cNote* n = c->Accord(1)->Note(1);
    return n->Genre == NoteNormale ? n->Frette : -1;
}

// Checks that headers and tracks are numbered 1..n in order and that every cell inside the grid
// exists. Lookups one past either end, and measure 0, must give nullptr.
void VerifierGrille(const cPartition& s) {
    for (int m = 1; m <= s.NbMesures(); ++m) {
        EXPECT_EQ(s.Mesure(m)->Numero, m);
        for (int p = 1; p <= s.NbPistes(); ++p) EXPECT_NE(s.Cellule(m, p), nullptr) << m << "," << p;
        EXPECT_EQ(s.Cellule(m, s.NbPistes() + 1), nullptr);
    }
    for (int p = 1; p <= s.NbPistes(); ++p) EXPECT_EQ(s.Piste(p)->Numero, p);
    EXPECT_EQ(s.Cellule(s.NbMesures() + 1, 1), nullptr);
    EXPECT_EQ(s.Cellule(0, 1), nullptr);
    EXPECT_EQ(s.Mesure(s.NbMesures() + 1), nullptr);
    EXPECT_EQ(s.Piste(s.NbPistes() + 1), nullptr);
}

TEST_F(Partition, NewSong) {
    ctx.infos.Title = "Default title";
    ctx.infos.SubTitle = "Sub";
    ctx.infos.Artist = "Me";
    ctx.infos.Copyright = "(c)";
    ctx.infos.LyricsTrack = 2;
    ctx.infos.LyricsStart[3] = 9;
    ctx.infos.Lyrics[2] = "la la";
    // Built after the context's information has been filled in, since construction takes its
    // information from the context.
    const cPartition s;

    // A new song counts as modified and blank, with no changes counted yet.
    EXPECT_TRUE(s.Modifiee);
    EXPECT_TRUE(s.Vierge);
    EXPECT_EQ(s.NbModifs, 0);
    EXPECT_TRUE(s.CheminFichier.empty());
    EXPECT_EQ(s.Tempo, 120);
    EXPECT_EQ(s.Tonalite, 0);
    EXPECT_EQ(s.OctetReserve, 0);
    EXPECT_EQ(s.NbMarkers(), 0);

    // The settings' information, without what belongs to one song only.
    EXPECT_EQ(s.Informations.Title, "");
    EXPECT_EQ(s.Informations.SubTitle, "");
    EXPECT_EQ(s.Informations.Artist, "Me");
    EXPECT_EQ(s.Informations.Copyright, "(c)");
    EXPECT_EQ(s.Informations.LyricsTrack, 0);
    for (int l = 1; l <= 5; ++l) {
        EXPECT_EQ(s.Informations.LyricsStart[l], 1);
        EXPECT_EQ(s.Informations.Lyrics[l], "");
    }

    // Channels are indexed from 1, ports 1–4 and channels 1–16. Channel 10 starts with instrument
    // 0 and every other channel with 24.
    for (int port = 1; port <= 4; ++port) {
        for (int c = 1; c <= 16; ++c) {
            const CanalMidi& k = s.Canaux[port][c];
            EXPECT_EQ(k.Instrument, c == 10 ? 0 : 24) << port << "/" << c;
            EXPECT_EQ(k.Volume, 13);
            EXPECT_EQ(k.Balance, 8);
            EXPECT_EQ(k.Chorus + k.Reverb + k.Phaser + k.Tremolo, 0);
        }
    }

    ASSERT_EQ(s.NbPistes(), 1);
    ASSERT_EQ(s.NbMesures(), 1);
    VerifierGrille(s);
    const cPiste& t = *s.Piste(1);
    EXPECT_FALSE(t.Batterie);
    EXPECT_EQ(t.Nom, "Piste 1");
    EXPECT_EQ(t.NbCordes, 6);
    // Tuning from string 1 down; the seventh slot holds -1 on a six-string track.
    const int accordage[] = {64, 59, 55, 50, 45, 40, -1};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(t.Accordage[c], accordage[c - 1]);
    EXPECT_EQ(t.Port, 1);
    EXPECT_EQ(t.Canal, 1);
    EXPECT_EQ(t.CanalE, 2);
    EXPECT_EQ(t.NbFrets, 24);
    EXPECT_EQ(t.Capo, 0);
    EXPECT_EQ(t.Couleur, 255);
    EXPECT_TRUE(t.Visible);

    const cMesure& h = *s.Mesure(1);
    EXPECT_EQ(h.SignNum, 4);
    EXPECT_EQ(h.SignDen, 4);
    // 4/4 gives four quarters of 480, so 1920 ticks.
    EXPECT_EQ(h.DureeTicks, 1920);
    EXPECT_FALSE(h.Marker);

    const cMesurePiste& cell = *s.Cellule(1, 1);
    ASSERT_EQ(cell.NbAccords(), 1);
    const cAccord& b = *cell.Accord(1);
    EXPECT_EQ(b.Etat, AccordVide);
    // A single 480-tick beat against a 1920-tick measure, so the cell is not complete.
    EXPECT_EQ(b.DureeTicks, 480);
    ASSERT_EQ(b.NbNotes(), 6);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(b.Note(c)->Genre, NoteAbsente);
    EXPECT_EQ(cell.DureeTotale, 480);
    EXPECT_FALSE(cell.Complete);

    EXPECT_EQ(s.Curseur, (PositionCurseur{1, 1, 1, 1}));
    EXPECT_FALSE(s.Selection.Active());
    ASSERT_NE(s.NoteCourante(), nullptr);
    EXPECT_EQ(s.NoteCourante(), b.Note(1));
}

TEST_F(Partition, NewSongClearsAnEditedSong) {
    cPartition s;
    Agrandir(s, 4, 3);
    s.AjouterMarker(s.Mesure(2), {"Verse", 0xFF00});
    s.CheminFichier = "/tmp/x.tbl";
    s.NomFichier = "x.tbl";
    s.Tempo = 80;
    s.OctetReserve = 5;
    s.Modifier();
    s.Diagrammes.emplace_back();
    s.AllerMesure(3);

    // NouvellePartition resets the existing object to the new-song state. That includes clearing
    // markers, file path, reserved byte and chord diagrams, and moving the cursor back to measure
    // 1.
    s.NouvellePartition();
    EXPECT_EQ(s.NbMesures(), 1);
    EXPECT_EQ(s.NbPistes(), 1);
    EXPECT_EQ(s.NbMarkers(), 0);
    EXPECT_TRUE(s.CheminFichier.empty());
    EXPECT_EQ(s.Tempo, 120);
    EXPECT_EQ(s.OctetReserve, 0);
    EXPECT_TRUE(s.Modifiee && s.Vierge);
    EXPECT_TRUE(s.Diagrammes.empty());
    EXPECT_EQ(s.Curseur.Mesure, 1);
    EXPECT_EQ(s.Cellule(1, 1)->NbAccords(), 1);
}

TEST_F(Partition, InsertingMeasuresAndTracksKeepsTheGridWhole) {
    cPartition s;
    Agrandir(s, 3, 2);
    for (int m = 1; m <= 3; ++m)
        for (int p = 1; p <= 2; ++p) Marquer(s, m, p, 10 * m + p);

    cMesure* ancienPremier = s.Mesure(1);
    // Inserting a header adds a cell in every track and renumbers the later headers. The new cells
    // hold no beat.
    cMesure* nouveau = s.InsererMesureAvant(ancienPremier);
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(s.NbMesures(), 4);
    EXPECT_EQ(s.Mesure(1), nouveau);
    EXPECT_EQ(nouveau->Numero, 1);
    EXPECT_EQ(ancienPremier->Numero, 2);
    VerifierGrille(s);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(s.Cellule(1, p)->NbAccords(), 0);  // new and empty until reset
        for (int m = 2; m <= 4; ++m) EXPECT_EQ(Marque(s, m, p), 10 * (m - 1) + p);
    }

    // Inserting after track 1 shifts the old track 2 into column 3 with its cells. The new
    // column's cells are empty.
    cPiste* milieu = s.InsererPisteApres(s.Piste(1));
    ASSERT_NE(milieu, nullptr);
    EXPECT_EQ(s.NbPistes(), 3);
    EXPECT_EQ(milieu->Numero, 2);
    VerifierGrille(s);
    for (int m = 2; m <= 4; ++m) {
        EXPECT_EQ(Marque(s, m, 1), 10 * (m - 1) + 1);
        EXPECT_EQ(s.Cellule(m, 2)->NbAccords(), 0);
        EXPECT_EQ(Marque(s, m, 3), 10 * (m - 1) + 2);
    }

    // A nullptr anchor puts the new track first.
    cPiste* tete = s.InsererPisteAvant(nullptr);
    EXPECT_EQ(s.Piste(1), tete);
    EXPECT_EQ(Marque(s, 2, 2), 11);
    cMesure* fin = s.InsererMesureApres(s.DerniereMesure());
    EXPECT_EQ(fin->Numero, 5);
    VerifierGrille(s);

    // A header or track of another song is not a place to insert at.
    cPartition autre;
    // Both calls return nullptr, and the counts checked below stay unchanged.
    EXPECT_EQ(s.InsererMesureAvant(autre.Mesure(1)), nullptr);
    EXPECT_EQ(s.InsererPisteApres(autre.Piste(1)), nullptr);
    EXPECT_EQ(s.NbMesures(), 5);
    EXPECT_EQ(s.NbPistes(), 4);
}

TEST_F(Partition, DeletingMeasuresAndTracks) {
    cPartition s;
    Agrandir(s, 3, 3);
    for (int m = 1; m <= 3; ++m)
        for (int p = 1; p <= 3; ++p) Marquer(s, m, p, 10 * m + p);
    s.AjouterMarker(s.Mesure(2), {"Bridge", 1});

    // Deleting a track closes the gap: the marks of old track 3 now read in column 2.
    s.SupprimerPiste(s.Piste(2));
    EXPECT_EQ(s.NbPistes(), 2);
    VerifierGrille(s);
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(Marque(s, m, 2), 10 * m + 3);

    // Deleting a header also removes its marker from the song's list.
    s.SupprimerMesure(s.Mesure(2));
    EXPECT_EQ(s.NbMesures(), 2);
    EXPECT_EQ(s.NbMarkers(), 0);
    VerifierGrille(s);
    EXPECT_EQ(Marque(s, 2, 1), 31);

    // ViderMesure leaves every cell of that measure without beats but keeps the cells; the other
    // measure is untouched. ViderPiste does the same down one track.
    s.ViderMesure(s.Mesure(1));
    EXPECT_EQ(s.Cellule(1, 1)->NbAccords(), 0);
    EXPECT_EQ(s.Cellule(1, 2)->NbAccords(), 0);
    EXPECT_EQ(s.Cellule(2, 1)->NbAccords(), 1);
    s.ViderPiste(s.Piste(2));
    EXPECT_EQ(s.Cellule(2, 2)->NbAccords(), 0);
    EXPECT_EQ(s.Cellule(2, 1)->NbAccords(), 1);

    // Removing every measure keeps the tracks, so a song can hold tracks and no measure, with all
    // cell lookups giving nullptr.
    s.SupprimerMesure(s.Mesure(2));
    s.SupprimerMesure(s.Mesure(1));
    EXPECT_EQ(s.NbMesures(), 0);
    EXPECT_EQ(s.Mesure(1), nullptr);
    EXPECT_EQ(s.Cellule(1, 1), nullptr);
    EXPECT_EQ(s.NbPistes(), 2);

    // The first header of an empty song.
    ASSERT_NE(s.InsererMesureAvant(nullptr), nullptr);
    // The new header's cells start without beats, and ReinitialiserMesures gives each one an empty
    // beat.
    s.ReinitialiserMesures();
    VerifierGrille(s);
    EXPECT_EQ(s.Cellule(1, 2)->NbAccords(), 1);
}

TEST_F(Partition, MeasureLimit) {
    cPartition s;
    while (s.NbMesures() < MaxMesures) ASSERT_NE(s.InsererMesureApres(s.DerniereMesure()), nullptr);
    // At 1024 measures both ways of inserting return nullptr and nothing is added.
    EXPECT_EQ(s.InsererMesureApres(s.DerniereMesure()), nullptr);
    EXPECT_EQ(s.InsererMesureAvant(s.Mesure(1)), nullptr);
    EXPECT_EQ(s.NbMesures(), 1024);
    EXPECT_EQ(s.DerniereMesure()->Numero, 1024);
}

TEST_F(Partition, TrackLimit) {
    cPartition s;
    while (s.NbPistes() < MaxPistes) ASSERT_NE(s.InsererPisteApres(s.DernierePiste()), nullptr);
    // At 256 tracks neither insertion adds a track. The last column still has its cells.
    EXPECT_EQ(s.InsererPisteApres(s.DernierePiste()), nullptr);
    EXPECT_EQ(s.InsererPisteAvant(nullptr), nullptr);
    EXPECT_EQ(s.NbPistes(), 256);
    EXPECT_EQ(s.DernierePiste()->Numero, 256);
    EXPECT_NE(s.Cellule(1, 256), nullptr);
}

TEST_F(Partition, ResetMeasureFollowsThePreviousHeader) {
    cPartition s;
    Agrandir(s, 2, 2);
    cMesure& h1 = *s.Mesure(1);
    h1.SignNum = 3;
    h1.Tonalite = -1;  // D minor
    h1.TonaliteMode = 1;
    h1.RenvDeb = true;
    h1.RenvFin = 2;
    h1.DoubleBarre = true;
    // h1 becomes 3/4, so 1440 ticks after recomputing.
    h1.CalculerDureeTicks();
    // The track's last beat before measure 2 is an eighth.
    cMesurePiste* c11 = s.EditerCellule(1, 1);
    // Duree 1 is 240 ticks. The reset of measure 2 copies this length for track 1's new beat.
    c11->Accord(1)->Duree = 1;
    c11->Accord(1)->CalculerDuree();

    cMesure& h2 = *s.Mesure(2);
    h2.SignNum = 7;
    h2.SignDen = 8;
    h2.RenvDeb = true;
    h2.RenvFin = 3;
    h2.Repet = 2;
    h2.Tonalite = 4;
    h2.DoubleBarre = true;
    s.AjouterMarker(&h2, {"Solo", 0x00FF00});
    Marquer(s, 2, 2, 7);
    s.EditerCellule(2, 2)->InsererAccordApres(1);

    // The reset takes signature and key from the previous header but clears repeats, double bar
    // and marker. Each cell gets one empty beat whose length follows that track's beat in measure
    // 1: an eighth on track 1, and a quarter (Duree 0) on track 2, whose beat was never changed.
    s.ReinitialiserMesure(&h2);
    EXPECT_EQ(h2.SignNum, 3);
    EXPECT_EQ(h2.SignDen, 4);
    EXPECT_EQ(h2.Tonalite, -1);
    EXPECT_EQ(h2.TonaliteMode, 1);
    EXPECT_FALSE(h2.RenvDeb);
    EXPECT_EQ(h2.RenvFin, 0);
    EXPECT_EQ(h2.Repet, 0);
    EXPECT_FALSE(h2.DoubleBarre);
    EXPECT_FALSE(h2.Marker);
    EXPECT_EQ(s.NbMarkers(), 0);
    // 3/4 again: 3 × 480 = 1440.
    EXPECT_EQ(h2.DureeTicks, 1440);
    for (int p = 1; p <= 2; ++p) {
        const cMesurePiste& c = *s.Cellule(2, p);
        ASSERT_EQ(c.NbAccords(), 1);
        EXPECT_EQ(c.Accord(1)->Etat, AccordVide);
        EXPECT_EQ(c.Accord(1)->NbNotes(), 6);
        EXPECT_EQ(Marque(s, 2, p), -1);
        EXPECT_EQ(c.DureeTotale, c.Accord(1)->DureeTicks);
    }
    EXPECT_EQ(s.Cellule(2, 1)->Accord(1)->Duree, 1);
    EXPECT_EQ(s.Cellule(2, 1)->Accord(1)->DureeTicks, 240);
    EXPECT_EQ(s.Cellule(2, 2)->Accord(1)->Duree, 0);

    // The first header has nothing to follow.
    s.ReinitialiserMesure(&h1);
    EXPECT_EQ(h1.SignNum, 4);
    EXPECT_EQ(h1.Tonalite, 0);
    EXPECT_EQ(h1.TonaliteMode, 0);
    EXPECT_FALSE(h1.RenvDeb);
    EXPECT_EQ(h1.DureeTicks, 1920);
}

TEST_F(Partition, ResetTrack) {
    cPartition s;
    Agrandir(s, 2, 3);
    cPiste& t = *s.Piste(2);
    t.Nom = "Bass";
    t.NbCordes = 7;
    t.Accordage[7] = 35;
    t.Accordage[1] = 43;
    t.NbFrets = 20;
    t.Capo = 3;
    t.DouzeStrings = true;
    t.Banjo5Cordes = true;
    t.Port = 3;
    t.Canal = 5;
    t.CanalE = 6;
    t.Couleur = 0xFF0000;
    t.Solo = true;
    t.Mute = true;
    t.Visible = false;
    Marquer(s, 1, 1, 41);
    Marquer(s, 2, 2, 42);
    Marquer(s, 2, 3, 43);

    // true keeps name, strings and routing but clears solo and mute and makes the track visible.
    // It also rebuilds only this track's cells, each with one beat holding a note per string, 7
    // here.
    s.ReinitialiserPiste(&t, true);
    EXPECT_EQ(t.Nom, "Bass");
    EXPECT_EQ(t.NbCordes, 7);
    EXPECT_EQ(t.Port, 3);
    EXPECT_EQ(t.Canal, 5);
    EXPECT_FALSE(t.Solo || t.Mute);
    EXPECT_TRUE(t.Visible);
    for (int m = 1; m <= 2; ++m) {
        ASSERT_EQ(s.Cellule(m, 2)->NbAccords(), 1);
        EXPECT_EQ(s.Cellule(m, 2)->Accord(1)->NbNotes(), 7);
    }
    EXPECT_EQ(Marque(s, 2, 2), -1);
    EXPECT_EQ(Marque(s, 1, 1), 41);  // other tracks keep their beats
    EXPECT_EQ(Marque(s, 2, 3), 43);

    // false restores every default, with the name made from the context's word and the track
    // number. Routing goes to port 1 with channels 0, and the cells are rebuilt with six notes.
    s.ReinitialiserPiste(&t, false);
    EXPECT_EQ(t.Nom, "Piste 2");
    EXPECT_EQ(t.NbCordes, 6);
    EXPECT_EQ(t.Accordage, cPiste::AccordageStandard());
    EXPECT_EQ(t.NbFrets, 24);
    EXPECT_EQ(t.Capo, 0);
    EXPECT_FALSE(t.DouzeStrings || t.Banjo5Cordes);
    EXPECT_EQ(t.Port, 1);
    EXPECT_EQ(t.Canal, 0);
    EXPECT_EQ(t.CanalE, 0);
    EXPECT_EQ(t.Couleur, 255);
    EXPECT_EQ(s.Cellule(1, 2)->Accord(1)->NbNotes(), 6);

    // The name is cut to 40 characters, which here leaves only the word and drops the track
    // number.
    ctx.mot = std::string(45, 'w');
    s.ReinitialiserPiste(s.Piste(3), false);
    EXPECT_EQ(s.Piste(3)->Nom, std::string(40, 'w'));
}

// Sets a track's port, channel and effects channel in one call.
void Acheminer(cPiste& t, int port, int canal, int canalE) {
    t.Port = port;
    t.Canal = canal;
    t.CanalE = canalE;
}

TEST_F(Partition, FreeChannels) {
    cPartition s;
    Agrandir(s, 1, 8);
    // The new song's first track holds 1 and 2 on port 1; the others hold nothing yet.
    EXPECT_EQ(s.CanalLibre(1), 3);
    // CanalLibreEffets returns a free channel that differs from the one passed in, e.g. 4 when 3
    // and everything above it are free. It gives -1 when none is left.
    EXPECT_EQ(s.CanalLibreEffets(3, 1), 4);
    EXPECT_EQ(s.CanalLibre(2), 1);
    EXPECT_EQ(s.CanalLibreEffets(1, 2), 2);

    // Another port's tracks do not count.
    Acheminer(*s.Piste(2), 2, 3, 4);
    EXPECT_EQ(s.CanalLibre(1), 3);
    EXPECT_EQ(s.CanalLibre(2), 1);
    Acheminer(*s.Piste(2), 1, 3, 4);
    // Moving track 2 to port 1 takes 3 and 4 there, so the first free channel becomes 5.
    EXPECT_EQ(s.CanalLibre(1), 5);

    Acheminer(*s.Piste(3), 1, 5, 6);
    Acheminer(*s.Piste(4), 1, 8, 9);
    Acheminer(*s.Piste(5), 1, 11, 12);
    Acheminer(*s.Piste(6), 1, 13, 14);
    Acheminer(*s.Piste(7), 1, 15, 16);
    // Channels 1–6, 8, 9 and 11–16 are held on port 1, leaving 7 and 10. CanalLibre offers 7.
    EXPECT_EQ(s.CanalLibre(1), 7);
    EXPECT_EQ(s.CanalLibreEffets(7, 1), -1);  // 10 is never offered

    Acheminer(*s.Piste(8), 1, 7, 7);
    // With 7 taken only channel 10 is unused, and neither call offers it, so both give -1.
    EXPECT_EQ(s.CanalLibre(1), -1);
    EXPECT_EQ(s.CanalLibreEffets(0, 1), -1);

    Acheminer(*s.Piste(4), 2, 8, 9);
    // Moving track 4 to port 2 frees 8 and 9 on port 1. The effects channel besides 8 is then 9.
    EXPECT_EQ(s.CanalLibre(1), 8);
    EXPECT_EQ(s.CanalLibreEffets(8, 1), 9);
}

TEST_F(Partition, MarkersAreKeptInMeasureOrder) {
    cPartition s;
    Agrandir(s, 6, 1);
    // Added out of order; Markers() lists the headers sorted by measure number.
    s.AjouterMarker(s.Mesure(5), {"Outro", 3});
    // A 120-character name is stored cut to 100.
    s.AjouterMarker(s.Mesure(2), {std::string(120, 'n'), 4});
    s.AjouterMarker(s.Mesure(4), {"Solo", 5});
    ASSERT_EQ(s.NbMarkers(), 3);
    EXPECT_EQ(s.Markers()[0], s.Mesure(2));
    EXPECT_EQ(s.Markers()[1], s.Mesure(4));
    EXPECT_EQ(s.Markers()[2], s.Mesure(5));
    EXPECT_EQ(s.Mesure(2)->Marker->Nom.size(), 100u);

    s.SupprimerMarker(s.Mesure(4));
    EXPECT_EQ(s.NbMarkers(), 2);
    EXPECT_FALSE(s.Mesure(4)->Marker);
    s.InsererMesureAvant(s.Mesure(1));  // markers travel with their headers
    ASSERT_EQ(s.NbMarkers(), 2);
    // Inserting in front shifts both numbers by one, 2→3 and 5→6.
    EXPECT_EQ(s.Markers()[0]->Numero, 3);
    EXPECT_EQ(s.Markers()[1]->Numero, 6);
}

// Sets values that differ from the defaults, including a track's Ancien* fields, a 6/8 header with
// repeats and a marker on measure 7. A copy that drops any of these fails one of the comparisons.
// Track 1 of each measure is marked with the measure's number.
void RemplirSource(cPartition& src) {
    Agrandir(src, 8, 3);
    src.AjouterMarker(src.Mesure(7), {"Chorus", 0x123456});
    cMesure& h = *src.Mesure(3);
    h.SignNum = 6;
    h.SignDen = 8;
    h.CalculerDureeTicks();
    h.RenvDeb = true;
    h.RenvFin = 2;
    h.Repet = 1;
    h.Tonalite = 2;
    h.TonaliteMode = 1;
    h.DoubleBarre = true;
    cPiste& t = *src.Piste(2);
    t.Batterie = true;
    t.Nom = "Drums";
    t.NbCordes = 5;
    t.AncienNbCordes = 6;
    t.AncienAccordage[3] = 57;
    t.Port = 2;
    t.Canal = 10;
    t.CanalE = 10;
    t.NbFrets = 87;
    t.Capo = 2;
    t.AncienCapo = 1;
    t.Solo = true;
    t.AncienBanjo5Cordes = true;
    t.Couleur = 0xFF0000;
    t.Visible = false;
    for (int m = 1; m <= 8; ++m) Marquer(src, m, 1, m);
    src.Tempo = 95;
    src.Tonalite = 2;
    src.Canaux[2][5].Volume = 3;
    src.Informations.Title = "Song";
    src.Informations.Notice = {"line 1", "line 2"};
    src.Curseur = PositionCurseur{3, 2, 1, 4};
}

TEST_F(Partition, CopyGivesTheSameSong) {
    cPartition src;
    RemplirSource(src);
    cPartition dst;
    // The destination starts larger and with its own marker, so the copy must also remove measures
    // and markers the source lacks.
    Agrandir(dst, 10, 1);
    dst.AjouterMarker(dst.Mesure(9), {"Gone", 1});

    cPartition::Copier(src, dst);
    ASSERT_EQ(dst.NbMesures(), 8);
    ASSERT_EQ(dst.NbPistes(), 3);
    VerifierGrille(dst);
    for (int m = 1; m <= 8; ++m) {
        EXPECT_EQ(*dst.Mesure(m), *src.Mesure(m)) << "measure " << m;
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(*dst.Cellule(m, p), *src.Cellule(m, p));
    }
    for (int p = 1; p <= 3; ++p) {
        const cPiste& a = *src.Piste(p);
        const cPiste& b = *dst.Piste(p);
        EXPECT_EQ(b, a) << "track " << p;
        EXPECT_EQ(b.AncienNbCordes, a.AncienNbCordes);
        EXPECT_EQ(b.AncienAccordage, a.AncienAccordage);
        EXPECT_EQ(b.AncienCapo, a.AncienCapo);
        EXPECT_EQ(b.AncienBanjo5Cordes, a.AncienBanjo5Cordes);
    }
    EXPECT_EQ(dst.Tempo, 95);
    EXPECT_EQ(dst.Tonalite, 2);
    EXPECT_EQ(dst.Canaux, src.Canaux);
    EXPECT_EQ(dst.Informations, src.Informations);
    EXPECT_EQ(dst.Curseur, src.Curseur);
    // Both flags are false on the destination after the copy.
    EXPECT_FALSE(dst.SansAffichage);
    EXPECT_FALSE(dst.ChargementEnCours);
}

TEST_F(Partition, CopyHasItsOwnMarkers) {
    cPartition src;
    RemplirSource(src);
    cPartition dst;
    cPartition::Copier(src, dst);

    // The copy's list points at its own headers, and its marker is a separate object with the same
    // name and colour. Deleting measure 7 in the copy therefore leaves the source's measures, list
    // and marker unchanged.
    ASSERT_EQ(dst.NbMarkers(), 1);
    EXPECT_EQ(dst.Markers()[0], dst.Mesure(7));
    ASSERT_TRUE(dst.Mesure(7)->Marker);
    EXPECT_NE(dst.Mesure(7)->Marker.get(), src.Mesure(7)->Marker.get());
    EXPECT_EQ(dst.Mesure(7)->Marker->Nom, "Chorus");
    EXPECT_EQ(dst.Mesure(7)->Marker->Couleur, 0x123456);

    dst.SupprimerMesure(dst.Mesure(7));
    EXPECT_EQ(dst.NbMarkers(), 0);
    EXPECT_EQ(src.NbMesures(), 8);
    ASSERT_EQ(src.NbMarkers(), 1);
    EXPECT_EQ(src.Markers()[0], src.Mesure(7));
    EXPECT_EQ(src.Mesure(7)->Marker->Nom, "Chorus");
}

TEST_F(Partition, CopyKeepsTheDestinationsOwnState) {
    cPartition src;
    RemplirSource(src);
    src.OctetReserve = 7;
    src.CheminFichier = "/songs/a.tbl";
    src.NomFichier = "a.tbl";
    src.Modifiee = false;
    src.Vierge = false;
    src.NbModifs = 4;
    src.Diagrammes.emplace_back().SetNom("G");

    cPartition dst;
    dst.OctetReserve = 3;
    cPartition::Copier(src, dst);
    // Reserved byte, file path and name, change state and chord diagrams are not taken from the
    // source. The destination keeps the values of a new song.
    EXPECT_EQ(dst.OctetReserve, 3);
    EXPECT_TRUE(dst.CheminFichier.empty());
    EXPECT_TRUE(dst.NomFichier.empty());
    EXPECT_TRUE(dst.Modifiee);
    EXPECT_TRUE(dst.Vierge);
    EXPECT_EQ(dst.NbModifs, 0);
    EXPECT_TRUE(dst.Diagrammes.empty());
}

TEST_F(Partition, CopiesShareCellsUntilOneSideEdits) {
    cPartition src;
    RemplirSource(src);
    // Allocated on the heap so it can be destroyed partway through, showing what the source holds
    // alone afterwards.
    auto dst = std::make_unique<cPartition>();
    cPartition::Copier(src, *dst);
    for (int m = 1; m <= 8; ++m) {
        for (int p = 1; p <= 3; ++p) {
            // Right after Copier, both songs report every cell as shared.
            EXPECT_TRUE(src.CellulePartagee(m, p));
            EXPECT_TRUE(dst->CellulePartagee(m, p));
        }
    }

    // Writing through EditerCellule gives dst its own cell at (2,1). The source keeps its mark,
    // neither side reports that cell shared any more, and the other cells stay shared.
    Marquer(*dst, 2, 1, 99);
    EXPECT_EQ(Marque(*dst, 2, 1), 99);
    EXPECT_EQ(Marque(src, 2, 1), 2);
    EXPECT_FALSE(dst->CellulePartagee(2, 1));
    EXPECT_FALSE(src.CellulePartagee(2, 1));
    EXPECT_TRUE(src.CellulePartagee(3, 1));

    // The copy also happens when the source edits: dst still reads 3.
    Marquer(src, 3, 1, 77);
    EXPECT_EQ(Marque(*dst, 3, 1), 3);

    // Structural edits on one side go through the same path.
    dst->ReinitialiserMesure(dst->Mesure(4));
    EXPECT_EQ(Marque(src, 4, 1), 4);
    dst->ReinitialiserPiste(dst->Piste(1), true);
    EXPECT_EQ(Marque(src, 5, 1), 5);
    dst->SupprimerMesure(dst->Mesure(6));
    EXPECT_EQ(src.NbMesures(), 8);
    EXPECT_EQ(Marque(src, 6, 1), 6);

    // A cell this song alone holds is edited in place.
    const cMesurePiste* avant = dst->Cellule(2, 1);
    // The cell is no longer shared, so EditerCellule returns it as it is, without copying.
    EXPECT_EQ(dst->EditerCellule(2, 1), avant);

    // Once dst is destroyed the source is the only holder of every cell, including the ones dst
    // never touched.
    dst.reset();
    for (int m = 1; m <= 8; ++m)
        for (int p = 1; p <= 3; ++p) EXPECT_FALSE(src.CellulePartagee(m, p));
    EXPECT_EQ(Marque(src, 7, 1), 7);
}

TEST_F(Partition, ChangesAreCountedAndBackedUp) {
    cPartition s;
    // One change sets Modifiee, clears Vierge and counts 1. With backups off, nothing is written.
    s.Modifier();
    EXPECT_TRUE(s.Modifiee);
    EXPECT_FALSE(s.Vierge);
    EXPECT_EQ(s.NbModifs, 1);
    EXPECT_TRUE(ctx.sauvegardes.empty());  // backup is off

    s.Modifiee = false;  // as after saving
    s.Modifier();
    EXPECT_TRUE(s.Modifiee);
    EXPECT_FALSE(s.Vierge);

    ctx.sauvegardeActive = true;
    ctx.sauvegardeTous = 3;
    s.NbModifs = 0;
    // With a backup every 3 changes, seven calls from 0 back up at the 3rd and the 6th, each time
    // setting the count back to 0, and end at 1.
    for (int i = 0; i < 7; ++i) s.Modifier();
    ASSERT_EQ(ctx.sauvegardes.size(), 2u);
    EXPECT_EQ(ctx.sauvegardes[0], &s);
    EXPECT_EQ(s.NbModifs, 1);

    // The backup's own call does not start another backup.
    s.NbModifs = 2;
    // Modifier(true) counts the change (2→3) without backing up. The next plain call reaches 4,
    // which is past the threshold, so it backs up and sets the count back to 0.
    s.Modifier(true);
    EXPECT_EQ(s.NbModifs, 3);
    EXPECT_EQ(ctx.sauvegardes.size(), 2u);
    s.Modifier();
    EXPECT_EQ(ctx.sauvegardes.size(), 3u);
    EXPECT_EQ(s.NbModifs, 0);
}

TEST_F(Partition, CursorMovesStayInsideTheSong) {
    cPartition s;
    Agrandir(s, 3, 2);
    s.Piste(2)->NbCordes = 4;
    cMesurePiste* c = s.EditerCellule(2, 1);
    c->InsererAccordApres(1);
    c->InsererAccordApres(2);

    // Measure and track numbers out of range are clamped to 1..count.
    s.AllerMesure(9);
    EXPECT_EQ(s.Curseur.Mesure, 3);
    s.AllerMesure(0);
    EXPECT_EQ(s.Curseur.Mesure, 1);
    s.AllerPiste(5);
    EXPECT_EQ(s.Curseur.Piste, 2);
    s.AllerPiste(-1);
    EXPECT_EQ(s.Curseur.Piste, 1);

    s.AllerMesure(2);
    s.AllerAccord(8);
    EXPECT_EQ(s.Curseur.Accord, 3);
    s.AllerAccord(0);
    EXPECT_EQ(s.Curseur.Accord, 1);
    s.AllerAccord(3);
    // Moving to a measure whose cell has fewer beats pulls the beat index down to its last beat.
    s.AllerMesure(1);  // a cell with one beat
    EXPECT_EQ(s.Curseur.Accord, 1);

    // The string is clamped to the current track's string count. Moving to the 4-string track
    // pulls 6 down to 4, while negative values are kept as they are.
    s.AllerCorde(7);
    EXPECT_EQ(s.Curseur.Corde, 6);
    s.AllerCorde(6);
    EXPECT_EQ(s.Curseur.Corde, 6);
    s.AllerPiste(2);
    EXPECT_EQ(s.Curseur.Corde, 4);
    s.AllerCorde(-5);  // a staff position
    EXPECT_EQ(s.Curseur.Corde, -5);

    // After the song shrank under the cursor.
    s.AllerMesure(3);
    s.SupprimerMesure(s.Mesure(3));
    // BornerCurseur clamps the cursor after the song has shrunk, here from measure 3 to the last
    // measure, 2.
    s.BornerCurseur();
    EXPECT_EQ(s.Curseur.Mesure, 2);
}

TEST_F(Partition, CursorNoteAtAStaffPosition) {
    cPartition s;
    s.AllerCorde(3);
    EXPECT_EQ(s.NoteCourante(), s.AccordCourant()->Note(3));

    // A negative Corde is a staff position. NoteCourante passes it to the context as a positive
    // number, 7 here.
    s.AllerCorde(-7);
    ctx.cordeALaPortee = 0;
    // When the context answers 0, NoteCourante returns the song's own NoteVide, an absent note at
    // fret 0, not nullptr.
    EXPECT_EQ(s.NoteCourante(), &s.NoteVide);
    EXPECT_EQ(ctx.porteeDemandee, 7);
    EXPECT_EQ(s.NoteVide.Genre, NoteAbsente);
    EXPECT_EQ(s.NoteVide.Frette, 0);

    ctx.cordeALaPortee = 2;
    // Any other answer is used as the string on the current beat.
    EXPECT_EQ(s.NoteCourante(), s.AccordCourant()->Note(2));
}

}  // namespace
}  // namespace tablo

namespace tablo {
namespace {

// Hauteur adds capo and fret to the string's tuning: string 1 at 64 with capo 2 gives 66, and
// string 6 at 40 with capo 2 and fret 3 gives 45. On a banjo the fifth string counts from its
// fifth fret, so fret 7 gives 67 + 2 = 69. String 4 at 50 with fret 7 gives 57.
TEST(Piste, PitchCountsFromTheCapoAndTheBanjoFifthStringFromItsFifthFret) {
    cPiste t;
    t.Capo = 2;
    EXPECT_EQ(t.Hauteur(1, 0), 66);
    EXPECT_EQ(t.Hauteur(6, 3), 45);
    t.Capo = 0;
    t.Banjo5Cordes = true;
    t.Accordage[5] = 67;  // high G
    EXPECT_EQ(t.Hauteur(5, 0), 67);
    EXPECT_EQ(t.Hauteur(5, 7), 69);
    EXPECT_EQ(t.Hauteur(4, 7), 57) << "only the fifth string is short";
}

}  // namespace
}  // namespace tablo
