#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Array1.h"
#include "Limits.h"

namespace tablo {

// Song information and lyrics. Text is kept as the file's code-page bytes.
struct cInformations {
    std::string Title;
    std::string SubTitle;
    std::string Artist;
    std::string Album;
    std::string Author;
    std::string Copyright;
    std::string Tab;
    std::string Instructions;
    std::vector<std::string> Notice;
    bool TripletFeel = false;
    std::int32_t LyricsTrack = 0;
    Array1<std::int32_t, NbLignesParoles> LyricsStart{{1, 1, 1, 1, 1}};
    Array1<std::string, NbLignesParoles> Lyrics;

    bool operator==(const cInformations&) const = default;
};

}  // namespace tablo
