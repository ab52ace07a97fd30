// Standard MIDI files: opening, then reading every event and meta event of every track, then the
// import of every track into a song, with the default options and with the finest grids.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Partition.h"
#include "sound/ImportMidi.h"
#include "sound/Smf.h"

namespace {

void Import(const std::vector<std::uint8_t>& bytes, const tablo::OptionsImportMidi& options) {
    tablo::ImportMidi file;
    if (!file.OuvrirOctets(bytes, "fuzz.mid")) return;
    tablo::cPartition song;
    file.ImportRapide(song, options);
    // The step-by-step import over the song the quick importation made.
    file.CocherTout(true);
    file.ImporterSignatures(song);
    file.ImporterCochees(song, options);
    file.MessagesApercu();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    tablo::SmfFile smf;
    if (!smf.OpenBytes(bytes)) return 0;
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

    Import(bytes, {});
    tablo::OptionsImportMidi fine;
    fine.GrillePosition = tablo::CQuantizeP16;
    fine.GrilleDuree = tablo::CQuantizeD16;
    fine.TransposerOctave = true;
    fine.DeuxCanaux = true;
    Import(bytes, fine);
    return 0;
}
