// A value outside its range is brought into it and counted, in files of every version: one stray
// byte must not lose a whole song. What breaks the structure is MalformedTest's business.
#include <gtest/gtest.h>

#include <functional>

#include "FileBytes.h"
#include "OldFileBuilder.h"
#include "files/SongFile.h"

namespace tablo::test {
namespace {

using Verifier = std::function<void(const cPartition&)>;

// One case: quoi labels every failure message, octets is the whole file as read, verifier checks
// the loaded song, and corrigees is the number of corrected values the reader must report.
struct Cas {
    std::string quoi;
    Octets octets;
    Verifier verifier;
    // Defaults to 1 because most cases push a single value out of range; "three at once" expects
    // 3, and "capo 25 on 24 frets" expects 0 because that value is kept as it is.
    int corrigees = 1;
};

// Reads the case's bytes, requires success, compares the reported correction count and runs the
// case's own check on the loaded song. An ASSERT failure returns from this helper only, so the
// calling loop goes on to the next case and every failing case is reported.
void Verifier_(const Cas& c) {
    cPartition song;
    const ResultatFichier r = LirePartition(c.octets, song);
    ASSERT_TRUE(r.ok) << c.quoi << ": " << r.cleMessage;
    EXPECT_EQ(r.valeursCorrigees, c.corrigees) << c.quoi;
    c.verifier(song);
    // What was read is a song the model holds: it saves and reads back with nothing to correct.
    cPartition relu;
    // The rewrite uses EcrirePartition's default version whatever version the case's bytes had, so
    // an old-file case is read a second time in that format.
    const ResultatFichier r2 = LirePartition(EcrirePartition(song), relu);
    ASSERT_TRUE(r2.ok) << c.quoi;
    EXPECT_EQ(r2.valeursCorrigees, 0) << c.quoi;
}

// ---------------------------------------------------------------- versions 1.00 to 2.21

Octets Ancien(std::function<void(FichierAncien&)> changer, int version = 221) {
    // Starts from a minimal old-format file: eight track slots and one measure whose only cell
    // holds one chord with one note. changer then pushes a field out of range, and the file is
    // serialized at version, 2.21 unless another is given.
    FichierAncien f;
    f.version = version;
    f.pistes.resize(8);
    f.mesures.push_back(MesureAncienne{});
    AccordAncien b;
    b.notes = {{1, 3}};
    f.mesures[0].cellules = {{b}};
    changer(f);
    return f.Octets_();
}

// Both overloads reach the first chord of the first cell, one in the builder's structure and one
// in the loaded song. The second dereferences without a check, so the loaded cell must hold a
// chord.
AccordAncien& Accord1(FichierAncien& f) { return f.mesures[0].cellules[0][0]; }
const cAccord& Accord1(const cPartition& s) { return *s.Cellule(1, 1)->Accord(1); }

TEST(RangeCorrection, OldFiles) {
    // Worth knowing among these: a denominator of 3 lies as near 2 as 4 and becomes 4. A mix
    // volume byte of 255 is read as the signed value -1 and raised to 0. A tuning on a track slot
    // that the loaded song drops still counts one correction, although NbPistes ends at 1. Values
    // of 2^31-1 are expected to clamp to the same bounds as small overshoots.
    const std::vector<Cas> cas = {
        {"tempo 0", Ancien([](FichierAncien& f) { f.tempo = 0; }), [](const cPartition& s) { EXPECT_EQ(s.Tempo, 1); }},
        {"tempo 1000", Ancien([](FichierAncien& f) { f.tempo = 1000; }),
         [](const cPartition& s) { EXPECT_EQ(s.Tempo, 999); }},
        {"key 8", Ancien([](FichierAncien& f) { f.tonalite = 8; }),
         [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->Tonalite, 7); }},
        {"signature 4/3", Ancien([](FichierAncien& f) { f.mesures[0].den = 3; }),
         [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignDen, 4) << "a tie goes to the larger"; }},
        {"signature 0/4", Ancien([](FichierAncien& f) { f.mesures[0].num = 0; }),
         [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignNum, 1); }},
        {"signature 33/4", Ancien([](FichierAncien& f) { f.mesures[0].num = 33; }),
         [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignNum, 32); }},
        {"signature 4/50", Ancien([](FichierAncien& f) { f.mesures[0].den = 50; }),
         [](const cPartition& s) {
             // A denominator of 50 clamps to 32, and the measure length is recomputed from the
             // corrected value: 4.0 / 32 * 1920 = 240 ticks.
             EXPECT_EQ(s.Mesure(1)->SignDen, 32);
             EXPECT_EQ(s.Mesure(1)->DureeTicks, 4.0 / 32 * 1920) << "the measure's length follows";
         }},
        {"duration 5", Ancien([](FichierAncien& f) { Accord1(f).duree = 5; }),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Duree, 4); }},
        {"dynamic 0", Ancien([](FichierAncien& f) { Accord1(f).notes[0].dynamique = 0; }),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Note(1)->Dynamic, 1); }},
        {"dynamic 9", Ancien([](FichierAncien& f) { Accord1(f).notes[0].dynamique = 9; }),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Note(1)->Dynamic, 8); }},
        {"mix volume byte 255", Ancien([](FichierAncien& f) { Accord1(f).volumeMix = 255; }),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).TableMix->Volume, 0) << "the int8 -1 is brought to 0"; }},
        {"track volume 128", Ancien([](FichierAncien& f) { f.pistes[0].volume = 128; }),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][1].Volume, 16); }},
        {"track volume 2^31-1", Ancien([](FichierAncien& f) { f.pistes[0].volume = 2147483647; }),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][2].Volume, 16); }},
        {"negative pan", Ancien([](FichierAncien& f) { f.pistes[0].pan = -8; }),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][1].Balance, 0); }},
        {"instrument 128", Ancien([](FichierAncien& f) { f.pistes[0].instrument = 128; }),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][1].Instrument, 127); }},
        {"instrument 128 of 1.02", Ancien([](FichierAncien& f) { f.pistes[0].instrument = 128; }, 102),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][2].Instrument, 127); }},
        {"tuning 128", Ancien([](FichierAncien& f) { f.pistes[0].accordage[0] = 128; }),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Accordage[1], 127); }},
        {"tuning 2^31-1", Ancien([](FichierAncien& f) { f.pistes[0].accordage[5] = 2147483647; }),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Accordage[6], 127); }},
        {"capo 2^31-1", Ancien([](FichierAncien& f) { f.pistes[0].capo = 2147483647; }),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Capo, 127); }},
        {"negative fret count", Ancien([](FichierAncien& f) { f.pistes[0].frettes = -3; }),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->NbFrets, 0); }},
        {"tuning 128 on a slot that is deleted", Ancien([](FichierAncien& f) { f.pistes[4].accordage[0] = 128; }),
         [](const cPartition& s) { EXPECT_EQ(s.NbPistes(), 1); }},
        {"chord root 13", Ancien([](FichierAncien& f) { Accord1(f).diagramme = DiagrammeAncien{"X", 13, 0, 0xFE, 0}; }, 104),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Diagramme->Octet(cDiagramme::ORacine), 12); }},
        {"chord root -1", Ancien([](FichierAncien& f) { Accord1(f).diagramme = DiagrammeAncien{"X", -1, 4, 0xFE, 0}; }, 104),
         [](const cPartition& s) {
             // A root of -1 is raised to 0, and the type value 4 that follows shows the rest of
             // the chord record was still read in step.
             EXPECT_EQ(Accord1(s).Diagramme->Octet(cDiagramme::ORacine), 0);
             EXPECT_EQ(Accord1(s).Diagramme->Octet(cDiagramme::OType), 4) << "the chord's fields were read";
         }},
        {"list root 200", Ancien([](FichierAncien& f) { f.liste = {DiagrammeAncien{"Y", 200, 0, 0xFE, 0}}; }, 220),
         [](const cPartition& s) { EXPECT_EQ(s.Diagrammes.at(0).Octet(cDiagramme::ORacine), 12); }},
        {"stroke length 3", Ancien([](FichierAncien& f) { Accord1(f).coup = 3; }),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Effets->BrushDown, 4) << "as length 4"; }},
        {"stroke length 0", Ancien([](FichierAncien& f) { Accord1(f).coup = 0; }),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Effets->BrushDown, 6) << "as length 1"; }},
        {"three at once", Ancien([](FichierAncien& f) {
             // Three values are pushed out at once: the tempo and key below their floors and the
             // duration below its range. The case expects three corrections, one per value.
             f.tempo = 0;
             f.tonalite = -9;
             Accord1(f).duree = -3;
         }),
         [](const cPartition& s) {
             // Each lands on its own bound: tempo 0 goes to 1, key -9 to -7 and duration -3 to -2.
             EXPECT_EQ(s.Tempo, 1);
             EXPECT_EQ(s.Mesure(1)->Tonalite, -7);
             EXPECT_EQ(Accord1(s).Duree, -2);
         },
         3},
    };
    // Each case starts from its own freshly built bytes, so one case's perturbation never reaches
    // another.
    for (const Cas& c : cas) Verifier_(c);
}

// ---------------------------------------------------------------- versions 3.00 to 4.06

Octets Nouvelle(int version = 406) {
    // Writes a default-constructed song at the given version, 4.06 unless told otherwise; every
    // Version4Files case patches or extends these bytes.
    cPartition song;
    return EcrirePartition(song, version);
}

// Overwrites consecutive bytes from offset, each int narrowed to uint8, so 255 becomes the byte
// 0xFF. at() throws std::out_of_range if the patch runs past the end, which fails the test instead
// of growing the file.
Octets Patch(size_t offset, std::initializer_list<int> octets) {
    Octets o = Nouvelle();
    for (int b : octets) o.at(offset++) = static_cast<std::uint8_t>(b);
    return o;
}

// Overwrites a 32-bit value at offset, in whatever byte order PoserI32 uses.
Octets PatchI32(size_t offset, std::int32_t v) {
    Octets o = Nouvelle();
    PoserI32(o, offset, v);
    return o;
}

// A one-beat cell whose beat is given, followed by an empty chord list.
Octets Beat(std::initializer_list<int> beat) {
    Octets c;
    // A beat count of 1, so the reader takes exactly one beat from the bytes that follow.
    AjouterI32(c, 1);
    Ajouter(c, beat);
    return AvecCellule(c);
}

const cNote& Note1(const cPartition& s) { return *Accord1(s).Note(1); }
// Effets1 dereferences the note's effects without a check, so only cases that give the first note
// effects may call it.
const cEffets_Note& Effets1(const cPartition& s) { return *Note1(s).Effets; }

TEST(RangeCorrection, Version4Files) {
    // Byte offsets in the default 4.06 file. Fret count and capo sit at fixed distances after
    // kPort, and the first tuning value after kNbCordes. Tuning values are 4 bytes apart, so
    // accordage + 4 * 6 is the seventh.
    constexpr size_t frettes = kPort + 12, capo = kPort + 16, accordage = kNbCordes + 4;
    // Not every out-of-range value is clamped the same way. Capo 25 is kept with no correction
    // counted, and an unused string tuned -2 is raised only to -1. A harmonic with no nearest
    // valid value falls to 0, and a mix tempo of 0 becomes -1 rather than 1.
    const std::vector<Cas> cas = {
        {"tempo 0", PatchI32(kTempo, 0), [](const cPartition& s) { EXPECT_EQ(s.Tempo, 1); }},
        {"tempo 1000", PatchI32(kTempo, 1000), [](const cPartition& s) { EXPECT_EQ(s.Tempo, 999); }},
        {"instrument 128 in the channel table", PatchI32(kCanaux, 128),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][1].Instrument, 127); }},
        {"instrument -1 in the channel table", PatchI32(kCanaux, -1),
         [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][1].Instrument, 0); }},
        {"channel volume 255", Patch(kCanaux + 4, {255}), [](const cPartition& s) { EXPECT_EQ(s.Canaux[1][1].Volume, 16); }},
        {"numerator 0", Patch(kEntete + 1, {0}), [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignNum, 1); }},
        {"numerator 33", Patch(kEntete + 1, {33}), [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignNum, 32); }},
        {"denominator 3", Patch(kEntete + 2, {3}), [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignDen, 4); }},
        {"denominator 0", Patch(kEntete + 2, {0}), [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->SignDen, 1); }},
        {"key 8", Patch(kEntete + 3, {8}), [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->Tonalite, 7); }},
        {"mode 2", Patch(kEntete + 4, {2}), [](const cPartition& s) { EXPECT_EQ(s.Mesure(1)->TonaliteMode, 1); }},
        {"port 5", PatchI32(kPort, 5), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Port, 4); }},
        {"channel 17", PatchI32(kPort + 4, 17), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Canal, 16); }},
        {"effects channel 0", PatchI32(kPort + 8, 0), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->CanalE, 1); }},
        {"tuning 128", PatchI32(accordage, 128), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Accordage[1], 127); }},
        {"tuning 2^31-1", PatchI32(accordage, 2147483647),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Accordage[1], 127); }},
        {"unused string tuned -2", PatchI32(accordage + 4 * 6, -2),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Accordage[7], -1); }},
        {"capo 2^31-1", PatchI32(capo, 2147483647), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Capo, 127); }},
        {"negative capo", PatchI32(capo, -1), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Capo, 0); }},
        {"capo 25 on 24 frets", PatchI32(capo, 25), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->Capo, 25); }, 0},
        {"fret count -1", PatchI32(frettes, -1), [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->NbFrets, 0); }},
        {"fret count 2^31-1", PatchI32(frettes, 2147483647),
         [](const cPartition& s) { EXPECT_EQ(s.Piste(1)->NbFrets, 127); }},
        {"beat state 3", Beat({0x40, 3, 0, 0}), [](const cPartition& s) { EXPECT_EQ(Accord1(s).Etat, AccordSilence); }},
        {"duration 5", Beat({0x00, 5, 0}), [](const cPartition& s) { EXPECT_EQ(Accord1(s).Duree, 4); }},
        {"duration -3", Beat({0x00, 0xFD, 0}), [](const cPartition& s) { EXPECT_EQ(Accord1(s).Duree, -2); }},
        {"tuplet 4", Beat({0x20, 0, 4, 0, 0, 0, 0}), [](const cPartition& s) { EXPECT_EQ(Accord1(s).Triolet, 1); }},
        {"note kind 4", Beat({0x00, 0, 0x40, 0x20, 4, 0}), [](const cPartition& s) { EXPECT_EQ(Note1(s).Genre, 3); }},
        {"note duration 9", Beat({0x00, 0, 0x40, 0x01, 9, 1}), [](const cPartition& s) { EXPECT_EQ(Note1(s).Duree, 4); }},
        {"note tuplet 2", Beat({0x00, 0, 0x40, 0x01, 0, 2}), [](const cPartition& s) { EXPECT_EQ(Note1(s).Triolet, 1); }},
        {"dynamic 0", Beat({0x00, 0, 0x40, 0x10, 0}), [](const cPartition& s) { EXPECT_EQ(Note1(s).Dynamic, 1); }},
        {"dynamic 9", Beat({0x00, 0, 0x40, 0x10, 9}), [](const cPartition& s) { EXPECT_EQ(Note1(s).Dynamic, 8); }},
        {"fingering 5", Beat({0x00, 0, 0x40, 0x80, 5, 0xFF}), [](const cPartition& s) { EXPECT_EQ(Note1(s).DoigteMG, 4); }},
        {"slide 5", Beat({0x00, 0, 0x40, 0x08, 0x00, 0x08, 5}), [](const cPartition& s) { EXPECT_EQ(Effets1(s).Slide, 4); }},
        {"harmonic 2", Beat({0x00, 0, 0x40, 0x08, 0x00, 0x10, 2}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Harmonic, 0) << "no harmonic lies nearer than another"; }},
        {"trill period 0", Beat({0x00, 0, 0x40, 0x08, 0x00, 0x20, 3, 0}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).TrillPeriode, 1); }},
        {"tremolo picking 4", Beat({0x00, 0, 0x40, 0x08, 0x00, 0x04, 4}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).TremoloP, 3); }},
        {"grace-note dynamic 0", Beat({0x00, 0, 0x40, 0x08, 0x10, 0x00, 3, 0, 0, 1}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Appogiature->Dynamic, 1); }},
        {"grace-note transition 4", Beat({0x00, 0, 0x40, 0x08, 0x10, 0x00, 3, 6, 4, 1}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Appogiature->Transition, 3); }},
        {"grace-note duration 0", Beat({0x00, 0, 0x40, 0x08, 0x10, 0x00, 3, 6, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Appogiature->Duree, 1); }},
        {"bend kind 6 on a note", Beat({0x00, 0, 0x40, 0x08, 0x01, 0x00, 6, 100, 0, 0, 0, 0, 0, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Bend->Genre, 5); }},
        {"curve value 2000000", Beat({0x00, 0, 0x40, 0x08, 0x01, 0x00, 1, 0x80, 0x84, 0x1E, 0, 0, 0, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Bend->Valeur, 1'000'000); }},
        {"curve position 61", Beat({0x00, 0, 0x40, 0x08, 0x01, 0x00, 1, 100, 0, 0, 0, 1, 0, 0, 0, 61, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Effets1(s).Bend->Points.at(0).Position, 60); }},
        {"tremolo bar kind 5", Beat({0x08, 0, 0x00, 0x04, 5, 100, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Effets->TremoloBar->Genre, 6); }},
        {"stroke speed 7", Beat({0x08, 0, 0x40, 0x00, 7, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Effets->BrushDown, 6); }},
        {"tap/slap/pop 4", Beat({0x08, 0, 0x20, 0x00, 4, 0}),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Effets->TapSlapPop, 3); }},
        {"pick stroke 3", Beat({0x08, 0, 0x00, 0x02, 3, 0}),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).Effets->PickStroke, 2); }},
        {"mix volume 20", Beat({0x10, 0, 0xFF, 20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0}),
         [](const cPartition& s) {
             // A mix volume of 20 clamps to 16; DureeVolume 2 shows the bytes after the volume
             // were still read in step.
             EXPECT_EQ(Accord1(s).TableMix->Volume, 16);
             EXPECT_EQ(Accord1(s).TableMix->DureeVolume, 2);
         }},
        {"mix tempo 0, its transition read", Beat({0x10, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 3, 0, 0}),
         [](const cPartition& s) {
             // A mix tempo of 0 is not clamped to 1 as the song tempo is: it becomes -1, the value
             // the message calls unchanged, and DureeTempo is expected at 0.
             EXPECT_EQ(Accord1(s).TableMix->Tempo, -1) << "unchanged";
             EXPECT_EQ(Accord1(s).TableMix->DureeTempo, 0);
         }},
        {"mix transition 40", Beat({0x10, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 90, 0, 0, 0, 40, 0, 0}),
         [](const cPartition& s) { EXPECT_EQ(Accord1(s).TableMix->DureeTempo, 16); }},
    };
    for (const Cas& c : cas) Verifier_(c);

    // A chord record with six barres keeps the five it has room for.
    Octets barres = Nouvelle();
    // Keeps the default file only up to kCellule and appends a one-beat cell by hand: the beat
    // count, the beat bytes, the diagram's raw record, then the closing bytes.
    barres.resize(kCellule);
    AjouterI32(barres, 1);
    Ajouter(barres, {0x02, 0, 1});
    cDiagramme d;
    // Sets the barre count byte to 6, so the reader must cap it at cDiagramme::MaxBarres.
    d.SetOctet(cDiagramme::ONbBarres, 6);
    barres.insert(barres.end(), d.Donnees.begin(), d.Donnees.end());
    Ajouter(barres, {0});
    AjouterI32(barres, 0);
    // The default of one correction applies: the barre count is the one value brought into range.
    Verifier_({"six barres", barres,
               [](const cPartition& s) { EXPECT_EQ(Accord1(s).Diagramme->NbBarres(), cDiagramme::MaxBarres); }});
}

}  // namespace
}  // namespace tablo::test
