#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Array1.h"
#include "model/Limits.h"

namespace tablo {

struct cConfig;
class MidiOutputs;
class cPartition;

// The instrument names of a port: program n as "n - name".
struct cPatchInstrument {
    std::string NomPatch;                  // patch file name without ".txi"; empty = none
    std::vector<std::string> Instruments;  // 128 entries
};

// One song port's output: a device of the system, or none, and its instrument names.
struct cPortSortieConfig {
    int Peripherique = -1;        // device index from 0; -1 = no device
    std::string NomPeripherique;  // the device's name, or the no-device text
    cPatchInstrument Patch;
};

// The patch preferred when the settings name none.
inline constexpr const char* kPatchGeneralMidi = "General MIDI";

// "-" + the no-device text + "-", as lists and the port show it.
std::string NomAucunPort();

// The names of the "*.txi" files of `dossier`, without extension, sorted.
std::vector<std::string> ListerPatches(const std::string& dossier);

// A port's 128 instrument names from patch `nom` of `dossier`: the no-patch text for an empty
// name, the file-not-found text when it cannot be read, else one entry per line, at most 128,
// the rest named by number alone.
cPatchInstrument ChargerPatch(const std::string& dossier, const std::string& nom);

// The four ports of the player: which device and patch each uses, the device and patch names
// found, and whether each port limits pitch variations to one tone.
struct ConfigurationPorts {
    Array1<cPortSortieConfig, NbPorts> Ports;
    std::vector<std::string> NomsPeripheriques;
    std::vector<std::string> NomsPatches;
    Array1<bool, NbPorts> LimitBend{};
    std::string DossierPatches;  // "txi/" of the base folder

    // At program start: the devices and patches found; port 1 takes the first device and the
    // General MIDI patch; then each port takes the device and patch its settings name when they
    // still exist.
    void Demarrer(const MidiOutputs& sorties, const cConfig& config, const std::string& dossierPatches);
    // Reads the patch names of the folder again.
    void RescannerPatches();
    // Reads the device names again (a keyboard plugged in since): each port keeps its device by
    // name, or has none when it went away.
    void RescannerPeripheriques(const MidiOutputs& sorties);
    // Port `port` takes patch `nom` (empty: none) and loads its names.
    void ChoisirPatch(int port, const std::string& nom);
    // Port `port` takes device `index` of NomsPeripheriques (-1: none).
    void ChoisirPeripherique(int port, int index);
    // The settings part: device name per port (empty when none), patch name, LimitBend.
    void Enregistrer(cConfig& config) const;
};

// Whether a port the song plays through is bound to device `peripherique`: the ports of its
// tracks, and port 1 when the metronome or the count-down clicks there.
bool PortSurPeripherique(const cPartition& song, const ConfigurationPorts& ports, int peripherique, bool clics);

// The choices of the MIDI setup dialog: one row per port. Row 0 of a device or patch list is
// "none"; row i + 1 is device (patch) i.
struct ChoixMidiSetup {
    std::array<int, NbPorts> Peripherique{};
    std::array<int, NbPorts> Patch{};
    std::array<bool, NbPorts> LimitBend{};
};

// The rows of the dialog's lists: the no-device entry, then every name.
std::vector<std::string> ListePeripheriquesSetup(const ConfigurationPorts& ports);
std::vector<std::string> ListePatchesSetup(const ConfigurationPorts& ports);
// The dialog's rows for the current configuration.
ChoixMidiSetup ChoixActuels(const ConfigurationPorts& ports);
// OK is refused while two ports use the same device (any row but "none").
bool PeripheriquesDistincts(const ChoixMidiSetup& choix);
// Applies accepted choices: devices, patches (loaded) and LimitBend.
void AppliquerMidiSetup(ConfigurationPorts& ports, const ChoixMidiSetup& choix);

}  // namespace tablo
