#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "DureeSonore.h"
#include "EvtPile.h"
#include "model/Partition.h"

namespace tablo {

// Where and how one beat is played: what the beat's notes and effects share.
struct ContexteAccord {
    const cPartition* Song = nullptr;
    const cPiste* Piste = nullptr;
    const cAccord* Accord = nullptr;
    cBasePile* Pile = nullptr;
    int Mesure = 0, NumPiste = 0, NumAccord = 0;
    double X = 0;                 // beat time on the port's timeline
    double W0 = 0;                // swing delay of the beat's start
    double W1Accord = 0;          // swing lengthening of the beat, for the beat's own effects
    int Canal = 1, CanalE = 1;    // valid channels of the track
    bool UtiliseCanalE = false;   // the beat's notes are moved to the effects channel
    bool Effets = true;           // effects are rendered
    bool LimitBend = false;       // the port's bends are limited to one tone
    int Decalage = 0;             // wheel offset carried into this beat

    PositionNote Position(int corde) const { return {Mesure, NumPiste, NumAccord, corde}; }
    // The sounding length of the beat's note on a string, computed once per beat.
    const Sonorite& Son(int corde) const;
    // The longest sounding length among the beat's normal notes (0 when there is none).
    double PlusLongueSonore() const;

private:
    mutable std::array<std::optional<Sonorite>, MaxCordes + 1> sons_{};
};

// One note of the beat, as the note effects need it.
struct ContexteNote {
    int Corde = 1;
    const cNote* Note = nullptr;
    double T = 0;     // the note's time (later than the beat's time in a stroke)
    double W1 = 0;    // swing lengthening of the note
    int H = 0;        // harmonic offset of the key
};

// Velocity of a dynamic 1..8 (15 ... 127); out-of-range dynamics are brought into range.
int Velocite(int dynamic);
// Velocity of the notes re-struck by trills and tremolo picking.
int VelociteRefrappe(int dynamic);
// The fret as it sounds: the short fifth string of a banjo starts at its fifth fret.
int FretteJouee(const cPiste& t, int corde, int frette);
// The key a fret sounds on a string, -1 when it is no valid MIDI key.
int Touche(const cPiste& t, int corde, int frette, int harmonique);
// Key offset of a note's harmonic.
int DecalageHarmonique(const cNote& note);

// Wheel values, centred on 64 plus the carried offset and kept within 0..127: for a curve value
// in hundredths of a tone, and for a number of semitones.
int RoueCourbe(double centiemes, bool limitBend, int decalage);
int RoueDemiTons(double demiTons, bool limitBend, int decalage);
void Roue(const ContexteAccord& c, double temps, int valeur);

// A note on and its note off, with the twelve-string octave copy.
void NoteJouee(const ContexteAccord& c, int canal, int corde, int touche, int velocite, double on, double off);

// A bend or tremolo-bar curve over `longueur` ticks from `origine` (the note's or the beat's time).
void RendreCourbe(const ContexteAccord& c, const cEffet_Bend& courbe, double longueur, double origine,
                  bool vibratoNote);
void RendreVibrato(const ContexteAccord& c, const ContexteNote& n, double longueur);
void RendreWideVibrato(const ContexteAccord& c, double longueur);
// Slides of kinds 1..4. `longueurFin` is the sounding length through the notes a legato slide
// joins; when it differs, the wheel is left at the target for the next beat of the track.
void RendreSlide(const ContexteAccord& c, const ContexteNote& n, double longueur, double longueurFin);
void RendreSlideIn(const ContexteAccord& c, const ContexteNote& n);
void RendreTrill(const ContexteAccord& c, const ContexteNote& n);
void RendreTremoloPicking(const ContexteAccord& c, const ContexteNote& n);

}  // namespace tablo
