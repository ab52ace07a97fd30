// Transposition: every normal note keeps its string and sounds `demiTons` higher, then the
// placement moves the notes to strings where they can be played.
#include <algorithm>

#include "model/edit/CellBackup.h"
#include "model/edit/Placement.h"

namespace tablo {

namespace {

// Shifts the pitch rather than the written fret, so that a note crossing the nut of a banjo's
// short fifth string keeps its pitch rule.
void Decaler(cPartition& song, int p, int demiTons) {
    const cPiste& t = *song.Piste(p);
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesurePiste& lu = *song.Cellule(m, p);
        const bool aDesNotes = std::any_of(lu.Accords.begin(), lu.Accords.end(),
                                           [](const cAccord& b) { return b.Etat == AccordNotes; });
        if (!aDesNotes || demiTons == 0) continue;
        for (cAccord& b : song.EditerCellule(m, p)->Accords) {
            if (b.Etat != AccordNotes) continue;
            const int cordes = std::min(t.NbCordes, b.NbNotes());
            for (int s = 1; s <= cordes; ++s) {
                cNote& n = *b.Note(s);
                if (n.Genre != NoteNormale) continue;
                const int frette = FretteEcrite(t, s, HauteurPlacement(t, s, n.Frette) + demiTons);
                n.Frette = static_cast<std::int8_t>(std::clamp(frette, -128, 127));
            }
        }
    }
}

}  // namespace

bool Transposer(cPartition& song, int piste, int demiTons, bool toutesPistes, const Progression& progression) {
    std::vector<int> pistes;
    for (int p = 1; p <= song.NbPistes(); ++p)
        if ((toutesPistes || p == piste) && !song.Piste(p)->Batterie) pistes.push_back(p);
    const CopieCellules avant(song);
    const int total = static_cast<int>(pistes.size()) * song.NbMesures();
    for (size_t i = 0; i < pistes.size(); ++i) {
        Decaler(song, pistes[i], demiTons);
        const int fait = static_cast<int>(i) * song.NbMesures();
        const Progression parPiste = [&](int mesures, int) { return !progression || progression(fait + mesures, total); };
        if (!OptimiserPlacement(song, pistes[i], 1, song.NbMesures(), parPiste)) {
            avant.Restaurer(song, pistes);
            return false;
        }
    }
    return true;
}

}  // namespace tablo
