/*
 * Opens recording devices that all share one recording; an index outside the names list fails with
 * an error.
 */
#include "sound/RecorderBackend.h"

namespace tablo {

std::unique_ptr<MidiDevice> RecorderBackend::Open(int index, int port, std::string& error) {
    if (index < 0 || index >= static_cast<int>(names_.size())) {
        error = "no such recorder";
        return nullptr;
    }
    return std::make_unique<RecorderDevice>(recording_, port);
}

}  // namespace tablo
