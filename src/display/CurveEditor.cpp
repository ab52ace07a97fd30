/*
 * Draws the bend or tremolo-bar editor: a white background, a grid whose height depends on the
 * curve's type, and, unless the curve's Genre is 0, the curve through its filled slots with a
 * square handle on each. A bend grid lies only above Y0. A tremolo-bar grid also reaches Hauteur
 * below Y0, mirrored, with a thick zero line. TailleEditeurCourbe returns the same extent plus an
 * 11-pixel margin.
 */
#include "display/CurveEditor.h"

#include <algorithm>
#include <optional>

namespace tablo {

namespace {

constexpr Colour Blanc = Rgb(255, 255, 255), Noir = 0, Gris = Rgb(128, 128, 128), Bleu = Rgb(0, 0, 255),
                 Rouge = Rgb(255, 0, 0), Argent = Rgb(192, 192, 192);
constexpr int X0 = BendCurve::X0, Y0 = BendCurve::Y0;
constexpr int Largeur = 5 * PositionMaxForme;  // 300
constexpr int Hauteur = 120;                   // twelve rows of 10 pixels

bool Barre(const BendCurve& c) { return c.type() == BendCurve::Type::TremoloBar; }
// The grid's bottom: Y0 for a bend, Hauteur pixels below it for the tremolo bar.
int Bas(const BendCurve& c) { return Barre(c) ? Y0 + Hauteur : Y0; }

// The grid: frame, dots, blue lines every 5 positions, red lines every 20 pixels.
void DessinerGrille(Canvas& canvas, const BendCurve& c) {
    const int haut = Y0 - Hauteur, bas = Bas(c);
    canvas.setPen({Gris, 1, PenStyle::Solid});
    canvas.setBrush({Blanc, BrushStyle::None});
    canvas.rectangle({X0, haut, X0 + Largeur + 1, bas + 1});
    // Grey dots at each position and every 10 pixels, skipping the Y0 row.
    for (int p = 1; p < PositionMaxForme; ++p)
        for (int y = haut; y <= bas; y += 10)
            if (y != Y0) canvas.setPixel(X0 + 5 * p, y, Gris);
    for (int p = 5; p < PositionMaxForme; p += 5) {
        // Lines at multiples of 15 positions are solid, the others dashed.
        canvas.setPen({Bleu, 1, p % 15 == 0 ? PenStyle::Solid : PenStyle::Dash});
        canvas.line({X0 + 5 * p, haut + 1}, {X0 + 5 * p, bas});
    }
    for (int y = Y0 - 20, i = 1; y > haut; y -= 20, ++i) {
        // For a bend every second red line is solid; the tremolo bar's are all solid, and mirrored
        // below Y0 through 2 * Y0 - y.
        const bool plein = Barre(c) || i % 2 == 0;
        canvas.setPen({Rouge, 1, plein ? PenStyle::Solid : PenStyle::Dash});
        canvas.line({X0 + 1, y}, {X0 + Largeur, y});
        if (Barre(c)) canvas.line({X0 + 1, 2 * Y0 - y}, {X0 + Largeur, 2 * Y0 - y});
    }
    if (Barre(c)) {
        canvas.setBrush({Noir, BrushStyle::Solid});
        canvas.fillRect({X0, Y0 - 1, X0 + Largeur + 1, Y0 + 2});
    }
}

void DessinerCourbe(Canvas& canvas, const BendCurve& c) {
    const auto& slots = c.Slots();
    std::optional<Point> precedent;
    int vibrato = 0;
    for (int p = 0; p < BendCurve::NbPositions; ++p) {
        const auto& s = slots[static_cast<size_t>(p)];
        if (!s) continue;
        const Point ici{BendCurve::XDePosition(p), c.YDeValeur(s->Valeur)};
        if (precedent) {
            // A segment takes its look from the slot it starts at: no vibrato gives a thick silver
            // line, otherwise one dotted line per step, at most three. Empty slots are skipped, so
            // a segment bridges them.
            if (vibrato == 0) {
                canvas.setPen({Argent, 3, PenStyle::Solid});
                canvas.line(*precedent, ici);
            } else {
                // One dotted line per step of vibrato: the second a pixel lower, the third a pixel higher.
                canvas.setPen({Noir, 1, PenStyle::Dot});
                const int decalages[] = {0, 1, -1};
                for (int i = 0; i < std::min(vibrato, 3); ++i)
                    canvas.line({precedent->x, precedent->y + decalages[i]}, {ici.x, ici.y + decalages[i]});
            }
        }
        precedent = ici;
        vibrato = s->Vibrato;
    }
    // Handles go in a second pass so no segment is drawn over one; each is a 7 x 7 square centred
    // on the point.
    canvas.setBrush({Noir, BrushStyle::Solid});
    for (int p = 0; p < BendCurve::NbPositions; ++p)
        if (const auto& s = slots[static_cast<size_t>(p)]) {
            const int x = BendCurve::XDePosition(p), y = c.YDeValeur(s->Valeur);
            canvas.fillRect({x - 3, y - 3, x + 4, y + 4});
        }
}

}  // namespace

Size TailleEditeurCourbe(BendCurve::Type type) {
    return {X0 + Largeur + 11, (type == BendCurve::Type::TremoloBar ? Y0 + Hauteur : Y0) + 11};
}

void DessinerEditeurCourbe(Canvas& canvas, const BendCurve& courbe) {
    CanvasStateSaver garde(canvas);
    canvas.clear(Blanc);
    DessinerGrille(canvas, courbe);
    if (courbe.Genre() != 0) DessinerCourbe(canvas, courbe);
}

}  // namespace tablo
