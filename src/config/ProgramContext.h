#pragma once

#include <functional>
#include <string>

namespace tablo {

// Gives the song model the program's settings and texts: the "Gene-Piste" word, the default song
// information, the default dynamic and the automatic backup to "tmp/backup.tmp" of the base folder.
void InstallerContexteProgramme(const std::string& base);

// Marks which song is the one on screen (its saves also refresh the backup); null for none.
class cPartition;
void DefinirChansonCourante(const cPartition* song);

}  // namespace tablo

namespace tablo {

// Tells the model which string's note stands at a staff position of the cursor's beat; the
// display's notation cache answers. An empty function: no note is found there.
using NoteALaPortee = std::function<int(const cPartition& song, int position)>;
void DefinirNoteALaPortee(NoteALaPortee f);

}  // namespace tablo
