#pragma once

#include <cstdint>
#include <string>

#include "DeepPtr.h"

namespace tablo {

// A section marker; its header owns it.
struct cMarker {
    std::string Nom;            // code-page bytes, at most 100
    std::int32_t Couleur = 255; // 0x00BBGGRR

    bool operator==(const cMarker&) const = default;
};

// A measure header, shared by every track.
struct cMesure {
    std::int8_t SignNum = 4;       // 1..32
    std::int8_t SignDen = 4;       // 1, 2, 4, 8, 16, 32
    bool RenvDeb = false;
    std::int8_t RenvFin = 0;       // jumps back at the end of this measure
    std::int8_t Repet = 0;         // alternate-ending number
    std::int8_t Tonalite = 0;      // -7..7
    std::int8_t TonaliteMode = 0;  // 0 major, 1 minor
    bool DoubleBarre = false;
    DeepPtr<cMarker> Marker;
    double DureeTicks = 1920;
    std::int32_t Numero = 0;

    void CalculerDureeTicks();

    bool operator==(const cMesure& o) const {
        return SignNum == o.SignNum && SignDen == o.SignDen && RenvDeb == o.RenvDeb && RenvFin == o.RenvFin &&
               Repet == o.Repet && Tonalite == o.Tonalite && TonaliteMode == o.TonaliteMode &&
               DoubleBarre == o.DoubleBarre && Marker == o.Marker && DureeTicks == o.DureeTicks;
    }
};

bool SignatureValide(int num, int den);

}  // namespace tablo
