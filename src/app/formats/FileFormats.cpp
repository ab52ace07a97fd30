#include "app/formats/FileFormats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/formats/ImageFile.h"
#include "app/formats/PageFiles.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "files/SongFile.h"
#include "model/Partition.h"
#include "sound/ExportMidi.h"
#include "sound/RenduWav.h"

namespace tablo {

namespace {

// The settings of the base folder (repeats, effects, synthesizer), or every default.
cConfig ReglagesSansFenetre(const std::string& base) {
    IniFile ini;
    ini.Load(CheminReglages(base));
    Reglages r;
    LireReglages(ini, r);
    return r.Config;
}

int ReportIfFailed(const ResultatFichier& r, const std::string& path, std::ostream& err) {
    if (r.ok) return 0;
    AfficherErreurFichier(err, path, r.cleMessage);
    return 1;
}

int ReadSong(const std::string& in, cPartition& song, const ConversionOptions&, std::ostream& err) {
    return ReportIfFailed(OuvrirPartition(in, song), in, err);
}

int WriteSong(cPartition& song, const std::string& out, const ConversionOptions&, std::ostream& err) {
    return ReportIfFailed(EnregistrerPartition(song, out, 406, true), out, err);
}

int WriteSongVersion3(cPartition& song, const std::string& out, const ConversionOptions&, std::ostream& err) {
    return ReportIfFailed(Fichier_Export_TX220(song, out), out, err);
}

int WriteMidi(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    if (Fichier_Export_MIDI(song, out, ReglagesSansFenetre(options.base))) return 0;
    AfficherErreurFichier(err, out, "Fichier-ErreurMIDI");
    return 1;
}

int WriteWave(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    std::string erreur;
    if (Fichier_Export_WAV(song, out, ReglagesSansFenetre(options.base), erreur)) return 0;
    if (erreur.starts_with("Fichier-")) AfficherErreurFichier(err, out, erreur);
    else err << TexteOuCle("Dlg-Erreur") << ": " << out << ": " << erreur << "\n";
    return 1;
}

constexpr FileFormat kFormats[] = {
    {".tx4", "application/x-tablomatic-song", "song (version 4.06)", ReadSong, WriteSong},
    {".tx3", "application/x-tablomatic-song", "song (version 3.00)", ReadSong, WriteSongVersion3},
    {".txp", "application/x-tablomatic-song", "song of an earlier version", ReadSong, nullptr},
    {".mid", "audio/midi", "standard MIDI file", nullptr, WriteMidi},
    {".wav", "audio/x-wav", "played through the built-in synthesizer", nullptr, WriteWave},
    {".png", "image/png", "the score drawn as an image", nullptr, WriteImageFile, true},
    {".pdf", "application/pdf", "the printed pages (--paper a4 or letter)", nullptr, WritePdfFile, true},
    {".svg", "image/svg+xml", "the printed pages, one file per page (OUT-1.svg, ...)", nullptr, WriteSvgFiles, true},
};

}  // namespace

std::span<const FileFormat> FileFormats() { return kFormats; }

std::string FileExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

const FileFormat* FindFileFormat(const std::string& path) {
    const std::string ext = FileExtension(path);
    for (const FileFormat& f : kFormats)
        if (f.extension == ext) return &f;
    return nullptr;
}

std::string WritableExtensions() {
    std::string list;
    for (const FileFormat& f : kFormats) {
        if (!f.write) continue;
        if (!list.empty()) list += ", ";
        list += f.extension;
    }
    return list;
}

int Convert(const std::string& in, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    const FileFormat* target = FindFileFormat(out);
    if (!target || !target->write) {
        AfficherErreurFichier(err, out, "MidiExp-EcritureFichierImpossibleEnregAb");
        return 1;
    }
    // Song files are recognised by their content, so an unknown or missing extension is read as one.
    const FileFormat* source = FindFileFormat(in);
    const SongFileReader read = source && source->read ? source->read : ReadSong;
    cPartition song;
    if (const int status = read(in, song, options, err)) return status;
    return target->write(song, out, options, err);
}

void AfficherErreurFichier(std::ostream& err, const std::string& chemin, const std::string& cle) {
    err << TexteOuCle("Dlg-Erreur") << ": " << chemin << ": " << TexteOuCle(cle) << "\n";
}

std::string TexteOuCle(const std::string& cle) {
    const std::string texte = Translate(cle);
    return texte == kTraductionIntrouvable ? cle : texte;
}

}  // namespace tablo
