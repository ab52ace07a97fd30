#pragma once

#include "tools/Fingering.h"

namespace tablo::test {

// The first fingering the search finds for a chord named by its root and type on a standard
// six-string neck, with the medium filter.
inline cDiagramme PremierDoigte(int racine, int type) {
    ChoixAccord c;
    c.Racine = racine;
    c.Type = type;
    const TonsAccord tons = ConstruireAccord(c);
    const RechercheDoigtes r = ChercherDoigtes(c, tons, Manche{}, FiltreDoigtes::Moyen, "");
    return r.Doigtes.empty() ? cDiagramme{} : r.Doigtes.front();
}

}  // namespace tablo::test
