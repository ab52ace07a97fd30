#pragma once

#include <array>
#include <optional>

#include "model/Partition.h"

namespace tablo {

// The rows of the "Mix Table Change Event" dialog, in the order it shows them.
enum class LigneMix { Instrument, Volume, Pan, Chorus, Reverb, Phaser, Tremolo, Tempo };
inline constexpr int NbLignesMix = 8;
inline constexpr int DureeMaxMix = 16;  // transitions run over at most 16 beats
inline constexpr int TempoMaxMix = 999;

// One row: whether the beat changes this parameter, to what, over how many beats, and on every
// track of the port. `Valeur` is the program for the instrument, the gauge position (0..48, three
// times the sound value) for the six sounds, and the number typed for the tempo.
struct ParametreMix {
    bool Coche = false;
    int Valeur = 0;
    int Duree = 0;
    bool Tous = false;
};

// What the dialog shows and edits; the window only maps it to its controls.
struct TableMixForm {
    std::array<ParametreMix, NbLignesMix> Lignes{};

    ParametreMix& operator[](LigneMix l) { return Lignes[static_cast<size_t>(l)]; }
    const ParametreMix& operator[](LigneMix l) const { return Lignes[static_cast<size_t>(l)]; }

    // Every row unchecked at the values the track's channel entry and the song's tempo hold; then
    // every parameter that `actuel` sets, checked at its value, transition and "All Tracks" flag.
    static TableMixForm Ouvrir(const cPartition& song, int piste, const cTableMixEvent* actuel);
    // "Effacer": every row and every "All Tracks" flag unchecked; values stay as they are.
    void Effacer();
    // What OK hands back: nothing when no row is checked, else the change with the checked
    // rows' values (a gauge's position / 3, rounded) and the unchecked ones unchanged (-1, 0).
    std::optional<cTableMixEvent> Resultat() const;
};

}  // namespace tablo
