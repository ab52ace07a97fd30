#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "model/Limits.h"
#include "sound/Ports.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tablo {

// `TFMIDISetup`, the MIDI setup: for each of the four ports its output device, its instrument
// patch and whether it limits pitch variations to one tone. OK is refused while two ports share
// a device; on OK the ports take the rows.
class TFMIDISetup : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // Reads the system's devices again into the ports' names.
        std::function<void()> refreshDevices;
        // Plays the open strings of the cursor's track on device `device` (from 0); the
        // caller knows which port the track plays through.
        std::function<void(int device)> playSample;
    };

    // `soundFont`: the built-in synthesizer's font, shown under the lists.
    TFMIDISetup(ConfigurationPorts& ports, const std::string& soundFont, Host host, QWidget* parent = nullptr);

    // The rows as chosen.
    ChoixMidiSetup choices() const;

    std::array<QComboBox*, NbPorts> MIDIOutputDevice{};
    std::array<QComboBox*, NbPorts> MIDIOutputPatch{};
    std::array<QCheckBox*, NbPorts> LimiterPitch1Ton{};
    std::array<QPushButton*, NbPorts> Ecouter{};
    QPushButton* BT_Refresh = nullptr;
    QLabel* soundFontLabel = nullptr;

protected:
    void accept() override;

private:
    void fillDevices();
    // The duplicate-device rule, with its message; true when the rows may be used.
    bool distinctOrSay();

    ConfigurationPorts& ports_;
    Host host_;
};

}  // namespace tablo
