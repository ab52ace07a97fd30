/*
 * Turns preview notes into timed MIDI messages on the track's main channel. Each note gives a
 * note-on at velocity 127 at its start and a note-off at velocity 50 at its start plus its
 * duration.
 */
#include "Preview.h"

#include <algorithm>

#include "GenerateurCanaux.h"

namespace tablo {

std::vector<MessagePreview> MessagesNotes(const cPiste& piste, const std::vector<NoteEcoute>& notes) {
    std::vector<MessagePreview> messages;
    const int canal = CanalPrincipal(piste);
    for (const NoteEcoute& n : notes) {
        const std::uint8_t touche = Octet7(n.Hauteur);
        messages.push_back({n.Debut, Statut(NoteOn, canal), touche, 127});
        messages.push_back({n.Debut + n.Duree, Statut(NoteOff, canal), touche, 50});
    }
    // Stable, so equal ticks keep insertion order: a note ending at tick 100 sends its note-off
    // before a later note starting at 100 sends its note-on.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const MessagePreview& a, const MessagePreview& b) { return a.Tick < b.Tick; });
    return messages;
}

// Note i starts at i * ecart; with ecart 100 the starts are ticks 0, 100, 200.
std::vector<MessagePreview> NotesSuccessives(const cPiste& piste, const std::vector<int>& hauteurs, int ecart, int duree) {
    std::vector<NoteEcoute> notes;
    std::int64_t debut = 0;
    for (int h : hauteurs) {
        notes.push_back({h, debut, duree});
        debut += ecart;
    }
    return MessagesNotes(piste, notes);
}

std::vector<int> CordesAVide(const cPiste& piste) {
    std::vector<int> hauteurs;
    // Goes from the highest string number down to 1, each pitch raised by the capo.
    for (int corde = piste.NbCordes; corde >= 1; --corde) hauteurs.push_back(piste.Accordage[corde] + piste.Capo);
    return hauteurs;
}

}  // namespace tablo
