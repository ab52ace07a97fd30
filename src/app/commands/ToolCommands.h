#pragma once

namespace tablo {

class CommandHost;
class SongDocument;
enum class GenreAssistant;

// The tools that ask for a choice before they change the current track: the three assistants,
// the transposition and the automatic fingering. Each is one undo step; true when the song changed.
bool assistantCommand(SongDocument& doc, CommandHost& host, GenreAssistant genre);
bool transposeCommand(SongDocument& doc, CommandHost& host);
bool fingeringCommand(SongDocument& doc, CommandHost& host);

}  // namespace tablo
