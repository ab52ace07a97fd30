#pragma once

// Scales: the scale file, a scale's notes on a root with their intervals and steps, the marks it
// leaves on the fretboard and the keyboard, and the Scale Finder over a range of measures.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tablo {

class cPartition;
struct cPiste;

// One entry of the scale file: its name (UTF-8) and its notes as semitone positions counted from
// 1 (1 = the root, 12 = eleven semitones above it), ascending.
struct Gamme {
    std::string Nom;
    std::vector<int> Decalages;
};

// The entries of the section "Scales" of a scale file's text, in file order. Lines beginning with
// "(" and entries whose offsets are not 1..12, ascending, at most 12, are left out.
std::vector<Gamme> LireGammes(std::string_view texte);
// The scale file of a base folder for a language patch: "data/Scales_fra.dat" for "Français",
// "data/Scales_eng.dat" for any other.
std::string CheminGammes(const std::string& base, const std::string& patche);
// Reads a scale file; an unreadable file gives no scales.
std::vector<Gamme> ChargerGammes(const std::string& chemin);

// The interval label of a note `decalage` (1..12) above the root, spelled `nomNote` over the
// root `nomRacine`: "T", "2m", "3M", "4+", "5-"...; empty when the spelling names no interval.
std::string Intervalle(int decalage, std::string_view nomRacine, std::string_view nomNote);
// The step between two notes `demiTons` apart, in tones: "½", "1", "1½", "2".
std::string Pas(int demiTons);
// The degree of the note numbered `numero` (1..12) of a scale: "I" ... "XII".
std::string Degre(int numero);

// A note of a scale on a root.
struct NoteGamme {
    int Classe = 0;       // pitch class, 0 = C
    int Decalage = 1;     // its offset from the file
    std::string Nom;      // "C#" or "Db"
    std::string Intervalle;
};
// The notes of `gamme` on root `racine` (0..11), spelled with flats when `bemols`.
std::vector<NoteGamme> NotesGamme(int racine, const Gamme& gamme, bool bemols);
// The steps between consecutive notes, one fewer than the notes.
std::vector<std::string> PasGamme(const Gamme& gamme);
// Whether pitch class `classe` belongs to the scale on `racine`.
bool DansGamme(int racine, const Gamme& gamme, int classe);

// A scale's place on a fretboard: string, fret counted from the capo, the note's number within
// the scale (1-based) and its interval label.
struct MarqueGamme {
    int Corde = 1;
    int Frette = 0;
    int Numero = 1;
    std::string Intervalle;
};
inline constexpr int FretteMaxManche = 30;
// Every place of the track's neck, frets 0 .. 30 - capo, that sounds a note of the scale; none on
// a drum track.
std::vector<MarqueGamme> MarquesGamme(const cPiste& piste, const std::vector<NoteGamme>& notes);
// The keys 12 .. 95 of the keyboard whose pitch class is in the scale.
std::vector<int> TouchesGamme(const std::vector<NoteGamme>& notes);
// The pitches a scale plays at, the root C being MIDI 48.
std::vector<int> HauteursGamme(int racine, const Gamme& gamme);

// One scale the Scale Finder proposes: its root, its index in the list and how many notes played
// in the range lie outside it (0..5).
struct ResultatGamme {
    int Racine = 0;
    int Gamme = 0;
    int HorsGamme = 0;
    bool operator==(const ResultatGamme&) const = default;
};
inline constexpr int MaxResultatsGammes = 500;
inline constexpr int MaxHorsGamme = 5;
// Whether the finder may propose a scale: its name holds neither "MODE" nor "CHROMA" in any case.
bool GammeProposable(const Gamme& gamme);
// The scales, on every root, that fit the played notes of measures `de` .. `a` of track `piste`,
// fewest outside notes first (root, then file order, among equals). `avance` is told each
// (root, scale) pair as it is done, out of 12 x the number of scales. A drum track fits nothing.
std::vector<ResultatGamme> ChercherGammes(const cPartition& song, int piste, int de, int a,
                                          const std::vector<Gamme>& gammes,
                                          const std::function<void(int fait, int total)>& avance = {});
// "C - Ionian [0]".
std::string TexteResultat(const ResultatGamme& r, const std::vector<Gamme>& gammes, bool bemols);

}  // namespace tablo
