#pragma once

#include <string>

namespace tablo {

class cPartition;
class SmfFile;
struct cConfig;

// Writes the song as a standard MIDI file of format 1 at 480 ticks per quarter note: track 0 holds
// the tempo map, the title and the time signatures, file track n the song's track n. The events
// are those of playback over the play order ("ExportRepeats"), with the export's effects
// ("ExportEffects"); the metronome is never written. Every track's notes are written whether or
// not a device is bound to its port. A muted track, or one without solo while another has it,
// keeps its note offs and program changes only.
// False when the file cannot be written; an existing file is then left as it was.
bool Fichier_Export_MIDI(const cPartition& song, const std::string& chemin, const cConfig& config);

// The same into a file opened for writing (kept open: the caller closes it).
void ExporterMidi(const cPartition& song, const cConfig& config, SmfFile& fichier);

}  // namespace tablo
