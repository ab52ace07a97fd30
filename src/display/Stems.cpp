#include "display/Stems.h"

#include <algorithm>
#include <climits>

#include "model/Duree.h"

namespace tablo {

int DureeEcrite(const cAccord& b, const cNote& n) { return n.DureeIndependante ? n.Duree : b.Duree; }

bool PlusLongue(const cAccord& b, const cNote& n) { return n.DureeIndependante && n.DureeTicks > b.DureeTicks; }

namespace {

// Decides one group: the main voice goes down when an upper note of a beat is held beyond it,
// leaving the up side to that note's own stem. False when the group holds nothing but held notes,
// which carry their own stems.
bool DeciderGroupe(const cMesurePiste& cell, const NotationCellule& notation, int cle, GroupeHampes& g) {
    int hi = INT_MIN;
    int lo = INT_MAX;
    for (int a = g.Premier; a <= g.Dernier; ++a) {
        const cAccord& b = *cell.Accord(a);
        if (b.Etat != AccordNotes) continue;
        const auto& entrees = notation[static_cast<size_t>(a - 1)].Entrees;
        for (size_t i = 0; i < entrees.size(); ++i) {
            const bool longue = PlusLongue(b, *b.Note(entrees[i].CordeNote));
            if (longue && i > 0) g.Haut = false;
            if (longue) continue;
            hi = std::max(hi, entrees[i].PosNote + cle);
            lo = std::min(lo, entrees[i].PosNote + cle);
        }
    }
    if (hi == INT_MIN) return false;
    g.Haute = hi;
    g.Basse = lo;
    return true;
}

// A beat whose notes are all whole notes, or all held beyond it, has no stem of the main voice.
bool SansHampe(const cAccord& b, const NotationAccord& n) {
    bool toutesRondes = true;
    bool aucune = true;
    for (const EntreeNotation& e : n.Entrees) {
        const cNote& note = *b.Note(e.CordeNote);
        if (DureeEcrite(b, note) > DureeRonde) toutesRondes = false;
        if (!PlusLongue(b, note)) aucune = false;
    }
    return toutesRondes || aucune;
}

}  // namespace

HampesCellule CalculerHampes(const cMesurePiste& cell, const NotationCellule& notation,
                             const GroupementPoutres& poutres, int cle, int yBase) {
    HampesCellule r;
    const int n = cell.NbAccords();
    r.Hampes.assign(static_cast<size_t>(n), {});
    for (int a = 1; a <= n; ++a) {
        if (cell.Accord(a)->Etat != AccordNotes) continue;
        GroupeHampes g;
        g.Premier = a;
        while (a < n && poutres.Poutres[static_cast<size_t>(a - 1)] > 0 && cell.Accord(a + 1)->Etat != AccordVide) ++a;
        g.Dernier = a;
        if (!DeciderGroupe(cell, notation, cle, g)) continue;
        const int bout = g.Haut ? YPosition(yBase, g.Haute) - 22 : YPosition(yBase, g.Basse) + 22 + 4;
        for (int k = g.Premier; k <= g.Dernier; ++k) {
            HampeAccord& h = r.Hampes[static_cast<size_t>(k - 1)];
            h = {g.Haut ? 1 : 2, bout};
            const cAccord& b = *cell.Accord(k);
            if (b.Etat == AccordNotes && SansHampe(b, notation[static_cast<size_t>(k - 1)])) h.SensHampe = 0;
        }
        r.Groupes.push_back(g);
    }
    return r;
}

}  // namespace tablo
