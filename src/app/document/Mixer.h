#pragma once

#include "sound/MixTable.h"

namespace tablo {

class SongDocument;
class cMidi;

// What the window must do after the mixer applied an action.
enum class MixerSuite {
    Rien,             // the song changed or not; the rows are refreshed in any case
    ProprietesPiste,  // open the track properties of the row's track
    MenuPort,         // open the port menu of the row's track at the mouse
    MenuCanal,        // the main-channel menu
    MenuCanalEffets,  // the effects-channel menu
    Instruments,      // open the instrument dialog (`TFInstruments`) for the row's track
};

// `TableMixageMixActionIntercepted`: applies what the user did on field `qui` of the row of track
// `numPiste` to the song (and, through `lecteur` while it plays, to the sound). Returns what the
// window must open next. `lecteur` may be null (no player, tests).
//
// Port and channel cells do nothing while playing: their menus would move a track under the
// player's feet.
MixerSuite TableMixageMixActionIntercepted(SongDocument& doc, cMidi* lecteur, int numPiste, TMixList qui,
                                           TMixActionQuoi quoi, int valeur);

}  // namespace tablo
