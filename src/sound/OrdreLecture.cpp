#include "OrdreLecture.h"

#include <algorithm>

#include "model/Partition.h"

namespace tablo {

std::size_t LimiteOrdreLecture(const cPartition& song) {
    // A section is heard once more than it jumps back, and once for each of its alternate endings.
    int passes = 0;
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesure& h = *song.Mesure(m);
        passes = std::max({passes, h.RenvFin + 1, int{h.Repet}});
    }
    return static_cast<std::size_t>(song.NbMesures()) * static_cast<std::size_t>(std::max(passes, 1));
}

std::vector<int> ConstruireOrdreLecture(const cPartition& song, bool repetitions) {
    const int derniere = song.NbMesures();
    std::vector<int> ordre;
    if (!repetitions) {
        for (int b = 1; b <= derniere; ++b) ordre.push_back(b);
        return ordre;
    }
    const std::size_t limite = LimiteOrdreLecture(song);
    ordre.reserve(limite);
    int passe = 0, renvoi = 0, debut = 1;  // i, j and c: pass, jumps back made, repeat start
    bool inclure = true, saute = false;
    for (int b = 1; b <= derniere && ordre.size() < limite; ++b) {
        const cMesure& h = *song.Mesure(b);
        if (h.RenvDeb) {
            debut = b;
            if (!saute) passe = 0;
            saute = false;
        }
        if (h.Repet > 0 && !h.RenvDeb) {
            ++passe;
            if (passe > h.Repet) {
                --passe;
                inclure = false;
            }
        }
        if (inclure) ordre.push_back(b);
        if (h.RenvFin > 0) {
            if (passe == 0) {
                ++renvoi;
                if (renvoi <= h.RenvFin) b = debut - 1;
                else renvoi = 0;
            } else if (inclure) {
                b = debut - 1;
                saute = true;
            } else {
                inclure = true;
            }
        }
    }
    return ordre;
}

int IndexDansOrdre(const std::vector<int>& ordre, int mesure) {
    const auto it = std::find(ordre.begin(), ordre.end(), mesure);
    return it == ordre.end() ? 1 : static_cast<int>(it - ordre.begin()) + 1;
}

}  // namespace tablo
