#pragma once

// The scale window's picture: the twelve semitones above the root as ticks along a line, each
// note of the scale with its name above and its interval below, and the steps between notes.

#include <string>
#include <vector>

#include "display/Canvas.h"
#include "tools/Scales.h"

namespace tablo {

inline constexpr int LargeurImageGamme = 337;
inline constexpr int HauteurImageGamme = 96;
inline constexpr int EcartDemiTon = 27;
inline constexpr int LongueurLigneGamme = 297;

// The x of the note `decalage` semitone positions from the root (1-based) in a picture `largeur`
// wide.
int XNoteGamme(int largeur, int decalage);
void DessinerImageGamme(Canvas& canvas, const std::vector<NoteGamme>& notes);

}  // namespace tablo
