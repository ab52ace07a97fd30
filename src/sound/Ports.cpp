/*
 * Keeps the MIDI output setup of the song ports. It lists device names from MidiOutputs and ".txi"
 * patch files from a folder, and loads each port's 128 instrument names. It restores and saves the
 * choices through cConfig and converts them to and from the setup dialog's rows. Ports are indexed
 * 1..NbPorts, while config and dialog arrays start at 0, so each loop converts with p - 1. A
 * port's device is held as an index into NomsPeripheriques plus its name. The name list must
 * therefore be filled before ChoisirPeripherique, and after a rescan the choices are matched again
 * by name.
 */
#include "Ports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "MidiOutputs.h"
#include "config/Config.h"
#include "config/Language.h"
#include "model/Partition.h"

namespace tablo {

namespace {

// A text from the language patch, or its key when no patch is loaded.
std::string Texte(const std::string& cle) {
    // Translate reports an unknown key with kTraductionIntrouvable; the key itself is shown then,
    // so lists never show that marker.
    const std::string t = Translate(cle);
    return t == kTraductionIntrouvable ? cle : t;
}

// Appends "n - nom" for programs depuis..127 to the list passed in by value, so a partly read list
// can be completed. Depuis 0 with an empty list gives all 128 entries; depuis 100 adds 28.
std::vector<std::string> Numerotes(const std::string& nom, int depuis = 0,
                                   std::vector<std::string> instruments = {}) {
    for (int n = depuis; n < 128; ++n) instruments.push_back(std::to_string(n) + " - " + nom);
    return instruments;
}

int IndexDe(const std::vector<std::string>& noms, const std::string& nom) {
    const auto it = std::find(noms.begin(), noms.end(), nom);
    return it == noms.end() ? -1 : static_cast<int>(it - noms.begin());
}

}  // namespace

std::string NomAucunPort() { return "-" + Texte("Gene-AucunPort") + "-"; }

std::vector<std::string> ListerPatches(const std::string& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    // The error_code overloads make a missing or unreadable folder give no names instead of
    // throwing.
    for (const auto& e : std::filesystem::directory_iterator(dossier, ec)) {
        if (e.path().extension() == ".txi" && e.is_regular_file(ec)) noms.push_back(e.path().stem().string());
    }
    // Sorted so the order of the lists does not depend on the file system's listing order.
    std::sort(noms.begin(), noms.end());
    return noms;
}

cPatchInstrument ChargerPatch(const std::string& dossier, const std::string& nom) {
    cPatchInstrument p;
    p.NomPatch = nom;
    if (nom.empty()) {
        p.Instruments = Numerotes(Texte("Gene-AucunPatch"));
        return p;
    }
    std::ifstream f(std::filesystem::path(dossier) / (nom + ".txi"));
    if (!f) {
        p.Instruments = Numerotes(Texte("Gene-FichierPatchNonTrouve"));
        return p;
    }
    std::string ligne;
    // Stops at 128 lines. The trailing '\r' of CRLF files is dropped so it does not end up in the
    // name, and each entry is numbered by its position.
    while (p.Instruments.size() < 128 && std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        p.Instruments.push_back(std::to_string(p.Instruments.size()) + " - " + ligne);
    }
    // A short file leaves the higher programs named by number only.
    const int lus = static_cast<int>(p.Instruments.size());
    // A 100-line file reads programs 0..99; this adds "100 - " to "127 - ", with the name left
    // empty.
    p.Instruments = Numerotes("", lus, std::move(p.Instruments));
    return p;
}

void ConfigurationPorts::Demarrer(const MidiOutputs& sorties, const cConfig& config,
                                  const std::string& dossierPatches) {
    DossierPatches = dossierPatches;
    NomsPeripheriques.clear();
    for (int i = 0; i < sorties.GetNumOutDevices(); ++i) NomsPeripheriques.push_back(sorties.GetMidiOutDescription(i));
    RescannerPatches();
    // Every port starts with no device and no patch, so ports the settings do not name end with
    // none.
    for (int p = 1; p <= NbPorts; ++p) {
        ChoisirPeripherique(p, -1);
        ChoisirPatch(p, "");
    }
    if (!NomsPeripheriques.empty()) {
        // Device 0 is the first one listed; the preferred patch is used only when its file exists.
        ChoisirPeripherique(1, 0);
        if (IndexDe(NomsPatches, kPatchGeneralMidi) >= 0) ChoisirPatch(1, kPatchGeneralMidi);
        else if (!NomsPatches.empty()) ChoisirPatch(1, NomsPatches.front());
    }
    for (int p = 1; p <= NbPorts; ++p) {
        const auto i = static_cast<size_t>(p - 1);
        // A saved device or patch that no longer exists leaves the default chosen above.
        if (const int d = IndexDe(NomsPeripheriques, config.MidiOutNames[i]); d >= 0) ChoisirPeripherique(p, d);
        if (IndexDe(NomsPatches, config.PatchFiles[i]) >= 0) ChoisirPatch(p, config.PatchFiles[i]);
        LimitBend[p] = config.LimitBend[i];
    }
}

void ConfigurationPorts::RescannerPeripheriques(const MidiOutputs& sorties) {
    std::vector<std::string> noms;
    for (int i = 0; i < sorties.GetNumOutDevices(); ++i) noms.push_back(sorties.GetMidiOutDescription(i));
    std::array<std::string, NbPorts> avant;
    // Only ports with a device keep a name to look up again, since the others hold the no-device
    // text.
    for (int p = 1; p <= NbPorts; ++p)
        if (Ports[p].Peripherique >= 0) avant[static_cast<size_t>(p - 1)] = Ports[p].NomPeripherique;
    NomsPeripheriques = std::move(noms);
    for (int p = 1; p <= NbPorts; ++p) {
        const std::string& nom = avant[static_cast<size_t>(p - 1)];
        // A device that went away gives index -1, and the port falls back to none.
        ChoisirPeripherique(p, nom.empty() ? -1 : IndexDe(NomsPeripheriques, nom));
    }
}

void ConfigurationPorts::RescannerPatches() { NomsPatches = ListerPatches(DossierPatches); }

void ConfigurationPorts::ChoisirPatch(int port, const std::string& nom) {
    if (port < 1 || port > NbPorts) return;
    Ports[port].Patch = ChargerPatch(DossierPatches, nom);
}

bool PortSurPeripherique(const cPartition& song, const ConfigurationPorts& ports, int peripherique, bool clics) {
    if (peripherique < 0) return false;
    // Track ports outside 1..NbPorts are rejected before indexing Ports.
    const auto lie = [&](int port) { return port >= 1 && port <= NbPorts && ports.Ports[port].Peripherique == peripherique; };
    if (clics && lie(1)) return true;
    for (int t = 1; t <= song.NbPistes(); ++t)
        if (lie(song.Piste(t)->Port)) return true;
    return false;
}

void ConfigurationPorts::ChoisirPeripherique(int port, int index) {
    if (port < 1 || port > NbPorts) return;
    cPortSortieConfig& p = Ports[port];
    if (index < 0 || index >= static_cast<int>(NomsPeripheriques.size())) {
        p.Peripherique = -1;
        p.NomPeripherique = NomAucunPort();
        return;
    }
    p.Peripherique = index;
    p.NomPeripherique = NomsPeripheriques[static_cast<size_t>(index)];
}

void ConfigurationPorts::Enregistrer(cConfig& config) const {
    for (int p = 1; p <= NbPorts; ++p) {
        const auto i = static_cast<size_t>(p - 1);
        // An empty name is stored for no device, so the translated placeholder never reaches the
        // settings.
        config.MidiOutNames[i] = Ports[p].Peripherique >= 0 ? Ports[p].NomPeripherique : std::string();
        config.PatchFiles[i] = Ports[p].Patch.NomPatch;
        config.LimitBend[i] = LimitBend[p];
    }
}

std::vector<std::string> ListePeripheriquesSetup(const ConfigurationPorts& ports) {
    std::vector<std::string> v{NomAucunPort()};
    v.insert(v.end(), ports.NomsPeripheriques.begin(), ports.NomsPeripheriques.end());
    return v;
}

std::vector<std::string> ListePatchesSetup(const ConfigurationPorts& ports) {
    std::vector<std::string> v{NomAucunPort()};
    v.insert(v.end(), ports.NomsPatches.begin(), ports.NomsPatches.end());
    return v;
}

ChoixMidiSetup ChoixActuels(const ConfigurationPorts& ports) {
    ChoixMidiSetup c;
    for (int p = 1; p <= NbPorts; ++p) {
        const auto i = static_cast<size_t>(p - 1);
        // Device -1 becomes row 0, the "none" row.
        c.Peripherique[i] = ports.Ports[p].Peripherique + 1;
        const std::string& patch = ports.Ports[p].Patch.NomPatch;
        // A patch whose file has gone gives IndexDe -1, plus 1, so row 0.
        c.Patch[i] = patch.empty() ? 0 : IndexDe(ports.NomsPatches, patch) + 1;
        c.LimitBend[i] = ports.LimitBend[p];
    }
    return c;
}

bool PeripheriquesDistincts(const ChoixMidiSetup& choix) {
    std::set<int> vus;
    for (int d : choix.Peripherique)
        if (d > 0 && !vus.insert(d).second) return false;
    return true;
}

void AppliquerMidiSetup(ConfigurationPorts& ports, const ChoixMidiSetup& choix) {
    for (int p = 1; p <= NbPorts; ++p) {
        const auto i = static_cast<size_t>(p - 1);
        // Row 0 gives -1, which ChoisirPeripherique treats as no device.
        ports.ChoisirPeripherique(p, choix.Peripherique[i] - 1);
        const int patch = choix.Patch[i];
        // A row outside the patch list passes an empty name, which loads the no-patch names.
        ports.ChoisirPatch(p, patch >= 1 && patch <= static_cast<int>(ports.NomsPatches.size())
                                  ? ports.NomsPatches[static_cast<size_t>(patch - 1)]
                                  : std::string());
        ports.LimitBend[p] = choix.LimitBend[i];
    }
}

}  // namespace tablo
