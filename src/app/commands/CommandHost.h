#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/AsciiTab.h"

namespace tablo {

class cMidi;
class cPartition;
class MeasureDialogs;
class ToolDialogs;
struct Command;

// What a file chooser is asked for: it sets the filter and the default extension.
enum class FileKind { Song, SongVersion3, Midi, Wave, Image, MusicXml, AsciiTab, Pdf };

// What the text tablature import dialog hands back on "Import".
struct AsciiImportRequest {
    std::string text;
    OptionsImportASCII options;
};

// What the commands need from the window that shows them. Tests answer with a scripted fake;
// every call has a harmless default so that a fake overrides only what it scripts.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    // The open dialog in `folder`: the chosen path, or empty when cancelled.
    virtual std::string chooseOpenFile(const std::string& /*folder*/) { return {}; }
    // The save dialog of `kind`, preset with `suggested` (a full path or a bare name): the chosen
    // path, or empty when cancelled. The dialog itself never asks about overwriting.
    virtual std::string chooseSaveFile(FileKind /*kind*/, const std::string& /*suggested*/) { return {}; }
    // Draws the score into an image file; false when it could not be written.
    virtual bool writeImage(const cPartition& /*song*/, const std::string& /*path*/) { return false; }
    // Opens the MIDI import window on a file (a MIDI file chosen to be opened as a song).
    virtual void openMidiImport(const std::string& /*path*/) {}
    // The text tablature export dialog over track `piste`; it writes the file itself.
    virtual void asciiExportDialog(const cPartition& /*song*/, int /*piste*/) {}
    // The text tablature import dialog: the text and how to read it, or nothing on Cancel.
    virtual std::optional<AsciiImportRequest> asciiImportDialog() { return {}; }
    // Writes the printed pages of the song as a PDF; false when it could not be written.
    virtual bool writePdf(const cPartition& /*song*/, const std::string& /*path*/) { return false; }
    // A command only the window can carry out (toolbars, panels, the about box, closing).
    virtual void windowCommand(const Command& /*command*/) {}

    // The dialogs of the measure and track commands; null answers Cancel to all of them.
    virtual MeasureDialogs* measureDialogs() { return nullptr; }
    // The dialogs of the tools menu (assistants, transposition, fingering); null answers Cancel.
    virtual ToolDialogs* toolDialogs() { return nullptr; }
    // The base folder, where the clipboard file shared by every instance lives.
    virtual std::string baseFolder() { return {}; }
    // The system clipboard: measures copied as our private bytes with a plain-text rendering, and
    // the bytes it holds in that format (empty when it holds none).
    virtual void putOnClipboard(const std::vector<std::uint8_t>& /*bytes*/, const std::string& /*text*/) {}
    virtual std::vector<std::uint8_t> clipboardBytes() { return {}; }
};

}  // namespace tablo
