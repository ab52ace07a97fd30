// Mix-table changes of a beat: program changes, controller ramps and tempo ramps.
#include <algorithm>
#include <cmath>

#include "Generateur.h"
#include "GenerateurCanaux.h"
#include "model/Partition.h"

namespace tablo {

namespace {

constexpr double PasRampe = 120;

// A change's transition length, in quarter notes as the ramps count it.
double Quarts(int duree) { return std::clamp(duree, 0, 127); }

int ValeurMix(int v) { return std::clamp(v, 0, 16); }

}  // namespace

cEvtPile EvenementTempo(double temps, int tempo) {
    // A tempo too slow for three bytes is held at the slowest they carry, a tempo too fast at the
    // fastest (a zero would stop a clock).
    const long us = std::clamp<long>(static_cast<long>(60000000.0 / std::max(tempo, 1)), 1, 0xFFFFFF);
    return cEvtPile{temps, 0, static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>((us >> 8) & 0xFF),
                    static_cast<std::uint8_t>(us & 0xFF)};
}

int TempoEvenement(const cEvtPile& e) {
    const long us = (static_cast<long>(e.Donnee1) << 16) | (e.Donnee2 << 8) | e.Donnee3;
    return us > 0 ? static_cast<int>(std::lround(ArrondiPair(60000000.0 / us))) : 0;
}

void cGenerateur::TableMix(cPile& port, cBasePile& pile, const cTableMixEvent& mix, double base) {
    if (!pile.Piste) return;
    const cPiste& t = *pile.Piste;
    const int c = CanalPrincipal(t), e = CanalEffets(t);
    if (mix.Instrument >= 0) {
        pile.Inserer(base, Statut(ProgramChange, c), Octet7(mix.Instrument), 0);
        if (e != c) pile.Inserer(base, Statut(ProgramChange, e), Octet7(mix.Instrument), 0);
    }
    if (mix.Volume >= 0) {
        if (mix.Volume_All) {
            // The metronome is no track of the song: a change for every track leaves it alone.
            for (cBasePile& autre : port.Piles)
                if (!autre.EstMetronome && autre.Piste)
                    Rampe(autre, CtrlVolume, autre.Volume, ValeurMix(mix.Volume), Quarts(mix.DureeVolume), base);
        } else {
            Rampe(pile, CtrlVolume, pile.Volume, ValeurMix(mix.Volume), Quarts(mix.DureeVolume), base);
        }
    }
    // Only the volume's "All Tracks" flag acts here; the others are kept with the change.
    if (mix.Pan >= 0) Rampe(pile, CtrlBalance, pile.Balance, ValeurMix(mix.Pan), Quarts(mix.DureePan), base);
    if (mix.Chorus >= 0) Rampe(pile, CtrlChorus, pile.Chorus, ValeurMix(mix.Chorus), Quarts(mix.DureeChorus), base);
    if (mix.Reverb >= 0) Rampe(pile, CtrlReverb, pile.Reverb, ValeurMix(mix.Reverb), Quarts(mix.DureeReverb), base);
    if (mix.Phaser >= 0) Rampe(pile, CtrlPhaser, pile.Phaser, ValeurMix(mix.Phaser), Quarts(mix.DureePhaser), base);
    if (mix.Tremolo >= 0)
        Rampe(pile, CtrlTremolo, pile.Tremolo, ValeurMix(mix.Tremolo), Quarts(mix.DureeTremolo), base);
    // A tempo of 0 would divide by zero: it leaves the tempo as it is, like -1.
    if (mix.Tempo > 0) RampeTempo(mix.Tempo, Quarts(mix.DureeTempo), base);
}

void cGenerateur::Rampe(cBasePile& pile, std::uint8_t controle, std::int32_t& courante, int cible, double quarts,
                        double base) {
    if (!pile.Piste) return;
    const int c = CanalPrincipal(*pile.Piste), e = CanalEffets(*pile.Piste);
    const long n = static_cast<long>(std::trunc(4 * quarts)) + 1;
    const double debut = ArrondiPair(base);
    const double de = courante;
    for (long i = 0; i < n; ++i) {
        // c + (i + 1)(b - c) / n, times 8, with a single division.
        const double valeur = (de * n + static_cast<double>(i + 1) * (cible - de)) * 8 / static_cast<double>(n);
        const std::uint8_t octet = Octet7(std::lround(ArrondiPair(valeur)));
        const double t = debut + PasRampe * static_cast<double>(i);
        pile.Inserer(t, Statut(ControlChange, c), controle, octet);
        if (e != c) pile.Inserer(t, Statut(ControlChange, e), controle, octet);
    }
    courante = cible;
}

void cGenerateur::RampeTempo(int cible, double quarts, double base) {
    const double debut = ArrondiPair(base);
    if (quarts == 0) {
        pileTempo_.Inserer(EvenementTempo(debut, cible));
    } else {
        const double de = etat_.TempoCourant > 0 ? etat_.TempoCourant : cible;
        const long n = std::lround(ArrondiPair(4 * quarts));
        for (long i = 1; i <= n; ++i) {
            const int tempo = static_cast<int>(ArrondiPair(de + static_cast<double>(i) * (cible - de) / (4 * quarts)));
            pileTempo_.Inserer(EvenementTempo(debut + PasRampe * static_cast<double>(i), tempo));
        }
    }
    etat_.TempoCourant = cible;
}

}  // namespace tablo
