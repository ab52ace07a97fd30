#pragma once

#include <cstdint>
#include <vector>

#include "files/Bytes.h"
#include "model/Partition.h"

namespace tablo {

// Song file versions, as their magics name them.
inline constexpr int Version100 = 100, Version101 = 101, Version102 = 102, Version103 = 103, Version104 = 104;
inline constexpr int Version220 = 220, Version221 = 221, Version300 = 300, Version400 = 400, Version406 = 406;

// The body of a song file (information, settings, headers, tracks, cells) without magic or chord
// list, as the song file and the clipboard file share it. The reader works on a fresh song and
// raises FichierIncorrect on anything that breaks the format's structure; it returns how many
// values it brought back into their ranges.
int LireCorps(ByteReader& in, cPartition& song, int version);
void EcrireCorps(ByteWriter& out, const cPartition& song, int version);
// The body in two parts, so that the cells can be written in pieces: everything before the
// cells, then the cells of measures premiere..derniere (every track of each).
void EcrireDebutCorps(ByteWriter& out, const cPartition& song, int version);
void EcrireCellules(ByteWriter& out, const cPartition& song, int version, int premiere, int derniere);

// What a body holds before its cells: the information, the tempo, the channel table, the
// measure count and the track records. Read without building the song, for a quick summary.
struct EnTeteCorps {
    cInformations Informations;
    std::int32_t Tempo = 120;
    TableCanaux Canaux;
    std::int32_t NbMesures = 0;
    std::vector<cPiste> Pistes;
};
// `in` may hold only the beginning of the body; `restantFichier` is how many bytes of the file
// follow the magic, so that a body too short for its own grid is refused as the full reader does.
EnTeteCorps LireEnTeteCorps(ByteReader& in, int version, size_t restantFichier);

// A whole file of versions 1.00 to 2.21 after its magic, chord list included, into a fresh song.
// Returns how many values were brought back into their ranges.
int LireAncienFormat(ByteReader& in, cPartition& song, int version);

// The song-level chord-diagram list; an end of file before it reads as an empty list.
int LireListeDiagrammes(ByteReader& in, cPartition& song, int version);
void EcrireListeDiagrammes(ByteWriter& out, const cPartition& song, int version);

}  // namespace tablo
