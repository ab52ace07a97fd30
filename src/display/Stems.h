#pragma once

// Stem directions and beam heights of the standard staff for one cell, decided before anything
// is drawn: the tuplet numbers and the marks of later beats need them, and the drawing only
// reads them.

#include <vector>

#include "display/Beams.h"
#include "display/Notation.h"
#include "model/MesurePiste.h"

namespace tablo {

// Stem of one beat.
struct HampeAccord {
    int SensHampe = 0;  // 1 up, 2 down, 0 no stem
    int YHampe = 0;     // y of the stem's free end
    bool operator==(const HampeAccord&) const = default;
};

// Beats joined under one beam (or a lone beat), with the extreme positions its beam follows.
struct GroupeHampes {
    int Premier = 0;
    int Dernier = 0;
    bool Haut = true;  // stems up
    int Haute = 0;     // highest and lowest drawn position of the group's own notes
    int Basse = 0;
    bool operator==(const GroupeHampes&) const = default;
};

struct HampesCellule {
    std::vector<HampeAccord> Hampes;  // one per beat
    std::vector<GroupeHampes> Groupes;
    bool operator==(const HampesCellule&) const = default;
};

// A note written with its own length when it lasts independently of its beat.
int DureeEcrite(const cAccord& b, const cNote& n);
// A note held beyond its beat belongs to a second voice with its own stem.
bool PlusLongue(const cAccord& b, const cNote& n);

// The stems of a cell whose notation is `notation`, `cle` the clef offset and `yBase` the staff's
// YBaseNotation.
HampesCellule CalculerHampes(const cMesurePiste& cell, const NotationCellule& notation,
                             const GroupementPoutres& poutres, int cle, int yBase);

}  // namespace tablo
