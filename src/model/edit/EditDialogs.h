#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Accord.h"
#include "model/Diagramme.h"
#include "model/Effets.h"

namespace tablo {

// What the trill dialog answers.
struct ChoixTrille {
    int Frette = 0;
    int Periode = 1;  // 1 eighth, 2 sixteenth, 3 thirty-second
};

// What the brush dialog answers.
struct ChoixBrush {
    int Vitesse = 4;  // 1..6
    bool Rasgueado = false;
    bool Haut = false;  // an up stroke (`BrushUp`); set by the caller, for the dialog's listening
};

// What the grace-note dialog answers: the grace note, or none when its Clear button removed it.
struct ChoixAppogiature {
    std::optional<cEffet_Appogiature> Appogiature;
};

// What the chord dialog answers: the beat's diagram, or none when it was removed; and the song's
// list of chords on top of the score as the dialog leaves it, when it touched it.
struct ChoixDiagramme {
    std::optional<cDiagramme> Diagramme = std::nullopt;
    std::optional<std::vector<cDiagramme>> Diagrammes = std::nullopt;
};

// The modal dialogs the editing operations open. Each is given the value to start from and
// answers the edited value, or nothing when the user cancelled. The main window answers with the
// real dialogs; tests with a scripted fake.
class EditDialogs {
public:
    virtual ~EditDialogs() = default;

    // `longueur`: the note's sounding length in quarter notes. A curve of kind 0 removes the bend.
    virtual std::optional<cEffet_Bend> Bend(const cEffet_Bend* actuel, double longueur) = 0;
    // `longueur`: the longest sounding length of the beat's notes, in quarter notes.
    virtual std::optional<cEffet_Bend> TremoloBar(const cEffet_Bend* actuel, double longueur) = 0;
    virtual std::optional<ChoixAppogiature> Appogiature(const cEffet_Appogiature& depart) = 0;
    virtual std::optional<ChoixTrille> Trille(const ChoixTrille& depart) = 0;
    virtual std::optional<ChoixBrush> Brush(const ChoixBrush& depart) = 0;
    // Text of a beat (code-page bytes); an empty answer removes it.
    virtual std::optional<std::string> Texte(const std::string& actuel) = 0;
    virtual std::optional<ChoixDiagramme> Diagramme(const cDiagramme* actuel) = 0;
    // A change with every parameter unchanged (the constructor's values) leaves the beat without one.
    virtual std::optional<cTableMixEvent> TableMix(const cTableMixEvent* actuel) = 0;
};

}  // namespace tablo
