#pragma once

// The fretboard view's picture: a guitar neck in one of four board styles, drawn as a vector
// drawing (wood, frets, inlays, strings), and the marks of the notes on it. Also where a note
// sits on the neck and which string and fret a point of the picture falls on.

#include <array>
#include <string>
#include <vector>

#include "display/Canvas.h"

namespace tablo {

// `BoardStyle`: the setting "FretBoard_DisplayManche".
enum class StyleManche { Electrique = 1, Acoustique = 2, Classique = 3, Basique = 4 };
inline constexpr int NbFrettesManche = 30;

// Where things are on one style's neck for one string count.
struct GeometrieManche {
    int Largeur = 0;
    int Hauteur = 0;
    std::array<int, NbFrettesManche + 1> XFrettes{};  // a note mark's x on frets 0..30
    std::array<int, NbFrettesManche + 1> XFils{};     // the nut (0) and the fret wires 1..30
    int YCorde1 = 0;       // string 1 at fret 0
    int Ecart = 0;         // between strings at fret 0
    std::array<int, 8> Pente{};  // per string 1..7, tenths of a pixel per fret: strings fan out
    int DemiLargeur = 0;   // half-width of a note mark
    int NbCordes = 6;

    // The string's y at a fret: y of string 1 + (string - 1) x spacing + round(fret x slant / 10).
    int YCorde(int corde, int frette) const;
};
GeometrieManche Geometrie(StyleManche style, int nbCordes);

// The centre of the mark of (string, fret); mirrored, x becomes width - x - 1.
Point CentreNote(const GeometrieManche& g, bool miroir, int corde, int frette);
// The string (1..the neck's count) and fret (0..30) nearest to a point of the picture.
struct PlaceManche {
    int Corde = 1;
    int Frette = 0;
    bool operator==(const PlaceManche&) const = default;
};
PlaceManche PlaceEn(const GeometrieManche& g, bool miroir, int x, int y);

// The bare neck: drawn once per style, string count and direction, then copied under the marks.
// With a capo the frets below it are shaded and the capo is drawn across the strings.
void DessinerFondManche(Canvas& canvas, const GeometrieManche& g, StyleManche style, bool miroir, int capo);

// A mark on the neck: a place, filled for the current beat or outlined for the other notes
// shown, and its text (a name, an interval, a degree, "X" for a dead note) or none.
struct MarqueManche {
    int Corde = 1;
    int Frette = 0;  // counted from the capo
    bool Pleine = true;
    std::string Texte;
};
// The marks, outlined ones first, the capo counted so that a mark sits where the note is played.
void DessinerMarquesManche(Canvas& canvas, const GeometrieManche& g, bool miroir, int capo,
                           const std::vector<MarqueManche>& marques);
// The colour of the marks: a red a guitarist's eye finds on any of the woods.
inline constexpr Colour CouleurMarque = Rgb(214, 40, 40);

}  // namespace tablo
