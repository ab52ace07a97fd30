#pragma once

// A chord by its name: the selectors of the chord dialog, the tones they stand for, and the name
// text they make.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/Diagramme.h"

namespace tablo {

// Chord types, in the order of the type list and of the record's type byte.
enum TypeAccord : int {
    TypeM, Type7, Type7M, Type6, TypeMin, TypeMin7, TypeMin7M, TypeMin6,
    TypeSus2, TypeSus4, Type7Sus2, Type7Sus4, TypeDim, TypeAug, TypeQuinte,
    NbTypesAccord
};

// The seven degree slots, in order: 1, 3, 5, 7, 9, 11, 13.
enum Degre : int { Degre1, Degre3, Degre5, Degre7, Degre9, Degre11, Degre13, NbDegres };

// Extensions: none, "9", "11", "13". Alterations (top extension, fifth, ninth, eleventh): none,
// "-", "+".
enum : int { SansExtension = 0, Extension9 = 1, Extension11 = 2, Extension13 = 3 };
enum : int { SansAlteration = 0, AlterationBemol = 1, AlterationDiese = 2 };

const char* TexteType(int type);             // "M", "7", ... "5"; "" out of range
const char* TexteExtension(int extension);   // "", "9", "11", "13"
const char* TexteAlteration(int alteration); // "", "-", "+"
// A pitch class (any integer, taken modulo 12) spelled with sharps or flats.
std::string_view NomNote(int classe, bool diese);

// The selectors of the chord dialog: everything a chord's name is made of.
struct ChoixAccord {
    bool Diese = true;
    int Racine = cDiagramme::RacineUtilisateur;  // 0..11, or 12 for a chord known by its name only
    int Type = TypeM;
    int Extension = SansExtension;
    int AlterationHaut = SansAlteration;  // of the top extension
    bool Add = false;
    int Quinte = SansAlteration;
    int Neuvieme = SansAlteration;
    int Onzieme = SansAlteration;
    int Basse = -1;  // 0..11, or -1 for none
    std::array<bool, NbDegres> Degres{true, true, true, true, true, true, true};  // ticked boxes
    bool operator==(const ChoixAccord&) const = default;
};

// Which selectors the dialog leaves enabled.
struct SelecteursActifs {
    bool Type = true;  // with the user root every selector but the root is off
    bool Extension = true;
    bool Add = true;
    bool AlterationHaut = true;
    bool Quinte = true;
    bool Neuvieme = true;
    bool Onzieme = true;
};

// The chord's tones: one pitch class per degree slot, or -1 where the chord has none.
struct TonsAccord {
    std::array<int, NbDegres> Ton{-1, -1, -1, -1, -1, -1, -1};
    std::array<bool, NbDegres> Coche{};  // present and ticked: searched for on the fretboard
    SelecteursActifs Actifs;

    bool Present(int degre) const { return Ton[static_cast<size_t>(degre)] >= 0; }
    // Distinct pitch classes of the ticked slots, in slot order; the count is returned.
    int Cherches(std::array<int, NbDegres>& classes) const;
    // Bit c set for every ticked pitch class c.
    unsigned MasqueCherche() const;
};

// Puts the selectors in a consistent state (what the chord type and the extension forbid is
// reset) and builds the chord's tones. The user root builds nothing.
TonsAccord ConstruireAccord(ChoixAccord& choix);
// The same on a copy, for callers that only read.
TonsAccord TonsDe(const ChoixAccord& choix);

struct OptionsNom {
    bool MontrerOmissions = true;
    bool ToujoursBasse = false;  // the setting "AlwaysAddBass"
    bool ForcerBasse = false;    // a name read over a separate bass always shows it
};

// The chord's name: "Cm7", "C79+", "Cm/Eb", "C9 (no5)". Empty for the user root, whose name is
// typed by the user.
std::string FormaterNom(const ChoixAccord& choix, const OptionsNom& options);

// Reads a typed chord name into the selectors: the names FormaterNom writes ("Am", "G7", "C7M",
// "Cadd9", "C79+", "D/F#", "C9 (no5)") and the usual ways of writing a type ("maj7", "M7", "min",
// "min7"). A root written with "#" or "b" sets the spelling, otherwise `diese` is kept. Nothing
// when the text is not a chord name as a whole ("Bridge", "Intro").
std::optional<ChoixAccord> LireNomAccord(std::string_view nom, bool diese);

// Inversions: 0 is the root position, i the i-th ticked tone in slot order (at most six). The
// inversion whose tone is `basse`, or -1 when the bass is not such a tone.
int InversionDeBasse(const TonsAccord& tons, int basse);
// The bass of an inversion, or -1.
int BasseDInversion(const TonsAccord& tons, int inversion);

// The selectors a chord record holds, and back. Writing leaves the frets, barres, name and
// fingering alone.
ChoixAccord LireChoix(const cDiagramme& d);
void EcrireChoix(const ChoixAccord& choix, cDiagramme& d);

}  // namespace tablo
