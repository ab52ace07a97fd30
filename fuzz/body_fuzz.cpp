// The body of a song file without magic, as the clipboard file holds it: the first byte picks the
// version the body is read as.
#include <cstddef>
#include <cstdint>

#include "files/SongFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    constexpr int versions[] = {tablo::Version300, tablo::Version400, tablo::Version406};
    const int version = versions[data[0] % 3];
    tablo::ByteReader in(data + 1, size - 1);
    tablo::cPartition song;
    try {
        tablo::LireCorps(in, song, version);
        tablo::LireListeDiagrammes(in, song, version);
    } catch (const tablo::FichierIncorrect&) {
    }
    return 0;
}
