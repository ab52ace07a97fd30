// MIDI file export, read back with our own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "config/Config.h"
#include "files/AtomicFile.h"
#include "sound/ExportMidi.h"
#include "sound/Smf.h"
#include "sound/events/SongFixture.h"

namespace tablo::test {
namespace {

struct Meta {
    std::int64_t temps;
    std::vector<std::uint8_t> donnees;
    bool operator==(const Meta&) const = default;
};

class Export : public ::testing::Test, public Banc {
protected:
    cConfig config;
    SmfFile lu;

    void Exporter() {
        SmfFile f;
        ASSERT_TRUE(f.OpenSMF("/unused", 'w', 1));
        ExporterMidi(song, config, f);
        ASSERT_TRUE(lu.OpenBytes(f.Bytes()));
    }
    std::vector<Meta> Metas(int piste, std::uint8_t type) {
        std::vector<Meta> v;
        std::vector<std::uint8_t> d;
        for (std::int64_t t; (t = lu.ReadMetaEvent(piste, type, d)) >= 0;) v.push_back({t, d});
        return v;
    }
    // Channel messages of a track with their absolute times.
    struct Msg {
        std::int64_t t;
        int s, d1, d2;
        bool operator==(const Msg&) const = default;
    };
    std::vector<Msg> Messages(int piste) {
        std::vector<Msg> v;
        std::int64_t t = 0;
        TimedMidiMessage m;
        while (lu.ReadSMF(piste, m)) {
            t += m.Delta;
            v.push_back({t, m.Status, m.Data1, m.Data2});
        }
        return v;
    }
    std::vector<Msg> Filtre(const std::vector<Msg>& v, int de, int a) {
        std::vector<Msg> r;
        for (const Msg& m : v)
            if (m.s >= de && m.s <= a) r.push_back(m);
        return r;
    }
    static std::vector<std::uint8_t> Texte(const std::string& s) { return {s.begin(), s.end()}; }
};

TEST_F(Export, OneMeasureAtTempo120) {
    song.Informations.Title = "Song";
    song.Piste(1)->Nom = "Guitar";
    Note(1, 1, 1, 0);
    Exporter();
    EXPECT_EQ(lu.Format(), 1);
    EXPECT_EQ(lu.GetSMFResolution(), 480);
    ASSERT_EQ(lu.TrackCount(), 2);
    EXPECT_EQ(Metas(0, 0x51), (std::vector<Meta>{{0, {0x07, 0xA1, 0x20}}}));
    EXPECT_EQ(Metas(0, 0x03), (std::vector<Meta>{{0, Texte("Song")}}));
    EXPECT_EQ(Metas(0, 0x58), (std::vector<Meta>{{0, {4, 2, 24, 8}}}));
    EXPECT_EQ(Metas(1, 0x03), (std::vector<Meta>{{0, Texte("Guitar")}}));
    const auto msgs = Messages(1);
    // Bend range and wheel, program and the six sound values, on both channels, then the note.
    EXPECT_EQ(msgs.front(), (Msg{0, 0xB0, 100, 0}));
    EXPECT_EQ(Filtre(msgs, 0xC0, 0xCF).size(), 2u);
    EXPECT_EQ(Filtre(msgs, 0x80, 0x9F), (std::vector<Msg>{{0, 0x90, 64, 95}, {480, 0x80, 64, 80}}));
}

TEST_F(Export, ATimeSignatureChangeAtMeasure3) {
    Mesures(4);
    for (int m = 3; m <= 4; ++m) {
        song.Mesure(m)->SignNum = 3;
        song.Mesure(m)->CalculerDureeTicks();
    }
    Exporter();
    EXPECT_EQ(Metas(0, 0x58), (std::vector<Meta>{{0, {4, 2, 24, 8}}, {3840, {3, 2, 24, 8}}}));
}

// A ramp from 120 to 60 over two quarters: a tempo event every 120 ticks.
TEST_F(Export, ATempoRampIsOneTempoEventEvery120Ticks) {
    Mesures(2);
    Note(2, 1, 1, 0);
    cTableMixEvent& mix = song.EditerCellule(2, 1)->Accord(1)->TableMix.emplace();
    mix.Tempo = 60;
    mix.DureeTempo = 2;
    Exporter();
    const auto tempos = Metas(0, 0x51);
    ASSERT_EQ(tempos.size(), 9u);
    for (std::size_t i = 1; i < tempos.size(); ++i) {
        EXPECT_EQ(tempos[i].temps, 1920 + 120 * static_cast<std::int64_t>(i));
        const int us = tempos[i].donnees[0] << 16 | tempos[i].donnees[1] << 8 | tempos[i].donnees[2];
        EXPECT_EQ(us, 60000000 / static_cast<int>(std::nearbyint(120 + static_cast<double>(i) * (60 - 120) / 8)));
    }
}

TEST_F(Export, RepeatsAsTheExportSettingSays) {
    for (int m = 1; m <= 2; ++m) Note(m, 1, 1, m);
    song.Mesure(1)->RenvDeb = true;
    song.Mesure(1)->RenvFin = 1;
    for (bool repetitions : {true, false}) {
        SCOPED_TRACE(repetitions);
        config.ExportRepeats = repetitions;
        Exporter();
        std::vector<std::int64_t> ons;
        for (const Msg& m : Filtre(Messages(1), 0x90, 0x9F)) ons.push_back(m.t);
        EXPECT_EQ(ons, repetitions ? (std::vector<std::int64_t>{0, 1920, 3840}) : (std::vector<std::int64_t>{0, 1920}));
    }
}

// "|: 1 2 :| 3 :| 4 5" with 4 and 5 in 3/4: the second close repeats from the open once, and the
// song then goes on into its 3/4 measures, heard after ten measures in all.
TEST_F(Export, ASecondRepeatCloseLetsTheSongGoOn) {
    Mesures(5);
    song.Mesure(1)->RenvDeb = true;
    song.Mesure(2)->RenvFin = 1;
    song.Mesure(3)->RenvFin = 1;
    for (int m = 4; m <= 5; ++m) {
        song.Mesure(m)->SignNum = 3;
        song.Mesure(m)->CalculerDureeTicks();
    }
    for (int m = 1; m <= 5; ++m) Note(m, 1, 1, m);
    Exporter();
    // 1 2 1 2 3 1 2 3 in 4/4, then 4 5 in 3/4.
    EXPECT_EQ(Metas(0, 0x58), (std::vector<Meta>{{0, {4, 2, 24, 8}}, {8 * 1920, {3, 2, 24, 8}}}));
    std::vector<int> frettes;
    for (const Msg& m : Filtre(Messages(1), 0x90, 0x9F)) frettes.push_back(m.d1 - 64);
    EXPECT_EQ(frettes, (std::vector<int>{1, 2, 1, 2, 3, 1, 2, 3, 4, 5}));
}

// An ending that turns inclusion off before a repeat used to make the order endless: the export
// now ends, each close jumping back once.
TEST_F(Export, AnEndingBeforeARepeatEnds) {
    Mesures(4);
    song.Mesure(1)->Repet = 1;
    song.Mesure(2)->Repet = 1;
    song.Mesure(3)->RenvDeb = true;
    song.Mesure(3)->RenvFin = 1;
    song.Mesure(4)->RenvFin = 1;
    for (int m = 1; m <= 4; ++m) Note(m, 1, 1, m);
    Exporter();
    std::vector<int> frettes;
    for (const Msg& m : Filtre(Messages(1), 0x90, 0x9F)) frettes.push_back(m.d1 - 64);
    EXPECT_EQ(frettes, (std::vector<int>{1, 3, 3, 4, 3, 4}));
}

TEST_F(Export, TheMetronomeIsNeverWritten) {
    config.Metronome = true;
    config.CountDown = true;
    Note(1, 1, 1, 0);
    Exporter();
    for (int p = 0; p < lu.TrackCount(); ++p)
        for (const Msg& m : Messages(p)) EXPECT_NE(m.s, 0x99);
}

// Export keeps a muted track's note offs and program changes and drops its note ons, wheel and
// controller changes (playback does the opposite for controllers).
TEST_F(Export, AMutedTrackKeepsNoteOffsAndPrograms) {
    DeuxiemePiste(3, 4);
    Note(1, 1, 1, 0).EffetsCrees().Bend.emplace();
    Note(1, 1, 1, 0, 0, 2);
    cEffet_Bend& bend = *song.EditerCellule(1, 1)->Accord(1)->Note(1)->Effets->Bend;
    bend.Genre = 1;
    bend.AjouterApres(0) = {0, 0, false};
    bend.AjouterApres(1) = {60, 100, false};
    Exporter();
    EXPECT_GT(Filtre(Messages(1), 0xE0, 0xEF).size(), 2u);  // the bend, heard
    song.Piste(1)->Mute = true;
    Exporter();
    const auto muet = Messages(1);
    // What is left of controllers and wheel is the set-up on both channels: bend range (3) and
    // sound values (6), the wheel centred.
    EXPECT_TRUE(Filtre(muet, 0x90, 0x9F).empty());
    EXPECT_EQ(Filtre(muet, 0xB0, 0xBF).size(), 18u);
    EXPECT_EQ(Filtre(muet, 0xE0, 0xEF).size(), 2u);
    EXPECT_EQ(Filtre(muet, 0x80, 0x8F).size(), 1u);
    EXPECT_EQ(Filtre(muet, 0xC0, 0xCF).size(), 2u);
    EXPECT_EQ(Filtre(Messages(2), 0x90, 0x9F).size(), 1u);
}

TEST_F(Export, EveryTrackIsWrittenWhateverItsPort) {
    DeuxiemePiste(3, 4).Port = 3;
    Note(1, 1, 1, 0);
    Note(1, 2, 1, 2, 0, 2);
    Exporter();
    ASSERT_EQ(lu.TrackCount(), 3);
    EXPECT_EQ(Filtre(Messages(2), 0x90, 0x9F), (std::vector<Msg>{{480, 0x92, 66, 95}}));
}

// A grace note on the first beat starts before the song: it goes at 0 and the rest keeps its
// place instead of moving late by the grace note's length.
TEST_F(Export, AnEventBeforeTheStartDoesNotShiftTheOthers) {
    cNote& n = Note(1, 1, 1, 5);
    n.EffetsCrees().Appogiature.emplace();
    n.Effets->Appogiature->Frette = 3;
    n.Effets->Appogiature->Duree = 3;
    n.Effets->Appogiature->Dynamic = 6;
    Note(1, 2, 1, 0);
    Exporter();
    std::vector<std::int64_t> ons;
    for (const Msg& m : Filtre(Messages(1), 0x90, 0x9F)) ons.push_back(m.t);
    EXPECT_EQ(ons, (std::vector<std::int64_t>{0, 0, 480}));
}

TEST_F(Export, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    Note(1, 1, 1, 0);
    const auto dossier = std::filesystem::temp_directory_path() / "tablo-export-test";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "song.mid").string();
    ASSERT_TRUE(EcrireFichierAtomique(chemin, std::string("old")));
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool ecrit = Fichier_Export_MIDI(song, chemin, config);
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all);
    std::vector<std::uint8_t> octets;
    ASSERT_TRUE(LireFichier(chemin, octets));
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(std::string(octets.begin(), octets.end()), "old");
    }
    EXPECT_FALSE(Fichier_Export_MIDI(song, (dossier / "missing" / "song.mid").string(), config));
    EXPECT_TRUE(Fichier_Export_MIDI(song, chemin, config));
    ASSERT_TRUE(lu.OpenSMF(chemin, 'r'));
    EXPECT_EQ(lu.TrackCount(), 2);
    std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace tablo::test
