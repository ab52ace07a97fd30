#include "sound/Percussion.h"

#include <array>

namespace tablo {

namespace {

// From key 27 on; "Castinets" is spelled as the sound has always been listed.
constexpr std::array<std::string_view, kNbSonsPercussion> kNoms = {
    "High Q", "Slap", "Scratch Push", "Scratch Pull", "Sticks", "Square Click", "Metronome Click",
    "Metronome Bell", "Acoustic Bass Drum", "Bass Drum 1", "Side Stick", "Acoustic Snare", "Hand Clap",
    "Electric Snare", "Low Floor Tom", "Closed Hi-Hat", "High Floor Tom", "Pedal Hi-Hat", "Low Tom",
    "Open Hi-Hat", "Low-Mid Tom", "Hi-Mid Tom", "Crash Cymbal 1", "High Tom", "Ride Cymbal 1",
    "Chinese Cymbal", "Ride Bell", "Tambourine", "Splash Cymbal", "Cowbell", "Crash Cymbal 2", "Vibraslap",
    "Ride Cymbal 2", "High Bongo", "Low Bongo", "Mute Hi Conga", "Open Hi Conga", "Low Conga", "High Timbale",
    "Low Timbale", "High Agogo", "Low Agogo", "Cabasa", "Maracas", "Short Whistle", "Long Whistle",
    "Short Guiro", "Long Guiro", "Claves", "Hi Wood Block", "Low Wood Block", "Mute Cuica", "Open Cuica",
    "Mute Triangle", "Open Triangle", "Shaker", "Jingle Bell", "Bell Tree", "Castinets", "Mute Surdo",
    "Open Surdo"};

struct Bouton {
    int touche;
    int electrique;
};
constexpr std::array<Bouton, kNbBoutonsBatterie> kBoutons = {{
    {38, 40},  // 1 snare
    {37, 37},  // 2 side stick
    {36, 35},  // 3 bass drum
    {36, 35},  // 4 bass drum, second pedal
    {44, 44},  // 5 pedal hi-hat
    {42, 42},  // 6 closed hi-hat
    {46, 46},  // 7 open hi-hat
    {46, 46},  // 8 open hi-hat
    {51, 51},  // 9 ride cymbal
    {53, 53},  // 10 ride bell
    {49, 49},  // 11 crash cymbal
    {52, 52},  // 12 Chinese cymbal
    {50, 50},  // 13 high tom
    {47, 47},  // 14 low-mid tom
    {45, 45},  // 15 low tom
    {41, 41},  // 16 low floor tom
    {56, 56},  // 17 cowbell
    {54, 54},  // 18 tambourine
}};

}  // namespace

std::string_view NomPercussion(int touche) {
    const int i = touche - kPremiereTouchePercussion;
    if (i < 0 || i >= kNbSonsPercussion) return {};
    return kNoms[static_cast<size_t>(i)];
}

std::string EntreePercussion(int touche) { return std::to_string(touche) + " - " + std::string(NomPercussion(touche)); }

int ToucheBoutonBatterie(int bouton, bool electrique) {
    if (bouton < 1 || bouton > kNbBoutonsBatterie) return 0;
    const Bouton& b = kBoutons[static_cast<size_t>(bouton - 1)];
    return electrique ? b.electrique : b.touche;
}

}  // namespace tablo
