#pragma once

#include "app/commands/Commands.h"

namespace tablo {

class SongDocument;

// The measure, repeat, marker and track commands, through the measure editor and the host's
// dialogs. True when the song changed.
bool runBarCommand(SongDocument& doc, CommandHost& host, const Command& command);
// Their check marks: what the cursor's measure holds.
CommandState barState(const SongDocument& doc, const Command& command);

}  // namespace tablo
