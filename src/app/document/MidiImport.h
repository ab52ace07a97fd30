#pragma once

#include <vector>

#include "sound/ImportMidi.h"
#include "sound/Preview.h"

namespace tablo {

class SongDocument;

// What the import window does to the open song, without the window: each is one undo step, or
// replaces the song as opening a file does.

// Quick importation: a new song made of the ticked entries replaces the open one. The caller has
// asked about unsaved changes.
BilanImport importQuickly(SongDocument& doc, ImportMidi& file, const OptionsImportMidi& options);
// Step 1: the title, tempo and time signatures of the file.
void importSignatures(SongDocument& doc, ImportMidi& file);
// Step 3: the ticked entries onto the current track; they are unticked afterwards.
BilanImport importTicked(SongDocument& doc, ImportMidi& file, const OptionsImportMidi& options);

// The ticked entries' messages for the player's preview, led by reverb 0 on all sixteen channels.
std::vector<MessagePreview> previewMessages(const ImportMidi& file);
// The file's first tempo in beats per minute.
int previewTempo(const ImportMidi& file);

}  // namespace tablo
