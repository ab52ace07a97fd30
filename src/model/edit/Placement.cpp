// Fingering placement: every assignment of a beat's pitches to strings is tried; the one that
// plays the most pitches and costs least is kept. Tied notes move with the note they continue.
#include "model/edit/Placement.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/Curseur.h"
#include "model/edit/CellBackup.h"

namespace tablo {

namespace {

constexpr double PoidsAnticipation = 4.0;
constexpr double PoidsPosition = 0.35;
constexpr double PenaliteFrette = 1000;
constexpr double PoidsCordeAVide = 0.7;
constexpr double PoidsPasses[] = {7.0, 3.0, 0.0};

bool Banjo5(const cPiste& t, int corde) { return t.Banjo5Cordes && corde == 5; }

std::int8_t Frette8(int frette) { return static_cast<std::int8_t>(std::clamp(frette, -128, 127)); }

void RendreSilence(cAccord& b) {
    b.ReinitialiserNotes();
    b.Effets.reset();
    b.Etat = AccordSilence;
}

}  // namespace

int HauteurPlacement(const cPiste& t, int corde, int frette) {
    return t.Accordage[corde] + frette - (Banjo5(t, corde) && frette > 0 ? 5 : 0);
}

int FretteEcrite(const cPiste& t, int corde, int hauteur) {
    const int frette = hauteur - t.Accordage[corde];
    return frette + (Banjo5(t, corde) && frette > 0 ? 5 : 0);
}

bool Jouable(const cPiste& t, int corde, int hauteur) {
    const int ecart = hauteur - t.Accordage[corde];
    return ecart >= 0 && ecart <= MaxFrettePlacement;
}

bool PlageMesuresValide(const cPartition& song, int deb, int fin) {
    return deb >= 1 && deb <= song.NbMesures() && fin >= deb && fin <= song.NbMesures();
}

// What the search over one beat needs, worked out once: the written fret of every pitch on every
// string, and what the cost reads around the beat.
struct PlacementDoigte::Recherche {
    int n = 0;
    int S = 0;
    std::array<std::array<int, MaxCordes + 1>, MaxCordes> frettes{};
    std::array<std::array<bool, MaxCordes + 1>, MaxCordes> jouables{};
    std::array<bool, MaxCordes + 1> bloquees{};
    bool anticipation = false;
    int cible = 0;
    std::vector<std::pair<double, int>> passe;  // weight and fret of the earlier beats' normal notes
};

PlacementDoigte::PlacementDoigte(cPartition& song, int piste, int m1, int m2)
    : song_(song), piste_(piste), m1_(std::max(1, m1)), m2_(std::min(m2, song.NbMesures())), t_(song.Piste(piste)) {}

const cAccord* PlacementDoigte::Accord(int mesure, int position) const {
    const cMesurePiste* c = song_.Cellule(mesure, piste_);
    return c ? c->Accord(position) : nullptr;
}

const PlacementDoigte::Releve* PlacementDoigte::ReleveDe(int mesure, int position) const {
    if (mesure < m1_ || mesure > m2_ || releves_.empty()) return nullptr;
    const auto& cellule = releves_[static_cast<size_t>(mesure - m1_)];
    return position >= 1 && position <= static_cast<int>(cellule.size()) ? &cellule[static_cast<size_t>(position - 1)]
                                                                           : nullptr;
}

PlacementDoigte::Releve* PlacementDoigte::ReleveDe(int mesure, int position) {
    return const_cast<Releve*>(std::as_const(*this).ReleveDe(mesure, position));
}

PlacementDoigte::Releve PlacementDoigte::Relever(const cAccord& b) const {
    Releve r;
    if (b.Etat == AccordSilence) {
        r.NbHauteurs = 1;
        r.Hauteurs[0] = -1;
        return r;
    }
    const int cordes = std::min(t_->NbCordes, b.NbNotes());
    for (int s = 1; s <= cordes; ++s) {
        const cNote& n = *b.Note(s);
        if (n.Genre == NoteNormale) {
            r.Hauteurs[static_cast<size_t>(r.NbHauteurs)] = HauteurPlacement(*t_, s, n.Frette);
            r.CordesOrigine[static_cast<size_t>(r.NbHauteurs)] = s;
            ++r.NbHauteurs;
        } else if (n.Genre == NoteLiee || n.Genre == NoteMorte) {
            r.CordesBloquees[static_cast<size_t>(s)] = true;
        }
    }
    return r;
}

bool OptimiserPlacement(cPartition& song, int piste, int m1, int m2, const Progression& progression) {
    const cPiste* t = song.Piste(piste);
    if (!t || t->Batterie) return true;
    const CopieCellules avant(song);
    PlacementDoigte run(song, piste, m1, m2);
    if (run.Executer(progression)) return true;
    avant.Restaurer(song, {piste});
    return false;
}

bool PlacementDoigte::Executer(const Progression& progression) {
    if (!t_ || t_->Batterie || m1_ > m2_) return true;
    releves_.assign(static_cast<size_t>(m2_ - m1_ + 1), {});
    for (int m = m1_; m <= m2_; ++m)
        for (const cAccord& b : song_.Cellule(m, piste_)->Accords)
            releves_[static_cast<size_t>(m - m1_)].push_back(Relever(b));
    PremierPlacement = m1_ == 1;
    for (int m = m1_; m <= m2_; ++m) {
        const int nb = static_cast<int>(releves_[static_cast<size_t>(m - m1_)].size());
        for (int a = 1; a <= nb; ++a) {
            const Releve& r = *ReleveDe(m, a);
            if (r.NbHauteurs == 0 || (r.NbHauteurs == 1 && r.Hauteurs[0] < 0)) continue;
            if (PlacerAccord(m, a)) {
                PremierPlacement = false;
            } else {
                // Nothing of the beat can be played: it becomes a rest without notes, as a rest
                // entered by hand is.
                RendreSilence(*song_.EditerCellule(m, piste_)->Accord(a));
            }
        }
        if (progression && !progression(m - m1_ + 1, m2_ - m1_ + 1)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- cost

// The fret that the hand is heading for: the highest of the lowest frets at which the pitches of
// the next beat that is not a rest can be played. Read from that beat's notes, so that it does not
// depend on what an earlier run left behind.
int PlacementDoigte::CibleAnticipation(int mesure, int position) const {
    PositionNote pos{mesure, piste_, position, 1};
    const cAccord* suivant = nullptr;
    while (PasSuivant(song_, pos)) {
        suivant = Accord(pos.Mesure, pos.Accord);
        if (suivant->Etat != AccordSilence) break;
        suivant = nullptr;
    }
    if (!suivant) return 0;
    const Releve r = Relever(*suivant);
    int cible = 0;
    for (int k = 0; k < r.NbHauteurs; ++k) {
        int plusBasse = INT_MAX;
        for (int s = 1; s <= t_->NbCordes; ++s) {
            if (!Jouable(*t_, s, r.Hauteurs[static_cast<size_t>(k)])) continue;
            plusBasse = std::min(plusBasse, FretteEcrite(*t_, s, r.Hauteurs[static_cast<size_t>(k)]));
        }
        if (plusBasse != INT_MAX) cible = std::max(cible, plusBasse);
    }
    return cible;
}

void PlacementDoigte::Preparer(Recherche& r, int mesure, int position) const {
    const cAccord& b = *Accord(mesure, position);
    const Releve* lu = ReleveDe(mesure, position);
    const Releve releve = lu ? *lu : Relever(b);
    r.n = releve.NbHauteurs;
    r.S = std::min(t_->NbCordes, b.NbNotes());
    r.bloquees = releve.CordesBloquees;
    for (int k = 0; k < r.n; ++k) {
        for (int s = 1; s <= r.S; ++s) {
            const int h = releve.Hauteurs[static_cast<size_t>(k)];
            r.frettes[static_cast<size_t>(k)][static_cast<size_t>(s)] = FretteEcrite(*t_, s, h);
            r.jouables[static_cast<size_t>(k)][static_cast<size_t>(s)] = Jouable(*t_, s, h);
        }
    }
    r.anticipation = PremierPlacement;
    if (r.anticipation) r.cible = CibleAnticipation(mesure, position);
    // Up to three earlier beats, rests skipped; an empty beat counts as one.
    PositionNote pos{mesure, piste_, position, 1};
    for (int distance = 0; distance < 3 && PasPrecedent(song_, pos);) {
        const cAccord& avant = *Accord(pos.Mesure, pos.Accord);
        if (avant.Etat == AccordSilence) continue;
        for (const cNote& n : avant.Notes)
            if (n.Genre == NoteNormale) r.passe.emplace_back(PoidsPasses[distance], n.Frette);
        ++distance;
    }
}

double PlacementDoigte::Cout(const Recherche& r, const std::vector<int>& cordes) const {
    std::array<int, MaxCordes> f{};
    for (int k = 0; k < r.n; ++k)
        f[static_cast<size_t>(k)] = r.frettes[static_cast<size_t>(k)][static_cast<size_t>(cordes[static_cast<size_t>(k)])];
    auto dansLaTouche = [](int x) { return x >= 0 && x <= MaxFrettePlacement; };
    double cout = 0;
    if (r.anticipation) {
        double somme = 0;
        int nb = 0;
        for (int k = 0; k < r.n; ++k)
            if (dansLaTouche(f[static_cast<size_t>(k)])) somme += std::abs(f[static_cast<size_t>(k)] - r.cible), ++nb;
        if (nb > 0) cout += PoidsAnticipation * somme / nb;
    }
    int bas = INT_MAX, haut = INT_MIN;
    for (int k = 0; k < r.n; ++k) {
        const int x = f[static_cast<size_t>(k)];
        if (x > 0) bas = std::min(bas, x);
        if (x <= MaxFrettePlacement) haut = std::max(haut, x);
    }
    if (haut < bas) bas = haut = 0;
    if (bas != haut) cout += std::pow(static_cast<double>(haut - bas), (haut - bas) / 2.0);
    cout += PoidsPosition * (bas + haut) / 2.0;
    for (int k = 0; k < r.n; ++k) {
        const int x = f[static_cast<size_t>(k)];
        if (x > 0 && x <= MaxFrettePlacement && x > t_->NbFrets) cout += PenaliteFrette * (x - t_->NbFrets);
    }
    double somme = 0;
    int nb = 0;
    for (int k = 0; k < r.n; ++k) {
        const int x = f[static_cast<size_t>(k)];
        if (!dansLaTouche(x)) continue;
        for (const auto& [poids, frette] : r.passe) {
            if (x != 0 && frette != 0) {
                somme += poids * std::abs(x - frette);
                nb += 2;
            }
            if (x == 0) somme += PoidsCordeAVide * frette, ++nb;
            if (frette == 0) somme += PoidsCordeAVide * x, ++nb;
        }
    }
    if (nb > 0) cout += somme / nb;
    return cout;
}

double PlacementDoigte::CoutPlacement(int mesure, int position, const std::vector<int>& cordes) const {
    if (!t_ || !Accord(mesure, position)) return 0;
    Recherche r;
    Preparer(r, mesure, position);
    if (static_cast<int>(cordes.size()) < r.n) return 0;
    return Cout(r, cordes);
}

// ---------------------------------------------------------------- search

namespace {

// Visits every assignment of n pitches to different strings 1..S, pitch 1 in the outer loop and
// each from string 1 up, skipping blocked strings when asked. `visite` gets the strings and how
// many pitches are playable; branches that cannot reach `plancher` playable pitches are cut.
template <class R, class F>
void Enumerer(const R& r, bool eviterBloquees, int plancher, F&& visite) {
    std::vector<int> cordes(static_cast<size_t>(r.n));
    std::array<bool, MaxCordes + 1> prises{};
    auto pas = [&](auto&& soi, int k, int score) -> void {
        if (score + (r.n - k) < plancher) return;
        if (k == r.n) {
            visite(cordes, score);
            return;
        }
        for (int s = 1; s <= r.S; ++s) {
            if (prises[static_cast<size_t>(s)] || (eviterBloquees && r.bloquees[static_cast<size_t>(s)])) continue;
            prises[static_cast<size_t>(s)] = true;
            cordes[static_cast<size_t>(k)] = s;
            soi(soi, k + 1, score + (r.jouables[static_cast<size_t>(k)][static_cast<size_t>(s)] ? 1 : 0));
            prises[static_cast<size_t>(s)] = false;
        }
    };
    pas(pas, 0, 0);
}

}  // namespace

bool PlacementDoigte::PlacerAccord(int mesure, int position) {
    if (!t_ || !Accord(mesure, position)) return false;
    Recherche r;
    Preparer(r, mesure, position);
    if (r.n == 0 || r.n > r.S) return false;
    // The most pitches any assignment plays, blocked strings included.
    int meilleur = 0;
    Enumerer(r, false, 1, [&](const std::vector<int>&, int score) { meilleur = std::max(meilleur, score); });
    if (meilleur == 0) return false;
    std::vector<int> choix;
    double coutChoisi = 0;
    Enumerer(r, true, meilleur, [&](const std::vector<int>& cordes, int score) {
        if (score != meilleur) return;
        const double cout = Cout(r, cordes);
        if (choix.empty() || cout < coutChoisi) {
            choix = cordes;
            coutChoisi = cout;
        }
    });
    // Reaching the best needs a string that a tied or dead note holds: the beat stays as it is.
    if (choix.empty()) return true;
    Appliquer(mesure, position, choix);
    return true;
}

void PlacementDoigte::Appliquer(int mesure, int position, const std::vector<int>& cordes) {
    Releve* lu = ReleveDe(mesure, position);
    Releve releve = lu ? *lu : Relever(*Accord(mesure, position));
    cAccord& b = *song_.EditerCellule(mesure, piste_)->Accord(position);
    const cAccord avant = b;
    for (int s = 1; s <= std::min(t_->NbCordes, b.NbNotes()); ++s)
        if (!releve.CordesBloquees[static_cast<size_t>(s)]) b.ReinitialiserNote(*b.Note(s));
    for (int k = 0; k < releve.NbHauteurs; ++k) {
        const int s = cordes[static_cast<size_t>(k)];
        const int h = releve.Hauteurs[static_cast<size_t>(k)];
        if (!Jouable(*t_, s, h)) continue;  // dropped: no string was left where it can be played
        const int origine = releve.CordesOrigine[static_cast<size_t>(k)];
        cNote& n = *song_.EditerCellule(mesure, piste_)->Accord(position)->Note(s);
        CopierNote(*avant.Note(origine), n);
        n.Frette = Frette8(FretteEcrite(*t_, s, h));
        song_.EditerCellule(mesure, piste_)->Accord(position)->Etat = AccordNotes;
        if (origine != s) SuivreLiaisons(mesure, position, origine, s);
        releve.CordesOrigine[static_cast<size_t>(k)] = s;
    }
    if (lu) *lu = releve;
}

// The tied notes that continue a note moved from string `origine` to string `corde` move with it;
// whatever stood on `corde` in those beats takes their place, at the same pitch.
void PlacementDoigte::SuivreLiaisons(int mesure, int position, int origine, int corde) {
    PositionNote pos{mesure, piste_, position, 1};
    while (PasSuivant(song_, pos)) {
        const cAccord& lu = *Accord(pos.Mesure, pos.Accord);
        const cNote* lie = lu.Note(origine);
        if (lu.Etat != AccordNotes || !lie || lie->Genre != NoteLiee || !lu.Note(corde)) return;
        cAccord& b = *song_.EditerCellule(pos.Mesure, piste_)->Accord(pos.Accord);
        cNote& a = *b.Note(origine);
        cNote& c = *b.Note(corde);
        std::swap(a, c);
        std::swap(a.Corde, c.Corde);
        if (a.Genre == NoteNormale)
            a.Frette = Frette8(FretteEcrite(*t_, origine, HauteurPlacement(*t_, corde, a.Frette)));
        if (Releve* r = ReleveDe(pos.Mesure, pos.Accord)) {
            r->CordesBloquees[static_cast<size_t>(corde)] = true;
            r->CordesBloquees[static_cast<size_t>(origine)] = a.Genre == NoteLiee || a.Genre == NoteMorte;
            for (int k = 0; k < r->NbHauteurs; ++k)
                if (r->CordesOrigine[static_cast<size_t>(k)] == corde) r->CordesOrigine[static_cast<size_t>(k)] = origine;
        }
    }
}

}  // namespace tablo
