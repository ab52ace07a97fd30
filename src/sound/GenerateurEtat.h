#pragma once

#include <cstdint>

#include "model/Array1.h"
#include "model/Limits.h"

namespace tablo {

struct cConfig;

// What the event generator reads from the player, and the tempo it updates. The player owns one
// and fills it before playing or exporting; tests fill one in by hand.
struct EtatLecteur {
    bool EnLecture = false;              // playback is running
    bool Export = false;                 // a MIDI export is running
    bool PlayEffects = true;             // setting "PlayEffects"
    bool ExportEffects = true;           // setting "ExportEffects"
    Array1<bool, NbPorts> LimitBend{};   // per port: bends limited to one tone
    std::int32_t TempoCourant = 120;     // tempo of the last tempo event generated
    std::int32_t MetronomeVolume = 16;   // setting "MetronomeVolume", 0..16
    bool DifferentMetronomeFirstSound = true;

    // Effects are rendered by the export's setting while exporting, by the playback's otherwise.
    bool EffetsActifs() const { return Export ? ExportEffects : PlayEffects; }
    // Swing is heard only while playing or exporting, not when a single beat is sounded.
    bool LectureOuExport() const { return EnLecture || Export; }
    bool LimiteBend(int port) const { return port >= 1 && port <= NbPorts && LimitBend[port]; }

    // The settings part: effects, bend limits and metronome.
    void LireReglages(const cConfig& config);
};

}  // namespace tablo
