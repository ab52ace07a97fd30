#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/Effets.h"

namespace tablo {

// The curve the bend and tremolo-bar dialogs edit: a kind, an amount chosen from a list, and one
// slot per position 0..60 that holds a point or nothing. The dialogs only show it and pass clicks
// on; the rules live here so that they are tested without a window.
class BendCurve {
public:
    enum class Type { Bend, TremoloBar };
    enum class Bouton { Gauche, Droit, Milieu };

    struct Point {
        int Valeur = 0;
        int Vibrato = 0;  // 0..3
        bool operator==(const Point&) const = default;
    };

    // Where the drawing puts position 0 and value 0, in pixels of the drawing area.
    static constexpr int X0 = 10, Y0 = 130;
    static constexpr int NbValeurs = 12;  // entries of the amount list
    static constexpr int NbPositions = PositionMaxForme + 1;

    // A bend opens on "Bend" at "Full", a tremolo bar on "Dip" at "± 1", unless `actuel` holds a
    // curve, which is then shown as it is.
    BendCurve(Type type, const cEffet_Bend* actuel);

    Type type() const { return type_; }
    int Genre() const { return genre_; }
    // The amount in hundredths of a tone, and its index in the amount list (0 = the largest).
    int Valeur() const { return ValeurDeIndex(index_); }
    int IndexValeur() const { return index_; }
    int ValeurDeIndex(int index) const;
    // The kinds this dialog offers: bend 1..5, tremolo bar 6..11.
    int GenreMin() const { return type_ == Type::Bend ? GenreBendMin : GenreTremoloMin; }
    int GenreMax() const { return type_ == Type::Bend ? GenreBendMax : GenreTremoloMax; }
    // Step between two rows of the drawing, in hundredths of a tone.
    int PasValeur() const { return type_ == Type::Bend ? 25 : 50; }
    const std::array<std::optional<Point>, NbPositions>& Slots() const { return slots_; }

    // A kind button pressed (`genre`) or the pressed one released (0): the slots are emptied and,
    // with a kind, filled with its model at the current amount.
    void ChoisirGenre(int genre);
    // An amount chosen in the list: the model is drawn again at the new amount.
    void ChoisirIndexValeur(int index);
    // "Clear": no kind, no point.
    void Effacer();
    // A click at (x, y) in the drawing area. True when the curve changed.
    bool Cliquer(int x, int y, Bouton bouton);

    // What OK hands back: the kind (0 removes the curve), the amount and the points in position order.
    cEffet_Bend Resultat() const;

    // Pixel of a position and of a value in the drawing area.
    static int XDePosition(int position) { return X0 + 5 * position; }
    int YDeValeur(int valeur) const;

private:
    void RemplirModele();
    void Vider() { slots_.fill(std::nullopt); }

    Type type_;
    int genre_ = 0;
    int index_ = 0;
    std::array<std::optional<Point>, NbPositions> slots_{};
};

// The captions of the amount list, largest amount first.
std::array<std::string_view, BendCurve::NbValeurs> TextesValeurs(BendCurve::Type type);

}  // namespace tablo
