#pragma once

// Cells of notes for the standard staff tests.

#include <utility>
#include <vector>

#include "model/Partition.h"

namespace tablo::test {

// One beat: its duration code and its (string, fret) notes.
struct Temps {
    int duree = 0;
    std::vector<std::pair<int, int>> notes;
};

inline void PoserTemps(cPartition& s, int m, const std::vector<Temps>& temps, int piste = 1) {
    cMesurePiste& cell = *s.EditerCellule(m, piste);
    cell.SupprimerAccords();
    for (size_t i = 0; i < temps.size(); ++i) {
        cAccord& b = *cell.InsererAccordApres(static_cast<int>(i));
        b.Etat = AccordNotes;
        b.Duree = static_cast<std::int8_t>(temps[i].duree);
        for (int c = 0; c < s.Piste(piste)->NbCordes; ++c) b.InsererNoteApres(c);
        for (auto [corde, frette] : temps[i].notes) {
            b.Note(corde)->Genre = NoteNormale;
            b.Note(corde)->Frette = static_cast<std::int8_t>(frette);
        }
        b.CalculerDuree();
    }
    s.CalculerDureeTotale(m, piste);
}

}  // namespace tablo::test
