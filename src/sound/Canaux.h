#pragma once

#include <array>
#include <string>

#include "model/Limits.h"

namespace tablo {

class cPartition;

// One entry of a track's channel menu in the mixer: "NN - text".
struct EntreeMenuCanal {
    std::string Texte;
    bool Actif = true;   // can be chosen
    bool Coche = false;  // the track's own channel
};
using MenuCanaux = std::array<EntreeMenuCanal, NbCanaux>;

// The main-channel and effects-channel menus of track `piste`. Another track of the same port
// (drum tracks aside) links its main channel and reserves its effects channel; in the effects
// menu both of its channels are reserved. Channel 10 is for drum tracks only, and the only one
// they can use.
MenuCanaux MenuCanalPrincipal(const cPartition& song, int piste);
MenuCanaux MenuCanalEffets(const cPartition& song, int piste);

// The track takes main channel `canal` (its effects channel too). On a free channel the sound
// settings of its old channel come along; on a channel linked to another track it shares that
// track's effects channel and the channel keeps its settings.
void ChoisirCanal(cPartition& song, int piste, int canal);
// The track, and every track sharing its main channel, take effects channel `canal`, which
// receives the main channel's settings.
void ChoisirCanalEffets(cPartition& song, int piste, int canal);
// The track moves to port `port`: its channels' settings come along when its main channel is
// free there; a main channel linked there shares that track's effects channel.
void ChoisirPort(cPartition& song, int piste, int port);

}  // namespace tablo
