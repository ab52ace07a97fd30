#include "Fingering.h"

#include <algorithm>

#include "model/Piste.h"

namespace tablo {

namespace {

constexpr int kLargeurFenetre = 5;  // frets a hand covers from the base fret
constexpr int kBasseDepuis = 4;     // the bass lies on string 4 or lower

int Classe(int n) { return ((n % 12) + 12) % 12; }

}  // namespace

Manche Manche::DePiste(const cPiste& piste) {
    Manche m;
    m.NbCordes = std::clamp(static_cast<int>(piste.NbCordes), 1, MaxCordes);
    for (int s = 1; s <= MaxCordes; ++s) m.Accordage[static_cast<size_t>(s - 1)] = s <= m.NbCordes ? piste.Accordage[s] : -1;
    return m;
}

Doigte Doigte::DeDiagramme(const cDiagramme& d) {
    Doigte r;
    r.FretteBase = d.FretteBase();
    for (int s = 1; s <= MaxCordes; ++s) r.Frettes[static_cast<size_t>(s - 1)] = d.Frette(s);
    r.NbBarres = std::min(d.NbBarres(), cDiagramme::MaxBarres);
    for (int i = 0; i < r.NbBarres; ++i) r.Barres[static_cast<size_t>(i)] = d.BarreNo(i);
    return r;
}

void Doigte::VersDiagramme(cDiagramme& d) const {
    d.SetFretteBase(FretteBase);
    for (int s = 1; s <= MaxCordes; ++s) d.SetFrette(s, Frette(s));
    d.SetBarres(Barres.data(), NbBarres);
}

void CalculerBarres(Doigte& d, int nbCordes) {
    d.NbBarres = 0;
    nbCordes = std::clamp(nbCordes, 0, MaxCordes);
    for (int i = 0; i < kLargeurFenetre; ++i) {
        const int frette = d.FretteBase + i;
        if (frette <= 0) continue;
        int compte = 0;
        int derniere = 0;
        for (int s = 1; s <= nbCordes; ++s) {
            const int f = d.Frette(s);
            // A barre cannot pass over a string that must ring open or stay silent.
            if (f < frette) break;
            if (f == frette) {
                ++compte;
                derniere = s;
            }
        }
        if (compte >= 2) d.Barres[static_cast<size_t>(d.NbBarres++)] = {frette, 1, derniere};
    }
}

namespace {

int Doigts(const Doigte& d, int n) {
    int frettees = 0;
    for (int s = 1; s <= n; ++s) frettees += d.Frette(s) > 0;
    int couvertes = 0;
    for (int i = 0; i < d.NbBarres; ++i) {
        const cDiagramme::Barre& b = d.Barres[static_cast<size_t>(i)];
        for (int s = std::max(b.Debut, 1); s <= std::min(b.Fin, n); ++s) couvertes += d.Frette(s) == b.Frette;
    }
    return frettees - couvertes + d.NbBarres;
}

// Four fingers stretched over the whole window, with a barre or three notes on its outer frets,
// are more than a hand can hold.
bool TropEtire(const Doigte& d, int n) {
    const int premiere = d.FretteBase;
    const int cinquieme = d.FretteBase + kLargeurFenetre - 1;
    int surPremiere = 0, surCinquieme = 0;
    for (int s = 1; s <= n; ++s) {
        surPremiere += d.Frette(s) == premiere;
        surCinquieme += d.Frette(s) == cinquieme;
    }
    return surPremiere > 0 && surCinquieme > 0 && (surPremiere + surCinquieme > 2 || d.NbBarres > 0);
}

bool QuinteJouable(const Doigte& d, const Manche& m, int n) {
    int basse = 0;
    for (int s = n; s >= 1 && !basse; --s)
        if (d.Frette(s) >= 0) basse = s;
    if (basse < 3) return false;
    const int f0 = d.Frette(basse), f1 = d.Frette(basse - 1), f2 = d.Frette(basse - 2);
    if (f1 <= 0 || f2 <= 0) return false;
    if (f0 == 0 && (f1 > 3 || f2 > 3)) return false;
    auto classe = [&](int s) { return Classe(m.Accordage[static_cast<size_t>(s - 1)] + d.Frette(s)); };
    if (classe(basse - 1) == classe(basse)) return false;
    if (d.FretteBase >= 2) {
        bool surBase = false;
        for (int s = 1; s <= n; ++s) surBase |= d.Frette(s) == d.FretteBase;
        if (!surBase) return false;
    }
    return true;
}

}  // namespace

bool Jouable(const Doigte& d, const Manche& m, const ReglesDoigte& regles) {
    const int n = std::clamp(m.NbCordes, 1, MaxCordes);
    for (int s = 1; s < n; ++s) {
        const int a = d.Frette(s), b = d.Frette(s + 1);
        if (a >= 0 && b >= 0 && m.Accordage[static_cast<size_t>(s - 1)] + a == m.Accordage[static_cast<size_t>(s)] + b)
            return false;
    }
    const int w = d.FretteBase;
    int basse = 999, haute = -1;
    for (int s = 1; s <= n; ++s) {
        const int f = d.Frette(s);
        if (f <= 0) continue;
        basse = std::min(basse, f);
        haute = std::max(haute, f);
    }
    // A shape within frets 1 to 5 belongs to the window at fret 1.
    if (!regles.Quinte && w > 1 && w < 6 && haute < 6) return false;
    const int doigts = Doigts(d, n);
    if (doigts > 4 || (doigts == 4 && TropEtire(d, n))) return false;
    if (regles.Quinte) return QuinteJouable(d, m, n);
    if (regles.Filtre != FiltreDoigtes::Tout && haute > 0) {
        const int ecart = haute - basse + 1;
        if (ecart > (regles.Filtre == FiltreDoigtes::Simple ? 3 : 4)) return false;
    }
    return true;
}

namespace {

// One search: the tones, the neck and the window being tried, and what has been found.
class Recherche {
public:
    Recherche(const Manche& m, FiltreDoigtes filtre, bool quinte, unsigned tons)
        : manche_(m), n_(std::clamp(m.NbCordes, 1, MaxCordes)), regles_{filtre, quinte}, tons_(tons),
          restreint_(filtre != FiltreDoigtes::Tout && !quinte) {}

    // Every accepted fingering with its bass of pitch class `basse`, in search order, until
    // `max` are found.
    std::vector<Doigte> Tout(int basse, size_t max) {
        for (int w = 1; w <= FretteBaseMax && trouves_.size() < max; ++w) {
            PreparerFenetre(w);
            for (int b = n_; b >= kBasseDepuis && trouves_.size() < max; --b)
                for (int k = 0; k < kLargeurFenetre && trouves_.size() < max; ++k) {
                    const int fb = k == 0 ? 0 : w + k - 1;
                    if (k == 0 && regles_.Quinte && w != 1) continue;
                    if (Ouverte(b) < 0 || Classe(Ouverte(b) + fb) != basse) continue;
                    Doigte d;
                    d.FretteBase = w;
                    d.Frettes[static_cast<size_t>(b - 1)] = fb;
                    bassePos_ = b;
                    Essayer(d, b - 1, 1, 1u << basse, false, max);
                }
        }
        return std::move(trouves_);
    }

private:
    int Ouverte(int s) const { return manche_.Accordage[static_cast<size_t>(s - 1)]; }

    // Candidates of each string for window w: not played, open, then the frets of the window,
    // those that sound a tone of the chord.
    void PreparerFenetre(int w) {
        w_ = w;
        for (int s = 1; s <= n_; ++s) {
            auto& c = candidats_[static_cast<size_t>(s - 1)];
            c.n = 0;
            c.f[c.n++] = -1;
            if (Ouverte(s) < 0) continue;
            if (Sonne(s, 0) && !(restreint_ && w > 5)) c.f[c.n++] = 0;
            for (int f = w; f < w + kLargeurFenetre; ++f)
                if (Sonne(s, f)) c.f[c.n++] = f;
        }
    }
    bool Sonne(int s, int f) const { return (tons_ >> Classe(Ouverte(s) + f)) & 1u; }
    unsigned Bit(int s, int f) const { return 1u << Classe(Ouverte(s) + f); }

    // Strings s down to 1, the string nearest the bass varying slowest.
    void Essayer(Doigte& d, int s, int sonnent, unsigned sons, bool trou, size_t max) {
        if (trouves_.size() >= max) return;
        if (regles_.Quinte && sonnent > 3) return;
        if (s == 0) {
            Finir(d, sonnent, sons);
            return;
        }
        if (sonnent + s < (regles_.Quinte ? 3 : 4)) return;
        const auto& c = candidats_[static_cast<size_t>(s - 1)];
        for (int i = 0; i < c.n; ++i) {
            const int f = c.f[i];
            // No silent string between sounding ones.
            if (f >= 0 && trou && restreint_) continue;
            d.Frettes[static_cast<size_t>(s - 1)] = f;
            if (f < 0)
                Essayer(d, s - 1, sonnent, sons, true, max);
            else
                Essayer(d, s - 1, sonnent + 1, sons | Bit(s, f), trou, max);
        }
        d.Frettes[static_cast<size_t>(s - 1)] = -1;
    }

    void Finir(const Doigte& d, int sonnent, unsigned sons) {
        if (regles_.Quinte ? sonnent != 3 : sonnent < 4) return;
        if ((sons & tons_) != tons_) return;
        if (!regles_.Quinte && w_ > 1 && w_ < FretteBaseMax) {
            bool surBase = false;
            for (int s = 1; s <= n_; ++s) surBase |= d.Frette(s) == w_;
            if (!surBase) return;
        }
        Doigte essai = d;
        CalculerBarres(essai, n_);
        if (!Jouable(essai, manche_, regles_)) return;
        if (!regles_.Quinte && PlusPleinJouable(essai)) return;
        trouves_.push_back(essai);
    }

    // Whether a silent string above the bass could sound one of its candidates in a fingering the
    // search would also accept: the fuller voicing is kept instead.
    bool PlusPleinJouable(const Doigte& d) const {
        for (int s = 1; s < bassePos_; ++s) {
            if (d.Frette(s) >= 0) continue;
            // With the filter, only the silent string next to the sounding ones may be filled.
            if (restreint_ && d.Frette(s + 1) < 0) continue;
            const auto& c = candidats_[static_cast<size_t>(s - 1)];
            for (int i = 1; i < c.n; ++i) {
                Doigte plein = d;
                plein.Frettes[static_cast<size_t>(s - 1)] = c.f[i];
                CalculerBarres(plein, n_);
                if (Jouable(plein, manche_, regles_)) return true;
            }
        }
        return false;
    }

    struct Candidats {
        int f[2 + kLargeurFenetre];
        int n = 0;
    };

    const Manche& manche_;
    const int n_;
    const ReglesDoigte regles_;
    const unsigned tons_;
    const bool restreint_;
    int w_ = 1;
    int bassePos_ = 0;
    std::array<Candidats, MaxCordes> candidats_{};
    std::vector<Doigte> trouves_;
};

}  // namespace

RechercheDoigtes ChercherDoigtes(const ChoixAccord& choix, const TonsAccord& tons, const Manche& manche,
                                 FiltreDoigtes filtre, const std::string& nom) {
    RechercheDoigtes r;
    if (choix.Racine < 0 || choix.Racine > 11) return r;
    std::array<int, NbDegres> classes{};
    const int nb = tons.Cherches(classes);
    if (nb > 6) {
        r.DemanderOmissions = true;
        return r;
    }
    if (nb < 2) return r;
    // Without a chosen bass the root lies lowest.
    const int basse = choix.Basse >= 0 ? choix.Basse : choix.Racine;
    Recherche recherche(manche, filtre, choix.Type == TypeQuinte, tons.MasqueCherche());
    for (const Doigte& d : recherche.Tout(basse, MaxDoigtes)) {
        cDiagramme rec;
        rec.SetNom(nom);
        rec.SetOctet(cDiagramme::ODiese, choix.Diese ? 1 : 0);
        d.VersDiagramme(rec);
        r.Doigtes.push_back(rec);
    }
    return r;
}

}  // namespace tablo
