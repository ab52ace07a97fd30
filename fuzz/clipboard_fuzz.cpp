// The clipboard bytes, as another program may leave them in the clipboard file or on the system
// clipboard: read, then pasted over a fresh song in every placement.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/Clipboard.h"
#include "model/edit/MeasureEdits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> octets(data, data + size);
    tablo::cPartition clip;
    if (!tablo::LireOctetsPressePapiers(octets, clip)) return 0;
    for (auto placement : {tablo::PlacementCollage::AuCurseur, tablo::PlacementCollage::Inserer,
                           tablo::PlacementCollage::ALaFin}) {
        tablo::cPartition song;
        if (*tablo::RefusCollage(song, 1, clip) != '\0') return 0;
        int debut = 0;
        tablo::PlacerCollage(song, clip, {2, placement}, debut);
    }
    return 0;
}
