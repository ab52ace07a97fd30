// Re-splitting a track's beats at the bar lines: the beats are gathered into one stream, laid out
// measure by measure, cut where they cross a bar line, written as notated values, and the notes
// that the cuts shortened carry on as tied notes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Duree.h"
#include "model/edit/DurationTools.h"

namespace tablo {

namespace {

double Rond(double x) { return std::nearbyint(x); }

// Gives a beat or a note the notated value of its length. A value that already gives the length
// is kept, so tuplets stay tuplets; otherwise the nearest value is taken, and the caller fills
// what it leaves.
template <class T>
void NoterDuree(T& x) {
    if (MemeDuree(TicksDuree(x.Duree, x.Pointe, x.Triolet), x.DureeTicks)) {
        x.CalculerDuree();
        return;
    }
    x.DecomposerDuree();
    x.CalculerDuree();
}

}  // namespace

Redecoupage::Redecoupage(const cPartition& song, int piste)
    : song_(song), piste_(piste), nbCordes_(song.Piste(piste) ? song.Piste(piste)->NbCordes : 0) {}

double Redecoupage::DureeMesure(int n) const {
    // Appended measures repeat the last one's time signature.
    const cMesure* h = song_.Mesure(std::min(n, song_.NbMesures()));
    return h ? h->DureeTicks : 1920;
}

cAccord Redecoupage::Silence(double ticks) const {
    cAccord b;
    b.Etat = AccordSilence;
    b.Notes.assign(static_cast<size_t>(std::clamp(nbCordes_, 0, MaxCordes)), cNote{});
    b.RenumeroterNotes();
    b.DureeTicks = ticks;
    b.DecomposerDuree();
    b.ReinitialiserNotes();
    return b;
}

int Redecoupage::MesuresAjoutees() const {
    return std::max(0, static_cast<int>(cellules_.size()) - song_.NbMesures());
}

bool Redecoupage::Preparer(const Progression& progression, PositionAccord ignore) {
    cellules_.clear();
    coupure_ = 0;
    if (!song_.Piste(piste_)) return true;
    std::vector<cAccord> source;
    for (int m = 1; m <= song_.NbMesures(); ++m) {
        const cMesurePiste& c = *song_.Cellule(m, piste_);
        if (c.NbAccords() == 0 || c.Accord(1)->Etat == AccordVide) continue;
        for (int a = 1; a <= c.NbAccords(); ++a)
            if (!(ignore.Mesure == m && ignore.Accord == a)) source.push_back(*c.Accord(a));
    }
    if (!Distribuer(std::move(source), progression)) return false;
    NoterValeurs();
    Lier();
    LongueursNotes();
    return true;
}

void Redecoupage::PreparerAccords(std::vector<cAccord> source) {
    cellules_.clear();
    coupure_ = 0;
    if (!song_.Piste(piste_)) return;
    Distribuer(std::move(source), {});
    NoterValeurs();
    Lier();
    LongueursNotes();
}

// Opens the next measure's cell; false, with the cut recorded, past the song's last possible one.
bool Redecoupage::NouvelleCellule(double& pos) {
    const int n = static_cast<int>(cellules_.size()) + 1;
    if (n > MaxMesures) {
        Couper(MaxMesures);
        return false;
    }
    cellules_.push_back({{}, DureeMesure(n)});
    pos = 0;
    return true;
}

// Keeps the first MaxAccords beats of measure `mesure` and drops the material after them: the
// song cannot hold it.
void Redecoupage::Couper(int mesure) {
    if (coupure_ == 0 || mesure < coupure_) coupure_ = mesure;
    cellules_.resize(static_cast<size_t>(mesure));
    std::vector<cAccord>& accords = cellules_.back().Accords;
    if (accords.size() > static_cast<size_t>(MaxAccords)) accords.resize(static_cast<size_t>(MaxAccords));
}

bool Redecoupage::Distribuer(std::vector<cAccord> source, const Progression& progression) {
    const int total = static_cast<int>(source.size());
    double pos = 0;
    NouvelleCellule(pos);
    std::optional<cAccord> suite;  // the rest of a beat cut in two, laid out before the next one
    size_t i = 0;
    while (suite || i < source.size()) {
        cAccord b = suite ? std::move(*suite) : std::move(source[i++]);
        suite.reset();
        Cellule* c = &cellules_.back();
        if (c->Accords.size() >= static_cast<size_t>(MaxAccords)) {
            Couper(static_cast<int>(cellules_.size()));
            return true;
        }
        const double mesure = Rond(c->Duree);
        if (Rond(b.DureeTicks) > MaxTicksNotes && mesure - Rond(pos) > MaxTicksNotes) {
            suite = Silence(b.DureeTicks - MaxTicksNotes);
            b.DureeTicks = MaxTicksNotes;
            c->Accords.push_back(std::move(b));
            pos += MaxTicksNotes;
            continue;
        }
        const double fin = pos + b.DureeTicks;
        if (Rond(fin) < mesure) {
            c->Accords.push_back(std::move(b));
            pos = fin;
            continue;
        }
        // The beat reaches the bar line: what passes it is laid out from the next measure on,
        // through the same rules, so that it is cut again at a short measure.
        if (Rond(fin) > mesure) {
            suite = Silence(Rond(fin) - mesure);
            b.DureeTicks = mesure - Rond(pos);
        }
        c->Accords.push_back(std::move(b));
        if (!suite && i >= source.size()) break;
        if (progression && !progression(static_cast<int>(i), total)) return false;
        if (!NouvelleCellule(pos)) return true;
    }
    return true;
}

// Writes every beat as notated values: a length no single value gives becomes a chain of values,
// the beats after the first being rests that the ties fill.
void Redecoupage::NoterValeurs() {
    for (size_t n = 0; n < cellules_.size(); ++n) {
        std::vector<cAccord>& accords = cellules_[n].Accords;
        for (size_t i = 0; i < accords.size(); ++i) {
            const double avant = accords[i].DureeTicks;
            NoterDuree(accords[i]);
            const double reste = avant - accords[i].DureeTicks;
            if (ComparerDurees(reste, 0) > 0) accords.insert(accords.begin() + static_cast<long>(i) + 1, Silence(reste));
        }
        if (accords.size() > static_cast<size_t>(MaxAccords)) {
            Couper(static_cast<int>(n) + 1);
            return;
        }
    }
}

// A note longer than its beat continues into the rest after it as a tied note, beat by beat.
void Redecoupage::Lier() {
    cAccord* precedent = nullptr;
    for (Cellule& c : cellules_) {
        for (cAccord& b : c.Accords) {
            if (precedent && b.Etat == AccordSilence && precedent->Etat == AccordNotes) {
                for (int corde = 1; corde <= precedent->NbNotes(); ++corde) {
                    cNote& n = *precedent->Note(corde);
                    cNote* lie = b.Note(corde);
                    if (n.Genre == NoteAbsente || !lie || ComparerDurees(n.DureeTicks, precedent->DureeTicks) <= 0)
                        continue;
                    b.Etat = AccordNotes;
                    lie->EffacerAttributs();
                    lie->Genre = NoteLiee;
                    lie->Frette = n.Frette;
                    lie->DureeTicks = n.DureeTicks - precedent->DureeTicks;
                    n.DureeTicks = precedent->DureeTicks;
                }
            }
            precedent = &b;
        }
    }
}

void Redecoupage::LongueursNotes() {
    for (Cellule& c : cellules_) {
        for (cAccord& b : c.Accords) {
            NoterDuree(b);
            for (cNote& n : b.Notes) {
                if (n.Genre == NoteAbsente) n.DureeTicks = b.DureeTicks;
                n.DureeTicks = std::min(n.DureeTicks, MaxTicksNotes);
                if (MemeDuree(n.DureeTicks, b.DureeTicks)) {
                    n.DureeIndependante = false;
                    n.Duree = b.Duree;
                    n.Pointe = b.Pointe;
                    n.Triolet = static_cast<std::int8_t>(b.Triolet);
                    n.DureeTicks = b.DureeTicks;
                } else {
                    NoterDuree(n);
                    n.DureeIndependante = !MemeDuree(n.DureeTicks, b.DureeTicks);
                }
            }
        }
    }
}

void Redecoupage::Appliquer(cPartition& song) {
    for (int n = song.NbMesures(); n < static_cast<int>(cellules_.size()); ++n) {
        cMesure* h = song.InsererMesureApres(song.DerniereMesure());
        if (!h) break;
        song.ReinitialiserMesure(h);
    }
    for (int m = 1; m <= song.NbMesures(); ++m) {
        cMesurePiste& c = *song.EditerCellule(m, piste_);
        const bool rempli = m <= static_cast<int>(cellules_.size()) && !cellules_[m - 1].Accords.empty();
        if (rempli) {
            c.Accords = std::move(cellules_[static_cast<size_t>(m - 1)].Accords);
            c.RenumeroterAccords();
            for (cAccord& b : c.Accords) b.RenumeroterNotes();
        } else {
            c.SupprimerAccords();
            c.InsererAccordAvant(0);
            song.InitialiserAccordVide(m, piste_, 1);
        }
        song.CalculerDureeTotale(m, piste_);
    }
    cellules_.clear();
    // Empty measures at the end get rests, and so does the last measure the material reached.
    int m = song.NbMesures();
    while (m >= 1 && song.Cellule(m, piste_)->Accord(1)->Etat == AccordVide) CompleterReduire(song, m--, piste_);
    if (m >= 1) CompleterReduire(song, m, piste_);
}

}  // namespace tablo
