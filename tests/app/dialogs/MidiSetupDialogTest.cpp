/*
 * Drives the MIDI setup dialog over a ConfigurationPorts with two device names, where port 1 is
 * set to device 0, the synthesizer. Row i of the dialog edits port i + 1, and each row's list puts
 * entry 0 before the device names, so index 1 is the first device. OK checks every row before
 * applying anything: one device on two ports is refused with an error, nothing is applied and the
 * dialog stays open. Refresh asks the host for the names again, and each row keeps its device by
 * name.
 */
#include <QCheckBox>
#include <QLabel>

#include "DialogDriver.h"
#include "app/dialogs/MidiSetupDialog.h"

namespace tablo::test {
namespace {

class MidiSetupDialogTest : public DialogDriver {
protected:
    MidiSetupDialogTest() {
        ports.NomsPeripheriques = {"Built-in synthesizer", "USB keyboard"};
        ports.ChoisirPeripherique(1, 0);
    }
    ConfigurationPorts ports;
};

TEST_F(MidiSetupDialogTest, TwoPortsOnOneDeviceAreRefusedAndNoDeviceTwiceIsAccepted) {
    TFMIDISetup dialog(ports, "/usr/share/sounds/sf2/default-GM.sf2", {});
    dialog.show();
    EXPECT_TRUE(dialog.soundFontLabel->text().contains("default-GM.sf2"));
    dialog.MIDIOutputDevice[1]->setCurrentIndex(1);  // port 2 on the synthesizer too
    QTest::mouseClick(dialog.findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    ASSERT_EQ(boite.vus.size(), 1u);
    EXPECT_EQ(boite.vus[0].second, TypeMessage::Erreur);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ports.Ports[2].Peripherique, -1) << "nothing applied";
    boite.vus.clear();
    // Row 1 takes the USB keyboard, and rows 2 and 3 both take entry 0, which is not refused.
    dialog.MIDIOutputDevice[1]->setCurrentIndex(2);
    dialog.MIDIOutputDevice[2]->setCurrentIndex(0);
    dialog.MIDIOutputDevice[3]->setCurrentIndex(0);
    dialog.LimiterPitch1Ton[1]->setChecked(true);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    EXPECT_TRUE(boite.vus.empty());
    EXPECT_EQ(ports.Ports[2].NomPeripherique, "USB keyboard");
    EXPECT_TRUE(ports.LimitBend[2]);
}

TEST_F(MidiSetupDialogTest, RefreshShowsANewDeviceAndKeepsEachRowsChoice) {
    TFMIDISetup::Host host;
    host.refreshDevices = [this] {
        ports.NomsPeripheriques = {"MIDI Through", "Built-in synthesizer", "USB keyboard"};
    };
    std::vector<int> played;
    host.playSample = [&](int device) { played.push_back(device); };
    TFMIDISetup dialog(ports, "", host);
    EXPECT_EQ(dialog.MIDIOutputDevice[0]->count(), 3);
    QTest::mouseClick(dialog.BT_Refresh, Qt::LeftButton);
    // The list grows from two devices plus entry 0 to three devices plus entry 0.
    EXPECT_EQ(dialog.MIDIOutputDevice[0]->count(), 4);
    // Row 0 still shows the synthesizer, although its index moved from 0 to 1 in the new list.
    EXPECT_EQ(dialog.MIDIOutputDevice[0]->currentText(), "Built-in synthesizer");
    QTest::mouseClick(dialog.Ecouter[0], Qt::LeftButton);
    // Listening on row 0 sends device 1, the synthesizer's index after the refresh.
    EXPECT_EQ(played, std::vector<int>{1});
}

}  // namespace
}  // namespace tablo::test
