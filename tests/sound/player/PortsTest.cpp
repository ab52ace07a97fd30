// Ports, instrument patches, the MIDI setup's choices and the channel rules of the mixer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/Config.h"
#include "sound/Canaux.h"
#include "sound/MidiOutputs.h"
#include "sound/Ports.h"
#include "sound/RecorderBackend.h"
#include "sound/events/SongFixture.h"

namespace tablo::test {
namespace {

// Each test gets a fresh temporary folder holding one .txi patch and one .txt file; the folder is
// removed first so files left by an earlier run cannot change what is listed.
class Patches : public ::testing::Test {
protected:
    std::filesystem::path dossier = std::filesystem::temp_directory_path() / "tablo-txi-test";
    void SetUp() override {
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        // The first name ends in CRLF and the second in LF; the tests expect "0 - Nylon" with no
        // carriage return, so loading must strip either line ending.
        std::ofstream(dossier / "Short.txi") << "Nylon\r\nSteel\n";
        std::ofstream(dossier / "notes.txt") << "not a patch\n";
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }
};

TEST_F(Patches, NamesAreReadLineByLineAndTheRestNumbered) {
    // Only the .txi file is listed, named without its extension.
    EXPECT_EQ(ListerPatches(dossier.string()), (std::vector<std::string>{"Short"}));
    const cPatchInstrument p = ChargerPatch(dossier.string(), "Short");
    // A patch always holds 128 programs: lines past the end of the file become "N - " with an
    // empty name, as at index 2.
    ASSERT_EQ(p.Instruments.size(), 128u);
    EXPECT_EQ(p.Instruments[0], "0 - Nylon");
    EXPECT_EQ(p.Instruments[1], "1 - Steel");
    EXPECT_EQ(p.Instruments[2], "2 - ");
    // A missing file and an empty patch name still give 128 numbered entries, each carrying a
    // placeholder text key.
    EXPECT_EQ(ChargerPatch(dossier.string(), "Gone").Instruments[5], "5 - Gene-FichierPatchNonTrouve");
    EXPECT_EQ(ChargerPatch(dossier.string(), "").Instruments[127], "127 - Gene-AucunPatch");
}

TEST(ShippedPatch, GeneralMidiNamesEveryProgram) {
    // Reads the patches installed under the share folder, so this test depends on that folder
    // being present.
    const std::string txi = std::string(TABLO_SHARE) + "/txi";
    const auto noms = ListerPatches(txi);
    ASSERT_NE(std::find(noms.begin(), noms.end(), kPatchGeneralMidi), noms.end());
    const cPatchInstrument gm = ChargerPatch(txi, kPatchGeneralMidi);
    EXPECT_EQ(gm.Instruments[0], "0 - Acoustic Grand Piano");
    EXPECT_EQ(gm.Instruments[24], "24 - Acoustic Guitar (nylon)");
    EXPECT_EQ(gm.Instruments[127], "127 - Gunshot");
}

// Port 1's configured name is empty, so it takes the first device (index 0) and the "General MIDI"
// patch written just below. Port 2 finds "Port B" by name at index 2. Port 3's "Unplugged" is
// absent, so it gets no device, the no-port name and no patch, even though the configuration asks
// for the "Missing" patch.
TEST_F(Patches, StartUpTakesTheFirstDeviceThenTheSettings) {
    MidiOutputs sorties;
    sorties.Add(std::make_unique<RecorderBackend>(std::vector<std::string>{"Synth", "Port A", "Port B"},
                                                  std::make_shared<Recording>()));
    std::ofstream(dossier / "General MIDI.txi") << "Piano\n";
    cConfig config;
    config.MidiOutNames = {"", "Port B", "Unplugged", ""};
    config.PatchFiles = {"", "Short", "Missing", ""};
    config.LimitBend = {false, true, false, false};
    ConfigurationPorts ports;
    ports.Demarrer(sorties, config, dossier.string());
    EXPECT_EQ(ports.NomsPeripheriques, (std::vector<std::string>{"Synth", "Port A", "Port B"}));
    EXPECT_EQ(ports.Ports[1].Peripherique, 0);
    EXPECT_EQ(ports.Ports[1].Patch.NomPatch, "General MIDI");
    EXPECT_EQ(ports.Ports[2].Peripherique, 2);
    EXPECT_EQ(ports.Ports[2].Patch.Instruments[0], "0 - Nylon");
    EXPECT_EQ(ports.Ports[3].Peripherique, -1);  // a device no longer present
    EXPECT_EQ(ports.Ports[3].NomPeripherique, "-Gene-AucunPort-");
    EXPECT_EQ(ports.Ports[3].Patch.NomPatch, "");
    // The configuration arrays are indexed from 0 and the ports from 1: config.LimitBend[1] lands
    // on ports.LimitBend[2].
    EXPECT_TRUE(ports.LimitBend[2]);

    cConfig ecrit;
    // Saving writes the current state: port 1 now records "Synth", the device it was given at
    // start-up, and port 3, having no device, writes empty strings, so "Unplugged" is dropped.
    ports.Enregistrer(ecrit);
    EXPECT_EQ(ecrit.MidiOutNames, (std::array<std::string, 4>{"Synth", "Port B", "", ""}));
    EXPECT_EQ(ecrit.PatchFiles, (std::array<std::string, 4>{"General MIDI", "Short", "", ""}));
}

TEST_F(Patches, TheSetupRefusesOneDeviceOnTwoPorts) {
    ConfigurationPorts ports;
    ports.DossierPatches = dossier.string();
    ports.RescannerPatches();
    ports.NomsPeripheriques = {"Synth", "Port A"};
    ChoixMidiSetup c = ChoixActuels(ports);
    // Dialog choices are offset by one: 0 means no device, and 1 means the first name in
    // NomsPeripheriques.
    EXPECT_EQ(c.Peripherique, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(PeripheriquesDistincts(c));  // every port without device
    c.Peripherique = {1, 2, 1, 0};
    // Device 1 appears on ports 1 and 3. Ports set to 0 never count as sharing a device.
    EXPECT_FALSE(PeripheriquesDistincts(c));
    c.Peripherique = {1, 2, 0, 0};
    c.Patch = {1, 0, 0, 0};
    c.LimitBend = {true, false, false, false};
    ASSERT_TRUE(PeripheriquesDistincts(c));
    AppliquerMidiSetup(ports, c);
    EXPECT_EQ(ports.Ports[1].NomPeripherique, "Synth");
    EXPECT_EQ(ports.Ports[2].NomPeripherique, "Port A");
    EXPECT_EQ(ports.Ports[1].Patch.NomPatch, "Short");
    EXPECT_TRUE(ports.LimitBend[1]);
    // Patch choice 1 selects "Short", and reading the setup back gives the same index.
    EXPECT_EQ(ChoixActuels(ports).Patch[0], 1);
    // The dialog's device list starts with the no-port entry, which is why choice 0 means no
    // device.
    EXPECT_EQ(ListePeripheriquesSetup(ports).front(), "-Gene-AucunPort-");
}

// Two guitars on port 1 (channels 1/2 and 3/4) and a drum track on channel 10.
class Channels : public ::testing::Test, public Banc {
protected:
    void SetUp() override {
        song.Piste(1)->Nom = "Lead";
        DeuxiemePiste(3, 4).Nom = "Rhythm";
        cPiste& d = DeuxiemePiste(10, 10);
        d.Batterie = true;
        d.Nom = "Drums";
        // Canaux is indexed [port][channel]. Giving channels 3 and 1 distinct volumes shows which
        // channel's settings move in the tests below.
        song.Canaux[1][3].Volume = 5;
        song.Canaux[1][1].Volume = 11;
    }
};

TEST_F(Channels, MenusShowLinksAndReservations) {
    const MenuCanaux principal = MenuCanalPrincipal(song, 1);
    // Menu entries are indexed from 0, so entry 2 is channel 3: Rhythm's main channel, which can
    // still be joined, while entry 3 is its effects channel and cannot.
    EXPECT_EQ(principal[2].Texte, "03 - Gene-LieAvec Rhythm");
    EXPECT_TRUE(principal[2].Actif);
    EXPECT_EQ(principal[3].Texte, "04 - Gene-RéservéPar Rhythm");
    EXPECT_FALSE(principal[3].Actif);
    EXPECT_EQ(principal[9].Texte, "10 - Gene-PisteBattUniquement");
    EXPECT_FALSE(principal[9].Actif);
    EXPECT_EQ(principal[4].Texte, "05 - Gene-Libre");
    EXPECT_TRUE(principal[0].Coche);
    const MenuCanaux effets = MenuCanalEffets(song, 1);
    EXPECT_FALSE(effets[2].Actif);
    EXPECT_FALSE(effets[3].Actif);
    EXPECT_TRUE(effets[1].Coche);
    EXPECT_TRUE(effets[1].Actif);  // its own channel stays free to it
    const MenuCanaux batterie = MenuCanalPrincipal(song, 3);
    // For the drum track, only channel 10 is offered.
    for (int c = 1; c <= NbCanaux; ++c) EXPECT_EQ(batterie[static_cast<size_t>(c - 1)].Actif, c == 10) << c;
}

TEST_F(Channels, ATrackMovedOntoAnotherTracksChannelSharesItsEffectsChannel) {
    // Joining Rhythm's channel 3 also takes its effects channel 4. Moving on to the free channel 6
    // then carries channel 3's volume of 5 over to it.
    ChoisirCanal(song, 1, 3);
    EXPECT_EQ(song.Piste(1)->Canal, 3);
    EXPECT_EQ(song.Piste(1)->CanalE, 4);
    EXPECT_EQ(song.Canaux[1][3].Volume, 5);  // the channel keeps its settings
    ChoisirCanal(song, 1, 6);  // a free channel takes the old channel's settings
    EXPECT_EQ(song.Piste(1)->CanalE, 6);
    EXPECT_EQ(song.Canaux[1][6].Volume, 5);
}

TEST_F(Channels, AnEffectsChannelIsSharedByTheTracksOfOneMainChannel) {
    ChoisirCanal(song, 1, 3);
    // Tracks 1 and 2 now share main channel 3, so setting track 2's effects channel sets track 1's
    // as well.
    ChoisirCanalEffets(song, 2, 8);
    EXPECT_EQ(song.Piste(1)->CanalE, 8);
    EXPECT_EQ(song.Piste(2)->CanalE, 8);
    EXPECT_EQ(song.Canaux[1][8].Volume, 5);
}

TEST_F(Channels, AnotherPortTakesTheChannelsSettingsWhenFree) {
    // Channel 1 on port 2 is free, so it takes the volume of 11 from port 1's channel 1, and the
    // song is marked as modified.
    ChoisirPort(song, 1, 2);
    EXPECT_EQ(song.Piste(1)->Port, 2);
    EXPECT_EQ(song.Canaux[2][1].Volume, 11);
    EXPECT_TRUE(song.Modifiee);
}

// The warning about the synthesizer's missing sound concerns only songs that play through it.
TEST(PortSurPeripherique, OnlyThePortsTheSongPlaysThroughCount) {
    Banc banc;
    banc.DeuxiemePiste(3, 3);
    banc.song.Piste(1)->Port = 1;
    banc.song.Piste(2)->Port = 1;
    ConfigurationPorts ports;
    ports.NomsPeripheriques = {"Synth", "Rec 1", "Rec 2"};
    ports.ChoisirPeripherique(1, 1);  // port 1 goes to another device
    ports.ChoisirPeripherique(2, 0);  // port 2 is the synthesizer, but no track uses it
    // Port 2 is on the synthesizer (device 0), but no track plays through it, and port 1 is on
    // another device, so the result is false for either flag.
    EXPECT_FALSE(PortSurPeripherique(banc.song, ports, 0, false));
    EXPECT_FALSE(PortSurPeripherique(banc.song, ports, 0, true));
    banc.song.Piste(2)->Port = 2;
    EXPECT_TRUE(PortSurPeripherique(banc.song, ports, 0, false));
    banc.song.Piste(2)->Port = 1;
    ports.ChoisirPeripherique(1, 0);
    ports.ChoisirPeripherique(2, 1);
    EXPECT_TRUE(PortSurPeripherique(banc.song, ports, 0, false));
    EXPECT_FALSE(PortSurPeripherique(banc.song, ports, -1, true)) << "no synthesizer: no port can be it";
}

}  // namespace
}  // namespace tablo::test
