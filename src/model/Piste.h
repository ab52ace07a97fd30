#pragma once

#include <cstdint>
#include <string>

#include "Array1.h"
#include "Limits.h"

namespace tablo {

// A track: an instrument's strings, tuning, MIDI routing and mixer state.
struct cPiste {
    bool Batterie = false;
    std::string Nom;                          // code-page bytes, at most 40
    std::int32_t NbCordes = 6;                // 1..7
    std::int32_t AncienNbCordes = 0;
    Array1<std::int32_t, MaxCordes> Accordage;        // open-string MIDI notes, string 1 highest; -1 unused
    Array1<std::int32_t, MaxCordes> AncienAccordage;
    std::int32_t Port = 1;                    // 1..4
    std::int32_t Canal = 0;                   // 1..16
    std::int32_t CanalE = 0;                  // 1..16, effects channel
    std::int32_t NbFrets = 24;
    std::int32_t Capo = 0;
    std::int32_t AncienCapo = 0;
    bool Solo = false;
    bool Mute = false;
    bool DouzeStrings = false;
    bool Banjo5Cordes = false;
    bool AncienBanjo5Cordes = false;
    std::int32_t Couleur = 255;               // 0x00BBGGRR
    bool Visible = true;
    std::int32_t Numero = 0;

    cPiste() { Accordage = AccordageStandard(); }

    // The MIDI note a fret sounds on a string, counted from the capo. The short fifth string of a
    // banjo starts at its fifth fret, though its frets are numbered as on the full neck.
    int Hauteur(int corde, int frette) const {
        if (corde < 1 || corde > MaxCordes) return -1;
        if (Banjo5Cordes && corde == 5 && frette > 0) return Accordage[5] + Capo + frette - 5;
        return Accordage[corde] + Capo + frette;
    }

    static Array1<std::int32_t, MaxCordes> AccordageStandard() {
        Array1<std::int32_t, MaxCordes> a;
        a.v = {64, 59, 55, 50, 45, 40, -1};
        return a;
    }

    bool operator==(const cPiste& o) const {
        return Batterie == o.Batterie && Nom == o.Nom && NbCordes == o.NbCordes && Accordage == o.Accordage &&
               Port == o.Port && Canal == o.Canal && CanalE == o.CanalE && NbFrets == o.NbFrets &&
               Capo == o.Capo && Solo == o.Solo && Mute == o.Mute && DouzeStrings == o.DouzeStrings &&
               Banjo5Cordes == o.Banjo5Cordes && Couleur == o.Couleur && Visible == o.Visible;
    }
};

}  // namespace tablo
