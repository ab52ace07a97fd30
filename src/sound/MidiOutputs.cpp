/*
 * Numbers devices across the back ends by subtracting each back end's device count in turn, asking
 * Names() afresh on every call so the numbering follows what the back ends report now.
 */
#include "sound/MidiOutputs.h"

namespace tablo {

void MidiOutputs::Add(std::unique_ptr<MidiBackend> backend) {
    if (backend) backends_.push_back(std::move(backend));
}

int MidiOutputs::GetNumOutDevices() const {
    int n = 0;
    for (const auto& b : backends_) n += static_cast<int>(b->Names().size());
    return n;
}

std::string MidiOutputs::GetMidiOutDescription(int index) const {
    if (index < 0) return {};
    for (const auto& b : backends_) {
        const std::vector<std::string> names = b->Names();
        // Example: with one synthesizer name and three ALSA ports, index 2 skips the synthesizer
        // and picks the ALSA port at local index 1.
        if (index < static_cast<int>(names.size())) return names[static_cast<size_t>(index)];
        index -= static_cast<int>(names.size());
    }
    return {};
}

std::unique_ptr<MidiOut> MidiOutputs::OpenMidiOut(int index, int port, MidiClock& clock) {
    error_.clear();
    // The port is checked first, so a bad port fails even with a valid device index.
    if (port < 1 || port > 4) {
        error_ = "no such port: " + std::to_string(port);
        return nullptr;
    }
    if (index >= 0) {
        for (const auto& b : backends_) {
            const int count = static_cast<int>(b->Names().size());
            if (index < count) {
                // The back end gets its local index and writes its own failure reason into error_.
                std::unique_ptr<MidiDevice> device = b->Open(index, port, error_);
                if (!device) return nullptr;
                return std::make_unique<MidiOut>(clock, std::move(device), port);
            }
            index -= count;
        }
    }
    error_ = "no such output device";
    return nullptr;
}

}  // namespace tablo
