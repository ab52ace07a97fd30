// The logging output: every message a line, devices of several ports sharing the one file.
#include <gtest/gtest.h>

#include <fstream>

#include "sound/MidiLogBackend.h"
#include "sound/MidiSystem.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Each Open of device 0 writes to the same file. The block closes both ports before the file is
// read.
TEST(MidiLog, WritesOneLinePerMessageAndIsOfferedOnlyWhenAsked) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("midi.log");
    MidiLogBackend journal(chemin);
    std::string erreur;
    {
        auto port1 = journal.Open(0, 1, erreur);
        auto port2 = journal.Open(0, 2, erreur);
        ASSERT_TRUE(port1 && port2) << erreur;
        port1->Send(0xB0, 7, 127, 960);
        port2->Send(0x90, 64, 100, 1920);
    }
    std::ifstream f(chemin);
    std::string ligne1, ligne2, reste;
    std::getline(f, ligne1);
    std::getline(f, ligne2);
    // A line begins with tick, port, then status and data in two-digit hex (7 is 07, 127 is 7F, 64
    // is 40, 100 is 64). rfind at 0 tests only that prefix.
    EXPECT_EQ(ligne1.rfind("960 1 B0 07 7F ", 0), 0u) << ligne1;
    EXPECT_EQ(ligne2.rfind("1920 2 90 40 64 ", 0), 0u) << ligne2;
    EXPECT_FALSE(std::getline(f, reste));
    // Only device 0 exists, and a path in a missing folder fails and sets erreur.
    EXPECT_EQ(journal.Open(1, 1, erreur), nullptr);
    EXPECT_EQ(MidiLogBackend(dossier.Chemin("absent/x.log")).Open(0, 1, erreur), nullptr);
    EXPECT_FALSE(erreur.empty());

    // With a path, the log is added as the last device, named "MIDI Log".
    const MidiOutputs sans = SystemOutputs(nullptr);
    const MidiOutputs avec = SystemOutputs(nullptr, chemin);
    EXPECT_EQ(avec.GetNumOutDevices(), sans.GetNumOutDevices() + 1);
    EXPECT_EQ(avec.GetMidiOutDescription(avec.GetNumOutDevices() - 1), "MIDI Log");
}

}  // namespace
}  // namespace tablo::test
