/*
 * Checks how the reader takes in songs of versions 1.00 to 2.21, which OldFileBuilder builds byte
 * by byte, and version-3.00 files that EcrirePartition(song, 300) writes. It covers which fixed
 * track slots become tracks, how old values are scaled, clamped or turned into current beat and
 * note effects, which broken structures are refused, and the one cut of a truncated file that
 * still reads. It also covers what a 3.00 export keeps. Fichier, Notes and Lire build a
 * one-measure file, read it and check the reported version. ReduireAuFormat3 applies in test code
 * what a 3.00 round trip drops, so random songs can be compared after writing and reading. The
 * OldText tests pin each rule with exact bytes taken from OctetsDesAccords.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "FileBytes.h"
#include "OldFileBuilder.h"
#include "files/AtomicFile.h"
#include "files/ChordRecord3.h"
#include "files/SongFile.h"
#include "files/SongFormat.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

AccordAncien Notes(std::vector<NoteAncienne> notes) {
    // A beat that plays the given notes, with every other field at its default.
    AccordAncien b;
    b.notes = std::move(notes);
    return b;
}

// A file of the given version whose measures hold `cellules` (per track) in measure 1.
FichierAncien Fichier(int version, std::vector<std::vector<AccordAncien>> cellules) {
    // One default 4/4 measure whose cells are given per track slot. Slots without a cell get a
    // beat count of 0.
    FichierAncien f;
    f.version = version;
    f.mesures.push_back(MesureAncienne{});
    f.mesures[0].cellules = std::move(cellules);
    return f;
}

// A versionAttendue of 0 means the file's own version is expected. The song is returned even after
// a failed read, so the checks that follow still run and report.
cPartition Lire(const FichierAncien& f, int versionAttendue = 0) {
    cPartition song;
    const ResultatFichier r = LirePartition(f.Octets_(), song);
    EXPECT_TRUE(r.ok) << r.cleMessage;
    EXPECT_EQ(r.version, versionAttendue ? versionAttendue : f.version);
    return song;
}

void AttendreIncorrect(const Octets& o, const std::string& quoi) {
    cPartition song;
    // The song is filled at random before reading, so the one-track, one-measure checks show the
    // reader reset it rather than keeping its old content.
    RemplirAleatoire(song, 3);
    const ResultatFichier r = LirePartition(o, song);
    EXPECT_FALSE(r.ok) << quoi;
    EXPECT_EQ(r.cleMessage, "Fichier-Incorrect") << quoi;
    EXPECT_EQ(song.NbPistes(), 1) << quoi << ": an empty new song remains";
    EXPECT_EQ(song.NbMesures(), 1) << quoi;
}

TEST(OldVersions, FixedTrackSetsKeepOnlyTheTracksThatHoldNotes) {
    // Version 1.02: one track on channels 1 and 2, its instrument on both.
    FichierAncien v102 = Fichier(102, {{Notes({{1, 3}})}});
    v102.pistes = {PisteAncienne{}};
    v102.pistes[0].instrument = 30;
    const cPartition a = Lire(v102);
    ASSERT_EQ(a.NbPistes(), 1);
    EXPECT_EQ(a.Piste(1)->Canal, 1);
    EXPECT_EQ(a.Piste(1)->CanalE, 2);
    EXPECT_EQ(a.Canaux[1][1].Instrument, 30);
    EXPECT_EQ(a.Canaux[1][2].Instrument, 30);

    // Version 1.03: eight tracks, notes on tracks 2, 6 and the drums (8); the other five go.
    std::vector<std::vector<AccordAncien>> cellules(8);
    cellules[1] = {Notes({{2, 5}})};
    cellules[5] = {Notes({{1, 7}})};
    cellules[7] = {Notes({{6, 36}})};
    cellules[3] = {AccordAncien{.silence = true}};  // a rest is no note
    FichierAncien v103 = Fichier(103, cellules);
    v103.pistes.resize(8);
    v103.pistes[5].nom = "Six";
    v103.pistes[1].accordage = {43, 38, 33, 28};  // a bass
    const cPartition b = Lire(v103);
    ASSERT_EQ(b.NbPistes(), 3);
    EXPECT_EQ(b.Piste(1)->Canal, 3);
    EXPECT_EQ(b.Piste(1)->NbCordes, 4);
    EXPECT_EQ(b.Piste(1)->Couleur, 0xFFFF) << "four or five strings: yellow";
    EXPECT_EQ(b.Piste(2)->Nom, "Six");
    EXPECT_EQ(b.Piste(2)->Canal, 13);
    EXPECT_EQ(b.Piste(2)->CanalE, 14);
    EXPECT_EQ(b.Piste(2)->Couleur, 255);
    EXPECT_TRUE(b.Piste(3)->Batterie);
    EXPECT_EQ(b.Piste(3)->Canal, 10);
    EXPECT_EQ(b.Piste(3)->CanalE, 10);
    EXPECT_EQ(b.Piste(3)->Couleur, 0xFF0000);

    // Nothing played at all: one track stays.
    EXPECT_EQ(Lire(Fichier(221, {})).NbPistes(), 1);
}

TEST(OldVersions, SoundValuesAreDividedByEightRoundingHalvesToEven) {
    // Worked values: 100 / 8 = 12.5 gives 12; 127 / 8 = 15.875 gives 16; 4 / 8 = 0.5 gives 0; 12 /
    // 8 = 1.5 gives 2; 20 / 8 = 2.5 gives 2.
    const std::vector<std::pair<int, int>> cas = {{100, 12}, {127, 16}, {0, 0}, {4, 0}, {12, 2}, {20, 2}};
    for (const auto& [ancien, attendu] : cas) {
        FichierAncien f = Fichier(104, {{Notes({{1, 0}})}});
        f.pistes.resize(8);
        f.pistes[0].volume = ancien;
        f.pistes[0].reverb = ancien;
        const cPartition song = Lire(f);
        EXPECT_EQ(song.Canaux[1][1].Volume, attendu) << ancien;
        EXPECT_EQ(song.Canaux[1][2].Volume, attendu) << ancien;
        EXPECT_EQ(song.Canaux[1][1].Reverb, attendu) << ancien;
    }
    AccordAncien mix = Notes({{1, 0}});
    // The mix-table volume follows the same division: 100 gives 12.
    mix.volumeMix = 100;
    const cPartition song = Lire(Fichier(221, {{mix}}));
    ASSERT_TRUE(song.Cellule(1, 1)->Accord(1)->TableMix);
    EXPECT_EQ(song.Cellule(1, 1)->Accord(1)->TableMix->Volume, 12);
}

TEST(OldVersions, FretsDeadNotesAndTies) {
    // Fret 100 is a dead note and 255 is no note, even though the builder sets its string bit.
    AccordAncien premier = Notes({{2, 100}, {3, 5}, {4, 255}});
    AccordAncien lie;
    lie.lie = true;
    FichierAncien f = Fichier(220, {{premier, lie}});
    f.mesures.push_back(MesureAncienne{});
    f.mesures[1].cellules = {{lie}};  // tied across the bar line
    const cPartition song = Lire(f);
    const cAccord& b1 = *song.Cellule(1, 1)->Accord(1);
    EXPECT_EQ(b1.Etat, AccordNotes);
    EXPECT_EQ(b1.Note(2)->Genre, NoteMorte);
    EXPECT_EQ(EtiquetteNote(*b1.Note(2)), "x");
    EXPECT_EQ(b1.Note(3)->Genre, NoteNormale);
    EXPECT_EQ(b1.Note(3)->Frette, 5);
    EXPECT_EQ(b1.Note(4)->Genre, NoteAbsente) << "fret 255 on a flagged string is no note";
    // The tied beat in measure 1 and the one across the bar line both tie strings 2 and 3, the
    // ones sounding before. String 4 held no note and stays absent.
    for (const cAccord* b : {song.Cellule(1, 1)->Accord(2), song.Cellule(2, 1)->Accord(1)}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Etat, AccordNotes);
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(b->Note(s)->Genre, (s == 2 || s == 3) ? NoteLiee : NoteAbsente) << "string " << s;
    }
}

TEST(OldVersions, BeatEffectBytes) {
    struct Cas {
        int effet;
        double barre;
        std::function<void(const cAccord&)> verifier;
    };
    // Effect bytes map as follows: 9 gives an artificial harmonic (22) and 8 a natural one (1) on
    // the note; 1 gives note vibrato; 6 gives TapSlapPop 2. Effect 3's amount in tones is
    // multiplied by 100 and drawn as a three-point dip, so 1.5 becomes 150. Out-of-range and
    // infinite amounts are held at plus or minus 1,000,000, and NaN becomes 0.
    const std::vector<Cas> cas = {
        {9, 0, [](const cAccord& b) { EXPECT_EQ(b.Note(1)->Effets->Harmonic, 22) << "HarmA"; }},
        {8, 0, [](const cAccord& b) { EXPECT_EQ(b.Note(1)->Effets->Harmonic, 1) << "HarmN"; }},
        {1, 0, [](const cAccord& b) { EXPECT_TRUE(b.Note(1)->Effets->Vibrato); }},
        {6, 0, [](const cAccord& b) { EXPECT_EQ(b.Effets->TapSlapPop, 2); }},
        {3, 1.5, [](const cAccord& b) {
             const cEffet_Bend& c = *b.Effets->TremoloBar;
             EXPECT_EQ(c.Genre, 6);
             EXPECT_EQ(c.Valeur, 150);
             EXPECT_EQ(c.Points, (decltype(c.Points){{0, 0, false}, {30, -150, false}, {60, 0, false}}));
         }},
        {3, 150.0, [](const cAccord& b) { EXPECT_EQ(b.Effets->TremoloBar->Valeur, 15000) << "a hundred tones is no limit"; }},
        {3, 1e300, [](const cAccord& b) { EXPECT_EQ(b.Effets->TremoloBar->Valeur, 1'000'000) << "held in range"; }},
        {3, -1e300, [](const cAccord& b) { EXPECT_EQ(b.Effets->TremoloBar->Valeur, -1'000'000); }},
        {3, std::numeric_limits<double>::quiet_NaN(), [](const cAccord& b) { EXPECT_EQ(b.Effets->TremoloBar->Valeur, 0); }},
        {3, std::numeric_limits<double>::infinity(), [](const cAccord& b) { EXPECT_EQ(b.Effets->TremoloBar->Valeur, 1'000'000); }},
    };
    for (const Cas& c : cas) {
        AccordAncien b = Notes({{1, 3}});
        b.effet = c.effet;
        b.barre = c.barre;
        const cPartition song = Lire(Fichier(221, {{b}}));
        const cAccord& lu = *song.Cellule(1, 1)->Accord(1);
        // Each lambda dereferences either the note's or the beat's effects, so their presence is
        // asserted first.
        ASSERT_TRUE(lu.Note(1)->Effets || lu.Effets) << c.effet;
        c.verifier(lu);
    }
}

TEST(OldVersions, NoteEffectsGraceNotesAndStrokes) {
    // String 1: effect 5 of 1 tone becomes bend kind 1, value 100, with 3 points. String 2: effect
    // 6 of 0.5 tone becomes kind 2 with 5 points. String 3: effect 3 becomes Slide 1. String 4:
    // effect 7 becomes LetRing, with dynamic 7 and a grace fret of 100.
    AccordAncien b = Notes({{1, 5, 6, 5, 1.0}, {2, 7, 6, 6, 0.5}, {3, 2, 6, 3}, {4, 0, 7, 7, 0, 100}});
    b.coup = 8;
    const cPartition song = Lire(Fichier(221, {{b}}));
    const cAccord& lu = *song.Cellule(1, 1)->Accord(1);
    const cEffet_Bend& montee = *lu.Note(1)->Effets->Bend;
    EXPECT_EQ(montee.Genre, 1);
    EXPECT_EQ(montee.Valeur, 100);
    EXPECT_EQ(montee.Points.size(), 3u);
    EXPECT_EQ(lu.Note(2)->Effets->Bend->Genre, 2);
    EXPECT_EQ(lu.Note(2)->Effets->Bend->Points.size(), 5u);
    EXPECT_EQ(lu.Note(3)->Effets->Slide, 1);
    EXPECT_TRUE(lu.Note(4)->Effets->LetRing);
    EXPECT_EQ(lu.Note(4)->Dynamic, 7);
    EXPECT_EQ(lu.Note(4)->Effets->Appogiature->Frette, -1) << "grace fret 100 is dead";
    EXPECT_EQ(lu.Effets->BrushDown, 3) << "stroke length 8 is speed 3";
}

TEST(OldVersions, ChordsInferTheirBarres) {
    // F with frets {1, 1, 2, 3, 3, 1} from base 1 puts strings 1 and 6 at the lowest fret. The
    // reader infers one barre at fret 1 across strings 1 to 6, leaves string 7 at -1 and marks the
    // fingering undefined.
    DiagrammeAncien fa{"F", 5, 0, 0xFE, 1, {1, 1, 2, 3, 3, 1}};
    AccordAncien b = Notes({{1, 1}});
    b.diagramme = fa;
    FichierAncien f = Fichier(104, {{b}});
    f.liste = {fa, DiagrammeAncien{"Mine", 12, 0, 0, 3, {3, 5, 5, 5, -1, -1}}};
    const cPartition song = Lire(f);
    const cDiagramme& d = *song.Cellule(1, 1)->Accord(1)->Diagramme;
    EXPECT_EQ(d.Nom(), "F");
    EXPECT_EQ(d.Octet(cDiagramme::ORacine), 5);
    EXPECT_EQ(d.NbBarres(), 1);
    EXPECT_EQ(d.Octet(cDiagramme::OBarreFrettes), 1);
    EXPECT_EQ(d.Octet(cDiagramme::OBarreDebut), 1);
    EXPECT_EQ(d.Octet(cDiagramme::OBarreFin), 6);
    EXPECT_EQ(d.Frette(7), -1);
    EXPECT_EQ(d.Octet(cDiagramme::ODoigtes), cDiagramme::DoigteNonDefini);
    ASSERT_EQ(song.Diagrammes.size(), 2u);
    // The beat's chord and the first list entry are equal diagrams.
    EXPECT_EQ(song.Diagrammes[0], d);
    // Only three strings above 0 make no barre, even at one position.
    EXPECT_EQ(song.Diagrammes[1].NbBarres(), 0);
    EXPECT_EQ(song.Diagrammes[1].Nom(), "Mine");
}

// Only what breaks the file's structure refuses it; values are the business of RangeCorrectionTest.
TEST(OldVersions, BrokenStructureIsRefused) {
    // Each case starts from a sound 2.21 file with one note and eight slots and changes one thing.
    // Setting string 0 makes the builder set a mask bit for which no fret is ever written.
    const auto avec = [](auto changer) {
        FichierAncien f = Fichier(221, {{Notes({{1, 3}})}});
        f.pistes.resize(8);
        changer(f);
        return f.Octets_();
    };
    const std::vector<std::pair<std::string, Octets>> cas = {
        {"no string", avec([](FichierAncien& f) { f.pistes[0].accordage.clear(); })},
        {"eight strings", avec([](FichierAncien& f) { f.pistes[0].accordage.assign(8, 40); })},
        {"no measure", avec([](FichierAncien& f) { f.nbMesures = 0; })},
        {"more measures than the file holds", avec([](FichierAncien& f) { f.nbMesures = 1024; })},
        {"128 beats", avec([](FichierAncien& f) { f.mesures[0].cellules[0].resize(128, Notes({{1, 1}})); })},
        {"note beyond the strings", avec([](FichierAncien& f) { f.mesures[0].cellules[0][0].notes[0].corde = 0; })},
        {"51 chords in the list", avec([](FichierAncien& f) { f.liste.resize(51, DiagrammeAncien{"A"}); })},
        {"chord name of 21", avec([](FichierAncien& f) { f.liste = {DiagrammeAncien{std::string(21, 'a')}}; })},
        {"beat chord name of 21", avec([](FichierAncien& f) {
             f.mesures[0].cellules[0][0].diagramme = DiagrammeAncien{std::string(21, 'a')};
         })},
    };
    for (const auto& [quoi, octets] : cas) AttendreIncorrect(octets, quoi);
}

// One fixture per old version, each holding what that version can store.
std::vector<FichierAncien> FixturesAnciennes() {
    // Every version gets the same description; the builder drops what a version cannot store. Mix,
    // stroke, dynamics and grace notes need 2.20, the list and full chord records need 1.04, and
    // before 1.03 only slot 0 is written. The second measure is 3/4, with a repeat start and an
    // end count of 2, and holds a rest in slot 0.
    std::vector<FichierAncien> out;
    for (int version : {100, 101, 102, 103, 104, 220, 221}) {
        AccordAncien a = Notes({{1, 3}, {6, 100, 5, 5, 0.5}});
        a.effet = 3;
        a.barre = 1;
        a.texte = "intro";
        a.diagramme = DiagrammeAncien{"G", 7, 0, 0xFE, 1, {3, 3, 4, 5, 5, 3}};
        AccordAncien b = Notes({{2, 2, 4, 1, 0, 3}});
        b.triolet = true;
        b.volumeMix = 64;
        b.coup = 16;
        AccordAncien c;
        c.lie = true;
        FichierAncien f = Fichier(version, {{a, b, c}, {}, {Notes({{3, 9}})}});
        f.pistes.resize(8);
        f.mesures.push_back(MesureAncienne{3, 4, true, 2, {{AccordAncien{.silence = true}}}});
        f.liste = {DiagrammeAncien{"C", 0, 0, 0xFE, 1, {0, 1, 0, 2, 3, -1}}};
        out.push_back(f);
    }
    return out;
}

// Old-version fixtures are named old-<version>.txp in the fixture folder.
std::string NomFixture(int version) { return std::string(TABLO_FIXTURES) + "/old-" + std::to_string(version) + ".txp"; }

// The committed old-version fixtures are the builder's: set TABLO_UPDATE_FIXTURES to write them.
TEST(OldVersions, CommittedFixturesAreTheBuildersBytes) {
    for (const FichierAncien& f : FixturesAnciennes()) {
        // With the variable set, the builder's bytes are written first, so the comparison that
        // follows checks only what was written. Without it, any change to the builder shows up as
        // a mismatch with the stored files.
        if (std::getenv("TABLO_UPDATE_FIXTURES")) ASSERT_TRUE(EcrireFichierAtomique(NomFixture(f.version), f.Octets_()));
        Octets lu;
        ASSERT_TRUE(LireFichier(NomFixture(f.version), lu)) << NomFixture(f.version);
        EXPECT_EQ(lu, f.Octets_()) << NomFixture(f.version);
    }
}

// The bytes of the chord list at the end of a file of 1.04 or later.
size_t TailleListe(const FichierAncien& f) {
    // Building with and without the list gives its bytes. The 4 added back is the count an empty
    // list still writes. Before 1.04 the two builds are equal and the result is 4, but the caller
    // ignores it then.
    FichierAncien sansListe = f;
    sansListe.liste.clear();
    return f.Octets_().size() - sansListe.Octets_().size() + 4;
}

TEST(OldVersions, EveryTruncationIsRefusedSaveBeforeTheChordList) {
    for (const FichierAncien& f : FixturesAnciennes()) {
        const Octets entier = f.Octets_();
        cPartition song;
        ASSERT_TRUE(LirePartition(entier, song).ok) << f.version;
        for (size_t n = 0; n < entier.size(); ++n) {
            const Octets tronque(entier.begin(), entier.begin() + static_cast<std::ptrdiff_t>(n));
            cPartition lu;
            const ResultatFichier r = LirePartition(tronque, lu);
            // From 1.04 a file that ends right before its chord list holds an empty list.
            const bool avantListe = f.version >= 104 && n == entier.size() - TailleListe(f);
            EXPECT_EQ(r.ok, avantListe) << "version " << f.version << " cut at " << n;
            if (!avantListe) EXPECT_EQ(r.cleMessage, "Fichier-Incorrect") << "version " << f.version << " cut at " << n;
        }
    }
}

// ---------------------------------------------------------------- version 3.00

TEST(Version3, EveryTruncationIsRefusedOrReadWhole) {
    // The version-3 fixture: only the cut right before its chord list reads as a song.
    Octets fixture;
    ASSERT_TRUE(LireFichier(std::string(TABLO_FIXTURES) + "/every-effect.tx3", fixture));
    cPartition entier;
    ASSERT_EQ(LirePartition(fixture, entier).version, 300);
    ByteWriter liste;
    EcrireListeDiagrammes(liste, entier, 300);
    // finCorps counts back from the end by the bytes EcrireListeDiagrammes writes for the song's
    // list at version 300. This holds only while that rewrite matches the fixture's own list
    // bytes.
    const size_t finCorps = fixture.size() - liste.Taille();
    for (size_t n = 0; n < fixture.size(); ++n) {
        cPartition lu;
        const ResultatFichier r =
            LirePartition(Octets(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(n)), lu);
        EXPECT_EQ(r.ok, n == finCorps) << "cut at " << n;
        if (!r.ok) EXPECT_EQ(r.cleMessage, "Fichier-Incorrect") << "cut at " << n;
    }
}

TEST(Version3, TheSongHeaderKeyHoldsForEveryMeasure) {
    cPartition song;
    // Two measures with different keys and modes: after version 3, both carry measure 1's key and
    // mode 0.
    song.InsererMesureApres(song.Mesure(1));
    song.Mesure(1)->Tonalite = 2;
    song.Mesure(2)->Tonalite = -3;
    song.Mesure(2)->TonaliteMode = 1;
    cPartition lu;
    ASSERT_TRUE(LirePartition(EcrirePartition(song, 300), lu).ok);
    EXPECT_EQ(lu.Mesure(1)->Tonalite, 2);
    EXPECT_EQ(lu.Mesure(2)->Tonalite, 2);
    EXPECT_EQ(lu.Mesure(2)->TonaliteMode, 0);
}

TEST(Version3, ExportKeepsWhatTheVersionHolds) {
    cPartition song;
    cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
    b.Etat = AccordNotes;
    for (int s : {1, 2}) {
        b.Note(s)->Genre = NoteNormale;
        b.Note(s)->Frette = 5;
    }
    // The dive (kind 7) and the artificial harmonic test how the export maps values version 3
    // cannot hold.
    b.Note(1)->EffetsCrees().Harmonic = 3;  // an artificial harmonic: the file only says "artificial"
    cEffet_Bend& plongee = b.EffetsCrees().TremoloBar.emplace();
    plongee.Genre = 7;  // a dive
    plongee.Valeur = 300;
    plongee.Points = {{0, 0, false}, {60, -300, false}};
    cDiagramme sansFrette;
    sansFrette.SetNom("Mine");
    song.Diagrammes = {sansFrette};
    const Octets octets = EcrirePartition(song, 300);
    cPartition lu;
    ASSERT_EQ(LirePartition(octets, lu).version, 300);
    const cEffet_Bend& c = *lu.Cellule(1, 1)->Accord(1)->Effets->TremoloBar;
    EXPECT_EQ(c.Genre, 6) << "a dive reads back as a dip";
    EXPECT_EQ(c.Valeur, 300);
    EXPECT_EQ(c.Points, (decltype(c.Points){{0, 0, false}, {30, -300, false}, {60, 0, false}}));
    ASSERT_TRUE(lu.Cellule(1, 1)->Accord(1)->Note(1)->Effets);
    EXPECT_EQ(lu.Cellule(1, 1)->Accord(1)->Note(1)->Effets->Harmonic, 0)
        << "beside a tremolo bar the harmonic flags are not written";
    // The user chord without frets: form 0, its name, base fret 0, and nothing more.
    Octets fin;
    AjouterI32(fin, 1);
    Ajouter(fin, {0});
    AjouterI32(fin, 5);
    Ajouter(fin, {4});
    AjouterTexte(fin, "Mine");
    AjouterI32(fin, 0);
    ASSERT_GE(octets.size(), fin.size());
    EXPECT_EQ(Octets(octets.end() - static_cast<std::ptrdiff_t>(fin.size()), octets.end()), fin);
    EXPECT_EQ(lu.Diagrammes.at(0).FretteBase(), 0);
    // The export converts a copy: the song in memory still holds its dive.
    EXPECT_NE(song.Cellule(1, 1)->Accord(1)->Effets->TremoloBar->Genre, 6) << "the song itself is unchanged";
}

TEST(Version3, BeatFlagsBecomeNoteEffects) {
    // HarmA, HarmN and vibrato written from the notes come back on every note of the beat.
    const std::vector<std::tuple<int, bool, int>> cas = {{22, false, 22}, {3, false, 22}, {1, false, 1}, {0, true, 0}};
    for (const auto& [harmonique, vibrato, attendu] : cas) {
        cPartition song;
        cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
        b.Etat = AccordNotes;
        for (int s : {1, 3}) {
            b.Note(s)->Genre = NoteNormale;
            b.Note(s)->Frette = 2;
        }
        b.Note(1)->EffetsCrees().Harmonic = static_cast<std::int8_t>(harmonique);
        b.Note(1)->Effets->Vibrato = vibrato;
        cPartition lu;
        ASSERT_TRUE(LirePartition(EcrirePartition(song, 300), lu).ok);
        const cAccord& a = *lu.Cellule(1, 1)->Accord(1);
        for (int s : {1, 3}) {
            ASSERT_TRUE(a.Note(s)->Effets) << harmonique << " string " << s;
            EXPECT_EQ(a.Note(s)->Effets->Harmonic, attendu) << harmonique << " string " << s;
            EXPECT_EQ(a.Note(s)->Effets->Vibrato, vibrato);
        }
        EXPECT_FALSE(a.Effets) << "the flags are cleared and the empty beat effects dropped";
    }
}

TEST(Version3, ChordRecordFieldsMoveToTheirWiderPlaces) {
    cDiagramme d;
    d.SetOctet(cDiagramme::ORacine, 4);
    d.SetOctet(cDiagramme::OExtension, 0xFF);  // none
    d.SetEntier(cDiagramme::OBasse, 7);
    d.SetNom("E9");
    for (int s = 1; s <= 7; ++s) d.SetFrette(s, s);
    d.SetOctet(cDiagramme::ONbBarres, 3);
    for (int i = 0; i < 3; ++i) d.SetOctet(cDiagramme::OBarreFrettes + i, static_cast<std::uint8_t>(10 + i));
    d.SetOctet(cDiagramme::ODoigtes, 2);
    // The offsets follow from the record layout: the root as an int at 4, a sign-widened byte at
    // 12, the name's length at 25 and its text at 26. The frets are ints from 64, so string 6 is
    // at 64 + 20. The barre count is at 88 and the barre frets are ints from 92, so the second
    // barre's fret 11 is at 96.
    std::uint8_t o[Record3Accord::Taille];
    Record3Accord::DepuisDiagramme(d).Ecrire(o);
    Octets attendu;
    AjouterI32(attendu, 4);
    EXPECT_EQ(Octets(o + 4, o + 8), attendu);
    attendu.clear();
    AjouterI32(attendu, -1);
    EXPECT_EQ(Octets(o + 12, o + 16), attendu) << "a single byte widens with its sign";
    EXPECT_EQ(o[25], 2);
    EXPECT_EQ(o[26], 'E');
    EXPECT_EQ(o[64 + 20], 6) << "frets of strings 1-6 only";
    EXPECT_EQ(o[88], 2) << "at most two barres";
    EXPECT_EQ(o[92 + 4], 11);
    Record3Accord r;
    Corrections corr;
    // Corrections accumulates across reads: 0 after the first, 1 once the barre count of 3 is cut
    // to 2.
    ASSERT_TRUE(r.Lire(o, corr));
    EXPECT_EQ(corr.Nombre(), 0);
    const cDiagramme retour = r.VersDiagramme();
    EXPECT_EQ(retour.Frette(7), -1);
    EXPECT_EQ(retour.NbBarres(), 2);
    EXPECT_EQ(retour.Octet(cDiagramme::ODoigtes), cDiagramme::DoigteNonDefini);
    EXPECT_EQ(retour.Octet(cDiagramme::OExtension), 0xFF);
    o[88] = 3;
    EXPECT_TRUE(r.Lire(o, corr));
    EXPECT_EQ(r.NbBarres, 2) << "a version-3 record has room for two barres";
    EXPECT_EQ(corr.Nombre(), 1);
    // A name length of 21 no longer fits the name field.
    o[25] = 21;
    EXPECT_FALSE(r.Lire(o, corr)) << "a name longer than its field breaks the record";
}

// What a version-3 file keeps of a song: the song with everything else reset as a reader sets it.
void ReduireAuFormat3(cPartition& s);

cDiagramme Diagramme3(const cDiagramme& d) {
    // Chords with a known root take the record's own round trip. User chords keep only their name
    // and base fret, and their frets of strings 1 to 6 when the base fret is above 0. The base
    // fret becomes 0 when all seven frets are -1.
    if (d.Octet(cDiagramme::ORacine) != cDiagramme::RacineUtilisateur)
        return Record3Accord::DepuisDiagramme(d).VersDiagramme();
    cDiagramme court;
    court.SetNom(d.Nom());
    bool sansFrette = true;
    for (int c = 1; c <= 7; ++c) sansFrette &= d.Frette(c) == -1;
    court.SetFretteBase(sansFrette ? 0 : d.FretteBase());
    if (court.FretteBase() > 0)
        for (int c = 1; c <= 6; ++c) court.SetFrette(c, d.Frette(c));
    return court;
}

void ReduireAccord3(cAccord& b) {
    // The beat's harmonic and vibrato are gathered from every note that has effects. Natural wins
    // over artificial when both appear.
    bool naturel = false, artificiel = false, vibrato = false;
    for (const cNote& n : b.Notes) {
        if (n.Genre == NoteAbsente || !n.Effets) continue;
        naturel |= n.Effets->Harmonic == 1;
        artificiel |= n.Effets->Harmonic > 1;
        vibrato |= n.Effets->Vibrato;
    }
    // A beat carrying a tremolo bar, wide vibrato, fade-in or tap/slap/pop drops the gathered
    // flags, as the 3.00 export test shows for a tremolo bar.
    if (b.Effets && (b.Effets->TremoloBar || b.Effets->WideVibrato || b.Effets->FadeIn || b.Effets->TapSlapPop > 0))
        naturel = artificiel = vibrato = false;
    for (cNote& n : b.Notes) {
        n.Accentued = false;
        n.DoigteMG = n.DoigteMD = -1;
        if (n.Effets) {
            cEffets_Note& e = *n.Effets;
            e.Staccato = e.PM = e.Vibrato = false;
            e.TremoloP = e.Harmonic = 0;
            // Any slide kind above 0 becomes 1; every other note effect cleared here has no place
            // in version 3.
            e.Slide = e.Slide > 0 ? 1 : 0;
            e.TrillFrette = -1;
            e.TrillPeriode = 0;
        }
        // A note that is absent but has a grace note still counts as written and receives the
        // beat's flags.
        const bool ecrite = n.Genre != NoteAbsente || (n.Effets && n.Effets->Appogiature);
        if (!ecrite || !(naturel || artificiel || vibrato)) continue;
        cEffets_Note& e = n.EffetsCrees();
        if (naturel) e.Harmonic = 1;
        else if (artificiel) e.Harmonic = 22;
        if (vibrato) e.Vibrato = true;
    }
    if (b.Effets) {
        cEffets_Accord& e = *b.Effets;
        e.Rasgueado = false;
        e.PickStroke = 0;
        e.HarmN = e.HarmA = e.VibratoBeat = false;
        // A positive tremolo bar becomes a dip drawn at 0, 30 and 60. For example, 300 gives
        // points 0, -300 and 0. A value of 0 or less removes the bar.
        if (e.TremoloBar && e.TremoloBar->Valeur > 0) {
            const std::int32_t v = e.TremoloBar->Valeur;
            e.TremoloBar->Genre = 6;
            e.TremoloBar->Points = {{0, 0, false}, {30, -v, false}, {60, 0, false}};
        } else {
            e.TremoloBar.reset();
        }
        // Clearing the beat flags can leave the beat's effects empty. NettoyerEffetsAccord runs
        // after it, so the comparison matches the reader, which drops empty beat effects.
        b.NettoyerEffetsAccord();
    }
    if (b.TableMix) {
        cTableMixEvent& t = *b.TableMix;
        t.Volume_All = t.Pan_All = t.Chorus_All = t.Reverb_All = t.Phaser_All = t.Tremolo_All = false;
    }
    if (b.Diagramme) *b.Diagramme = Diagramme3(*b.Diagramme);
}

void ReduireAuFormat3(cPartition& s) {
    const cPartition neuve;
    // Lyrics are reset to a new song's values rather than cleared.
    s.Informations.LyricsTrack = neuve.Informations.LyricsTrack;
    s.Informations.LyricsStart = neuve.Informations.LyricsStart;
    s.Informations.Lyrics = neuve.Informations.Lyrics;
    s.OctetReserve = 0;
    // Measure 1's key becomes the song's key and every measure's key.
    const std::int8_t cle = s.Mesure(1)->Tonalite;
    s.Tonalite = cle;
    for (int m = 1; m <= s.NbMesures(); ++m) {
        s.Mesure(m)->Tonalite = cle;
        s.Mesure(m)->TonaliteMode = 0;
        s.Mesure(m)->DoubleBarre = false;
        for (int p = 1; p <= s.NbPistes(); ++p)
            for (cAccord& b : s.EditerCellule(m, p)->Accords) ReduireAccord3(b);
    }
    // The list is cut to MaxDiagrammes before each chord is reduced.
    const size_t n = std::min<size_t>(s.Diagrammes.size(), MaxDiagrammes);
    s.Diagrammes.resize(n);
    for (cDiagramme& d : s.Diagrammes) d = Diagramme3(d);
}

TEST(Version3, RandomSongsReadBackAsWhatTheVersionHolds) {
    // 150 seeds; MemesDonnees writes where the songs first differ into ou.
    for (std::uint32_t graine = 1; graine <= 150; ++graine) {
        cPartition song;
        RemplirAleatoire(song, graine);
        const Octets octets = EcrirePartition(song, 300);
        cPartition lu;
        const ResultatFichier r = LirePartition(octets, lu);
        ASSERT_TRUE(r.ok) << "seed " << graine << ": " << r.cleMessage;
        ReduireAuFormat3(song);
        std::string ou;
        EXPECT_TRUE(MemesDonnees(lu, song, &ou)) << "seed " << graine << ": " << ou;
    }
}

// ---------------------------------------------------------------- what the format says, case by case

ResultatFichier LireResultat(const FichierAncien& f, cPartition& song) {
    // Reports a failed read but still returns the result, so tests can check its correction count.
    const ResultatFichier r = LirePartition(f.Octets_(), song);
    EXPECT_TRUE(r.ok) << r.cleMessage;
    return r;
}

// The beats of a one-measure file of a single track (1.00-1.02) as the builder writes them: the
// file ends with them (and no chord list before 1.04).
Octets OctetsDesAccords(const FichierAncien& f) {
    // Only the beats of slot 0 in measure 1 are removed, so the size difference is exactly their
    // bytes at the file's end.
    FichierAncien vide = f;
    vide.mesures[0].cellules[0].clear();
    const Octets tout = f.Octets_();
    const size_t n = tout.size() - vide.Octets_().size();
    return Octets(tout.end() - static_cast<std::ptrdiff_t>(n), tout.end());
}

// The four zero bytes that start every beat.
Octets Zeros4() { return {0, 0, 0, 0}; }
Octets Concat(std::initializer_list<Octets> parts) {
    Octets o;
    for (const Octets& p : parts) o.insert(o.end(), p.begin(), p.end());
    return o;
}

TEST(OldText, AnUnusedOrShortTrackMayHoldACapoAboveItsFrets) {
    struct Cas {
        std::string quoi;
        int slot;       // 0-based track slot whose frets are 2 and capo 3
        bool utilise;   // the slot holds a note
        int pistes;     // tracks after reading
    };
    // A capo of 3 above 2 frets is read as it stands, with no correction. The unused slot is
    // dropped like any other empty slot.
    const std::vector<Cas> cas = {
        {"unused slot 2", 1, false, 1},
        {"used slot 1", 0, true, 1},
        {"used slot 2 beside slot 1", 1, true, 2},
    };
    for (const Cas& c : cas) {
        std::vector<std::vector<AccordAncien>> cellules(8);
        cellules[0] = {Notes({{1, 3}})};
        if (c.utilise) cellules[static_cast<size_t>(c.slot)] = {Notes({{2, 1}})};
        FichierAncien f = Fichier(221, cellules);
        f.pistes.resize(8);
        PisteAncienne& t = f.pistes[static_cast<size_t>(c.slot)];
        t = PisteAncienne{.instrument = 25, .frettes = 2, .nom = "x", .volume = 100, .pan = 64, .chorus = 0,
                          .reverb = 0, .capo = 3};
        cPartition song;
        const ResultatFichier r = LireResultat(f, song);
        EXPECT_EQ(r.valeursCorrigees, 0) << c.quoi;
        ASSERT_EQ(song.NbPistes(), c.pistes) << c.quoi;
        if (c.utilise) {
            const cPiste& lu = *song.Piste(c.pistes);
            EXPECT_EQ(lu.NbFrets, 2) << c.quoi;
            EXPECT_EQ(lu.Capo, 3) << c.quoi << ": read as it stands";
            EXPECT_EQ(lu.Nom, "x") << c.quoi;
        }
    }
}

TEST(OldText, ALinkedBeatTiesTheKindAndLeavesTheFret) {
    // The 1.02 example, byte for byte: string 2 fret 5, string 3 dead, then a linked beat.
    AccordAncien lie;
    lie.lie = true;
    const FichierAncien exemple = Fichier(102, {{Notes({{2, 5}, {3, 100}}), lie}});
    // Beat 1: duration 0, flags 0, string mask 0x18 (strings 2 and 3), effect mask 0, then frets 5
    // and 0x64 (100, dead). Beat 2: duration 0 and flag 0x40, with nothing after.
    EXPECT_EQ(OctetsDesAccords(exemple),
              Concat({Zeros4(), {0x00, 0x00, 0x18, 0x00, 0x05, 0x64}, Zeros4(), {0x00, 0x40}}));
    struct Cas {
        int version;
        FichierAncien f;
        int mesure;  // where the linked beat stands
        int accord;
    };
    FichierAncien parDessusLaBarre = Fichier(221, {{Notes({{2, 5}, {3, 100}})}});
    parDessusLaBarre.mesures.push_back(MesureAncienne{});
    parDessusLaBarre.mesures[1].cellules = {{lie}};
    const std::vector<Cas> cas = {{102, exemple, 1, 2}, {221, parDessusLaBarre, 2, 1}};
    for (const Cas& c : cas) {
        const cPartition song = Lire(c.f);
        // Saving keeps what was read: the ties carry no fret of their own into the 4.06 file.
        cPartition relu;
        ASSERT_TRUE(LirePartition(EcrirePartition(song), relu).ok);
        // The tied notes keep fret 0 both as read and after a round trip through the current
        // format.
        for (const cPartition* s : {&song, static_cast<const cPartition*>(&relu)}) {
            const cAccord& b = *s->Cellule(c.mesure, 1)->Accord(c.accord);
            EXPECT_EQ(b.Etat, AccordNotes) << c.version;
            for (int corde : {2, 3}) {
                EXPECT_EQ(b.Note(corde)->Genre, NoteLiee) << c.version << " string " << corde;
                EXPECT_EQ(b.Note(corde)->Frette, 0) << c.version << " string " << corde;
            }
        }
    }
}

TEST(OldText, BeatHarmonicAndVibratoFlagsStayBeforeVersion3) {
    struct Cas {
        int code;
        bool silence;
        bool harmN, harmA, vibrato;
    };
    // Each case gives the effect code, whether the beat is a rest, and the beat flags expected.
    // Before version 3 the flags stay on the beat, and on a beat with notes the notes take them as
    // well.
    const std::vector<Cas> cas = {
        {9, true, false, true, false},  {8, true, true, false, false},  {1, true, false, false, true},
        {9, false, false, true, false}, {1, false, false, false, true},
    };
    for (const Cas& c : cas) {
        AccordAncien b = c.silence ? AccordAncien{.silence = true} : Notes({{1, 3}});
        b.effet = c.code;
        FichierAncien f = Fichier(221, {{b}});
        if (c.silence && c.code == 9) {
            // The example: a rest with effect code 9.
            EXPECT_EQ(OctetsDesAccords(Fichier(102, {{b}})), Concat({Zeros4(), {0x00, 0x0C, 0x09}}));
        }
        const cPartition song = Lire(f);
        const cAccord& lu = *song.Cellule(1, 1)->Accord(1);
        ASSERT_TRUE(lu.Effets) << c.code << " rest " << c.silence << ": the beat keeps its effects";
        EXPECT_EQ(lu.Effets->HarmN, c.harmN) << c.code;
        EXPECT_EQ(lu.Effets->HarmA, c.harmA) << c.code;
        EXPECT_EQ(lu.Effets->VibratoBeat, c.vibrato) << c.code;
        EXPECT_EQ(lu.Etat, c.silence ? AccordSilence : AccordNotes);
        if (!c.silence) {
            ASSERT_TRUE(lu.Note(1)->Effets);
            EXPECT_EQ(lu.Note(1)->Effets->Harmonic, c.harmA ? 22 : 0) << "and the notes take them";
            EXPECT_EQ(lu.Note(1)->Effets->Vibrato, c.vibrato);
        }
    }
}

TEST(OldText, BeforeVersion104AChordIsItsNameAlone) {
    AccordAncien b = Notes({{1, 3}});
    b.diagramme = DiagrammeAncien{"Am", 9, 2, 0xFE, 5, {0, 1, 2, 2, 0, -1}};  // only the name is written
    // Flag 0x02 marks a chord. The 11-byte name follows, then string mask 0x20 (string 1), effect
    // mask 0 and fret 3. The root, type and frets of the description are never written.
    EXPECT_EQ(OctetsDesAccords(Fichier(102, {{b}})),
              Concat({Zeros4(), {0x00, 0x02, 0x02, 'A', 'm', 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x00, 0x03}}));
    for (int version : {100, 101, 102, 103}) {
        std::vector<std::vector<AccordAncien>> cellules = {{b}};
        FichierAncien f = Fichier(version, cellules);
        if (version >= 103) f.pistes.resize(8);
        const cPartition song = Lire(f);
        const cAccord& lu = *song.Cellule(1, 1)->Accord(1);
        ASSERT_TRUE(lu.Diagramme) << version;
        const cDiagramme& d = *lu.Diagramme;
        EXPECT_EQ(d.Nom(), "Am") << version;
        EXPECT_EQ(d.Octet(cDiagramme::ORacine), cDiagramme::RacineUtilisateur) << version;
        EXPECT_EQ(d.Octet(cDiagramme::ODiese), 1) << version;
        EXPECT_EQ(d.FretteBase(), 1) << version;
        // Whatever the description held, the chord reads as a user chord with base fret 1 and
        // every fret at -1.
        for (int s = 1; s <= 7; ++s) EXPECT_EQ(d.Frette(s), -1) << version << " string " << s;
        EXPECT_EQ(lu.Note(1)->Genre, NoteNormale) << version;
        EXPECT_EQ(lu.Note(1)->Frette, 3) << version << ": the notes follow the name";
    }
}

TEST(OldText, FretTwoFiftyFiveLeavesTheSlotEmpty) {
    struct Cas {
        int version;
        int dynamique;  // stored beside the fret from 2.20 on
        int effetAccord;
    };
    // Each case gives the version, the dynamic stored beside fret 255, and the beat effect code.
    // Neither adds a correction or effects to the empty slot, and its dynamic is the default.
    const std::vector<Cas> cas = {{220, 0, 0}, {221, 9, 9}, {221, 3, 1}, {221, 7, 8}, {104, 6, 9}};
    for (const Cas& c : cas) {
        AccordAncien b = Notes({{1, 5}, {2, 255, c.dynamique}});
        b.effet = c.effetAccord;
        FichierAncien f = Fichier(c.version, {{b}});
        f.pistes.resize(8);
        cPartition song;
        const ResultatFichier r = LireResultat(f, song);
        EXPECT_EQ(r.valeursCorrigees, 0) << c.version << ": the dynamic of no note is no value";
        const cNote& vide = *song.Cellule(1, 1)->Accord(1)->Note(2);
        EXPECT_EQ(vide.Genre, NoteAbsente) << c.version << " " << c.dynamique;
        EXPECT_EQ(vide.Dynamic, DynamiqueDefaut) << c.version << " " << c.dynamique;
        EXPECT_FALSE(vide.Effets) << c.version << " code " << c.effetAccord;
    }
}

TEST(OldText, ABeatBothLinkedAndRestHoldsTheTies) {
    AccordAncien lieSilence;
    lieSilence.lie = true;
    lieSilence.silence = true;
    struct Cas {
        std::string quoi;
        std::vector<AccordAncien> accords;
        std::vector<int> liees;  // strings tied on the last beat
    };
    const std::vector<Cas> cas = {
        {"after two notes", {Notes({{2, 5}, {4, 7}}), lieSilence}, {2, 4}},
        {"after a rest", {AccordAncien{.silence = true}, lieSilence}, {}},
        {"first of the song", {lieSilence}, {}},
    };
    for (const Cas& c : cas) {
        for (int version : {101, 221}) {
            FichierAncien f = Fichier(version, {c.accords});
            if (version >= 103) f.pistes.resize(8);
            const cPartition song = Lire(f);
            // A beat flagged both tied and rest reads as notes. It ties the strings that sounded
            // just before, or none after a rest or at the song's start.
            const cAccord& lu = *song.Cellule(1, 1)->DernierAccord();
            EXPECT_EQ(lu.Etat, AccordNotes) << c.quoi << " " << version;
            for (int s = 1; s <= 6; ++s) {
                const bool liee = std::find(c.liees.begin(), c.liees.end(), s) != c.liees.end();
                EXPECT_EQ(lu.Note(s)->Genre, liee ? NoteLiee : NoteAbsente) << c.quoi << " string " << s;
            }
        }
    }
}

TEST(OldText, FretsAbove100ArePlayed) {
    struct Cas {
        std::string quoi;
        int piste;  // 0-based slot; 7 is the drum track
        NoteAncienne note;
        int frette;        // expected `Frette`
        int grace;         // expected grace fret, when the note has one
        int corrigees;
    };
    // Frets and drum keys up to 127 are kept; 200 and 254 are held at 127 with one correction
    // each. A grace fret of 100 or 255 becomes -1 (dead), and 130 is held at 127.
    const std::vector<Cas> cas = {
        {"fret 101", 0, {1, 101}, 101, 0, 0},
        {"fret 127", 0, {1, 127}, 127, 0, 0},
        {"fret 200, beyond what a fret holds", 0, {1, 200}, 127, 0, 1},
        {"fret 254", 0, {1, 254}, 127, 0, 1},
        {"drum key 101", 7, {1, 101}, 101, 0, 0},
        {"drum key 127", 7, {6, 127}, 127, 0, 0},
        {"grace fret 110", 0, {1, 5, 6, 0, 0, 110}, 5, 110, 0},
        {"grace fret 100 is dead", 0, {1, 5, 6, 0, 0, 100}, 5, -1, 0},
        {"grace fret 255 is -1, dead", 0, {1, 5, 6, 0, 0, 255}, 5, -1, 0},
        {"grace fret 130", 0, {1, 5, 6, 0, 0, 130}, 5, 127, 1},
    };
    for (const Cas& c : cas) {
        std::vector<std::vector<AccordAncien>> cellules(8);
        cellules[static_cast<size_t>(c.piste)] = {Notes({c.note})};
        FichierAncien f = Fichier(221, cellules);
        f.pistes.resize(8);
        cPartition song;
        const ResultatFichier r = LireResultat(f, song);
        EXPECT_EQ(r.valeursCorrigees, c.corrigees) << c.quoi;
        ASSERT_EQ(song.NbPistes(), 1) << c.quoi;
        // Slot 7 is the drum track, so only its cases read as drums.
        EXPECT_EQ(song.Piste(1)->Batterie, c.piste == 7) << c.quoi;
        const cNote& n = *song.Cellule(1, 1)->Accord(1)->Note(c.note.corde);
        EXPECT_EQ(n.Genre, NoteNormale) << c.quoi;
        EXPECT_EQ(n.Frette, c.frette) << c.quoi;
        if (c.note.grace) {
            ASSERT_TRUE(n.Effets && n.Effets->Appogiature) << c.quoi;
            EXPECT_EQ(n.Effets->Appogiature->Frette, c.grace) << c.quoi;
        }
    }
}

TEST(OldText, CurveAmountsAboveAHundredTonesAreKept) {
    struct Cas {
        std::string quoi;
        int effet;  // note effect 5 or 6, or 0 for the beat's tremolo bar
        double tons;
        int valeur;
        int corrigees;
    };
    // Tones are multiplied by 100, so 150 tones gives 15000 with no correction. Amounts beyond
    // plus or minus 1,000,000 are held there with one correction, and NaN becomes 0 with one.
    const std::vector<Cas> cas = {
        {"bend of 150 tones", 5, 150.0, 15000, 0},
        {"bend and release of 150 tones", 6, 150.0, 15000, 0},
        {"tremolo bar of 150 tones", 0, 150.0, 15000, 0},
        {"bend of 1e9 tones", 5, 1e9, 1'000'000, 1},
        {"tremolo bar of -1e9 tones", 0, -1e9, -1'000'000, 1},
        {"bend of no number", 5, std::numeric_limits<double>::quiet_NaN(), 0, 1},
    };
    for (const Cas& c : cas) {
        AccordAncien b = Notes({{1, 5, 6, c.effet, c.tons}});
        if (c.effet == 0) {
            b.effet = 3;
            b.barre = c.tons;
        }
        cPartition song;
        const ResultatFichier r = LireResultat(Fichier(221, {{b}}), song);
        EXPECT_EQ(r.valeursCorrigees, c.corrigees) << c.quoi;
        const cAccord& lu = *song.Cellule(1, 1)->Accord(1);
        // The curve is the note's bend for effects 5 and 6, and the beat's tremolo bar otherwise.
        const cEffet_Bend* courbe = c.effet ? &*lu.Note(1)->Effets->Bend : &*lu.Effets->TremoloBar;
        EXPECT_EQ(courbe->Valeur, c.valeur) << c.quoi;
    }
    // Version 3 keeps its tremolo bar's integer amount; 4.06 its curve values.
    for (int version : {300, 406}) {
        cPartition song;
        cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
        b.Etat = AccordNotes;
        b.Note(1)->Genre = NoteNormale;
        cEffet_Bend& plongee = b.EffetsCrees().TremoloBar.emplace();
        plongee.Genre = 6;
        // 20000 is above any amount old versions read without correction. It survives both writers
        // untouched.
        plongee.Valeur = 20000;
        plongee.Points = {{0, 0, false}, {30, -20000, false}, {60, 0, false}};
        cPartition lu;
        const ResultatFichier r = LirePartition(EcrirePartition(song, version), lu);
        ASSERT_TRUE(r.ok) << version;
        EXPECT_EQ(r.valeursCorrigees, 0) << version;
        EXPECT_EQ(lu.Cellule(1, 1)->Accord(1)->Effets->TremoloBar->Valeur, 20000) << version;
    }
}

TEST(OldText, AFileEndingBeforeItsChordListHasAnEmptyList) {
    for (int version : {104, 220, 221}) {
        FichierAncien f = Fichier(version, {{Notes({{1, 3}})}});
        f.pistes.resize(8);
        Octets o = f.Octets_();
        // Removing the 4-byte count leaves a file ending right after its last beat, which reads
        // with an empty list.
        o.resize(o.size() - 4);  // the count of an empty list
        cPartition song;
        const ResultatFichier r = LirePartition(o, song);
        ASSERT_TRUE(r.ok) << version << " " << r.cleMessage;
        EXPECT_TRUE(song.Diagrammes.empty()) << version;
        EXPECT_EQ(song.Cellule(1, 1)->Accord(1)->Note(1)->Frette, 3) << version;
        // One byte less cuts into the last beat's fret and is refused.
        o.resize(o.size() - 1);
        EXPECT_FALSE(LirePartition(o, song).ok) << version << ": a cut inside the last beat is no song";
    }
}

TEST(OldText, ACellWithoutBeatsHoldsAFreshQuarter) {
    // Versions 3.00 to 4.06: the second cell's count is 0, after a cell of a dotted eighth triplet.
    for (int version : {300, 406}) {
        cPartition song;
        song.InsererMesureApres(song.Mesure(1));
        cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
        b.Etat = AccordSilence;
        b.Duree = 1;
        b.Pointe = true;
        b.Triolet = 3;
        // The first cell holds a dotted eighth triplet rest, so the empty cell read next is seen
        // to start from fresh values rather than from the previous beat's.
        b.CalculerDuree();
        Octets o = EcrirePartition(song, version);
        // The file ends with the second cell (count 1, a 4-byte empty beat) and the list count.
        o.resize(o.size() - 12);
        AjouterI32(o, 0);
        AjouterI32(o, 0);
        cPartition lu;
        ASSERT_TRUE(LirePartition(o, lu).ok) << version;
        ASSERT_EQ(lu.Cellule(1, 1)->Accord(1)->Duree, 1) << version;
        const cMesurePiste& cellule = *lu.Cellule(2, 1);
        ASSERT_EQ(cellule.NbAccords(), 1) << version;
        const cAccord& vide = *cellule.Accord(1);
        EXPECT_EQ(vide.Etat, AccordVide) << version;
        EXPECT_EQ(vide.Duree, 0) << version;
        EXPECT_FALSE(vide.Pointe) << version;
        EXPECT_EQ(vide.Triolet, 1) << version;
        // The fresh beat is empty, with duration code 0, no dot or triplet, and 480 ticks.
        EXPECT_EQ(vide.DureeTicks, 480) << version;
    }
    // The old layout: a track's cell without beats after an eighth.
    AccordAncien croche = Notes({{1, 3}});
    croche.duree = 1;
    // The second measure has no cells, so its slot-0 beat count is 0.
    FichierAncien f = Fichier(221, {{croche}});
    f.mesures.push_back(MesureAncienne{});
    const cPartition lu = Lire(f);
    EXPECT_EQ(lu.Cellule(2, 1)->Accord(1)->Duree, 0);
}

// The offset of the first measure header in a version-3 file of a new song.
constexpr size_t kEntete3 = 31 + 8 * 5 + 4 + 1 + 4 + 4 + 768 + 4 + 4;

TEST(OldText, Version3IgnoresTheBitsThatCameWith4) {
    cPartition cle2;
    cle2.Mesure(1)->Tonalite = 2;
    cAccord& b = *cle2.EditerCellule(1, 1)->Accord(1);
    b.Etat = AccordNotes;
    b.Note(1)->Genre = NoteNormale;
    b.Note(1)->Frette = 5;
    const Octets fichier = EcrirePartition(cle2, 300);
    // The first three bytes of measure 1's header are pinned, so kEntete3 points at the header's
    // flag byte before it is patched below.
    ASSERT_EQ(Octets(fichier.begin() + kEntete3, fichier.begin() + kEntete3 + 3), (Octets{0x03, 4, 4}));
    // The beat's note: flag 0x20, kind 1, fret 5; the chord list's count ends the file.
    const size_t note = fichier.size() - 4 - 3;
    ASSERT_EQ(Octets(fichier.begin() + static_cast<std::ptrdiff_t>(note), fichier.end() - 4), (Octets{0x20, 1, 5}));
    struct Cas {
        std::string quoi;
        size_t offset;
        std::uint8_t octet;
    };
    // Bits 6 and 7 are set on the header flag byte and on the note flag byte. Version 3 ignores
    // them: nothing is corrected, the signature and key stay, no accent or fingering appears, and
    // the track record after the header still reads six strings.
    const std::vector<Cas> cas = {
        {"header bit 6", kEntete3, 0x43},  {"header bit 7", kEntete3, 0x83}, {"header bits 6 and 7", kEntete3, 0xC3},
        {"note bit 6", note, 0x60},       {"note bit 7", note, 0xA0},       {"note bits 6 and 7", note, 0xE0},
    };
    for (const Cas& c : cas) {
        Octets o = fichier;
        o[c.offset] = c.octet;
        cPartition lu;
        const ResultatFichier r = LirePartition(o, lu);
        ASSERT_TRUE(r.ok) << c.quoi;
        EXPECT_EQ(r.valeursCorrigees, 0) << c.quoi;
        EXPECT_EQ(lu.Mesure(1)->SignNum, 4) << c.quoi;
        EXPECT_EQ(lu.Mesure(1)->SignDen, 4) << c.quoi;
        EXPECT_EQ(lu.Mesure(1)->Tonalite, 2) << c.quoi << ": the song's key";
        EXPECT_FALSE(lu.Mesure(1)->DoubleBarre) << c.quoi;
        const cNote& n = *lu.Cellule(1, 1)->Accord(1)->Note(1);
        EXPECT_EQ(n.Frette, 5) << c.quoi;
        EXPECT_FALSE(n.Accentued) << c.quoi;
        EXPECT_EQ(n.DoigteMG, -1) << c.quoi;
        EXPECT_EQ(lu.Piste(1)->NbCordes, 6) << c.quoi << ": the track after the header reads whole";
    }
}

}  // namespace
}  // namespace tablo::test
