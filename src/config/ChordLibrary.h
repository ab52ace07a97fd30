#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Diagramme.h"

namespace tablo {

class IniFile;

// The user's chord library holds at most this many chords ("C001".."C200").
inline constexpr int MaxChordsLib = 200;

// One chord of the library as one line of text, one character per field of the chord record
// ("O"/"N" flags, "A" + value numbers, "B" + value for the bass and the frets, the barres, then
// the name). The text is Windows-1252, as the record's name. Nothing when a field holds a value
// the coding cannot carry or the reader would refuse.
std::optional<std::string> EncodeChord(const cDiagramme& d);
// The chord a library line describes; the fields the line does not carry (fingering, reserved
// bytes) are those of a new diagram. Nothing for a malformed line: a character outside its field's
// range, more than 5 barres, a line too short for its barres.
std::optional<cDiagramme> DecodeChord(std::string_view text);

// Reads [ChordsLib]: "Total", then "C001".. up to Total (at most MaxChordsLib). Reading stops at
// the first missing key; a malformed entry is skipped.
std::vector<cDiagramme> ReadChordLibrary(const IniFile& ini);
// Writes [ChordsLib]: "Total" then one key per chord (chords the coding cannot carry are left
// out, and at most MaxChordsLib are written); keys of a longer former library are removed.
void WriteChordLibrary(const std::vector<cDiagramme>& chords, IniFile& ini);

}  // namespace tablo
