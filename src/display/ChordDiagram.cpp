/*
 * Draws a chord record as a small grid at one of three sizes. The style table holds every row
 * offset relative to the caller's y. Geometrie turns the string count into the grid's left edge
 * and width, and DessinerDiagramme draws in turn the fret lines, strings, the nut or the base
 * fret's number, a mark per string, the barres, then an optional fingering row and name. Only
 * frets in the five-fret window starting at the record's base fret get dots or barres.
 * PlaceVignette and XApercu give fixed positions for the thumbnails and the preview.
 */
#include "display/ChordDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Limits.h"
#include "model/Text.h"

namespace tablo {

namespace {

// One size of diagram; rows are offsets from the y the caller gives.
struct Style {
    int ecart, boite, retrait;  // string spacing d, box width W, offset o
    int haut;                    // first fret line; the others follow `ecart` apart
    int basCordes;               // last row of the strings
    int sillet;                  // nut line
    int marque;                  // top of the marks above the grid
    int point;                   // top of a dot or barre on the window's first fret
    int lignesPoint;             // rows of a dot or barre
    // The base fret's number ends retraitNumero pixels left of the grid, with its top at y +
    // hautNumero.
    int retraitNumero, hautNumero;
    // Top of the fingering row; the name goes here too, or kDecalageNom lower when the fingering
    // row is drawn.
    int hautDoigtes;
};

// Indexed by style minus one through StyleNo, which clamps the style to 1..3, so an out-of-range
// style draws at the nearest size.
constexpr Style kStyles[3] = {
    {7, 42, 2, -12, 23, -14, -18, -10, 4, 3, -13, 24},
    {6, 36, 1, -7, 23, -9, -12, -5, 3, 3, -9, 24},
    {5, 30, 0, 0, 25, -2, -4, 2, 2, 2, -2, 26},
};
constexpr int kFrettesFenetre = 5;
constexpr int kDecalageNom = 9;

const Style& StyleNo(int style) { return kStyles[std::clamp(style, 1, 3) - 1]; }
int Arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

// A small mark above string x: a cross for a silent string.
void Croix(Canvas& c, int style, int x, int haut) {
    // Each diagonal spans taille pixels; the second is shifted one pixel left so the two cross
    // over x.
    const int taille = style == 1 ? 6 : style == 2 ? 5 : 4;
    const int gauche = x - taille / 2;
    c.line({gauche, haut}, {gauche + taille, haut + taille});
    c.line({gauche + taille - 1, haut}, {gauche - 1, haut + taille});
}

// A hollow mark above string x for an open string.
void Rond(Canvas& c, int style, int x, int haut) {
    // The smallest size is four pixels in a diamond around (x, haut + 1), in the pen's colour.
    if (style == 3) {
        for (Point p : {Point{x, haut}, Point{x - 1, haut + 1}, Point{x + 1, haut + 1}, Point{x, haut + 2}})
            c.setPixel(p.x, p.y, c.pen().colour);
        return;
    }
    const int taille = style == 1 ? 5 : 4;
    // The saver restores the caller's solid brush once the hollow ellipse is drawn.
    CanvasStateSaver garde(c);
    c.setBrush({0, BrushStyle::None});
    c.ellipse({x - 2, haut, x - 2 + taille, haut + taille});
}

// A dot on string x from row `haut`. The small sizes leave the string's own line as its middle.
void Pastille(Canvas& c, int style, int x, int haut) {
    const Colour col = c.pen().colour;
    switch (style) {
    case 1: c.ellipse({x - 2, haut, x + 3, haut + 4}); break;
    case 2:
        for (int dx : {-1, 1}) {
            c.setPixel(x + dx, haut, col);
            c.setPixel(x + dx, haut + 2, col);
        }
        for (int dx : {-2, -1, 1, 2}) c.setPixel(x + dx, haut + 1, col);
        break;
    default:
        for (int dy : {0, 1}) {
            c.setPixel(x - 1, haut + dy, col);
            c.setPixel(x + 1, haut + dy, col);
        }
        break;
    }
}

// A barre from the string at x `gauche` to the one at `droite`, its ends rounded.
void Barre(Canvas& c, int style, int gauche, int droite, int haut, int lignes) {
    switch (style) {
    case 1:
        c.fillRect({gauche, haut, droite + 1, haut + lignes});
        c.ellipse({gauche - 2, haut, gauche + 3, haut + lignes});
        c.ellipse({droite - 2, haut, droite + 3, haut + lignes});
        break;
    case 2:
        c.fillRect({gauche - 1, haut, droite + 2, haut + lignes});
        c.setPixel(gauche - 2, haut + 1, c.pen().colour);
        c.setPixel(droite + 2, haut + 1, c.pen().colour);
        break;
    default:
        // Each of the `lignes` rows runs from one pixel left of the leftmost string to two pixels
        // right of the rightmost.
        for (int dy = 0; dy < lignes; ++dy) c.line({gauche - 1, haut + dy}, {droite + 2, haut + dy});
        break;
    }
}

// 0 gives T, 1 to 4 give their digit, anything else a dash.
std::string TexteDoigt(int v) {
    if (v == 0) return "T";
    if (v >= 1 && v <= 4) return std::to_string(v);
    return "-";
}

void TexteCentre(Canvas& c, int centre, int haut, const std::string& texte) {
    c.drawText({centre - c.textSize(texte).width / 2, haut}, texte);
}

}  // namespace

GeometrieDiagramme Geometrie(int style, int x, int nbCordes) {
    const Style& s = StyleNo(style);
    const int n = std::clamp(nbCordes, 1, MaxCordes);
    GeometrieDiagramme g;
    g.Ecart = s.ecart;
    // Style 3 on six strings: (30 - 30) / 2 = 0, so X0 = x and Largeur 25; on four strings X0 = x
    // + 5 and Largeur 15.
    g.X0 = x + Arrondi((s.boite - s.ecart * n) / 2.0) - s.retrait;
    g.Largeur = s.ecart * (n - 1);
    return g;
}

void DessinerDiagramme(const cDiagramme& d, Canvas& c, int x, int y, const OptionsDiagramme& o) {
    const int style = std::clamp(o.Style, 1, 3);
    const Style& s = StyleNo(style);
    const int n = std::clamp(o.NbCordes, 1, MaxCordes);
    const GeometrieDiagramme g = Geometrie(style, x, n);
    const int base = d.FretteBase();
    CanvasStateSaver garde(c);
    c.setPen({o.Couleur, 1, PenStyle::Solid});
    c.setBrush({o.Couleur, BrushStyle::Solid});
    c.setFont({"Small Fonts", 7, false, false, o.Couleur});

    // Six horizontal lines bound the window's five frets, each reaching one pixel past string 1.
    for (int i = 0; i <= kFrettesFenetre; ++i) c.line({g.X0, y + s.haut + s.ecart * i}, {g.X0 + g.Largeur + 1, y + s.haut + s.ecart * i});
    for (int corde = 1; corde <= n; ++corde) c.line({g.XCorde(corde), y + s.haut}, {g.XCorde(corde), y + s.basCordes + 1});
    // The nut is drawn only for a window starting at fret 1; from fret 2 on the base fret's number
    // is written instead, and a base below 1 gets neither.
    const bool sillet = base == 1;
    if (sillet) c.line({g.X0, y + s.sillet}, {g.X0 + g.Largeur + 1, y + s.sillet});
    if (base > 1) {
        const std::string numero = std::to_string(base);
        c.drawText({g.X0 - s.retraitNumero - c.textSize(numero).width, y + s.hautNumero}, numero);
    }

    // When the nut is drawn, the marks move two pixels up.
    const int marque = y + s.marque - (sillet ? 2 : 0);
    for (int corde = 1; corde <= n; ++corde) {
        const int f = d.Frette(corde);
        const int xs = g.XCorde(corde);
        // A negative fret draws a cross, zero an open ring, and a fret in the window a dot on its
        // row: with base 3, fret 5 lands on row 2, at y + point + 2 * ecart. Frets outside the
        // window draw nothing.
        if (f < 0)
            Croix(c, style, xs, marque);
        else if (f == 0)
            Rond(c, style, xs, marque);
        else if (f - base >= 0 && f - base < kFrettesFenetre)
            Pastille(c, style, xs, y + s.point + s.ecart * (f - base));
    }
    // At most MaxBarres are read, even if the record counts more.
    for (int i = 0; i < std::min(d.NbBarres(), cDiagramme::MaxBarres); ++i) {
        const cDiagramme::Barre b = d.BarreNo(i);
        const int k = b.Frette - base;
        // The ends are ordered and clamped to the drawn strings; a barre that collapses to one
        // string, or lies outside the window, is skipped.
        const int debut = std::clamp(std::min(b.Debut, b.Fin), 1, n), fin = std::clamp(std::max(b.Debut, b.Fin), 1, n);
        if (k < 0 || k >= kFrettesFenetre || debut == fin) continue;
        // Higher string numbers lie further left, so XCorde(fin) is the left end.
        Barre(c, style, g.XCorde(fin), g.XCorde(debut), y + s.point + s.ecart * k, s.lignesPoint);
    }

    int hautTexte = y + s.hautDoigtes;
    // The fingering row needs both the option and the record's own flag byte; its bytes start at
    // ODoigtes, one per string.
    if (o.Doigtes && d.Octet(cDiagramme::OMontrerDoigtes) != 0) {
        for (int corde = 1; corde <= n; ++corde)
            TexteCentre(c, g.XCorde(corde), hautTexte, TexteDoigt(d.Octet(cDiagramme::ODoigtes + corde - 1)));
        hautTexte += kDecalageNom;
    }
    const std::string nom = d.Nom();
    // The name needs both options and a non-empty name; it is converted from CP1252 to UTF-8 and
    // centred over the grid.
    if (o.Nom && o.AffChordsName && !nom.empty())
        TexteCentre(c, g.X0 + Arrondi(g.Largeur / 2.0), hautTexte, Cp1252VersUtf8(nom));
}

// With VignettesParLigne at 7, index 9 and premier 0 give column 2, row 1: (115, 47). An index
// before premier takes the first place.
Point PlaceVignette(int index, int premier) {
    const int i = std::max(index - premier, 0);
    return {15 + 50 * (i % VignettesParLigne), 10 + 37 * (i / VignettesParLigne)};
}

// Base 1 gives 13, base 0 or below 16, bases 2 to 9 give 15, and 10 and above 17.
int XApercu(int fretteBase) {
    if (fretteBase == 1) return 13;
    if (fretteBase <= 0) return 16;
    return fretteBase < 10 ? 15 : 17;
}

}  // namespace tablo
