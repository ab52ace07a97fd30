// Text tablature as anyone may paste it: the first byte chooses the track's string count and the
// duration mode, the rest is the text. What was read is exported again, so both directions run.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/Partition.h"
#include "tools/AsciiTab.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int cordes = 1 + data[0] % 7;
    const auto mode = static_cast<tablo::DureesImport>((data[0] >> 3) % 5);
    const int tirets = 1 + (data[0] >> 5) % 8;
    const std::string_view texte(reinterpret_cast<const char*>(data + 1), size - 1);
    tablo::cPartition song;
    tablo::AccorderPisteStandard(song, 1, cordes);
    tablo::ImporterASCII(song, 1, texte, {mode, tirets});
    tablo::ExporterASCII(song, 1, 40 + data[0]);
    tablo::LignesPremierBloc(texte);
    return 0;
}
