/*
 * Models the curve that the bend and tremolo-bar dialogs edit. A kind picks one of eleven fixed
 * shapes whose points are -1, 0 or 1 times the chosen amount, and RemplirModele lays them into the
 * position slots. Choosing a kind or an amount therefore redraws the shape and drops the points
 * the user placed. Clicks are turned from pixels into a position and a value step, and they add,
 * move or remove points or change their vibrato. Resultat collects the occupied slots in position
 * order.
 */
#include "model/edit/BendCurve.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tablo {

namespace {

// A point of a kind's model: its position and its value as a multiple of the amount.
struct PointModele {
    int position;
    int facteur;  // -1, 0 or 1
};

// Models of kinds 1..11, in kind order.
constexpr PointModele M1[] = {{0, 0}, {30, 1}, {60, 1}};
constexpr PointModele M2[] = {{0, 0}, {15, 1}, {30, 1}, {45, 0}, {60, 0}};
constexpr PointModele M3[] = {{0, 0}, {10, 1}, {20, 1}, {30, 0}, {40, 0}, {50, 1}, {60, 1}};
constexpr PointModele M4[] = {{0, 1}, {60, 1}};
constexpr PointModele M5[] = {{0, 1}, {20, 1}, {40, 0}, {60, 0}};
constexpr PointModele M6[] = {{0, 0}, {30, -1}, {60, 0}};
constexpr PointModele M7[] = {{0, 0}, {45, -1}, {60, -1}};
constexpr PointModele M8[] = {{0, -1}, {45, -1}, {60, 0}};
constexpr PointModele M9[] = {{0, 0}, {30, 1}, {60, 0}};
constexpr PointModele M10[] = {{0, 0}, {45, 1}, {60, 1}};
constexpr PointModele M11[] = {{0, 1}, {45, 1}, {60, 0}};
// Indexed by kind minus 1, so kind 1 uses M1. RemplirModele checks the kind's range before
// indexing.
constexpr std::span<const PointModele> Modeles[] = {M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11};

int Arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

BendCurve::BendCurve(Type type, const cEffet_Bend* actuel) : type_(type) {
    // The step of the amount list in hundredths of a tone: 25 for a bend, 50 for a tremolo bar.
    const int pas = type_ == Type::Bend ? 25 : 50;
    if (!actuel) {
        index_ = type_ == Type::Bend ? 8 : 10;  // "Full", "± 1": one tone
        ChoisirGenre(GenreMin());
        return;
    }
    genre_ = actuel->Genre;
    // Amounts off the list (older files) show the nearest end of the list rather than no entry.
    index_ = std::clamp(NbValeurs - Arrondi(static_cast<double>(actuel->Valeur) / pas), 0, NbValeurs - 1);
    for (const cEffet_Forme& f : actuel->Points) {
        // Positions outside the slots are dropped, and a later point at the same position
        // overwrites an earlier one.
        if (f.Position < 0 || f.Position > PositionMaxForme) continue;
        slots_[static_cast<size_t>(f.Position)] = Point{f.Valeur, std::clamp<int>(f.Vibrato, 0, 3)};
    }
}

int BendCurve::ValeurDeIndex(int index) const {
    // E.g. bend index 11 gives 25, and tremolo index 0 gives 600.
    return type_ == Type::Bend ? 300 - 25 * index : 600 - 50 * index;
}

int BendCurve::YDeValeur(int valeur) const {
    // Each drawing row is 10 pixels and one step. E.g. a bend of 100 sits 40 pixels above Y0, at y
    // = 90.
    return Y0 - Arrondi(type_ == Type::Bend ? valeur / 2.5 : valeur / 5.0);
}

void BendCurve::ChoisirGenre(int genre) {
    genre_ = genre;
    RemplirModele();
}

void BendCurve::ChoisirIndexValeur(int index) {
    index_ = std::clamp(index, 0, NbValeurs - 1);
    RemplirModele();
}

void BendCurve::Effacer() {
    genre_ = 0;
    Vider();
}

void BendCurve::RemplirModele() {
    Vider();
    // With kind 0 or an out-of-range kind, the curve stays empty.
    if (genre_ < GenreBendMin || genre_ > GenreTremoloMax) return;
    for (const PointModele& m : Modeles[genre_ - 1])
        slots_[static_cast<size_t>(m.position)] = Point{m.facteur * Valeur(), 0};
}

bool BendCurve::Cliquer(int x, int y, Bouton bouton) {
    if (genre_ == 0) return false;
    // Five pixels per position: e.g. x = 160 gives (160 - 10) / 5 = 30.
    int p = Arrondi((x - X0) / 5.0);
    // Clicks just outside either end snap to that end: -1 becomes 0 and NbPositions becomes the
    // last position.
    if (p == -1) p = 0;
    if (p == NbPositions) p = PositionMaxForme;
    if (p < 0 || p > PositionMaxForme) return false;
    // E.g. a bend click at y = 90 is 4 rows up, giving 4 × 25 = 100.
    const int valeur = Arrondi((Y0 - y) / 10.0) * PasValeur();
    const int borne = ValeurDeIndex(0);
    // Bend values must lie in 0..300 and tremolo values in -600..600.
    if (valeur > borne || valeur < (type_ == Type::Bend ? 0 : -borne)) return false;

    std::optional<Point>& slot = slots_[static_cast<size_t>(p)];
    if (slot) {
        const bool droit = bouton == Bouton::Droit;
        // At the last position, and at position 0 except for a right click, a click only sets the
        // value, so those points are never removed. Elsewhere, a click at a new height moves the
        // point.
        if (valeur != slot->Valeur || (p == 0 && !droit) || p == PositionMaxForme) {
            const Point avant = *slot;
            slot->Valeur = valeur;
            if (droit && slot->Vibrato == 0) slot->Vibrato = 1;
            // True only when the value or the vibrato really changed.
            return *slot != avant;
        }
        // At the same height, a left click removes the point and any other button steps the
        // vibrato 0, 1, 2, 3 and back to 0.
        if (bouton == Bouton::Gauche)
            slot.reset();
        else
            slot->Vibrato = (slot->Vibrato + 1) % 4;
        return true;
    }
    // A new point needs room on both sides, so that the ends and the points already placed stay
    // apart from it.
    if (p < 2 || p > PositionMaxForme - 2) return false;
    if (slots_[static_cast<size_t>(p - 1)] || slots_[static_cast<size_t>(p + 1)]) return false;
    // A right click creates the point with vibrato 1.
    slot = Point{valeur, bouton == Bouton::Droit ? 1 : 0};
    return true;
}

cEffet_Bend BendCurve::Resultat() const {
    cEffet_Bend c;
    c.Genre = static_cast<std::int8_t>(genre_);
    c.Valeur = Valeur();
    // With no kind, the result carries no points whatever the slots hold.
    if (genre_ == 0) return c;
    for (int p = 0; p < NbPositions; ++p)
        if (const std::optional<Point>& s = slots_[static_cast<size_t>(p)])
            c.Points.push_back({p, s->Valeur, static_cast<std::int8_t>(s->Vibrato)});
    return c;
}

std::array<std::string_view, BendCurve::NbValeurs> TextesValeurs(BendCurve::Type type) {
    if (type == BendCurve::Type::Bend)
        return {"3", "2 ¾", "2 ½", "2 ¼", "2", "1¾", "1 ½", "1 ¼", "Full", "¾", "½", "¼"};
    return {"± 6", "± 5 ½", "± 5", "± 4 ½", "± 4", "± 3 ½", "± 3", "± 2 ½", "± 2", "± 1 ½", "± 1", "± ½"};
}

}  // namespace tablo
