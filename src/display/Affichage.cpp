#include "display/Affichage.h"

#include <algorithm>
#include <cmath>

namespace tablo {

namespace {

// A slide or a hammer-on of the cell may end on the next measure's first note.
bool MarquesVersLaSuivante(const cMesurePiste& cell) {
    for (const cAccord& b : cell.Accords)
        for (const cNote& n : b.Notes)
            if (n.Effets && (n.Effets->HOPO || n.Effets->Slide > 0)) return true;
    return false;
}

}  // namespace

cAffichage::cAffichage(const cPartition& song, const TParamEcran& param) : song_(&song), param_(param) {
    metriques_ = CalculerMetriques(param_, NotationStandard, 6);
}

void cAffichage::TailleZone(int largeur, int hauteur) {
    largeur_ = largeur;
    hauteur_ = hauteur;
}

void cAffichage::CompterPistesVisibles() {
    NbPistesVisibles = 0;
    for (int p = 1; p <= song_->NbPistes(); ++p)
        if (song_->Piste(p)->Visible) ++NbPistesVisibles;
}

const MetriquesPortee& cAffichage::MetriquesVerticales(int piste) {
    const cPiste* t = song_->Piste(piste);
    metriques_ = CalculerMetriques(param_, NotationStandard, t ? t->NbCordes : 6);
    return metriques_;
}

int cAffichage::StavesParSysteme() const { return VueMultipiste ? std::max(NbPistesVisibles, 1) : 1; }

std::vector<int> cAffichage::PistesMontrees() const {
    std::vector<int> pistes;
    if (!VueMultipiste) {
        if (song_->Piste(song_->Curseur.Piste)) pistes.push_back(song_->Curseur.Piste);
        return pistes;
    }
    for (int p = 1; p <= song_->NbPistes(); ++p)
        if (song_->Piste(p)->Visible) pistes.push_back(p);
    return pistes;
}

int cAffichage::NbLignes() const { return mesures_.empty() ? 0 : mesures_.back().Ligne; }

int cAffichage::DebutAccords(int m) const {
    const DispositionMesure& d = Mesure(m);
    return param_.MargeGaucheLignes + Arrondi(d.PosX) + d.LargeurDebutSysteme +
           DebutZoneAccords(*song_->Mesure(m), Precedente(m), NotationStandard);
}

bool cAffichage::DebutDeSysteme(int m) const {
    if (m <= 1) return true;
    return ScrollingVertical && m <= NbMesures() && Mesure(m).Ligne != Mesure(m - 1).Ligne;
}

int cAffichage::SupplementDebutSysteme(int m) const {
    return LargeurRepriseCleArmure(*song_->Mesure(m), Precedente(m), NotationStandard);
}

int cAffichage::DecalageHorizontal() const { return ScrollingVertical ? 0 : BarreH.Position; }

const std::vector<int>& cAffichage::PositionsAccords(int m, int p) const {
    static const std::vector<int> aucune;
    const auto& pistes = Mesure(m).PosAccords;
    return p >= 1 && p <= static_cast<int>(pistes.size()) ? pistes[static_cast<size_t>(p - 1)] : aucune;
}

int cAffichage::XAccord(int m, int p, int accord) const {
    const DispositionMesure& d = Mesure(m);
    const auto& pos = PositionsAccords(m, p);
    const int x = accord >= 1 && accord <= static_cast<int>(pos.size()) ? pos[static_cast<size_t>(accord - 1)] : 0;
    return DebutAccords(m) + Arrondi(x * d.Echelle) - DecalageHorizontal();
}

// The tables follow the song's grid; a structural edit changes its size.
void cAffichage::Dimensionner() {
    mesures_.resize(static_cast<size_t>(song_->NbMesures()));
    pistes_.resize(static_cast<size_t>(song_->NbPistes()));
}

void cAffichage::PlacerPistes() {
    int rang = 0;
    for (int p = 1; p <= song_->NbPistes(); ++p) {
        DispositionPiste& t = pistes_[static_cast<size_t>(p - 1)];
        t.RangVisible = song_->Piste(p)->Visible ? ++rang : 0;
        // Outside the multitrack view the one shown staff stands at the system's top.
        t.DecalageY = VueMultipiste && t.RangVisible > 0 ? (t.RangVisible - 1) * HauteurPortee() : 0;
    }
}

bool cAffichage::EspacementRegulier(int m) const {
    return EspRegulier && m == song_->Curseur.Mesure && !LectureEnCours;
}

double cAffichage::ExposantMesure() const {
    // Beats of several stacked tracks line up only with widths proportional to their lengths.
    if (VueMultipiste && NbPistesVisibles > 1) return 1;
    return ExposantEspacement(param_);
}

double cAffichage::PlusCourte(int m, const std::vector<int>& pistes) const {
    double e = 2880;
    for (int p : pistes)
        for (const cAccord& b : song_->Cellule(m, p)->Accords) e = std::min(e, b.DureeTicks);
    return std::max(e, 15.0);
}

double cAffichage::PlacerAccords(int m, int p, int base, double plusCourte, double exposant) {
    const cMesurePiste& cell = *song_->Cellule(m, p);
    std::vector<int>& pos = mesures_[static_cast<size_t>(m - 1)].PosAccords[static_cast<size_t>(p - 1)];
    pos.resize(cell.Accords.size());
    double x = 0;
    for (size_t i = 0; i < cell.Accords.size(); ++i) {
        pos[i] = Arrondi(x);
        x += base * std::pow(cell.Accords[i].DureeTicks / plusCourte, exposant);
    }
    return x;
}

void cAffichage::CalculerMesure(int m) {
    if (Muet() || m < 1 || m > NbMesures()) return;
    DispositionMesure& d = mesures_[static_cast<size_t>(m - 1)];
    const std::vector<int> pistes = PistesMontrees();
    const bool regulier = EspacementRegulier(m);
    const double exposant = regulier ? 0 : ExposantMesure();
    const double plusCourte = regulier ? 480 : PlusCourte(m, pistes);
    const int base = LargeurBase(plusCourte, EchelleLargeur(param_));

    // Only the shown tracks are laid out; the others' positions are dropped rather than left stale.
    d.PosAccords.resize(static_cast<size_t>(song_->NbPistes()));
    for (auto& pos : d.PosAccords) pos.clear();
    double largeur = 0;
    for (int p : pistes) largeur = std::max(largeur, PlacerAccords(m, p, base, plusCourte, exposant));
    d.LargeurNotes = largeur;
    d.LargeurFixe = LargeurFixe(*song_->Mesure(m), Precedente(m), NotationStandard);
    dispositions_.MesureRecalculee(m);
}

int cAffichage::PremiereMesureDeLigne(int ligne) const {
    for (int m = 1; m <= NbMesures(); ++m)
        if (Mesure(m).Ligne >= ligne) return m;
    return 0;
}

// Measures from `debut` on that fit in the available width (at least one); their natural beat
// width and fixed width come back in c and f. Returns the system's last measure.
int cAffichage::CollecterSysteme(int debut, double& c, double& f) const {
    const double dispo = largeur_ - param_.MargeGaucheLignes - param_.MargeDroiteLignes;
    int fin = debut;
    c = Mesure(debut).LargeurNotes;
    f = Mesure(debut).LargeurFixe + SupplementDebutSysteme(debut);
    while (c + f < dispo && fin < NbMesures()) {
        ++fin;
        c += Mesure(fin).LargeurNotes;
        f += Mesure(fin).LargeurFixe;
    }
    if (fin > debut && c + f >= dispo) {
        c -= Mesure(fin).LargeurNotes;
        f -= Mesure(fin).LargeurFixe;
        --fin;
    }
    return fin;
}

// Places the measures debut..fin as system `ligne`; true when the last of them moved.
bool cAffichage::PoserSysteme(int debut, int fin, int ligne, int y, double facteur) {
    double x = 0;
    bool bouge = false;
    for (int m = debut; m <= fin; ++m) {
        DispositionMesure& d = mesures_[static_cast<size_t>(m - 1)];
        const int supplement = m == debut ? SupplementDebutSysteme(m) : 0;
        bouge = d.Echelle != facteur || d.PosX != x || d.PosY != y || d.Ligne != ligne ||
                d.LargeurDebutSysteme != supplement;
        d.LargeurDebutSysteme = supplement;
        d.Echelle = facteur;
        d.PosX = x;
        d.PosY = y;
        d.Ligne = ligne;
        if (bouge) d.ARedessiner = true;
        x += d.LargeurNotes * facteur + d.LargeurFixeTotale();
    }
    return bouge;
}

void cAffichage::CouperEnLignes(int premiereLigne, int mesureArret) {
    if (Muet() || mesures_.empty()) return;
    const int n = NbMesures();
    int debut = premiereLigne <= 1 ? 1 : PremiereMesureDeLigne(premiereLigne);
    if (debut == 0) return;
    int ligne = premiereLigne <= 1 ? 1 : Mesure(debut).Ligne;
    const int pas = HauteurPortee() * StavesParSysteme();
    const double dispo = largeur_ - param_.MargeGaucheLignes - param_.MargeDroiteLignes;
    int y = pas * (ligne - 1);
    bool arretAtteint = false;
    while (debut <= n) {
        double c = 0, f = 0;
        const int fin = CollecterSysteme(debut, c, f);
        const double facteur = FacteurSysteme(c, f, dispo, fin == n);
        // The rest of the page is unchanged once a system's last measure keeps its place, unless
        // the measure after it used to belong to this system (then the break itself moved). The
        // check is on this pass's moves, not on the paint flag, which an unpainted edit leaves set.
        const bool suivanteDansLigne = fin < n && Mesure(fin + 1).Ligne == ligne;
        const bool bouge = PoserSysteme(debut, fin, ligne, y, facteur);
        arretAtteint = arretAtteint || (mesureArret > 0 && fin >= mesureArret);
        if (arretAtteint && !bouge && !suivanteDansLigne) return;
        debut = fin + 1;
        y += pas;
        ++ligne;
    }
}

double cAffichage::ImposerSysteme(int debut, int fin, int ligne, bool remplir) {
    if (debut < 1 || fin > NbMesures() || debut > fin) return 1;
    double c = 0, f = 0;
    for (int m = debut; m <= fin; ++m) {
        c += Mesure(m).LargeurNotes;
        f += Mesure(m).LargeurFixe;
    }
    const double dispo = largeur_ - param_.MargeGaucheLignes - param_.MargeDroiteLignes;
    double facteur = c > 0 ? (dispo - f) / c : 1;
    if (!remplir) facteur = std::min(facteur, 1.0);
    facteur = std::max(facteur, EchelleMinimale);
    PoserSysteme(debut, fin, ligne, 0, facteur);
    return facteur;
}

void cAffichage::PlacerEnLigne() {
    if (Muet()) return;
    double x = 0;
    for (DispositionMesure& d : mesures_) {
        // Line view never stretches; the drawing relies on Echelle 1, and so does the click mapping.
        const bool bouge = d.PosX != x || d.PosY != 0 || d.Echelle != 1 || d.LargeurDebutSysteme != 0;
        d.LargeurDebutSysteme = 0;
        d.PosY = 0;
        d.PosX = x;
        d.Echelle = 1;
        d.Ligne = 1;
        if (bouge) d.ARedessiner = true;
        x += d.LargeurNotes + d.LargeurFixe;
    }
    LargeurLigne = x;
    RegleBarresLigne();
}

void cAffichage::PisteModifiee(int piste) {
    notation_.Vider();
    dispositions_.Vider();
    if (Muet()) return;
    Dimensionner();
    CompterPistesVisibles();
    MetriquesVerticales(song_->Piste(piste) ? piste : song_->Curseur.Piste);
    PlacerPistes();
    for (int m = 1; m <= NbMesures(); ++m) CalculerMesure(m);
    if (ScrollingVertical) {
        CouperEnLignes(1);
        RegleBarresPage();
        if (GarderVisible) SuivreCurseurPage();
    } else {
        PlacerEnLigne();
        if (GarderVisible) SuivreCurseurLigne();
    }
}

void cAffichage::MesureModifiee(RefCellule cellule) {
    notation_.MesureModifiee(cellule.Mesure);
    dispositions_.MesureModifiee(cellule.Mesure);
    if (Muet()) return;
    const int avant = NbPistesVisibles;
    CompterPistesVisibles();
    // A cell edit cannot move the systems above it, but a changed grid or track visibility can:
    // then everything is laid out again.
    const bool grille = NbMesures() == song_->NbMesures() && NbPistes() == song_->NbPistes();
    if (!grille || avant != NbPistesVisibles || !song_->Cellule(cellule.Mesure, cellule.Piste)) {
        PisteModifiee(cellule.Piste);
        return;
    }
    const int h = cellule.Mesure;
    const bool affichee = CelluleAffichee.Existe() && CelluleAffichee.Mesure <= NbMesures();
    const int hPrec = affichee ? CelluleAffichee.Mesure : 0;
    if (!ScrollingVertical) {
        CalculerMesure(h);
        if (affichee) CalculerMesure(hPrec);
        PlacerEnLigne();
        if (GarderVisible) SuivreCurseurLigne();
        return;
    }
    int ligne = Mesure(h).Ligne - 1;
    int arret = h;
    if (affichee) {
        CalculerMesure(hPrec);
        if (Mesure(hPrec).Ligne < Mesure(h).Ligne) ligne = Mesure(hPrec).Ligne - 1;
        else arret = hPrec;
    }
    if (!(cellule == CelluleAffichee)) CalculerMesure(h);
    CouperEnLignes(std::max(ligne, 1), arret);
    mesures_[static_cast<size_t>(h - 1)].ARedessiner = true;
    // The previous measure's marks may point into this one (a slide or an arc to its first beat).
    if (h > 1 && MarquesVersLaSuivante(*song_->Cellule(h - 1, cellule.Piste)))
        mesures_[static_cast<size_t>(h - 2)].ARedessiner = true;
    if (affichee) mesures_[static_cast<size_t>(hPrec - 1)].ARedessiner = true;
    RegleBarresPage();
    if (GarderVisible) SuivreCurseurPage();
}

void cAffichage::Affiche() {
    if (Muet()) return;
    CelluleAffichee = {song_->Curseur.Mesure, song_->Curseur.Piste};
}

}  // namespace tablo
