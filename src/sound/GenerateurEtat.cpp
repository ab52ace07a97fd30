/*
 * Copies the effects, per-port bend-limit and metronome settings from the configuration into the
 * player state; the configuration's bend table counts ports from 0, the state's from 1.
 */
#include "GenerateurEtat.h"

#include "config/Config.h"

namespace tablo {

void EtatLecteur::LireReglages(const cConfig& config) {
    PlayEffects = config.PlayEffects;
    ExportEffects = config.ExportEffects;
    for (int port = 1; port <= NbPorts; ++port) LimitBend[port] = config.LimitBend[static_cast<size_t>(port - 1)];
    MetronomeVolume = config.MetronomeVolume;
    DifferentMetronomeFirstSound = config.DifferentMetronomeFirstSound;
}

}  // namespace tablo
