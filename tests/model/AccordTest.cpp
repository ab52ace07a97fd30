/*
 * Tests the beat and cell model: note and beat insertion with renumbering and capacity limits,
 * duration spreading, deep copies, empty-beat initialisation and default values. Notes are
 * addressed by string number from 1, and out-of-range numbers give nullptr. Several tests trace
 * exact tick counts: a quarter is 480, an eighth 240, a sixteenth 120. A dot adds half, and a
 * triplet of n scales by (n−1)/n in the tuplets shown, so 3 gives 2/3 and 5 gives 4/5.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Accord.h"
#include "model/Diagramme.h"
#include "model/MesurePiste.h"

namespace tablo {
namespace {

// A beat whose notes carry their string's number as fret, so moves can be followed.
cAccord AccordNumerote(int nbNotes) {
    // String c gets fret 10·c (10, 20, 30…), so a moved note can be recognised after renumbering.
    cAccord b;
    for (int i = 0; i < nbNotes; ++i) b.InsererNoteApres(b.NbNotes());
    for (int c = 1; c <= nbNotes; ++c) b.Note(c)->Frette = static_cast<std::int8_t>(10 * c);
    return b;
}

// Each note's Corde must equal its position, and both 0 and one past the end must give nullptr.
void VerifierNumerotation(const cAccord& b) {
    for (int c = 1; c <= b.NbNotes(); ++c) EXPECT_EQ(b.Note(c)->Corde, c);
    EXPECT_EQ(b.Note(b.NbNotes() + 1), nullptr);
    EXPECT_EQ(b.Note(0), nullptr);
}

TEST(Accord, SevenStringBeatHoldsSevenNotesAndNoMore) {
    cAccord b;
    // Inserting before 0 on an empty or full-so-far beat keeps succeeding up to the seven-note
    // limit.
    for (int i = 0; i < 7; ++i) ASSERT_NE(b.InsererNoteAvant(0), nullptr);
    EXPECT_EQ(b.NbNotes(), 7);
    VerifierNumerotation(b);

    // At seven notes, inserting in either direction fails, returns nullptr and leaves the count
    // unchanged.
    EXPECT_EQ(b.InsererNoteAvant(0), nullptr);
    EXPECT_EQ(b.InsererNoteApres(7), nullptr);
    EXPECT_EQ(b.NbNotes(), 7);

    b.SupprimerNote(7);
    EXPECT_EQ(b.NbNotes(), 6);
    EXPECT_EQ(b.Note(7), nullptr);
    VerifierNumerotation(b);
}

TEST(Accord, NotesAreRenumberedAfterInsertionAndDeletion) {
    // Frets start as 10, 20, 30, 40.
    cAccord b = AccordNumerote(4);

    cNote* avant = b.InsererNoteAvant(3);  // becomes string 3, pushing 3 and 4 down
    ASSERT_NE(avant, nullptr);
    avant->Frette = 99;
    VerifierNumerotation(b);
    EXPECT_EQ(b.Note(2)->Frette, 20);
    EXPECT_EQ(b.Note(3)->Frette, 99);
    EXPECT_EQ(b.Note(4)->Frette, 30);
    EXPECT_EQ(b.Note(5)->Frette, 40);

    cNote* apres = b.InsererNoteApres(5);  // after the last string
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(apres->Corde, 6);

    // Before this deletion the frets are 10, 20, 99, 30, 40, plus the new sixth note. Removing
    // string 1 shifts 20 to string 1.
    b.SupprimerNote(1);  // the next note becomes the first
    EXPECT_EQ(b.NbNotes(), 5);
    VerifierNumerotation(b);
    EXPECT_EQ(b.Note(1)->Frette, 20);

    b.SupprimerNote(9);  // no such string: nothing happens
    EXPECT_EQ(b.NbNotes(), 5);

    b.SupprimerNotes();
    EXPECT_EQ(b.NbNotes(), 0);
    EXPECT_EQ(b.Note(1), nullptr);
}

TEST(Accord, ResetNoteTakesTheBeatsDuration) {
    cAccord b;
    b.Duree = 1;
    b.Pointe = true;
    b.Triolet = 3;
    // Dotted eighth 360, triplet 3: 360 × 2 / 3 = 240 ticks.
    b.CalculerDuree();
    cNote n;
    n.Genre = NoteMorte;
    n.DureeIndependante = true;
    n.Duree = -1;
    n.Pointe = false;
    n.Triolet = 5;
    n.DureeTicks = 768;
    n.Sugeree = true;
    n.Accentued = true;
    n.Dynamic = 8;
    n.DoigteMG = 2;
    n.DoigteMD = 3;
    n.VarianteBatterie = 4;
    n.EffetsCrees().Vibrato = true;

    // Resetting drops every note setting and the effects, and takes Duree, Pointe, Triolet and
    // ticks from the beat. Dynamic returns to 6, and both fingerings to -1.
    b.ReinitialiserNote(n);
    EXPECT_EQ(n.Genre, NoteAbsente);
    EXPECT_FALSE(n.DureeIndependante);
    EXPECT_EQ(n.Duree, 1);
    EXPECT_TRUE(n.Pointe);
    EXPECT_EQ(n.Triolet, 3);
    EXPECT_EQ(n.DureeTicks, 240);
    EXPECT_FALSE(n.Sugeree);
    EXPECT_FALSE(n.Accentued);
    EXPECT_EQ(n.Dynamic, 6);
    EXPECT_EQ(n.DoigteMG, -1);
    EXPECT_EQ(n.DoigteMD, -1);
    EXPECT_EQ(n.VarianteBatterie, 0);
    EXPECT_FALSE(n.Effets);
}

TEST(Accord, BeatDurationSkipsIndependentNotes) {
    cAccord b = AccordNumerote(3);
    b.Note(2)->DureeIndependante = true;
    b.Note(2)->Duree = -1;
    b.Note(2)->CalculerDuree();
    b.Duree = 2;
    b.Triolet = 5;
    // Sixteenth 120 ticks, triplet 5: 120 × 4 / 5 = 96.
    b.CalculerDuree();

    // Note 2 is independent, so it keeps its half-note 960 ticks and its own default Triolet of 1.
    b.AppliquerDureeAuxNotes();
    for (int c : {1, 3}) {
        EXPECT_EQ(b.Note(c)->Duree, 2);
        EXPECT_EQ(b.Note(c)->Triolet, 5);
        EXPECT_EQ(b.Note(c)->DureeTicks, 96);
    }
    EXPECT_EQ(b.Note(2)->Duree, -1);
    EXPECT_EQ(b.Note(2)->Triolet, 1);
    EXPECT_EQ(b.Note(2)->DureeTicks, 960);
}

cAccord AccordComplet() {
    // Sets every attachment: lyrics, a diagram, a text, beat effects with a tremolo bar, a mix
    // table, and a note with bend, grace note and trill.
    cAccord s = AccordNumerote(4);
    s.Etat = AccordNotes;
    s.Duree = 1;
    s.Pointe = true;
    s.CalculerDuree();
    s.Numero = 2;
    s.Paroles[1] = "la";
    s.Paroles[5] = "lo";
    s.Diagramme.emplace().SetNom("Am7");
    s.Diagramme->SetFrette(2, 5);
    s.Texte.emplace(cTexte{"intro"});
    s.EffetsCrees().TremoloBar.emplace(cEffet_Bend{6, 100, {{0, 0, false}, {30, -100, true}, {60, 0, false}}});
    s.Effets->BrushUp = 2;
    s.TableMix.emplace().Tempo = 90;
    s.TableMix->Volume_All = true;
    cNote& n = *s.Note(2);
    n.Genre = NoteNormale;
    n.EffetsCrees().Bend.emplace(cEffet_Bend{1, 100, {{0, 0, false}, {30, 100, false}, {60, 100, false}}});
    n.Effets->Appogiature.emplace(cEffet_Appogiature{-1, 5, 3, 2});
    n.Effets->TrillFrette = 9;
    return s;
}

TEST(Accord, CopyIsDeepAndKeepsTheDestinationsPlace) {
    const cAccord source = AccordComplet();
    // The destination starts with seven notes and number 5, so the test can show both what is
    // replaced and what is kept.
    cAccord copie = AccordNumerote(7);
    copie.Numero = 5;
    copie.Paroles[3] = "old";

    CopierAccord(source, copie);
    EXPECT_EQ(copie.Numero, 5);
    EXPECT_EQ(copie.NbNotes(), 4);
    VerifierNumerotation(copie);
    // Equal once the number is aligned, so the copy differs from the source in Numero alone.
    cAccord memePlace = copie;
    memePlace.Numero = source.Numero;
    EXPECT_EQ(memePlace, source);
    // Lyrics are replaced wholesale: a syllable the source lacks is cleared, not merged.
    EXPECT_TRUE(copie.Paroles[3].empty());

    // Changing the copy's attachments leaves the source alone.
    copie.Diagramme->SetFrette(2, 7);
    copie.Effets->TremoloBar->Points[1].Valeur = -300;
    copie.TableMix->Tempo = 200;
    copie.Note(2)->Effets->Bend->Points[1].Valeur = 50;
    copie.Note(2)->Effets->Appogiature->Frette = 4;
    EXPECT_EQ(source.Diagramme->Frette(2), 5);
    EXPECT_EQ(source.Effets->TremoloBar->Points[1].Valeur, -100);
    EXPECT_EQ(source.TableMix->Tempo, 90);
    EXPECT_EQ(source.Note(2)->Effets->Bend->Points[1].Valeur, 100);
    EXPECT_EQ(source.Note(2)->Effets->Appogiature->Frette, -1);
}

TEST(Accord, CopyDropsAttachmentsTheSourceLacks) {
    // A plain six-note source copied over a full beat must clear every optional attachment, the
    // lyrics and the note effects.
    cAccord source = AccordNumerote(6);
    cAccord copie = AccordComplet();
    CopierAccord(source, copie);
    EXPECT_FALSE(copie.Diagramme);
    EXPECT_FALSE(copie.Texte);
    EXPECT_FALSE(copie.Effets);
    EXPECT_FALSE(copie.TableMix);
    EXPECT_TRUE(copie.Paroles[1].empty());
    EXPECT_FALSE(copie.Note(2)->Effets);
}

TEST(Accord, NoteCopyKeepsTheDestinationsString) {
    const cAccord s = AccordComplet();
    cNote d;
    d.Corde = 6;
    // Everything but the string number is taken: the destination stays on string 6 while taking
    // the source note's fret 20 and effects.
    CopierNote(*s.Note(2), d);
    EXPECT_EQ(d.Corde, 6);
    EXPECT_EQ(d.Frette, 20);
    ASSERT_TRUE(d.Effets);
    EXPECT_EQ(*d.Effets, *s.Note(2)->Effets);
    // Clearing the copy's bend points leaves the source's three, so the effects were duplicated.
    d.Effets->Bend->Points.clear();
    EXPECT_EQ(s.Note(2)->Effets->Bend->Points.size(), 3u);
}

TEST(Accord, EmptyBeatFollowsThePreviousBeat) {
    cMesurePiste cell;
    cAccord* b1 = cell.InsererAccordApres(0);
    b1->Duree = 1;
    b1->Pointe = true;
    b1->CalculerDuree();
    // Beat 2 starts fully loaded, so re-initialising it shows what is wiped.
    CopierAccord(AccordComplet(), *cell.InsererAccordApres(1));

    // With nullptr, beat 2 follows beat 1 of the same cell: dotted eighth, 360 ticks. Its Triolet
    // returns to 1 rather than keeping the loaded beat's value.
    cell.InitialiserAccordVide(2, 5, nullptr);
    const cAccord& b = *cell.Accord(2);
    EXPECT_EQ(b.Etat, AccordVide);
    EXPECT_EQ(b.Numero, 2);
    EXPECT_EQ(b.Duree, 1);
    EXPECT_TRUE(b.Pointe);
    EXPECT_EQ(b.Triolet, 1);
    EXPECT_EQ(b.DureeTicks, 360);
    EXPECT_FALSE(b.Diagramme || b.Texte || b.Effets || b.TableMix);
    for (const std::string& syllabe : b.Paroles) EXPECT_TRUE(syllabe.empty());
    ASSERT_EQ(b.NbNotes(), 5);
    for (int c = 1; c <= 5; ++c) {
        const cNote& n = *b.Note(c);
        EXPECT_EQ(n.Corde, c);
        EXPECT_EQ(n.Genre, NoteAbsente);
        EXPECT_EQ(n.DureeTicks, 360);
        EXPECT_FALSE(n.Effets);
    }

    // A first beat follows the last beat of the track's previous cell, else it is a quarter.
    cAccord precedent;
    precedent.Duree = 2;
    precedent.Triolet = 3;
    // precedent's ticks are never computed, so the 80 below comes from Duree 2 and Triolet 3: 120
    // × 2 / 3.
    cell.InitialiserAccordVide(1, 6, &precedent);
    EXPECT_EQ(cell.Accord(1)->Duree, 2);
    EXPECT_EQ(cell.Accord(1)->Triolet, 3);
    EXPECT_EQ(cell.Accord(1)->DureeTicks, 80);
    // A first beat with no previous one falls back to a quarter, 480 ticks.
    cell.InitialiserAccordVide(1, 6, nullptr);
    EXPECT_EQ(cell.Accord(1)->Duree, 0);
    EXPECT_EQ(cell.Accord(1)->DureeTicks, 480);
    EXPECT_EQ(cell.Accord(1)->NbNotes(), 6);
}

TEST(Accord, CellHoldsAtMost127Beats) {
    cMesurePiste cell;
    // 127 beats fit. The 128th fails at either end and returns nullptr.
    for (int i = 0; i < 127; ++i) ASSERT_NE(cell.InsererAccordApres(cell.NbAccords()), nullptr);
    EXPECT_EQ(cell.InsererAccordApres(127), nullptr);
    EXPECT_EQ(cell.InsererAccordAvant(0), nullptr);
    EXPECT_EQ(cell.NbAccords(), 127);
    EXPECT_EQ(cell.DernierAccord()->Numero, 127);
}

TEST(Accord, CellBeatsAreRenumbered) {
    cMesurePiste cell;
    // Tracing the inserts gives durations 1; then 1, 2; then 0, 1, 2; then 0, 1, 3, 2.
    cell.InsererAccordApres(0)->Duree = 1;
    cell.InsererAccordApres(1)->Duree = 2;
    cell.InsererAccordAvant(1)->Duree = 0;  // a new first beat
    cell.InsererAccordAvant(3)->Duree = 3;
    ASSERT_EQ(cell.NbAccords(), 4);
    const int ordre[] = {0, 1, 3, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(cell.Accord(i)->Numero, i);
        EXPECT_EQ(cell.Accord(i)->Duree, ordre[i - 1]);
    }
    // Deleting beat 1 leaves durations 1, 3, 2, with numbers rebuilt from 1.
    cell.SupprimerAccord(1);
    EXPECT_EQ(cell.Accord(1)->Duree, 1);
    EXPECT_EQ(cell.Accord(3)->Numero, 3);

    // While the index is off, insertions leave the numbers for one rebuild at the end.
    cell.SansIndex = true;
    cell.InsererAccordAvant(1);
    EXPECT_EQ(cell.Accord(2)->Numero, 1);
    cell.SansIndex = false;
    cell.RenumeroterAccords();
    for (int i = 1; i <= cell.NbAccords(); ++i) EXPECT_EQ(cell.Accord(i)->Numero, i);
}

TEST(Accord, NewDiagramIsAnUnplayedUserChord) {
    const cDiagramme d;
    // A new diagram holds 1 at ODiese, root byte 12 and type 0, with no name, base fret 1, all
    // frets -1 and no barres.
    EXPECT_EQ(d.Entier(cDiagramme::ODiese), 1);
    EXPECT_EQ(d.Octet(cDiagramme::ORacine), 12);
    EXPECT_EQ(d.Octet(cDiagramme::OType), 0);
    EXPECT_EQ(d.Nom(), "");
    EXPECT_EQ(d.FretteBase(), 1);
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(d.Frette(c), -1);
    EXPECT_EQ(d.NbBarres(), 0);

    // Every byte not named above is zero.
    std::set<int> poses = {cDiagramme::ODiese, cDiagramme::ORacine, cDiagramme::OFretteBase};
    for (int i = 0; i < 28; ++i) poses.insert(cDiagramme::OFrettes + i);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d.Octet(cDiagramme::ODegres + i), 1);
        EXPECT_EQ(d.Octet(cDiagramme::ODoigtes + i), 254);
        poses.insert(cDiagramme::ODegres + i);
        poses.insert(cDiagramme::ODoigtes + i);
    }
    for (int i = 0; i < cDiagramme::Taille; ++i) {
        if (poses.count(i)) continue;
        EXPECT_EQ(d.Octet(i), 0) << "byte " << i;
    }
}

TEST(Accord, DiagramNameIsTruncated) {
    cDiagramme d;
    // Names are cut to 20 characters, and the byte at ONom holds the stored length.
    d.SetNom("Cmaj7add9sus4/G#b13xyz");
    EXPECT_EQ(d.Nom(), "Cmaj7add9sus4/G#b13x");
    EXPECT_EQ(d.Octet(cDiagramme::ONom), 20);
    d.SetNom("E");
    EXPECT_EQ(d.Nom(), "E");
    // Setting a shorter name zeroes the bytes the longer one used.
    EXPECT_EQ(d.Octet(cDiagramme::ONom + 2), 0);  // the longer name's bytes are gone
}

TEST(Accord, NewAttachmentDefaults) {
    const cTableMixEvent t;
    // Mix values default to -1, their durations to 0 and every _All flag to false.
    for (int v : {t.Instrument, t.Volume, t.Pan, t.Chorus, t.Reverb, t.Phaser, t.Tremolo}) EXPECT_EQ(v, -1);
    EXPECT_EQ(t.Tempo, -1);
    for (int v : {t.DureeVolume, t.DureePan, t.DureeChorus, t.DureeReverb, t.DureePhaser, t.DureeTremolo, t.DureeTempo})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(t.Volume_All || t.Pan_All || t.Chorus_All || t.Reverb_All || t.Phaser_All || t.Tremolo_All);

    const cEffets_Note e;
    EXPECT_EQ(e.TrillFrette, -1);
    EXPECT_TRUE(e.EstVide());

    const cAccord b;
    EXPECT_EQ(b.Etat, AccordVide);
    EXPECT_EQ(b.Triolet, 1);
    EXPECT_EQ(b.NbNotes(), 0);
}

}  // namespace
}  // namespace tablo

namespace tablo {
namespace {

TEST(Accord, NoteLabels) {
    struct Cas {
        std::int8_t genre;
        std::int8_t frette;
        bool sugeree;
        const char* attendu;
    };
    const Cas cas[] = {
        {NoteAbsente, 5, false, ""}, {NoteLiee, 5, false, ""},    {NoteMorte, 5, false, "x"},
        {NoteNormale, 12, false, "12"}, {NoteNormale, 0, true, "(0)"}, {NoteMorte, 0, true, "(x)"},
    };
    // Absent and tied notes show nothing, and a dead note shows x. A Sugeree note is wrapped in
    // parentheses, for both fret and x.
    for (const Cas& c : cas) {
        cNote n;
        n.Genre = c.genre;
        n.Frette = c.frette;
        n.Sugeree = c.sugeree;
        EXPECT_EQ(EtiquetteNote(n), c.attendu) << int(c.genre) << " " << int(c.frette);
    }
}

}  // namespace
}  // namespace tablo
