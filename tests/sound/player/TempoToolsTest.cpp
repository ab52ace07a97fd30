// The tempo dialog's check and the speed trainer's passes.
#include <gtest/gtest.h>

#include "sound/TempoTools.h"

namespace tablo {
namespace {

// LireTempo gives a value only for a string of digits whose number lies from 1 to 400. Leading
// zeros are accepted, so "007" reads as 7. A leading space, a sign, a trailing letter, empty text
// and a number far beyond 400 all give nullopt.
TEST(TempoDialog, AcceptsOneTo400Only) {
    const std::vector<std::pair<std::string, std::optional<int>>> cas = {
        {"1", 1}, {"120", 120}, {"400", 400}, {"0", std::nullopt}, {"401", std::nullopt}, {"", std::nullopt},
        {"-5", std::nullopt}, {"12a", std::nullopt}, {" 90", std::nullopt}, {"99999999999", std::nullopt}, {"007", 7},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(LireTempo(texte), attendu) << '"' << texte << '"';
}

TEST(SpeedTrainer, PassesStepToTheEndTempoAndStayThere) {
    // Each case holds the five text fields in the order start measure, end measure, start tempo,
    // end tempo and variation, followed by the tempos expected for seven passes.
    struct Cas {
        SpeedTrainerFields champs;
        std::vector<int> passes;
    };
    // The tempo moves by the variation on each pass and is clamped at the end tempo. For 120 to 80
    // by 15, the passes run 120, 105, 90; the next step, 75, would pass 80, so 80 is used and then
    // repeated. A variation of 0, or equal start and end tempos, keeps one tempo.
    const std::vector<Cas> cas = {
        {{"1", "4", "60", "100", "10"}, {60, 70, 80, 90, 100, 100, 100}},
        {{"1", "4", "120", "80", "15"}, {120, 105, 90, 80, 80, 80, 80}},
        {{"2", "2", "90", "90", "0"}, {90, 90, 90, 90, 90, 90, 90}},
        {{"1", "1", "100", "103", "5"}, {100, 103, 103, 103, 103, 103, 103}},
    };
    for (const Cas& c : cas) {
        // The 4 is the number of measures in the song, which bounds the measure fields; a start of
        // 5 is refused below.
        const SpeedTrainerCheck check = CheckSpeedTrainer(c.champs, 4);
        ASSERT_TRUE(check.run) << c.champs.TempoDeb;
        EXPECT_EQ(TemposPassages(*check.run, 7), c.passes) << c.champs.TempoDeb << " to " << c.champs.TempoFin;
    }
}

// Only the first failing field is reported, in field order. The last case has a wrong end measure,
// start tempo, end tempo and variation, yet only MesFin is expected. A start of 0 or past measure
// 4 fails MesDeb, and an end before the start fails MesFin.
TEST(SpeedTrainer, FirstWrongFieldIsNamed) {
    using F = SpeedTrainerField;
    const std::vector<std::pair<SpeedTrainerFields, F>> cas = {
        {{"0", "4", "60", "100", "10"}, F::MesDeb},
        {{"5", "5", "60", "100", "10"}, F::MesDeb},   // past the last measure
        {{"3", "2", "60", "100", "10"}, F::MesFin},   // the end before the start
        {{"1", "", "60", "100", "10"}, F::MesFin},
        {{"1", "4", "0", "100", "10"}, F::TempoDeb},
        {{"1", "4", "60", "0", "10"}, F::TempoFin},
        {{"1", "4", "60", "100", ""}, F::Variation},
        {{"3", "2", "0", "0", ""}, F::MesFin},        // in field order
    };
    for (const auto& [champs, refuse] : cas) {
        const SpeedTrainerCheck check = CheckSpeedTrainer(champs, 4);
        EXPECT_FALSE(check.run);
        EXPECT_EQ(check.refused, refuse) << champs.MesDeb << " " << champs.MesFin << " " << champs.TempoDeb;
    }
}

}  // namespace
}  // namespace tablo
