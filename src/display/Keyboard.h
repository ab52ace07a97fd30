#pragma once

// The keyboard view's picture: seven octaves of a piano, MIDI notes 12 to 95, drawn key by key,
// the marks of the notes on it, and which key a point of the picture falls on.

#include <string>
#include <vector>

#include "display/Canvas.h"

namespace tablo {

inline constexpr int PremiereTouche = 12;
inline constexpr int DerniereTouche = 95;
inline constexpr int LargeurOctave = 84;   // seven white keys of 12 pixels
inline constexpr int LargeurClavier = 7 * LargeurOctave + 1;
inline constexpr int HauteurClavier = 68;  // room for a name under a white key's mark
inline constexpr int HauteurToucheNoire = 34;

bool ToucheNoire(int note);
// The centre of a note's mark: white keys at y 45, black keys at y 20.
Point PositionTouche(int note);
// The key under a point; 0 outside the keyboard.
int ToucheEn(int x, int y);

void DessinerFondClavier(Canvas& canvas);

// A key to mark: filled for the current beat, outlined for the other notes shown, with its name
// or none.
struct MarqueTouche {
    int Note = 60;
    bool Pleine = true;
    std::string Texte;
};
void DessinerMarquesClavier(Canvas& canvas, const std::vector<MarqueTouche>& marques);

}  // namespace tablo
