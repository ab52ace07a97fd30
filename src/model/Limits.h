#pragma once

namespace tablo {

// Sizes the song grid may reach. Operations that would grow a song past them refuse.
inline constexpr int MaxMesures = 1024;
inline constexpr int MaxPistes = 256;
inline constexpr int MaxAccords = 127;   // beats in one cell
inline constexpr int MaxCordes = 7;      // strings of a track, note slots of a beat
inline constexpr int NbPorts = 4;
inline constexpr int NbCanaux = 16;
inline constexpr int NbLignesParoles = 5;
inline constexpr int MaxDiagrammes = 50; // song-level chord-diagram list

// Capacities of the short-string fields, in characters.
inline constexpr int CapaciteInfo = 255;
inline constexpr int CapaciteNomPiste = 40;
inline constexpr int CapaciteNomMarker = 100;
inline constexpr int CapaciteTexte = 50;
inline constexpr int CapaciteNomAccord = 20;

// Ticks per quarter note.
inline constexpr int TicksParNoire = 480;

}  // namespace tablo
