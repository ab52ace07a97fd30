#pragma once

#include <string>
#include <vector>

#include "Ports.h"

namespace tablo {

// One family node of the General MIDI instrument tree: its name and the programs it holds.
struct FamilleInstruments {
    std::string Nom;
    std::vector<int> Programmes;
};

// What the instrument dialog lists for a track: either a flat list of the 128 programs, or, for a
// port with the General MIDI patch, the 16 families each holding its programs.
struct ListeInstruments {
    std::vector<std::string> Textes;  // the 128 entries, "n - name", program n at index n
    std::vector<FamilleInstruments> Familles;  // empty for a flat list
    int Selection = 0;                          // the track's program, 0..127
};

// The 16 General MIDI families: the names and program ranges of the language patch's
// configuration block, or the built-in ones where the patch gives none or a range is damaged.
// Every program of a range is listed, its first one included.
std::vector<FamilleInstruments> FamillesGeneralMidi();

// The list for a track: a drum track lists the kits "n - Drum Kit n"; a port with the General
// MIDI patch shows the family tree; any other port its 128 instrument names.
ListeInstruments ListeTFInstruments(bool batterie, const cPatchInstrument& patch, int instrument);

}  // namespace tablo
