#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tablo {

// The tempos the tempo dialog accepts.
inline constexpr int TempoMin = 1;
inline constexpr int TempoMax = 400;
// The speed trainer's tempo fields and step.
inline constexpr int TempoMaxTrainer = 999;

// A whole number typed in a field, within [min, max]; nothing for an empty text, any character
// but a digit, or a value out of range.
std::optional<int> LireEntier(const std::string& texte, int min, int max);
// The tempo dialog's field: a whole number from 1 to 400.
std::optional<int> LireTempo(const std::string& texte);

// A speed-trainer run: measures MesDeb..MesFin loop, the tempo moving by Pas after each pass from
// TempoDeb towards TempoFin.
struct SpeedTrainerRun {
    int MesDeb = 1;
    int MesFin = 1;
    int TempoDeb = 120;
    int TempoFin = 120;
    int Pas = 0;  // signed: negative when the tempo comes down
};

// The five texts of the dialog, in field order.
struct SpeedTrainerFields {
    std::string MesDeb, MesFin, TempoDeb, TempoFin, Variation;
};
enum class SpeedTrainerField { MesDeb, MesFin, TempoDeb, TempoFin, Variation };

// The checks of OK, in field order: the first field refused, or the accepted run (the step
// negated when the end tempo is below the start tempo).
struct SpeedTrainerCheck {
    std::optional<SpeedTrainerRun> run;
    SpeedTrainerField refused = SpeedTrainerField::MesDeb;
};
SpeedTrainerCheck CheckSpeedTrainer(const SpeedTrainerFields& fields, int nbMesures);

// The tempo of the pass after one played at `tempo`: one step on, held at the end tempo.
int TempoPassageSuivant(const SpeedTrainerRun& run, int tempo);
// The tempos of the first `passes` passes.
std::vector<int> TemposPassages(const SpeedTrainerRun& run, int passes);

}  // namespace tablo
