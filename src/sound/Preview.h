#pragma once

#include <cstdint>
#include <vector>

#include "model/Piste.h"

namespace tablo {

// One channel message of a short preview played outside the song (a chord being edited, a
// string's tuning): when it goes out, in ticks from the start, and its bytes.
struct MessagePreview {
    std::int64_t Tick = 0;
    std::uint8_t Statut = 0, Donnee1 = 0, Donnee2 = 0;
};

// A note of a preview: its pitch, when it starts and how long it lasts, in ticks.
struct NoteEcoute {
    int Hauteur = 0;
    std::int64_t Debut = 0;
    int Duree = 0;
};

// The notes on the track's main channel (note-on velocity 127, note-off 50), sorted by time.
std::vector<MessagePreview> MessagesNotes(const cPiste& piste, const std::vector<NoteEcoute>& notes);

// The pitches one after the other on the track's main channel, `ecart` ticks apart, each held
// `duree` ticks (note-on velocity 127, note-off 50), sorted by time.
std::vector<MessagePreview> NotesSuccessives(const cPiste& piste, const std::vector<int>& hauteurs, int ecart, int duree);

// The open strings of the track with its capo, from the lowest string to string 1.
std::vector<int> CordesAVide(const cPiste& piste);

}  // namespace tablo
