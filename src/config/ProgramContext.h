#pragma once

#include <string>

namespace tablo {

// Gives the song model the program's settings and texts: the "Gene-Piste" word, the default song
// information, the default dynamic and the automatic backup to "tmp/backup.tmp" of the base folder.
void InstallerContexteProgramme(const std::string& base);

// Marks which song is the one on screen (its saves also refresh the backup); null for none.
class cPartition;
void DefinirChansonCourante(const cPartition* song);

}  // namespace tablo
