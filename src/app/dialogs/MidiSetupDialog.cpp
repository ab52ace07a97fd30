/*
 * Builds the MIDI setup dialog with one grid row per port: a device list, a patch list, a
 * pitch-limit box and a sample button, all starting from the choices the ports hold. The device
 * lists are filled by fillDevices, which the constructor calls once the grid exists and the
 * Refresh button calls again after the host rescans devices. choices reads the rows back as
 * indices. distinctOrSay refuses rows where two ports share a device, and it runs before a sample
 * plays and before accept hands the rows to AppliquerMidiSetup, so the ports change only on an
 * accepted OK.
 */
#include "app/dialogs/MidiSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "config/Language.h"
#include "config/MessageBox.h"

namespace tablo {

namespace {

constexpr std::string_view kBlock = "DLG300_MIDISETUP_000";

// Every text of this dialog is looked up under kBlock by slot number, with the given fallback.
QString T(int slot, std::string_view fallback) { return dialogText(kBlock, slot, fallback); }

// Replaces the list's items with the names and selects `selected` clamped into the list's range;
// with three names, 7 selects index 2 and -1 selects index 0.
void Fill(QComboBox* list, const std::vector<std::string>& names, int selected) {
    list->clear();
    for (const std::string& n : names) list->addItem(QString::fromStdString(n));
    list->setCurrentIndex(std::clamp(selected, 0, list->count() - 1));
}

}  // namespace

TFMIDISetup::TFMIDISetup(ConfigurationPorts& ports, const std::string& soundFont, Host host, QWidget* parent)
    : QDialog(parent), ports_(ports), host_(std::move(host)) {
    setObjectName("TFMIDISetup");
    setWindowTitle(T(1, "MIDI Setup"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(T(3, "Output device")), 0, 1);
    grid->addWidget(new QLabel(T(4, "Instrument names")), 0, 2);
    // Runs before the current choices and the patch names are read from the ports below.
    ports_.RescannerPatches();
    const ChoixMidiSetup actuels = ChoixActuels(ports_);
    for (int p = 0; p < NbPorts; ++p) {
        const QString n = QString::number(p + 1);
        // Ports are shown from 1, so index 0 is labelled with "1" in place of "%s".
        grid->addWidget(new QLabel(T(2, "Port %s").replace("%s", n)), p + 1, 0);
        auto* device = new QComboBox;
        device->setObjectName("MIDIOutputDevice" + n);
        device->setMinimumWidth(260);
        auto* patch = new QComboBox;
        patch->setObjectName("MIDIOutputPatch" + n);
        patch->setMinimumWidth(160);
        auto* limit = new QCheckBox(T(5, "Limit pitch variations to one tone"));
        limit->setObjectName("LimiterPitch1Ton" + n);
        limit->setChecked(actuels.LimitBend[size_t(p)]);
        auto* sample = new QPushButton(T(6, "Sample"));
        sample->setObjectName("Ecouter" + n);
        sample->setToolTip(T(7, "Play a sample with this output"));
        grid->addWidget(device, p + 1, 1);
        grid->addWidget(patch, p + 1, 2);
        grid->addWidget(limit, p + 1, 3);
        grid->addWidget(sample, p + 1, 4);
        MIDIOutputDevice[size_t(p)] = device;
        MIDIOutputPatch[size_t(p)] = patch;
        LimiterPitch1Ton[size_t(p)] = limit;
        Ecouter[size_t(p)] = sample;
        // Only the patch list is filled in the loop; the device lists are filled after it by
        // fillDevices, the same call Refresh makes.
        Fill(patch, ListePatchesSetup(ports_), actuels.Patch[size_t(p)]);
        connect(sample, &QPushButton::clicked, this, [this, p] {
            // A sample never plays while two rows share a device. Device row 0 plays nothing, and
            // row r plays device r - 1, so row 3 plays device 2.
            if (!distinctOrSay()) return;
            const int row = MIDIOutputDevice[size_t(p)]->currentIndex();
            if (row > 0 && host_.playSample) host_.playSample(row - 1);
        });
    }
    column->addLayout(grid);
    fillDevices();

    auto* line = new QHBoxLayout;
    soundFontLabel = new QLabel(T(9, "Built-in synthesizer's sound font: %s")
                                    .replace("%s", QFileInfo(QString::fromStdString(soundFont)).fileName()));
    soundFontLabel->setObjectName("SoundFont");
    soundFontLabel->setToolTip(QString::fromStdString(soundFont));
    line->addWidget(soundFontLabel, 1);
    BT_Refresh = new QPushButton(T(10, "Refresh"));
    BT_Refresh->setObjectName("BT_Refresh");
    BT_Refresh->setToolTip(T(11, "Look again for devices plugged in since the program started"));
    connect(BT_Refresh, &QPushButton::clicked, this, [this] {
        // The rows keep the devices they show, by name, when these are still there.
        std::array<QString, NbPorts> shown;
        // The shown names are taken before the refill, because fillDevices resets every row to the
        // ports' stored choice.
        for (int p = 0; p < NbPorts; ++p) shown[size_t(p)] = MIDIOutputDevice[size_t(p)]->currentText();
        if (host_.refreshDevices) host_.refreshDevices();
        fillDevices();
        for (int p = 0; p < NbPorts; ++p)
            MIDIOutputDevice[size_t(p)]->setCurrentIndex(std::max(0, MIDIOutputDevice[size_t(p)]->findText(shown[size_t(p)])));
    });
    line->addWidget(BT_Refresh);
    column->addLayout(line);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("BT_OK");
    buttons->button(QDialogButtonBox::Ok)->setText(dialogText("DLG_000", 1, "&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("BT_Cancel");
    buttons->button(QDialogButtonBox::Cancel)->setText(dialogText("DLG_000", 2, "&Cancel"));
    // OK goes through the overridden accept, so the duplicate check runs before the dialog can
    // close.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFMIDISetup::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFMIDISetup::reject);
    column->addWidget(buttons);
}

void TFMIDISetup::fillDevices() {
    // The ports' choices are read again on each call, and each list is rebuilt from
    // ListePeripheriquesSetup.
    const ChoixMidiSetup actuels = ChoixActuels(ports_);
    for (int p = 0; p < NbPorts; ++p) Fill(MIDIOutputDevice[size_t(p)], ListePeripheriquesSetup(ports_), actuels.Peripherique[size_t(p)]);
}

ChoixMidiSetup TFMIDISetup::choices() const {
    ChoixMidiSetup c;
    for (size_t p = 0; p < NbPorts; ++p) {
        // The combo row is stored as it stands, row 0 included, with no shift by one.
        c.Peripherique[p] = MIDIOutputDevice[p]->currentIndex();
        c.Patch[p] = MIDIOutputPatch[p]->currentIndex();
        c.LimitBend[p] = LimiterPitch1Ton[p]->isChecked();
    }
    return c;
}

bool TFMIDISetup::distinctOrSay() {
    if (PeripheriquesDistincts(choices())) return true;
    // The error is shown here, so callers only need to stop on false.
    ShowMessageBox(T(8, "Two ports cannot use the same output device.").toStdString(), TypeMessage::Erreur);
    return false;
}

void TFMIDISetup::accept() {
    // A refused OK returns without closing the dialog, and the ports are written only after the
    // check passes.
    if (!distinctOrSay()) return;
    AppliquerMidiSetup(ports_, choices());
    QDialog::accept();
}

}  // namespace tablo
