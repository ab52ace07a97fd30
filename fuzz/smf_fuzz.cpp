// Standard MIDI files: opening, then reading every event and meta event of every track.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/Smf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    tablo::SmfFile smf;
    if (!smf.OpenBytes(std::vector<std::uint8_t>(data, data + size))) return 0;
    for (int t = 0; t < smf.TrackCount(); ++t) {
        tablo::TimedMidiMessage m;
        while (smf.ReadSMF(t, m)) {
        }
        std::vector<std::uint8_t> meta;
        for (std::uint8_t type : {0x51, 0x58, 0x03, 0x2F})
            while (smf.ReadMetaEvent(t, type, meta) >= 0) {
            }
    }
    smf.RewindSMF();
    smf.CloseSMF();
    return 0;
}
