// Mapping a click on the score to a cursor position, and the status-bar texts of the cursor.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "display/Affichage.h"
#include "model/Duree.h"

namespace tablo {

namespace {

// Lowest and highest drawn staff positions a click may select; higher clicks mean the tablature.
constexpr int PorteeMin = 21;
constexpr int PorteeMax = 51;

}  // namespace

// Returns a default target, not marked valid, when the display is muted, has no layout, or its
// measure or track counts differ from the song's. Otherwise it picks the track, then the measure,
// then the beat, then a staff position or string.
CibleClic cAffichage::CliquerPartition(int x, int y) const {
    CibleClic c;
    if (Muet() || mesures_.empty() || NbMesures() != song_->NbMesures() || NbPistes() != song_->NbPistes())
        return c;
    const int h = HauteurPortee();
    const int vpos = BarreV.Position;

    c.Piste = song_->Curseur.Piste;
    if (const std::vector<int> montrees = PistesMontrees(); VueMultipiste && !montrees.empty()) {
        const int t = static_cast<int>(montrees.size());
        // In multitrack view the row under the click, counted with the scrolled staves, wraps over
        // the shown tracks. With three tracks and no scroll, row 0 gives r = 1 and the first
        // track; row 2 gives r = 0, turned into 3, and the third track.
        int r = (y / h + vpos + 1) % t;
        if (r <= 0) r += t;
        c.Piste = montrees[static_cast<size_t>(r - 1)];
    }
    if (!song_->Piste(c.Piste)) return c;
    const int decalage = Piste(c.Piste).DecalageY;

    // The measure whose drawn box, bounds included, holds the point.
    const double xs = DecalageHorizontal() + x - param_.MargeGaucheLignes;
    // The vertical scroll position counts whole staves, so it converts to page pixels through h.
    const int ys = h * vpos + y;
    for (int m = 1; m <= NbMesures() && c.Mesure == 0; ++m) {
        const DispositionMesure& d = Mesure(m);
        const int haut = d.PosY + decalage;
        if (xs >= d.PosX && xs <= d.PosX + d.LargeurDessinee() && ys >= haut && ys <= haut + h) c.Mesure = m;
    }
    const cMesurePiste* cell = nullptr;
    // A click outside every measure box lands after the end: on the last measure, at its last
    // beat, or at beat 1 if the measure is empty.
    if (c.Mesure == 0) {
        c.ApresFin = true;
        c.Mesure = NbMesures();
        cell = song_->Cellule(c.Mesure, c.Piste);
        c.Accord = std::max(cell->NbAccords(), 1);
    } else {
        // The leftmost of equally near beats wins.
        cell = song_->Cellule(c.Mesure, c.Piste);
        c.Accord = 1;
        // Only beats nearer than 5000 pixels can replace the default of beat 1.
        int meilleure = 5000;
        for (int a = 1; a <= cell->NbAccords(); ++a) {
            const int distance = std::abs(XAccord(c.Mesure, c.Piste, a) - x);
            if (distance < meilleure) {
                meilleure = distance;
                c.Accord = a;
            }
        }
    }

    const cPiste& piste = *song_->Piste(c.Piste);
    const MetriquesPortee met = CalculerMetriques(param_, NotationStandard, piste.NbCordes);
    // The click's height is taken relative to the top of this track's staff in the chosen measure.
    const int yr = ys - (Mesure(c.Mesure).PosY + decalage);
    if (NotationStandard && !piste.Batterie) {
        // One staff position per 3.5 pixels above the notation base. For example, 140 pixels above
        // it gives 140 × 2 / 7 = 40. Anything below position 21 is raised to 21.
        const int q = std::max(Arrondi((met.YBaseNotation - yr) * 2 / 7.0), PorteeMin);
        if (q <= PorteeMax) {
            c.SurPortee = true;
            c.PositionPortee = q;
            // The cursor string is derived from the clef offset of the track's last tuned string,
            // minus the staff position.
            c.CordeCurseur = DecalageCle(piste.Batterie, piste.Accordage[std::clamp(piste.NbCordes, 1, MaxCordes)]) - q;
            c.Valide = true;
            return c;
        }
    }
    // The string is the nearest line from the first string, 1-based. A click two line spacings
    // below the first string gives 2 + 1 = 3.
    const int brute = Arrondi(static_cast<double>(yr - met.YPremiereCorde) / param_.EspLignes) + 1;
    c.Corde = std::clamp(brute, 1, std::max(piste.NbCordes, 1));
    c.CordeCurseur = c.Corde;
    // A negative raw value means at least 1.5 spacings above the first string. This is reported
    // only when playback is not running.
    c.AuDessusTablature = brute < 0 && !LectureEnCours;
    c.Valide = true;
    return c;
}

// Targets that are not valid are ignored. The repaint uses the song's cursor after the moves, not
// the target's raw values.
void cAffichage::AllerA(cPartition& song, const CibleClic& cible) {
    if (Muet() || !cible.Valide) return;
    song.AllerPiste(cible.Piste);
    song.AllerMesure(cible.Mesure);
    song.AllerAccord(cible.Accord);
    song.AllerCorde(cible.CordeCurseur);
    // A click never starts or extends a selection.
    song.Selection.Effacer();
    MesureModifiee({song.Curseur.Mesure, song.Curseur.Piste});
}

TextesEtat cAffichage::MajBarreEtat() const {
    TextesEtat t;
    const cMesurePiste* cell = song_->CelluleCourante();
    const cMesure* h = song_->Mesure(song_->Curseur.Mesure);
    if (!cell || !h) return t;
    char texte[64];
    // The measure numbers are zero-padded to three digits, for example "007 : 120".
    std::snprintf(texte, sizeof texte, "%03d : %03d", song_->Curseur.Mesure, song_->NbMesures());
    t.Mesures = texte;
    const double total = cell->DureeTotale / TicksParNoire;
    const double pleine = h->DureeTicks / TicksParNoire;
    std::snprintf(texte, sizeof texte, "%.3f : %.3f", total, pleine);
    t.Durees = texte;
    // The cell's own duration check takes priority. Otherwise its length is compared with the
    // measure's, both rounded to three decimals, and equal values count as complete.
    if (cell->SansFauteDeDuree()) t.Cle = "Gene-MesureComplete";
    else if (Arrondi3(total) < Arrondi3(pleine)) t.Cle = "Gene-MesureIncomplete";
    else if (Arrondi3(total) > Arrondi3(pleine)) t.Cle = "Gene-MesureDepassee";
    else t.Cle = "Gene-MesureComplete";
    return t;
}

}  // namespace tablo
