#pragma once

#include "app/commands/CommandHost.h"
#include "app/commands/CommandTable.h"

namespace tablo {

class SongDocument;

// What a menu entry or button shows for a command.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// Runs a command over the document, following the common rules: refused while playing, playback
// stopped first, the cursor's beat played after a change. True when the command did something.
bool runCommand(SongDocument& doc, CommandHost& host, const Command& command);
// Runs the command of that name (a test or a key binding); false when there is none.
bool runCommand(SongDocument& doc, CommandHost& host, std::string_view name);

CommandState commandState(const SongDocument& doc, const Command& command);

}  // namespace tablo
