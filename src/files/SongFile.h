#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Partition.h"

namespace tablo {

// Outcome of a file operation: on failure, the language key of the message to show.
struct ResultatFichier {
    bool ok = false;
    std::string cleMessage;  // "Fichier-Incorrect", "Fichier-VersionAncienne", ...
    int version = 0;         // the version read
    int valeursCorrigees = 0;  // values outside their ranges that reading brought into them
};

// The version a 31-byte magic names: a known version number, 0 for another file, or -1 for a
// file of this family in a version this program does not know.
int VersionDuMagic(const std::uint8_t* magic, size_t taille);

// Reads a whole song file held in memory into `song`. On failure `song` is a new empty song,
// except when memory runs out: the load is then abandoned with "Fichier-MemoireInsuffisante" and
// `song` is left as it was.
ResultatFichier LirePartition(const std::vector<std::uint8_t>& octets, cPartition& song);
// The bytes of a song file of the given version (406 or 300).
std::vector<std::uint8_t> EcrirePartition(const cPartition& song, int version = 406);

// The largest song file that is read at all: larger ones are refused before any byte is read.
size_t TailleMaxPartition();

// Replaces `song` by the song of a file. On failure `song` is left a new empty song, except when
// memory runs out (see LirePartition). Only regular files are read.
ResultatFichier OuvrirPartition(const std::string& chemin, cPartition& song);
// Writes a song file, replacing the target only by a complete file; the song is not changed.
ResultatFichier EcrireFichierPartition(const cPartition& song, const std::string& chemin, int version = 406);
// Saves a song. Unless `sauvegarde` (the call is the automatic backup itself), the current song is
// first backed up when automatic backup is on. The target is replaced only by a complete file.
ResultatFichier EnregistrerPartition(cPartition& song, const std::string& chemin, int version = 406,
                                     bool sauvegarde = false);

// The export command: the song written as version 3.00, without what that version cannot hold
// (lyrics, per-measure keys, double bars, accents, fingerings, most note effects, the second
// beat-effect byte). The song itself is not changed.
ResultatFichier Fichier_Export_TX220(const cPartition& song, const std::string& chemin);

// A file name with the characters file systems refuse replaced by "_".
std::string NomFichierValide(std::string_view texte);

}  // namespace tablo
