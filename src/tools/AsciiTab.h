#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablo {

class cPartition;

// Text tablature ("ASCII tab"): one line of characters per string, dashes for time, fret numbers,
// vertical bars for bar lines. Both directions work on one track of a song.

inline constexpr int ColonnesASCIIMin = 40;
inline constexpr int ColonnesASCIIMax = 999;
inline constexpr int ColonnesASCIIDefaut = 80;

// The width an export uses for a column count typed by the user: 80 when empty or unreadable,
// at least 40, at most 999.
int BornerColonnesASCII(std::string_view saisie);

// The export of track `piste` as UTF-8 lines `largeur` characters wide at most. `entete` adds the
// song's title, author, track name and instructions above the systems. Only measures `premiere`
// to `derniere` are written (0: to the last); the first of them opens with the string names.
std::vector<std::string> ExporterASCII(const cPartition& song, int piste, int largeur, bool entete = true,
                                       int premiere = 1, int derniere = 0);
// The same lines joined by "\n", each line ended.
std::string TexteASCII(const std::vector<std::string>& lignes);

// How the import gives beats their durations.
enum class DureesImport { Variable = 0, Blanches = 1, Noires = 2, Croches = 3, DoublesCroches = 4 };

struct OptionsImportASCII {
    DureesImport durees = DureesImport::Variable;
    int tirets = 4;  // variable mode: the dashes after a note that make it a quarter note (1..8)
};

struct ResultatImportASCII {
    enum class Issue {
        Importe,          // every block was read
        RienTrouve,       // no tablature line: the track was left as it was
        MauvaisNbLignes,  // a block does not have one line per string; blocks before it were read
        TropDeMesures,    // the song reached its measure limit; what fitted was read
    };
    Issue issue = Issue::Importe;
    bool pisteModifiee = false;  // false: the track is exactly as it was
    int ligneFautive = 0;        // MauvaisNbLignes: the first line of that block, counted from 1
    int blocsLus = 0;
};

// Reads `texte` (UTF-8 with or without a byte-order mark, or single-byte text; LF or CR LF line
// ends; tab characters at eight-column stops) into track `piste`, replacing its beats and appending
// measures as needed. The cursor goes to the track's first beat.
ResultatImportASCII ImporterASCII(cPartition& song, int piste, std::string_view texte,
                                  const OptionsImportASCII& options);

// The lines a text holds once the import's reading rules are applied (no line ends, tabs expanded,
// one character per column); the first line loses a byte-order mark.
std::vector<std::string> LignesImport(std::string_view texte);

// The line count of the text's first tablature block, 0 when it has none: a new song's string count.
int LignesPremierBloc(std::string_view texte);

// Gives a track `nbCordes` strings (4 to 7) in the usual tuning of that count: bass for four and
// five, guitar for six, and the seven-string guitar's low B.
void AccorderPisteStandard(cPartition& song, int piste, int nbCordes);

// The file name an export suggests: the song's file name with its extension (only a real one, such
// as ".tx4") replaced by ".tab", else the title with ".tab", else empty.
std::string NomExportASCII(const std::string& cheminPartition, const std::string& titreUtf8);

}  // namespace tablo
