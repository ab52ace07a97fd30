#pragma once

#include <optional>

#include "model/edit/Assistants.h"
#include "model/edit/ToolMessages.h"

namespace tablo {

// What the transposition dialog answers: semitones from -12 to +12, and whether every instrument
// track moves or only the current one.
struct ChoixTransposition {
    int DemiTons = 0;
    bool ToutesPistes = false;
};

// The measures the automatic fingering places, 1-based and inclusive.
struct ChoixPlacement {
    int MesDeb = 1;
    int MesFin = 1;
};

// The dialogs of the tools menu that change the song. Each is opened on the values to start from
// and answers a choice it has checked, or nothing on Cancel. The main window answers with the
// real dialogs; tests with a scripted fake.
class ToolDialogs {
public:
    virtual ~ToolDialogs() = default;
    // An assistant over a track of `nbCordes` strings and `nbMesures` measures; the answer has
    // passed VerifierAssistant.
    virtual std::optional<ChoixAssistant> Assistant(GenreAssistant genre, const ChoixAssistant& depart, int nbCordes,
                                                    int nbMesures) = 0;
    virtual std::optional<ChoixTransposition> Transposition() = 0;
    // The range passes PlageMesuresValide.
    virtual std::optional<ChoixPlacement> Placement(const ChoixPlacement& depart, int nbMesures) = 0;
    // The progress of a long run over a track, shown once it has lasted a moment, with a Cancel
    // button; an empty function shows nothing.
    virtual Progression Progres() { return {}; }
};

}  // namespace tablo
