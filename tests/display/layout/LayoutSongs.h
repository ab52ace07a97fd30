#pragma once

// Small songs for the layout tests: only beat lengths, headers and tracks matter to the layout.

#include <initializer_list>
#include <vector>

#include "config/Config.h"
#include "display/Affichage.h"
#include "model/Partition.h"

namespace tablo::test {

// A song of `mesures` x `pistes` cells.
inline cPartition Grille(int mesures, int pistes) {
    cPartition s;
    s.ChargementEnCours = true;
    for (int p = 1; p < pistes; ++p) s.InsererPisteApres(s.DernierePiste());
    for (int m = 1; m < mesures; ++m) s.InsererMesureApres(s.DerniereMesure());
    s.ChargementEnCours = false;
    s.ReconstruireIndex();
    return s;
}

// Replaces a cell's beats by beats of the given lengths in ticks.
inline void Poser(cPartition& s, int m, int p, const std::vector<double>& ticks) {
    cMesurePiste& cell = *s.EditerCellule(m, p);
    cell.SupprimerAccords();
    for (size_t i = 0; i < ticks.size(); ++i) {
        cAccord& b = *cell.InsererAccordApres(static_cast<int>(i));
        b.Etat = AccordNotes;
        b.DureeTicks = ticks[i];
    }
}

// Every cell of the song holds four quarter notes.
inline cPartition Noires(int mesures, int pistes = 1) {
    cPartition s = Grille(mesures, pistes);
    for (int m = 1; m <= mesures; ++m)
        for (int p = 1; p <= pistes; ++p) Poser(s, m, p, {480, 480, 480, 480});
    return s;
}

// A laid-out display of the song in a score area of the given size.
inline cAffichage Disposer(const cPartition& s, int largeur, int hauteur = 600, TParamEcran param = {},
                           bool page = true, bool multi = false) {
    cAffichage a(s, param);
    a.ScrollingVertical = page;
    a.VueMultipiste = multi;
    a.TailleZone(largeur, hauteur);
    a.PisteModifiee(s.Curseur.Piste);
    return a;
}

}  // namespace tablo::test
