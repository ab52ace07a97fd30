#include "Preview.h"

#include <algorithm>

#include "GenerateurCanaux.h"

namespace tablo {

std::vector<MessagePreview> NotesSuccessives(const cPiste& piste, const std::vector<int>& hauteurs, int ecart, int duree) {
    std::vector<MessagePreview> messages;
    const int canal = CanalPrincipal(piste);
    std::int64_t debut = 0;
    for (int h : hauteurs) {
        const std::uint8_t touche = Octet7(h);
        messages.push_back({debut, Statut(NoteOn, canal), touche, 127});
        messages.push_back({debut + duree, Statut(NoteOff, canal), touche, 50});
        debut += ecart;
    }
    std::stable_sort(messages.begin(), messages.end(),
                     [](const MessagePreview& a, const MessagePreview& b) { return a.Tick < b.Tick; });
    return messages;
}

std::vector<int> CordesAVide(const cPiste& piste) {
    std::vector<int> hauteurs;
    for (int corde = piste.NbCordes; corde >= 1; --corde) hauteurs.push_back(piste.Accordage[corde] + piste.Capo);
    return hauteurs;
}

}  // namespace tablo
