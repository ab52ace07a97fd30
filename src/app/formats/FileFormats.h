#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "tools/AsciiTab.h"

namespace tablo {

class cPartition;

// What a conversion may be asked besides its two files: the command line's options. Each way out
// reads the fields that concern it and ignores the rest.
struct ConversionOptions {
    std::string base;  // the base folder, whose settings the sound and layout follow
    // An image of the score (-o OUT.png).
    int largeur = 1000;
    bool multipiste = false;
    bool notation = true;
    int echelle = 1;  // pixels per layout pixel
    // Text tablature (-o OUT.tab, or IN.tab read into a new song).
    int piste = 1;      // the track written
    int colonnes = 0;   // line width; 0: the settings' "NbColASCII"
    OptionsImportASCII dureesTab;
    std::string paper = "a4";  // pages (-o OUT.pdf, OUT.svg): "a4" or "letter"
};

// Reads the file `in` into `song`: 0, or 1 after the failure was reported on `err`.
using SongFileReader = int (*)(const std::string& in, cPartition& song, const ConversionOptions& options,
                               std::ostream& err);
// Writes `song` to `out`: 0, or 1 after the failure was reported on `err`. The song is one the
// conversion read for this purpose, so a writer may move its cursor or distribute its lyrics.
using SongFileWriter = int (*)(cPartition& song, const std::string& out, const ConversionOptions& options,
                               std::ostream& err);

// One way in or out of a song. The command line, the window's file choosers and the desktop
// file's MIME list all read the one table of these, so a new format is one row and one converter.
struct FileFormat {
    std::string_view extension;    // lower case, with its dot
    std::string_view mimeType;
    std::string_view description;  // for --help and the file choosers' filters
    SongFileReader read = nullptr;    // null: not a way in
    SongFileWriter write = nullptr;   // null: not a way out
    bool needsPainter = false;        // drawn with Qt's painter: needs a QGuiApplication first
};

std::span<const FileFormat> FileFormats();

// A path's extension in lower case, with its dot ("OUT.PNG" gives ".png").
std::string FileExtension(const std::string& path);

// The format of a path, by its extension; null when no format has it.
const FileFormat* FindFileFormat(const std::string& path);

// The extensions that can be written ("known" lists in messages): ".tx4, .tx3, ...".
std::string WritableExtensions();

// Reads `in` (song files of every version whatever their extension, or a foreign format by its
// extension) and writes `out` by its extension. Returns the exit status: 0, or 1 after the failure
// was reported on `err` naming the file.
int Convert(const std::string& in, const std::string& out, const ConversionOptions& options, std::ostream& err);

// Reports a failed file operation: "<title>: <file>: <text>", translated when a language is loaded.
void AfficherErreurFichier(std::ostream& err, const std::string& chemin, const std::string& cle);

// A message's text, or its key when no language patch could be loaded.
std::string TexteOuCle(const std::string& cle);

}  // namespace tablo
