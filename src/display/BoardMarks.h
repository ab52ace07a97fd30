#pragma once

// What the fretboard and keyboard views mark for the edit cursor: the notes of its beat, filled,
// and, by the view's display mode, the other notes of its bar, the frets of the beat's chord
// diagram, the notes of the next beat or the notes of the chosen scale, outlined.

#include <string>
#include <vector>

#include "display/Fretboard.h"
#include "display/Keyboard.h"
#include "model/Partition.h"
#include "tools/Scales.h"

namespace tablo {

// `DisplayMode` of both views ("FretBoard_DisplayMode", "KeyBoard_DisplayMode").
enum ModeVue : int { VueBeat = 1, VueBeatMesure = 2, VueBeatDiagramme = 3, VueBeatSuivant = 4, VueBeatGamme = 5 };
// `NameMode` ("FretBoard_DisplayNom") and `ScaleLabel` ("FretBoard_DisplayGammeMode").
enum NomsVue : int { SansNom = 0, NomsBeat = 1, NomsTous = 2 };
enum EtiquetteGamme : int { EtiquetteNom = 1, EtiquetteIntervalle = 2, EtiquetteDegre = 3 };

struct OptionsManche {
    int Mode = VueBeatMesure;
    int Noms = NomsTous;
    int Etiquette = EtiquetteNom;
};

// The scale the scale tool shows, as the views mark it; empty when none is chosen. Its places
// on the neck follow the cursor's track.
struct GammeAffichee {
    std::vector<NoteGamme> Notes;
    std::vector<int> Touches;
    bool empty() const { return Notes.empty(); }
};

// Whether notes are named with flats: the key signature of the cursor's measure is flat.
bool NomsEnBemols(const cPartition& song);

// The marks of the cursor's beat and of the mode's other notes, on the cursor's track; none on a
// drum track. A dead note is marked "X".
std::vector<MarqueManche> MarquesPourManche(const cPartition& song, const OptionsManche& options, const GammeAffichee& gamme);
std::vector<MarqueTouche> MarquesPourClavier(const cPartition& song, int mode, const GammeAffichee& gamme);

// The sounding pitch of a string's fret on the cursor's track (capo included).
int HauteurManche(const cPiste& piste, int corde, int frette);

}  // namespace tablo
