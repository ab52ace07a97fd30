// The play order over random measure headers: every combination of repeat opens, closes and
// alternate endings must give an order that ends, holds at most the limit and names only measures
// of the song.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>

#include "model/Limits.h"
#include "model/Partition.h"
#include "sound/OrdreLecture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // Three bytes a measure: repeat open, repeat count, ending number.
    const int mesures = static_cast<int>(std::min<size_t>(size / 3, tablo::MaxMesures));
    if (mesures < 1) return 0;
    tablo::cPartition song;
    song.NouvellePartition();
    while (song.NbMesures() < mesures) song.InsererMesureApres(song.DerniereMesure());
    for (int m = 1; m <= mesures; ++m) {
        const std::uint8_t* o = data + 3 * (m - 1);
        tablo::cMesure& h = *song.Mesure(m);
        h.RenvDeb = (o[0] & 1) != 0;
        h.RenvFin = static_cast<std::int8_t>(o[1] % 100);
        h.Repet = static_cast<std::int8_t>(o[2] % 100);
    }
    bool coupe = false;
    const std::vector<int> ordre = tablo::ConstruireOrdreLecture(song, true, &coupe);
    if (ordre.size() > tablo::MaxOrdreLecture) std::abort();
    for (const int m : ordre)
        if (m < 1 || m > mesures) std::abort();
    return 0;
}
