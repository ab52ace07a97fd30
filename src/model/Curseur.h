#pragma once

#include <optional>

namespace tablo {

class cPartition;
struct cNote;

// A note slot reached by stepping along one string of one track.
struct PositionNote {
    int Mesure = 1;
    int Piste = 1;
    int Accord = 1;
    int Corde = 1;
    bool operator==(const PositionNote&) const = default;
};

// One beat back (forward) along the track, crossing into the previous (next) cell; false, with the
// position unchanged, past the track's first (last) beat.
bool PasPrecedent(const cPartition& song, PositionNote& pos);
bool PasSuivant(const cPartition& song, PositionNote& pos);

// The note slot at a position, or null.
const cNote* NoteA(const cPartition& song, const PositionNote& pos);

// The nearest earlier slot of the string holding any note (a tied note included).
std::optional<PositionNote> NotePrecedente(const cPartition& song, PositionNote depart);
// The note a tied note holds: the nearest earlier normal or dead note, past empty slots and ties.
std::optional<PositionNote> NoteTenue(const cPartition& song, PositionNote depart);

}  // namespace tablo
