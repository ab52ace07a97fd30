#pragma once

#include <functional>
#include <string>

namespace tablo {

// Gives the song model the program's settings and texts: the "Gene-Piste" word, the default song
// information, the default dynamic and the automatic backup to "tmp/backup.tmp" of the base folder.
void InstallerContexteProgramme(const std::string& base);

// Told with the backup's path when an automatic backup cannot be written (a full disk), once until
// one succeeds again; the editor shows it in its status bar. An empty function tells nobody.
void SurEchecSauvegardeAuto(std::function<void(const std::string& chemin)> avertir);

}  // namespace tablo
