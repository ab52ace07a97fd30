#include "display/Beams.h"

#include <algorithm>

#include "display/LayoutRules.h"
#include "model/Limits.h"

namespace tablo {

namespace {

// Tuplet lengths are not whole ticks; a beat that ends on a group's end must count as inside it.
constexpr double Tolerance = 1e-6;

bool EstPuissanceDeDeux(int a) { return a == 2 || a == 4 || a == 8 || a == 16 || a == 32; }

// Compound groups of a denominator of 8 or more: threes while more than four units remain.
std::vector<int> GroupesComposes(int a) {
    std::vector<int> g;
    while (a > 4) {
        g.push_back(3);
        a -= 3;
    }
    if (a == 4) {
        g.push_back(2);
        g.push_back(2);
    } else if (a > 0) {
        g.push_back(a);
    }
    return g;
}

int DureeCode(const cAccord& b) { return b.Duree; }

// Step 4: a beam breaks where the next beat leaves the current group.
void CouperAuxGroupes(const cMesurePiste& cell, const GroupesMesure& groupes, std::vector<int>& poutres) {
    if (groupes.Groupes.empty()) return;
    int g = 0;
    double fin = groupes.Ticks(0);
    double pos = cell.Accords.front().DureeTicks;
    for (size_t i = 0; i + 1 < cell.Accords.size(); ++i) {
        const double finSuivant = pos + cell.Accords[i + 1].DureeTicks;
        if (finSuivant > fin + Tolerance) {
            poutres[i] = 0;
            while (fin + Tolerance < finSuivant && g + 1 < groupes.NbGroupes()) fin += groupes.Ticks(++g);
        }
        pos = finSuivant;
    }
}

// Step 5: rests share the smaller beam count with their neighbours, so a beam may reach a rest
// but never grows past it.
void AjusterSilences(const cMesurePiste& cell, std::vector<int>& poutres) {
    const size_t n = cell.Accords.size();
    if (cell.Accords.front().Etat == AccordSilence) poutres[0] = 0;
    for (size_t i = 1; i < n; ++i) {
        if (cell.Accords[i].Etat == AccordSilence) poutres[i] = poutres[i - 1] = std::min(poutres[i], poutres[i - 1]);
        if (i + 1 < n && cell.Accords[i + 1].Etat == AccordSilence)
            poutres[i] = poutres[i + 1] = std::min(poutres[i], poutres[i + 1]);
    }
}

}  // namespace

double GroupesMesure::Ticks(int g) const {
    return static_cast<double>(Groupes[static_cast<size_t>(g)]) * TicksParNoire / UniteGroupes;
}

GroupesMesure GroupesSignature(int a, int d) {
    // 8/8 is felt as 4/4, 16/16 likewise: the numerator becomes quarter notes.
    if (d > 4 && EstPuissanceDeDeux(a) && a >= d) {
        a = Arrondi(a / (d / 4.0));
        d = 4;
    }
    GroupesMesure r;
    if (d <= 4) {
        const int n = d == 1 ? 4 * a : d == 2 ? 2 * a : a;
        r.Groupes.assign(static_cast<size_t>(std::max(n, 0)), 2);
        r.UniteGroupes = 2;
    } else {
        r.Groupes = GroupesComposes(a);
        r.UniteGroupes = Arrondi(d / 4.0);
    }
    return r;
}

GroupementPoutres GrouperPoutres(const cMesure& header, const cMesurePiste& cell) {
    GroupementPoutres r;
    r.Groupes = GroupesSignature(header.SignNum, header.SignDen);
    const size_t n = cell.Accords.size();
    if (n == 0) return r;
    r.Poutres.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const int suivant = i + 1 < n ? DureeCode(cell.Accords[i + 1]) : 0;
        r.Poutres[i] = std::min(DureeCode(cell.Accords[i]), suivant);
    }
    CouperAuxGroupes(cell, r.Groupes, r.Poutres);
    AjusterSilences(cell, r.Poutres);
    r.CotePoutre.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const int precedent = i > 0 ? r.Poutres[i - 1] : 0;
        r.CotePoutre[i] = r.Poutres[i] < precedent ? 1 : 2;
    }
    return r;
}

}  // namespace tablo
