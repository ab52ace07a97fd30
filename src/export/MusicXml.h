#pragma once

#include <ostream>
#include <string>

namespace tablo {

class cPartition;

// Writes a song as a MusicXML 4.0 score-partwise document: a part per track, fretted tracks with
// a notation staff and a TAB staff, drum tracks on a percussion staff with the drum map of the
// score. The document is streamed: memory stays bounded whatever the song's size. Lyrics are
// read from the beats, so a song just opened needs DistribuerParolesChanson first. False when
// the stream failed.
bool WriteMusicXml(const cPartition& song, std::ostream& out);

// What an export to a file gave: ok, or the language key of the message to show.
struct ExportResult {
    bool ok = true;
    std::string messageKey;
};

// Writes "NAME.musicxml" (or ".xml") through a temporary file renamed over the target when complete.
ExportResult ExportMusicXml(const cPartition& song, const std::string& chemin);
// Writes the compressed form "NAME.mxl": a zip holding the score and META-INF/container.xml.
ExportResult ExportMxl(const cPartition& song, const std::string& chemin);

}  // namespace tablo
