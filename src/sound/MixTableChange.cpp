/*
 * Converts between a stored mix-table event and its editing form. Ouvrir starts from the track's
 * current mixer row and the song tempo, then checks and fills each row the event sets; Resultat
 * turns the checked rows back into an event, or nothing when no row is checked. Sound rows hold
 * gauge positions on the form and 0..16 values in the event.
 */
#include "MixTableChange.h"

#include <algorithm>

#include "MixTable.h"

namespace tablo {

namespace {

// The fields of one sound row in a cTableMixEvent.
struct ChampsSon {
    std::int8_t cTableMixEvent::*valeur;
    std::int8_t cTableMixEvent::*duree;
    bool cTableMixEvent::*tous;
};

// Sons[i] pairs with form row PremierSon + i and with positions[i] in Ouvrir, so this order must
// follow the six sound rows starting at Volume.
constexpr ChampsSon Sons[] = {
    {&cTableMixEvent::Volume, &cTableMixEvent::DureeVolume, &cTableMixEvent::Volume_All},
    {&cTableMixEvent::Pan, &cTableMixEvent::DureePan, &cTableMixEvent::Pan_All},
    {&cTableMixEvent::Chorus, &cTableMixEvent::DureeChorus, &cTableMixEvent::Chorus_All},
    {&cTableMixEvent::Reverb, &cTableMixEvent::DureeReverb, &cTableMixEvent::Reverb_All},
    {&cTableMixEvent::Phaser, &cTableMixEvent::DureePhaser, &cTableMixEvent::Phaser_All},
    {&cTableMixEvent::Tremolo, &cTableMixEvent::DureeTremolo, &cTableMixEvent::Tremolo_All},
};

constexpr size_t PremierSon = static_cast<size_t>(LigneMix::Volume);

int Duree(int d) { return std::clamp(d, 0, DureeMaxMix); }

}  // namespace

TableMixForm TableMixForm::Ouvrir(const cPartition& song, int piste, const cTableMixEvent* actuel) {
    TableMixForm f;
    const TTX_MixTable_Values_UnePiste l = LigneMixage(song, piste);
    const int positions[] = {l.Volume, l.Pan, l.Chorus, l.Reverb, l.Phaser, l.Tremolo};
    f[LigneMix::Instrument].Valeur = std::clamp(l.Instrument, 0, 127);
    for (size_t i = 0; i < std::size(Sons); ++i)
        f.Lignes[PremierSon + i].Valeur = std::clamp(positions[i], 0, PositionMaxJauge);
    f[LigneMix::Tempo].Valeur = song.Tempo;
    f[LigneMix::Tempo].Tous = true;
    if (!actuel) return f;

    // A stored value out of its range (a damaged file) is shown at the nearest end of it.
    if (actuel->Instrument != -1) f[LigneMix::Instrument] = {true, std::clamp<int>(actuel->Instrument, 0, 127), 0, false};
    for (size_t i = 0; i < std::size(Sons); ++i) {
        const ChampsSon& s = Sons[i];
        // -1 marks a sound the event does not set; that row keeps the mixer's current value,
        // unchecked.
        if (actuel->*s.valeur == -1) continue;
        // Example: a stored reverb of 10 opens at gauge position 30.
        f.Lignes[PremierSon + i] = {true, EchelleJauge * std::clamp<int>(actuel->*s.valeur, 0, 16),
                                    Duree(actuel->*s.duree), actuel->*s.tous};
    }
    if (actuel->Tempo != -1)
        f[LigneMix::Tempo] = {true, std::clamp(actuel->Tempo, 1, TempoMaxMix), Duree(actuel->DureeTempo), true};
    return f;
}

void TableMixForm::Effacer() {
    for (ParametreMix& p : Lignes) p.Coche = false;
    // Values are kept, and the tempo row keeps its Tous flag.
    for (size_t i = 0; i < std::size(Sons); ++i) Lignes[PremierSon + i].Tous = false;
}

std::optional<cTableMixEvent> TableMixForm::Resultat() const {
    // No event is made when nothing is checked.
    if (std::none_of(Lignes.begin(), Lignes.end(), [](const ParametreMix& p) { return p.Coche; })) return std::nullopt;
    cTableMixEvent t;
    if (const ParametreMix& p = (*this)[LigneMix::Instrument]; p.Coche)
        t.Instrument = static_cast<std::int8_t>(std::clamp(p.Valeur, 0, 127));
    for (size_t i = 0; i < std::size(Sons); ++i) {
        const ParametreMix& p = Lignes[PremierSon + i];
        if (!p.Coche) continue;
        // Example: position 31 goes back as 10.
        t.*Sons[i].valeur = static_cast<std::int8_t>(ValeurJauge(std::clamp(p.Valeur, 0, PositionMaxJauge)));
        t.*Sons[i].duree = static_cast<std::int8_t>(Duree(p.Duree));
        t.*Sons[i].tous = p.Tous;
    }
    if (const ParametreMix& p = (*this)[LigneMix::Tempo]; p.Coche) {
        // The tempo row's Tous flag is not carried into the event.
        t.Tempo = std::clamp(p.Valeur, 1, TempoMaxMix);
        t.DureeTempo = static_cast<std::int8_t>(Duree(p.Duree));
    }
    return t;
}

}  // namespace tablo
