#pragma once

// The percussion assistant's data: the drum sounds by MIDI key and the keys of its kit buttons.

#include <string>
#include <string_view>

namespace tablo {

inline constexpr int kPremiereTouchePercussion = 27;
inline constexpr int kNbSonsPercussion = 61;  // keys 27 to 87
inline constexpr int kNbBoutonsBatterie = 18;

// The sound of drum key `touche`; empty outside 27..87.
std::string_view NomPercussion(int touche);
// The list's entry for a key: the key, " - " and the sound's name.
std::string EntreePercussion(int touche);
// The key that kit button `bouton` (1..18) enters; the snare and the bass drums have an electric
// variant. 0 for a button that does not exist.
int ToucheBoutonBatterie(int bouton, bool electrique);

}  // namespace tablo
