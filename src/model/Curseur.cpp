/*
 * Steps a position beat by beat along one track, crossing into neighbouring measures' cells when a
 * cell's beats run out, and searches back along one string for the nearest earlier note passing a
 * test. Track and string never change while stepping.
 */
#include "Curseur.h"

#include "Partition.h"

namespace tablo {

// At beat 1 the loop skips absent or empty cells. For example, from measure 4 beat 1, with measure
// 3 empty and measure 2 holding 5 beats, the result is measure 2 beat 5.
bool PasPrecedent(const cPartition& song, PositionNote& pos) {
    if (pos.Accord > 1) {
        --pos.Accord;
        return true;
    }
    for (int m = pos.Mesure - 1; m >= 1; --m) {
        const cMesurePiste* cell = song.Cellule(m, pos.Piste);
        if (cell && cell->NbAccords() > 0) {
            pos.Mesure = m;
            pos.Accord = cell->NbAccords();
            return true;
        }
    }
    return false;
}

// The forward step lands on beat 1 of the next non-empty cell, up to the song's last measure.
bool PasSuivant(const cPartition& song, PositionNote& pos) {
    const cMesurePiste* here = song.Cellule(pos.Mesure, pos.Piste);
    if (here && pos.Accord < here->NbAccords()) {
        ++pos.Accord;
        return true;
    }
    for (int m = pos.Mesure + 1; m <= song.NbMesures(); ++m) {
        const cMesurePiste* cell = song.Cellule(m, pos.Piste);
        if (cell && cell->NbAccords() > 0) {
            pos.Mesure = m;
            pos.Accord = 1;
            return true;
        }
    }
    return false;
}

const cNote* NoteA(const cPartition& song, const PositionNote& pos) {
    const cMesurePiste* cell = song.Cellule(pos.Mesure, pos.Piste);
    const cAccord* b = cell ? cell->Accord(pos.Accord) : nullptr;
    return b ? b->Note(pos.Corde) : nullptr;
}

namespace {

// The start is taken by value, so the caller's position is untouched. The start slot itself is
// never tested. A beat lacking the string yields a null note and is passed over.
template <class Stop>
std::optional<PositionNote> ChercherEnArriere(const cPartition& song, PositionNote pos, Stop stop) {
    while (PasPrecedent(song, pos)) {
        const cNote* n = NoteA(song, pos);
        if (n && stop(*n)) return pos;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PositionNote> NotePrecedente(const cPartition& song, PositionNote depart) {
    return ChercherEnArriere(song, depart, [](const cNote& n) { return n.Genre != NoteAbsente; });
}

std::optional<PositionNote> NoteTenue(const cPartition& song, PositionNote depart) {
    return ChercherEnArriere(song, depart,
                             [](const cNote& n) { return n.Genre == NoteNormale || n.Genre == NoteMorte; });
}

}  // namespace tablo
