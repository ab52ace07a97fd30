/*
 * Builds what the instrument dialog lists for a track. For a non-drum track on a port with the
 * General MIDI patch, FamillesGeneralMidi adds a tree of 16 families. Each family reads its name
 * from slots 2..17 and its program range from slots 18..33 of the language patch's configuration
 * block. A missing or unreadable slot falls back to the built-in name, or to the eight programs
 * 8f..8f+7. Translated texts fall back to their key when no patch has them.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "config/Language.h"

namespace tablo {

namespace {

constexpr std::array<const char*, 16> NomsIntegres = {
    "Piano", "Chromatic Percussion", "Organ",      "Guitar",     "Bass",          "Strings",
    "Ensemble", "Brass",             "Reed",       "Pipe",       "Synth Lead",    "Synth Pad",
    "Synth Effects", "Ethnic",       "Percussive", "Sound Effects",
};

// "first-last" within 0..127, first not after last.
bool LirePlage(const std::string& texte, int& premier, int& dernier) {
    // With no dash there is no range to read: "24" alone is refused.
    const auto tiret = texte.find('-');
    if (tiret == std::string::npos) return false;
    const char* debut = texte.data();
    const auto a = std::from_chars(debut, debut + tiret, premier);
    // Both numbers must fill their side exactly, so "24-31" gives 24 and 31, while "24-31x",
    // "-5-7" and "31-24" are refused.
    const auto b = std::from_chars(debut + tiret + 1, debut + texte.size(), dernier);
    return a.ec == std::errc() && b.ec == std::errc() && a.ptr == debut + tiret && b.ptr == debut + texte.size() &&
           premier >= 0 && dernier <= 127 && premier <= dernier;
}

std::string TexteOuCle(const std::string& cle) {
    // A missing translation shows the key itself, so the list never gets an empty label.
    const std::string t = Translate(cle);
    return t == kTraductionIntrouvable ? cle : t;
}

}  // namespace

std::vector<FamilleInstruments> FamillesGeneralMidi() {
    std::vector<FamilleInstruments> familles;
    for (int f = 0; f < 16; ++f) {
        FamilleInstruments famille;
        if (!langue().Slot(kBlocConfiguration, 2 + f, famille.Nom) || famille.Nom.empty())
            famille.Nom = NomsIntegres[static_cast<size_t>(f)];
        std::string plage;
        int premier = 8 * f, dernier = 8 * f + 7;
        // from_chars may already have written `premier` before the second number failed, so both
        // bounds are set again here.
        if (!langue().Slot(kBlocConfiguration, 18 + f, plage) || !LirePlage(plage, premier, dernier)) {
            premier = 8 * f;
            dernier = 8 * f + 7;
        }
        // Family 3 with no usable slot holds programs 24 through 31, its first one included.
        for (int p = premier; p <= dernier; ++p) famille.Programmes.push_back(p);
        familles.push_back(std::move(famille));
    }
    return familles;
}

ListeInstruments ListeTFInstruments(bool batterie, const cPatchInstrument& patch, int instrument) {
    ListeInstruments liste;
    // An out-of-range program still selects a valid row: 200 selects 127, -1 selects 0.
    liste.Selection = std::clamp(instrument, 0, 127);
    for (int n = 0; n < 128; ++n) {
        const auto i = static_cast<size_t>(n);
        if (batterie)
            liste.Textes.push_back(std::to_string(n) + " - " + TexteOuCle("Gene-DrumKit") + " " + std::to_string(n));
        else if (i < patch.Instruments.size())
            liste.Textes.push_back(patch.Instruments[i]);
        else
            liste.Textes.push_back(std::to_string(n) + " - ");
    }
    if (!batterie && patch.NomPatch == kPatchGeneralMidi) liste.Familles = FamillesGeneralMidi();
    return liste;
}

}  // namespace tablo
