#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Array1.h"
#include "DeepPtr.h"
#include "Diagramme.h"
#include "Effets.h"
#include "Limits.h"
#include "PetitVecteur.h"

namespace tablo {

// Kinds of note slot.
enum GenreNote : std::int8_t { NoteAbsente = 0, NoteNormale = 1, NoteLiee = 2, NoteMorte = 3 };
// States of a beat.
enum EtatAccord : std::int8_t { AccordVide = 0, AccordNotes = 1, AccordSilence = 2 };

inline constexpr int DynamiqueDefaut = 6;  // f

struct cNote {
    std::int8_t Genre = NoteAbsente;
    bool DureeIndependante = false;
    std::int8_t Duree = 0;
    bool Pointe = false;
    std::int8_t Triolet = 1;
    bool Sugeree = false;
    bool Accentued = false;
    std::int8_t Dynamic = DynamiqueDefaut;  // 1 ppp ... 8 fff
    std::int8_t DoigteMG = -1;              // -1 none, 0 thumb, 1..4
    std::int8_t DoigteMD = -1;              // -1 none, 0 T, 1 I, 2 M, 3 A, 4 O
    std::int8_t VarianteBatterie = 0;
    std::int8_t Frette = 0;                 // on a drum track: the percussion key
    std::int8_t Corde = 0;                  // 1..7, from the note's place in its beat
    double DureeTicks = 0;
    std::optional<cEffets_Note> Effets;

    void CalculerDuree();
    void DecomposerDuree();
    // Back to a plain note: no effects, ghost or accent, no fingering, the default dynamic.
    void EffacerAttributs();
    // Drops the effects object when nothing in it is set.
    void NettoyerEffetsNote();
    // The effects object, created empty when absent.
    cEffets_Note& EffetsCrees();

    bool operator==(const cNote&) const = default;
};

struct cTexte {
    std::string Texte;  // code-page bytes, at most 50
    bool operator==(const cTexte&) const = default;
};

struct cTableMixEvent {
    std::int8_t Instrument = -1;  // -1 = unchanged
    std::int8_t Volume = -1;
    std::int8_t Pan = -1;
    std::int8_t Chorus = -1;
    std::int8_t Reverb = -1;
    std::int8_t Phaser = -1;
    std::int8_t Tremolo = -1;
    std::int32_t Tempo = -1;
    std::int8_t DureeVolume = 0;  // transition lengths in beats
    std::int8_t DureePan = 0;
    std::int8_t DureeChorus = 0;
    std::int8_t DureeReverb = 0;
    std::int8_t DureePhaser = 0;
    std::int8_t DureeTremolo = 0;
    std::int8_t DureeTempo = 0;
    bool Volume_All = false;
    bool Pan_All = false;
    bool Chorus_All = false;
    bool Reverb_All = false;
    bool Phaser_All = false;
    bool Tremolo_All = false;

    bool operator==(const cTableMixEvent&) const = default;
};

// The syllables of a beat on the five lyric lines. Most beats have none, so the five texts are
// only allocated once one is written; an unallocated set reads as five empty syllables.
class Syllabes {
public:
    using Lignes = std::array<std::string, NbLignesParoles>;

    Syllabes() = default;
    Syllabes(const Syllabes& o) : p_(o.p_ ? std::make_unique<Lignes>(*o.p_) : nullptr) {}
    Syllabes(Syllabes&&) noexcept = default;
    Syllabes& operator=(const Syllabes& o) {
        if (this != &o) p_ = o.p_ ? std::make_unique<Lignes>(*o.p_) : nullptr;
        return *this;
    }
    Syllabes& operator=(Syllabes&&) noexcept = default;

    const std::string& operator[](int ligne) const { return Lire()[static_cast<size_t>(ligne - 1)]; }
    std::string& operator[](int ligne) {
        if (!p_) p_ = std::make_unique<Lignes>();
        return (*p_)[static_cast<size_t>(ligne - 1)];
    }
    Lignes::const_iterator begin() const { return Lire().begin(); }
    Lignes::const_iterator end() const { return Lire().end(); }
    void Effacer() { p_.reset(); }

    bool operator==(const Syllabes& o) const { return Lire() == o.Lire(); }

private:
    const Lignes& Lire() const {
        static const Lignes vides{};
        return p_ ? *p_ : vides;
    }
    std::unique_ptr<Lignes> p_;
};

// A beat: one note slot per string of the track, or a rest.
struct cAccord {
    std::int8_t Etat = AccordVide;
    std::int8_t Duree = 0;
    bool Pointe = false;
    std::int32_t Triolet = 1;
    DeepPtr<cDiagramme> Diagramme;
    DeepPtr<cTexte> Texte;
    std::optional<cEffets_Accord> Effets;
    DeepPtr<cTableMixEvent> TableMix;
    PetitVecteur<cNote, MaxCordes> Notes;  // string 1 first; reach them through Note(corde)
    Syllabes Paroles;          // this beat's syllable on each lyric line
    double DureeTicks = 0;
    std::int32_t Numero = 0;   // place in the cell, 1-based

    int NbNotes() const { return static_cast<int>(Notes.size()); }
    // The note slot of a string, or null when the beat has no such string.
    cNote* Note(int corde);
    const cNote* Note(int corde) const;

    // A new zero-filled note towards string 1 of string `corde` (0: as the first note), or null
    // when the beat already holds seven notes.
    cNote* InsererNoteAvant(int corde);
    // A new note on the far side of string `corde`, or null at seven notes.
    cNote* InsererNoteApres(int corde);
    void SupprimerNote(int corde);
    void SupprimerNotes();
    void RenumeroterNotes();

    void CalculerDuree();
    void DecomposerDuree();
    void AppliquerDureeAuxNotes();
    void ReinitialiserNote(cNote& note) const;
    void ReinitialiserNotes();
    void NettoyerEffetsAccord();
    cEffets_Accord& EffetsCrees();

    // Removes the attachments: diagram, text, beat effects and mix-table change.
    void SupprimerAttachements();

    bool operator==(const cAccord&) const = default;
};

// What the tablature shows for a note: nothing for an empty slot or a tied note, "x" for a dead
// note, else the fret; a ghost note in parentheses.
std::string EtiquetteNote(const cNote& note);

// Copies every field of a note but its string number, effects deeply.
void CopierNote(const cNote& source, cNote& destination);
// Copies a beat's state, durations, lyrics, notes and attachments; keeps the destination's place.
void CopierAccord(const cAccord& source, cAccord& destination);

}  // namespace tablo
