#pragma once

#include <cstdint>

#include "EvtPile.h"
#include "GenerateurEtat.h"
#include "Pile.h"

namespace tablo {

class cPartition;
struct cTableMixEvent;
struct cMesurePiste;
struct ContexteAccord;
struct ContexteNote;

// Turns the song into timed MIDI channel messages, one span of a measure at a time, into the
// per-track stacks of a port. It talks to no device: the player (or an export, or a test) owns the
// stacks, the tempo stack and the player's state, and drains them.
class cGenerateur {
public:
    cGenerateur(const cPartition& song, EtatLecteur& etat, cBasePile& pileTempo)
        : song_(song), etat_(etat), pileTempo_(pileTempo) {}

    // Every beat of every track of port `numPort` that starts in [a, b) of measure `mesure`, then
    // on port 1 the metronome's clicks; the port's running time then moves on by b - a.
    void GenererMesure(cPile& port, int numPort, int mesure, double a, double b, bool metronomeSeul = false);

    // One beat, placed at time `x`, into `pile` (the stack of the beat's track on `port`).
    void GenererAccord(cPile& port, int numPort, int mesure, int piste, int accord, cBasePile& pile, double x);

private:
    // Swing delay of a beat's start and swing lengthening of a beat of the cell.
    double SwingDebut(const cMesurePiste& cell, int accord) const;
    double SwingFin(const cMesurePiste& cell, int accord, double dureeNote) const;

    void EffetsAccord(ContexteAccord& c, double& delai, bool& descendant);
    void JouerNote(ContexteAccord& c, const ContexteNote& n);
    void NoteOnOff(const ContexteAccord& c, const ContexteNote& n, int h, bool adoucir, int semi);
    void JouerNoteMorte(const ContexteAccord& c, const ContexteNote& n);
    void GraceNote(const ContexteAccord& c, const ContexteNote& n);
    void EffetsNote(ContexteAccord& c, const ContexteNote& n);

    // Mix-table changes (GenerateurMix.cpp).
    void TableMix(cPile& port, cBasePile& pile, const cTableMixEvent& mix, double base);
    void Rampe(cBasePile& pile, std::uint8_t controle, std::int32_t& courante, int cible, double quarts,
               double base);
    void RampeTempo(int cible, double quarts, double base);

    const cPartition& song_;
    EtatLecteur& etat_;
    cBasePile& pileTempo_;
};

// A tempo event as the tempo stack holds it: microseconds per quarter note in three bytes.
cEvtPile EvenementTempo(double temps, int tempo);
// The tempo a tempo event carries, rounded to quarter notes per minute.
int TempoEvenement(const cEvtPile& e);

}  // namespace tablo
