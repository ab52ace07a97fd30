// Scroll-bar ranges and keeping the cursor's staff in view.

#include <algorithm>

#include "display/Affichage.h"

namespace tablo {

namespace {

void Regler(BarreDefilement& barre, int maximum, int grandPas) {
    barre.Maximum = std::max(maximum, 0);
    barre.GrandPas = grandPas;
    barre.Active = barre.Maximum > 0;
    barre.Position = std::clamp(barre.Position, 0, barre.Maximum);
}

int Borner(int position, const BarreDefilement& barre) { return std::clamp(position, 0, barre.Maximum); }

}  // namespace

void cAffichage::RegleBarresPage() {
    if (Muet()) return;
    // The vertical position counts whole staves, so a system never shows cut at the top.
    Regler(BarreV, StavesParSysteme() * NbLignes() - 1, 1);
    Regler(BarreH, 0, BarreH.GrandPas);
}

void cAffichage::RegleBarresLigne() {
    if (Muet()) return;
    Regler(BarreH, Arrondi(LargeurLigne + 25) - largeur_, largeur_ - 30);
    Regler(BarreV, StavesParSysteme() - 1, 1);
}

int cAffichage::YCurseur() const {
    const int m = song_->Curseur.Mesure;
    const int y = m >= 1 && m <= NbMesures() ? Mesure(m).PosY : 0;
    const int p = song_->Curseur.Piste;
    if (!VueMultipiste || p < 1 || p > NbPistes()) return y;
    return y + std::max(Piste(p).RangVisible - 1, 0) * HauteurPortee();
}

// The vertical position that shows the staff whose top is at `a` (pixels in the page of staves),
// starting from position `pos`. In page view playback may turn a whole screen or follow staff by
// staff; in line view the staves of the tracks are only brought into view.
int cAffichage::PositionSuivie(int a, int pos, bool page) const {
    const int h = HauteurPortee();
    if (h <= 0) return pos;
    const int enHaut = std::max(Arrondi(static_cast<double>(a) / h), 0);
    const bool lecture = page && LectureEnCours;
    if (lecture && TypeScrolling == 2 && a - pos * h > 0) pos = enHaut;
    if (hauteur_ < h) return Borner(enHaut, BarreV);
    if (a + h - pos * h > hauteur_) pos = lecture ? enHaut : std::max((a + h - hauteur_) / h + 1, 0);
    if (a - pos * h >= 0) return Borner(pos, BarreV);
    return Borner(enHaut, BarreV);
}

void cAffichage::SuivreCurseurPage() {
    if (Muet() || !ScrollingVertical || BarreV.Maximum == 0) return;
    BarreV.Position = PositionSuivie(YCurseur(), BarreV.Position, true);
}

void cAffichage::SuivreCurseurLigne() {
    if (Muet() || ScrollingVertical) return;
    const int m = song_->Curseur.Mesure;
    const int p = song_->Curseur.Piste;
    if (m < 1 || m > NbMesures() || p < 1 || p > NbPistes()) return;
    const DispositionMesure& d = Mesure(m);
    const cMesure& h = *song_->Mesure(m);
    const auto& pos = PositionsAccords(m, p);
    const int a = song_->Curseur.Accord;
    const int xAccord = a >= 1 && a <= static_cast<int>(pos.size()) ? pos[static_cast<size_t>(a - 1)] : 0;
    const double x = param_.MargeGaucheLignes + d.PosX + 23 + (h.RenvDeb || m == 1 ? 10 : 0) +
                     LargeurSignature(h, Precedente(m), NotationStandard) + Arrondi(xAccord * d.Echelle);

    const int w = largeur_;
    const int marge = std::min(Arrondi(w / 2.0), 70);
    int position = BarreH.Position;
    if (x > position + w - marge)
        position = Borner(LectureEnCours ? Arrondi(x) - marge : Arrondi(x) + marge - w, BarreH);
    if (x < position + marge) position = Borner(Arrondi(x) - marge, BarreH);
    BarreH.Position = position;

    if (VueMultipiste) BarreV.Position = PositionSuivie(Piste(p).DecalageY, BarreV.Position, false);
}

}  // namespace tablo
