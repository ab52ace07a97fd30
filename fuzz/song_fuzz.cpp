// Song files of every version, as opening a file reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/SongFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> octets(data, data + size);
    tablo::cPartition song;
    tablo::LirePartition(octets, song);
    return 0;
}
