#pragma once

#include <functional>
#include <string>

namespace tablo {

// Gives the song model the program's settings and texts: the "Gene-Piste" word, the default song
// information, the default dynamic and the automatic backup to "tmp/backup.tmp" of the base folder.
void InstallerContexteProgramme(const std::string& base);

}  // namespace tablo
