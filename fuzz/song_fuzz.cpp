// Song files of every version, as opening a file reads them. Whatever a file held, the song read
// from it is one the model holds: it saves, and reads back with nothing left to correct.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/SongFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> octets(data, data + size);
    tablo::cPartition song;
    if (!tablo::LirePartition(octets, song).ok) return 0;
    for (int version : {406, 300}) {
        tablo::cPartition relu;
        const tablo::ResultatFichier r = tablo::LirePartition(tablo::EcrirePartition(song, version), relu);
        if (!r.ok || (version == 406 && r.valeursCorrigees != 0)) std::abort();
    }
    return 0;
}
