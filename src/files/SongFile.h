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
};

// The version a 31-byte magic names: a known version number, 0 for another file, or -1 for a
// file of this family in a version this program does not know.
int VersionDuMagic(const std::uint8_t* magic, size_t taille);

// Reads a whole song file held in memory into `song`. On failure `song` is a new empty song.
ResultatFichier LirePartition(const std::vector<std::uint8_t>& octets, cPartition& song);
// The bytes of a song file of the given version (only 406 is written).
std::vector<std::uint8_t> EcrirePartition(const cPartition& song, int version = 406);

// Replaces `song` by the song of a file. On any failure `song` is left a new empty song.
ResultatFichier OuvrirPartition(const std::string& chemin, cPartition& song);
// Writes a song file, replacing the target only by a complete file; the song is not changed.
ResultatFichier EcrireFichierPartition(const cPartition& song, const std::string& chemin, int version = 406);
// Saves a song. Unless `sauvegarde` (the call is the automatic backup itself), the current song is
// first backed up when automatic backup is on. The target is replaced only by a complete file.
ResultatFichier EnregistrerPartition(cPartition& song, const std::string& chemin, int version = 406,
                                     bool sauvegarde = false);

// A file name with the characters file systems refuse replaced by "_".
std::string NomFichierValide(std::string_view texte);

}  // namespace tablo
