#pragma once

#include <vector>

#include "Accord.h"

namespace tablo {

// One cell of the song grid: the beats one track plays in one measure. A cell knows neither its
// header nor its track, so that undo snapshots can share it; the song finds it by numbers.
struct cMesurePiste {
    std::vector<cAccord> Accords;  // reach them through Accord(position)
    double DureeTotale = 0;
    bool Complete = false;
    bool SansIndex = false;        // while set, beat insertions do not renumber

    int NbAccords() const { return static_cast<int>(Accords.size()); }
    cAccord* Accord(int position);
    const cAccord* Accord(int position) const;
    cAccord* DernierAccord() { return Accord(NbAccords()); }
    const cAccord* DernierAccord() const { return Accord(NbAccords()); }

    // A new zero-filled beat before (after) the beat at `position`; 0 makes it the first beat.
    // Null when the cell already holds the most beats a cell may hold.
    cAccord* InsererAccordAvant(int position);
    cAccord* InsererAccordApres(int position);
    void SupprimerAccord(int position);
    void SupprimerAccords();
    void RenumeroterAccords();

    // Turns the beat at `position` into a fresh empty beat with `nbCordes` empty note slots. Its
    // duration follows the beat before it, or `dernierPrecedent` (the last beat of the track's
    // previous cell) when it is the first beat.
    void InitialiserAccordVide(int position, int nbCordes, const cAccord* dernierPrecedent);

    // Recomputes DureeTotale and Complete against the measure's full length in ticks.
    void CalculerDureeTotale(double dureeMesure);

    // Not written yet: no beat, or a first beat still empty. The bar-length check passes such a
    // cell over, and the display, which must agree with it, neither colours it as a bad bar nor
    // calls it short.
    bool CommenceVide() const { return Accords.empty() || Accords.front().Etat == AccordVide; }
    // What the check and the display accept: complete, or not written yet.
    bool SansFauteDeDuree() const { return Complete || CommenceVide(); }

    void CopierCellule(const cMesurePiste& source) { *this = source; }

    bool operator==(const cMesurePiste& o) const {
        return Accords == o.Accords && DureeTotale == o.DureeTotale && Complete == o.Complete;
    }
};

}  // namespace tablo
