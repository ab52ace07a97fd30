#pragma once

#include <string>

#include "Informations.h"

namespace tablo {

class cPartition;

// What the song model needs from the rest of the program: the texts and defaults that the
// settings and language files provide, and the automatic backup that the file writer performs.
// The defaults here serve tests and any use of the model before the program has started.
class SongContext {
public:
    virtual ~SongContext() = default;

    // The word a new track's name starts with ("Gene-Piste").
    virtual std::string trackWord() const { return "Track"; }
    // The name of a new drum track ("Gene-Percussions").
    virtual std::string drumWord() const { return "Drums"; }
    // The song information a new song starts from.
    virtual cInformations defaultInformation() const { return {}; }
    // Dynamic given to a new grace note.
    virtual int defaultDynamic() const { return 6; }
    virtual bool autoBackupEnabled() const { return false; }
    virtual int autoBackupEvery() const { return 10; }
    // Undo: switched off entirely, and how many snapshots the store keeps (2..1000).
    virtual bool undoDisabled() const { return false; }
    virtual int undoLevels() const { return 5; }
    // The stroke speed (1..6) a new brush starts with, remembered from the last brush dialog.
    virtual int brushSpeed() const { return 4; }
    virtual void setBrushSpeed(int) {}
    // Writes the song to the backup file; failures are the implementation's to swallow.
    virtual void writeAutoBackup(const cPartition&) {}
    // Removes the backup once the song it holds is safely saved, so that it is never offered for a
    // later crash of another session.
    virtual void discardAutoBackup() {}
    // Whether a song is the one the editor shows (saving it also refreshes the backup).
    virtual bool isCurrentSong(const cPartition&) const { return false; }
    // Whether playback runs (the cursor then follows the player instead of the notation).
    virtual bool playing() const { return false; }
    // The string of the current beat's note drawn at a staff position (0: none). The notation
    // cache that knows it belongs to the display.
    virtual int noteAtStaffPosition(const cPartition&, int /*position*/) const { return 0; }
};

// The process-wide context; a default one until the program installs its own.
SongContext& songContext();
// Installs a context (null restores the default). The caller keeps it alive while installed.
void setSongContext(SongContext* context);

}  // namespace tablo
