/*
 * Pins the exact bytes EcrirePartition and EcrireCellules produce, and checks that a saved song
 * reads back to the same song. The helpers build a one-cell song, let a lambda fill it, then
 * compare the cell's bytes after its 4-byte beat count with an expected list. Other tests cover
 * which empty beats are dropped, whole-beat flags derived only for the file, and measure headers
 * that carry only changes. The last test prefills the writer's buffer by varying amounts, so its
 * growth lands at many points inside the largest beat, and checks the output is unaffected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FileBytes.h"
#include "files/SongFile.h"
#include "files/SongFormat.h"
#include "files/SongJson.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

// Lays out, step by step, the bytes expected for a default cPartition: the header text, the empty
// strings and lyric lines, the per-port channel table, one measure, one track and one empty beat.
Octets OctetsNouvelleChanson() {
    Octets o;
    Ajouter(o, {24});
    AjouterTexte(o, "FICHIER TABLOMATIC v4.06");
    Ajouter(o, {0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 8; ++i) AjouterI32(o, 1), Ajouter(o, {0});  // eight empty counted strings
    AjouterI32(o, 0);                                                // no notice line
    Ajouter(o, {0});                                                 // no triplet feel
    AjouterI32(o, 0);                                                // no lyrics track
    for (int l = 0; l < 5; ++l) AjouterI32(o, 1), AjouterI32(o, 0);  // lyric lines start at 1, empty
    AjouterI32(o, 120);
    AjouterI32(o, 0);
    Ajouter(o, {0});
    for (int port = 1; port <= 4; ++port) {
        for (int c = 1; c <= 16; ++c) {
            AjouterI32(o, c == 10 ? 0 : 24);
            Ajouter(o, {13, 8, 0, 0, 0, 0, 0, 0});
        }
    }
    AjouterI32(o, 1);
    AjouterI32(o, 1);
    Ajouter(o, {0x43, 4, 4, 0, 0});  // first header: signature, key and mode
    Ajouter(o, {0, 7});
    AjouterTexte(o, "Track 1");
    for (int i = 0; i < 33; ++i) Ajouter(o, {0});
    for (int v : {6, 64, 59, 55, 50, 45, 40, -1, 1, 1, 2, 24, 0, 255}) AjouterI32(o, v);
    AjouterI32(o, 1);                 // one beat
    Ajouter(o, {0x40, 0, 0, 0});      // empty beat: state 0, quarter, no string
    AjouterI32(o, 0);                 // empty chord-diagram list
    return o;
}

TEST(SongWriter, NewSongIsByteExact) {
    cPartition song;
    const Octets attendu = OctetsNouvelleChanson();
    // The size is checked first, so a miscounted builder fails here and is not mistaken for a
    // writer mismatch.
    ASSERT_EQ(attendu.size(), kTailleNouvelle);
    EXPECT_EQ(EcrirePartition(song), attendu);
}

// A one-measure, one-track song whose only cell is rebuilt by `remplir`.
template <class F>
Octets Cellule(F remplir) {
    // EditerCellule gives the measure-1, track-1 cell. OctetsCellule returns only that cell's
    // bytes, which begin with the 4-byte beat count.
    cPartition song;
    cMesurePiste& cell = *song.EditerCellule(1, 1);
    remplir(song, cell);
    return OctetsCellule(song);
}

// Puts beat 1 in the notes state and spreads its duration to every note. The default duree 0 is a
// quarter of 480 ticks.
cAccord& AvecNotes(cMesurePiste& cell, int duree = 0) {
    cAccord& b = *cell.Accord(1);
    b.Etat = AccordNotes;
    b.Duree = static_cast<std::int8_t>(duree);
    b.CalculerDuree();
    b.AppliquerDureeAuxNotes();
    return b;
}

Octets Entier(std::int32_t v) {
    Octets o;
    AjouterI32(o, v);
    return o;
}

Octets Concat(std::initializer_list<Octets> parts) {
    Octets o;
    for (const Octets& p : parts) o.insert(o.end(), p.begin(), p.end());
    return o;
}

// Three beats where the third is a freshly initialised empty beat: only two are counted in the
// file.
TEST(SongWriter, TrailingInputBeatIsNotSaved) {
    const Octets troisDontVide = Cellule([](cPartition& s, cMesurePiste& cell) {
        AvecNotes(cell).Etat = AccordSilence;
        cell.InsererAccordApres(1);
        s.InitialiserAccordVide(1, 1, 2);
        cell.Accord(2)->Etat = AccordSilence;
        cell.InsererAccordApres(2);
        s.InitialiserAccordVide(1, 1, 3);
    });
    EXPECT_EQ(Octets(troisDontVide.begin(), troisDontVide.begin() + 4), Entier(2));

    const Octets seulVide = Cellule([](cPartition&, cMesurePiste&) {});
    // A cell holding nothing but the input beat is still written as one empty beat, so a saved
    // cell is never left with zero beats.
    EXPECT_EQ(seulVide, Concat({Entier(1), {0x40, 0, 0, 0}}));
}

// A last beat that is still empty but carries something (a text, a chord, a dead note) is the
// user's, not the input beat: it is saved, and saving what was read back gives the same bytes.
TEST(SongWriter, ALastEmptyBeatThatCarriesSomethingIsSaved) {
    const std::vector<std::function<void(cAccord&)>> porteurs = {
        [](cAccord& b) { b.Texte.emplace().Texte = "rit."; },
        [](cAccord& b) { b.Diagramme.emplace(); },
        [](cAccord& b) { b.Notes[0].Genre = NoteMorte; },
    };
    for (size_t i = 0; i < porteurs.size(); ++i) {
        SCOPED_TRACE(i);
        cPartition s;
        cMesurePiste& cell = *s.EditerCellule(1, 1);
        AvecNotes(cell);
        cell.InsererAccordApres(1);
        s.InitialiserAccordVide(1, 1, 2);
        porteurs[i](*cell.Accord(2));
        // Guards the premise: each carrier must leave the beat in the empty state, so it is the
        // carrier alone that keeps the beat.
        ASSERT_EQ(cell.Accord(2)->Etat, AccordVide);
        const std::vector<std::uint8_t> octets = EcrirePartition(s);
        cPartition relu;
        ASSERT_TRUE(LirePartition(octets, relu).ok);
        EXPECT_EQ(relu.Cellule(1, 1)->NbAccords(), 2);
        // Writing what was read gives identical bytes, so the kept beat does not turn into a
        // trailing input beat on the next save.
        EXPECT_EQ(EcrirePartition(relu), octets);
    }
}

TEST(SongWriter, BeatAndNoteFlagBytes) {
    struct Cas {
        const char* nom;
        std::function<void(cPartition&, cMesurePiste&)> remplir;
        // Compared against the cell from offset 4, past its beat count.
        Octets attendu;  // the cell's bytes after its beat count
    };
    const std::vector<Cas> cas = {
        {"dotted eighth triplet",
         [](cPartition&, cMesurePiste& c) {
             cAccord& b = AvecNotes(c, 1);
             b.Pointe = true;
             b.Triolet = 3;
         },
         Concat({{0x21, 1}, Entier(3), {0x00}})},
        {"note on string 1 and string 6",
         [](cPartition&, cMesurePiste& c) {
             cAccord& b = AvecNotes(c);
             b.Note(1)->Genre = NoteNormale;
             b.Note(1)->Frette = 3;
             b.Note(6)->Genre = NoteNormale;
             b.Note(6)->Frette = 5;
         },
         {0x00, 0, 0x42, 0x20, 1, 3, 0x20, 1, 5}},
        {"slide into from below",
         [](cPartition&, cMesurePiste& c) {
             cNote& n = *AvecNotes(c).Note(2);
             n.Genre = NoteNormale;
             n.Frette = 7;
             n.EffetsCrees().Slide = -1;
         },
         {0x00, 0, 0x20, 0x28, 1, 7, 0x00, 0x08, 0xFF}},
        {"shift slide sets both slide bits",
         [](cPartition&, cMesurePiste& c) {
             cNote& n = *AvecNotes(c).Note(2);
             n.Genre = NoteNormale;
             n.EffetsCrees().Slide = 1;
         },
         {0x00, 0, 0x20, 0x28, 1, 0, 0x04, 0x08, 0x01}},
        {"dynamic, fingering, ghost and accent",
         [](cPartition&, cMesurePiste& c) {
             cNote& n = *AvecNotes(c).Note(3);
             n.Genre = NoteMorte;
             n.Dynamic = 8;
             n.DoigteMG = 2;
             n.Sugeree = true;
             n.Accentued = true;
         },
         {0x00, 0, 0x10, 0xF4, 3, 8, 0, 2, 0xFF}},
        {"note of its own duration",
         [](cPartition&, cMesurePiste& c) {
             cNote& n = *AvecNotes(c).Note(1);
             n.Genre = NoteLiee;
             n.DureeIndependante = true;
             n.Duree = 2;
             n.Triolet = 5;
             n.Pointe = true;
         },
         {0x00, 0, 0x40, 0x23, 2, 2, 5, 0}},
        {"mix table with only a tempo of 90 over two beats",
         [](cPartition&, cMesurePiste& c) {
             cTableMixEvent& t = AvecNotes(c).TableMix.emplace();
             t.Tempo = 90;
             t.DureeTempo = 2;
         },
         Concat({{0x10, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Entier(90), {2, 0, 0}})},
        {"rest, with a text",
         [](cPartition&, cMesurePiste& c) {
             cAccord& b = AvecNotes(c);
             b.Etat = AccordSilence;
             b.Texte = cTexte{"Intro"};
         },
         Concat({{0x44, 2, 0}, Entier(6), {5, 'I', 'n', 't', 'r', 'o', 0}})},
        {"brush, rasgueado and pick stroke",
         [](cPartition&, cMesurePiste& c) {
             cEffets_Accord& e = AvecNotes(c).EffetsCrees();
             e.BrushUp = 4;
             e.Rasgueado = true;
             e.PickStroke = 2;
         },
         {0x08, 0, 0x40, 0x03, 0, 4, 2, 0}},
    };
    // The case name is streamed into the failure so a mismatch names the row.
    for (const Cas& c : cas) {
        const Octets cellule = Cellule(c.remplir);
        EXPECT_EQ(Octets(cellule.begin() + 4, cellule.end()), c.attendu) << c.nom;
    }
}

TEST(SongWriter, ChordDiagramIsAlwaysTheFullRecord) {
    // Only a name is set, yet the writer still emits the long form with the whole record. The
    // reader, by contrast, also accepts the short form.
    const Octets cellule = Cellule([](cPartition&, cMesurePiste& c) {
        cDiagramme& d = AvecNotes(c).Diagramme.emplace();
        d.SetNom("Am7");
    });
    // 4 bytes of beat count, 2 beat bytes, the form byte, a 106-byte diagram record and the final
    // byte.
    ASSERT_EQ(cellule.size(), 4u + 2 + 1 + 106 + 1);
    EXPECT_EQ(cellule[4], 0x02);
    EXPECT_EQ(cellule[6], 1);  // form byte
    // The name length byte: "Am7" is 3 characters.
    EXPECT_EQ(cellule[7 + cDiagramme::ONom], 3);
}

TEST(SongWriter, WholeBeatFlagsAreDerivedForTheFileOnly) {
    cPartition song;
    cAccord& b = AvecNotes(*song.EditerCellule(1, 1));
    for (int s : {1, 2}) {
        b.Note(s)->Genre = NoteNormale;
        b.Note(s)->EffetsCrees().Harmonic = s == 1 ? 22 : 1;
    }
    b.Note(3)->Genre = NoteNormale;
    b.Note(3)->EffetsCrees().Vibrato = true;
    // A JSON snapshot taken before saving, compared again afterwards, proves the writer derives
    // the flags into the output only and never stores them in the model.
    const std::string avant = PartitionEnJson(song, 406);
    const Octets cellule = OctetsCellule(song);
    // Natural wins over artificial; vibrato comes along.
    EXPECT_EQ(cellule[4], 0x08);
    EXPECT_EQ(cellule[6], 0x05);
    EXPECT_EQ(cellule[7], 0x00);
    EXPECT_FALSE(song.Cellule(1, 1)->Accord(1)->Effets) << "saving must not change the song";
    EXPECT_EQ(PartitionEnJson(song, 406), avant);

    // Beat effects that own the beat (here a wide vibrato) keep the derived flags out.
    b.EffetsCrees().WideVibrato = true;
    const Octets bloque = OctetsCellule(song);
    EXPECT_EQ(bloque[6], 0x02);
    EXPECT_FALSE(b.Effets->HarmN);
}

TEST(SongWriter, HeadersCarryOnlyWhatChanges) {
    // Three measures: measure 2 is plain but gets a marker, and measure 3 changes signature, key,
    // mode, repeat end and double bar.
    cPartition song;
    cMesure* m2 = song.InsererMesureApres(song.Mesure(1));
    song.ReinitialiserMesure(m2);
    cMesure* m3 = song.InsererMesureApres(m2);
    song.ReinitialiserMesure(m3);
    m3->SignNum = 3;
    m3->Tonalite = -1;
    m3->TonaliteMode = 1;
    m3->RenvFin = 2;
    m3->DoubleBarre = true;
    song.AjouterMarker(m2, cMarker{"Verse", 0x00FF00});
    const Octets o = EcrirePartition(song);
    // The first header always carries signature, key and mode. Measure 2's header carries only its
    // marker, and measure 3's only its own changes.
    Octets attendu = {0x43, 4, 4, 0, 0, 0x20};
    AjouterI32(attendu, 6);
    Ajouter(attendu, {5});
    AjouterTexte(attendu, "Verse");
    AjouterI32(attendu, 0x00FF00);
    Ajouter(attendu, {0xC9, 3, 2, 0xFF, 1});
    // Compares just the slice starting at kEntete, where the measure headers begin.
    EXPECT_EQ(Octets(o.begin() + kEntete, o.begin() + static_cast<std::ptrdiff_t>(kEntete + attendu.size())), attendu);
}

// A curve of many points, so that a beat outgrows the room made for it at its start.
cEffet_Bend Courbe(std::int8_t genre) {
    // The points run from 0 to PositionMaxForme, each valued at twice its position, with the flag
    // set on even positions.
    cEffet_Bend c;
    c.Genre = genre;
    c.Valeur = 150;
    for (int pos = 0; pos <= PositionMaxForme; ++pos) c.Points.push_back({pos, 2 * pos, pos % 2 == 0});
    return c;
}

// One beat holding every record at its largest: seven notes with every effect, a chord of the
// long version-3 form, a text past its capacity, beat effects, a mix-table change.
void RemplirPlusGrandAccord(cPartition& song) {
    // Seven strings with a tuning for string 7, so the loop below fills all MaxCordes notes.
    song.Piste(1)->NbCordes = MaxCordes;
    song.Piste(1)->Accordage[MaxCordes] = 35;
    cAccord& b = AvecNotes(*song.EditerCellule(1, 1), 2);
    // The default track made six notes, and this adds the seventh for the widened track.
    b.InsererNoteApres(b.NbNotes());
    b.Etat = AccordSilence;
    b.Triolet = 3;
    b.Diagramme.emplace().SetOctet(cDiagramme::ORacine, 9);
    b.Diagramme->SetNom("Am7/9+");
    b.Texte = cTexte{std::string(CapaciteTexte, 't')};
    cEffets_Accord& e = b.EffetsCrees();
    e.WideVibrato = e.FadeIn = e.Rasgueado = true;
    e.TapSlapPop = 2;
    e.BrushDown = 3;
    e.BrushUp = 4;
    e.PickStroke = 1;
    e.TremoloBar = Courbe(GenreTremoloMin);
    cTableMixEvent& t = b.TableMix.emplace();
    t = {1, 2, 3, 4, 5, 6, 7, 90, 1, 1, 1, 1, 1, 1, 1, true, true, true, true, true, true};
    for (cNote& n : b.Notes) {
        n.Genre = NoteNormale;
        n.Frette = 12;
        n.DureeIndependante = n.Pointe = n.Sugeree = n.Accentued = true;
        n.Dynamic = 8;
        n.DoigteMG = 1;
        n.DoigteMD = 2;
        cEffets_Note& ne = n.EffetsCrees();
        ne.Bend = Courbe(GenreBendMin);
        ne.Appogiature = cEffet_Appogiature{3, 5, 1, 2};
        ne.HOPO = ne.LetRing = ne.Staccato = ne.PM = ne.Vibrato = true;
        ne.Slide = 2;
        ne.TrillFrette = 14;
        ne.TrillPeriode = 2;
        ne.Harmonic = 5;
        ne.TremoloP = 3;
        // Each note works out its own duration because DureeIndependante is set. The beat and the
        // cell total follow once every note is done.
        n.CalculerDuree();
    }
    b.CalculerDuree();
    song.CalculerDureeTotale(1, 1);
}

// The cells are stored into room made ahead: wherever the buffer runs out around the largest
// beat, its bytes come out the same and read back as the beat written.
TEST(SongWriter, LargestBeatIsWrittenWholeWhereverTheBufferGrows) {
    cPartition song;
    RemplirPlusGrandAccord(song);
    cPartition lu;
    // The round trip must keep every field. MemesDonnees fills ou with where the first difference
    // lies.
    ASSERT_TRUE(LirePartition(EcrirePartition(song), lu).ok);
    std::string ou;
    EXPECT_TRUE(MemesDonnees(song, lu, &ou)) << ou;
    for (int version : {Version406, Version300}) {
        ByteWriter seul;
        EcrireCellules(seul, song, version, 1, 1);
        const Octets attendu(seul.Donnees(), seul.Donnees() + seul.Taille());
        // The single cell must exceed 4096 bytes, so writing it forces the buffer to grow while
        // the beat is being written.
        ASSERT_GT(attendu.size(), 4096u) << version;
        // The prefix is long enough to place the growth point anywhere across the beat. The step
        // of 7 makes each offset fall at a different spot within the beat.
        const Octets devant(2 * attendu.size() + 4096, 0xAB);
        for (size_t decalage = 0; decalage < devant.size(); decalage += 7) {
            ByteWriter out;
            out.Bloc(devant.data(), decalage);
            EcrireCellules(out, song, version, 1, 1);
            // Only the bytes after the prefix are compared, and they must match the cell written
            // alone.
            ASSERT_EQ(Octets(out.Donnees() + decalage, out.Donnees() + out.Taille()), attendu)
                << "version " << version << ", after " << decalage << " bytes";
        }
    }
}

}  // namespace
}  // namespace tablo::test
