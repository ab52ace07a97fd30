/*
 * Parses the numbers typed in the tempo and speed-trainer dialogs and computes a run's tempo pass
 * by pass. CheckSpeedTrainer reads the five fields in order through LireEntier and stops at the
 * first refusal. TemposPassages applies TempoPassageSuivant again and again, starting from the
 * start tempo.
 */
#include "TempoTools.h"

#include <algorithm>
#include <charconv>

namespace tablo {

std::optional<int> LireEntier(const std::string& texte, int min, int max) {
    // Nine characters at most keeps every accepted text inside int range before from_chars runs.
    if (texte.empty() || texte.size() > 9) return std::nullopt;
    int v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // The whole text must be consumed, and a leading minus is refused even for "-0", which
    // from_chars would accept.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || texte.front() == '-') return std::nullopt;
    if (v < min || v > max) return std::nullopt;
    return v;
}

std::optional<int> LireTempo(const std::string& texte) { return LireEntier(texte, TempoMin, TempoMax); }

SpeedTrainerCheck CheckSpeedTrainer(const SpeedTrainerFields& f, int nbMesures) {
    const auto refus = [](SpeedTrainerField champ) { return SpeedTrainerCheck{std::nullopt, champ}; };
    const auto debut = LireEntier(f.MesDeb, 1, nbMesures);
    if (!debut) return refus(SpeedTrainerField::MesDeb);
    // The end measure is bounded below by the start, so a start of 5 allows ends from 5 to
    // nbMesures.
    const auto fin = LireEntier(f.MesFin, *debut, nbMesures);
    if (!fin) return refus(SpeedTrainerField::MesFin);
    const auto tempoDeb = LireEntier(f.TempoDeb, 1, TempoMaxTrainer);
    if (!tempoDeb) return refus(SpeedTrainerField::TempoDeb);
    const auto tempoFin = LireEntier(f.TempoFin, 1, TempoMaxTrainer);
    if (!tempoFin) return refus(SpeedTrainerField::TempoFin);
    const auto pas = LireEntier(f.Variation, 0, TempoMaxTrainer);
    if (!pas) return refus(SpeedTrainerField::Variation);
    // The typed step is never negative, and its sign comes from the tempos here: start 120, end 80
    // and step 5 give Pas -5.
    return {SpeedTrainerRun{*debut, *fin, *tempoDeb, *tempoFin, *tempoFin < *tempoDeb ? -*pas : *pas}, {}};
}

// Rising example with TempoDeb 100, TempoFin 110 and Pas 4: passes play 100, 104, 108, then 112
// passes the end, so max(108, 110) gives 110 and it stays there. A Pas of 0 repeats the same
// tempo.
int TempoPassageSuivant(const SpeedTrainerRun& run, int tempo) {
    const int suivant = tempo + run.Pas;
    // Held at the end tempo, from whichever side the tempo comes.
    if (run.Pas >= 0) return suivant > run.TempoFin ? std::max(tempo, run.TempoFin) : suivant;
    // Falling mirror with 100 down to 90 by -4: 100, 96, 92, then 88 is below the end, so min(92,
    // 90) gives 90.
    return suivant < run.TempoFin ? std::min(tempo, run.TempoFin) : suivant;
}

std::vector<int> TemposPassages(const SpeedTrainerRun& run, int passes) {
    std::vector<int> tempos;
    int tempo = run.TempoDeb;
    for (int i = 0; i < passes; ++i) {
        tempos.push_back(tempo);
        tempo = TempoPassageSuivant(run, tempo);
    }
    return tempos;
}

}  // namespace tablo
