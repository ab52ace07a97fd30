#pragma once

#include <array>

#include "model/Limits.h"
#include "model/Partition.h"

namespace tablo {

// The three range assistants of the tools menu: each sets one property of the notes of chosen
// strings of a track over a range of measures.
enum class GenreAssistant { LetRing, PalmMute, Dynamique };

// What an assistant's dialog answers. Strings are numbered from 1 (the highest); `Valeurs` holds
// for a let-ring or palm-mute string 1 (Yes) or 0 (No), for the dynamic assistant 1 (ppp) .. 8 (fff).
struct ChoixAssistant {
    int MesDeb = 1;
    int MesFin = 1;
    std::array<bool, MaxCordes + 1> Cordes{};  // by string, index 0 unused
    std::array<int, MaxCordes + 1> Valeurs{};

    bool operator==(const ChoixAssistant&) const = default;
};

// The first entry the dialog must refuse: the first measure, the last measure, or no string.
enum class FauteAssistant { Aucune, MesDeb, MesFin, AucuneCorde };

// Checks a choice in the order the dialog reports: the first measure must lie within
// 1 .. `nbMesures`, the last one too and not below the first, and one of the track's
// `nbCordes` strings must be chosen.
FauteAssistant VerifierAssistant(const ChoixAssistant& choix, int nbMesures, int nbCordes);

// The choice an assistant opens on: the whole song, no string chosen; the dynamic rows start on
// `dynamiqueDefaut`, the others on Yes.
ChoixAssistant ChoixAssistantInitial(GenreAssistant genre, int nbMesures, int dynamiqueDefaut);

// Applies a checked choice to track `piste`. Let ring and palm mute touch only played notes that
// carry none of the effects they exclude; the dynamic reaches every slot of a chosen string.
// Records no undo step. Answers whether any note changed.
bool AppliquerAssistant(cPartition& song, int piste, GenreAssistant genre, const ChoixAssistant& choix);

}  // namespace tablo
