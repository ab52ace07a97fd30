#pragma once

// A chord diagram drawn on the canvas: the strings and frets of the record's window, a mark above
// each open or silent string, a dot on each fretted string, the barres, the base fret's number, and
// optionally the fingering and the chord's name below. Three sizes: style 1 the largest (the
// library's preview, the score's largest choice), style 3 the smallest (the found fingerings, the
// score's default).

#include "display/Canvas.h"
#include "model/Diagramme.h"

namespace tablo {

struct OptionsDiagramme {
    int Style = 3;               // 1, 2 or 3; "TypeDiag" in the score
    int NbCordes = 6;            // strings drawn, 1..7: the track's count
    Colour Couleur = 0;
    bool Doigtes = false;        // draw the fingering row when the record asks for it
    bool Nom = false;            // draw the name when the record has one
    bool AffChordsName = true;   // the display setting that allows names at all
};

// Draws the record with its grid placed from (x, y) as the style's table puts it.
void DessinerDiagramme(const cDiagramme& d, Canvas& canvas, int x, int y, const OptionsDiagramme& options);

// Where the pieces of a diagram go, for the drawing and for whoever must point at them.
struct GeometrieDiagramme {
    int X0 = 0;        // left edge of the grid: the lowest string
    int Largeur = 0;   // from the lowest string to string 1
    int Ecart = 0;     // between strings and between frets
    int XCorde(int corde) const { return X0 + Largeur - Ecart * (corde - 1); }
};
GeometrieDiagramme Geometrie(int style, int x, int nbCordes);

// The chord dialog's found fingerings: thumbnails 50 x 37 pixels apart, as many per row as fit in
// 362 pixels; the place of thumbnail `index` (0-based) when the first shown is `premier`.
Point PlaceVignette(int index, int premier = 0);
inline constexpr int VignettesParLigne = 362 / 50;
// The library's preview, style 1: its x by the record's base fret, and its y.
int XApercu(int fretteBase);
inline constexpr int YApercu = 25;

}  // namespace tablo
