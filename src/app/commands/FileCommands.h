#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/commands/CommandHost.h"

namespace tablo {

class SongDocument;
class cPartition;

// `DemanderEnregistrement`: asks whether to save unsaved changes. True when the caller may drop
// the current song (No, or Yes and the save succeeded); false on Cancel or a failed save.
bool DemanderEnregistrement(SongDocument& doc, CommandHost& host);

// The name a save dialog offers for the song: its title with the characters file systems refuse
// made "_", and the extension of `kind`; or, when the song has a file, that file's name with its
// extension changed. Empty when the song has neither.
std::string defaultFileName(const cPartition& song, FileKind kind);

// Where a save dialog opens: a full suggested path as it is; a bare name (or nothing) in the songs
// folder ("Répertoire"), or in the user's home folder when that is not set.
std::string saveDialogStart(const std::string& suggested, const std::string& songsFolder, const std::string& home);
// The command whose dialog a save of `kind` is: its caption titles the dialog.
std::string_view saveCommandName(FileKind kind);

// The overwrite question when `path` exists: true to go on.
bool confirmOverwrite(const std::string& path);

// The file commands. Each answers whether it did what it was asked (false on Cancel or failure,
// the failure reported to the user).
bool newSongCommand(SongDocument& doc, CommandHost& host);
bool isMidiFile(const std::string& path);
bool openSongCommand(SongDocument& doc, CommandHost& host);
// A recent-files entry: the file must still exist; then as Open without its dialog.
bool openRecentCommand(SongDocument& doc, CommandHost& host, const std::string& path);
bool saveCommand(SongDocument& doc, CommandHost& host);
bool saveAsCommand(SongDocument& doc, CommandHost& host);
bool exportCommand(SongDocument& doc, CommandHost& host, FileKind kind);

// Reads text tablature into the current track as one undo step and tells the user what went
// wrong, if anything.
ResultatImportASCII importAsciiText(SongDocument& doc, std::string_view text, const OptionsImportASCII& options);
// The import dialog, then importAsciiText: true when the track changed.
bool importAsciiCommand(SongDocument& doc, CommandHost& host);
// Writes the export's lines to `path` through a temporary file; false when it could not be written.
bool writeAsciiTab(const std::vector<std::string>& lines, const std::string& path);

// The recent files, newest first, at most 10: a path already there moves to the top.
inline constexpr size_t kMaxRecentFiles = 10;
void addRecentFile(std::vector<std::string>& list, const std::string& path);

}  // namespace tablo
