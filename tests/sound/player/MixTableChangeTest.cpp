// What the "Mix Table Change Event" dialog shows on opening and hands back on OK.
#include <gtest/gtest.h>

#include "sound/MixTable.h"
#include "sound/MixTableChange.h"

namespace tablo::test {
namespace {

// Each test starts from a new song whose track 1 channel entry holds known values, so what the
// dialog opens with can be checked against them.
class MixTableChangeTest : public ::testing::Test {
protected:
    MixTableChangeTest() {
        song.NouvellePartition();
        song.Tempo = 96;
        // The dialog shows this entry's gauge values three times larger: volume 13 opens as 39,
        // balance 8 as 24, phaser 16 as 48.
        CanalMidi& e = song.Canaux[1][song.Piste(1)->Canal];
        e.Instrument = 30;
        e.Volume = 13;
        e.Balance = 8;
        e.Chorus = 2;
        e.Reverb = 0;
        e.Phaser = 16;
        e.Tremolo = 5;
    }
    cPartition song;
};

TEST_F(MixTableChangeTest, OpensUncheckedOnTheTracksChannelAndTheSongsTempo) {
    // A null event means a new change: every row takes the channel entry's value, and tempo takes
    // the song's.
    const TableMixForm f = TableMixForm::Ouvrir(song, 1, nullptr);
    const std::vector<std::pair<LigneMix, int>> attendu = {
        {LigneMix::Instrument, 30}, {LigneMix::Volume, 39}, {LigneMix::Pan, 24},  {LigneMix::Chorus, 6},
        {LigneMix::Reverb, 0},      {LigneMix::Phaser, 48}, {LigneMix::Tremolo, 15}, {LigneMix::Tempo, 96},
    };
    for (const auto& [ligne, valeur] : attendu) {
        SCOPED_TRACE(static_cast<int>(ligne));
        EXPECT_FALSE(f[ligne].Coche);
        EXPECT_EQ(f[ligne].Valeur, valeur);
        EXPECT_EQ(f[ligne].Duree, 0);
    }
    // Only the tempo row opens with its all flag set, although it is unchecked.
    EXPECT_TRUE(f[LigneMix::Tempo].Tous);
    EXPECT_FALSE(f.Resultat()) << "nothing checked: no change";
}

TEST_F(MixTableChangeTest, AnExistingChangeOpensCheckedAndComesBackUnchanged) {
    cTableMixEvent t;
    t.Instrument = 12;
    t.Phaser = 4;
    t.DureePhaser = 4;
    t.Phaser_All = true;
    t.Tempo = 140;
    t.DureeTempo = 2;
    // The stored phaser 4 opens as 12 on the gauge; unchecked rows still show the channel entry's
    // values.
    const TableMixForm f = TableMixForm::Ouvrir(song, 1, &t);
    EXPECT_TRUE(f[LigneMix::Phaser].Coche);
    EXPECT_EQ(f[LigneMix::Phaser].Duree, 4);  // the list shows "4 beats"
    EXPECT_EQ(f[LigneMix::Phaser].Valeur, 12);
    EXPECT_TRUE(f[LigneMix::Phaser].Tous);
    EXPECT_FALSE(f[LigneMix::Volume].Coche);
    EXPECT_EQ(f[LigneMix::Volume].Valeur, 39);
    // The checked rows, with their values, durations and all flags, rebuild an event equal to the
    // one opened.
    EXPECT_EQ(f.Resultat(), t);
}

TEST_F(MixTableChangeTest, GaugesGiveAThirdRoundedAndUncheckedRowsStayUnchanged) {
    struct Cas {
        int position, valeur;
    };
    // Positions are divided by three and rounded to the nearest: 47 gives 15.67, so 16; 46 gives
    // 15.33, so 15; 2 gives 0.67, so 1.
    for (const Cas& c : std::vector<Cas>{{47, 16}, {46, 15}, {1, 0}, {2, 1}, {0, 0}, {48, 16}}) {
        SCOPED_TRACE(c.position);
        TableMixForm f = TableMixForm::Ouvrir(song, 1, nullptr);
        // Row fields in order: checked, gauge position, duration, all.
        f[LigneMix::Volume] = {true, c.position, 3, true};
        const auto r = f.Resultat();
        ASSERT_TRUE(r);
        // Only the checked row reaches the result; every other field keeps the default of a new
        // cTableMixEvent.
        cTableMixEvent attendu;
        attendu.Volume = static_cast<std::int8_t>(c.valeur);
        attendu.DureeVolume = 3;
        attendu.Volume_All = true;
        EXPECT_EQ(*r, attendu);
    }
}

TEST_F(MixTableChangeTest, EffacerUnchecksEverythingSoOkGivesNoChange) {
    cTableMixEvent t;
    t.Volume = 3;
    t.Volume_All = true;
    t.Tempo = 80;
    TableMixForm f = TableMixForm::Ouvrir(song, 1, &t);
    // Effacer clears the checks and all flags but keeps the values, so the stored volume 3 still
    // shows as 9.
    f.Effacer();
    EXPECT_FALSE(f[LigneMix::Volume].Tous);
    EXPECT_EQ(f[LigneMix::Volume].Valeur, 9);  // values stay
    EXPECT_FALSE(f.Resultat());
}

// Values a damaged file may hold open inside the controls' ranges.
TEST_F(MixTableChangeTest, OutOfRangeValuesOpenInsideTheControls) {
    cTableMixEvent t;
    t.Volume = 100;
    t.DureeVolume = 90;
    t.Tempo = 5000;
    // A volume of 100, a duration of 90 and a tempo of 5000 are each held at their control's
    // maximum.
    const TableMixForm f = TableMixForm::Ouvrir(song, 1, &t);
    EXPECT_EQ(f[LigneMix::Volume].Valeur, PositionMaxJauge);
    EXPECT_EQ(f[LigneMix::Volume].Duree, DureeMaxMix);
    EXPECT_EQ(f[LigneMix::Tempo].Valeur, TempoMaxMix);
}

}  // namespace
}  // namespace tablo::test
