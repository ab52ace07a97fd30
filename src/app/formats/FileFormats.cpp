/*
 * Converts a song from one file format to another for the window-less command line. It keeps one
 * table that pairs each extension with a reader into a cPartition, a writer out of one, or both.
 * Convert picks the writer by the output's extension and the reader by the input's, falling back
 * to the song reader. It reads into a fresh song and hands that song to the writer. Every reader
 * and writer returns 0, or reports on the error stream and returns 1, mostly through
 * AfficherErreurFichier, whose message keys TexteOuCle translates or shows as they are.
 */
#include "app/formats/FileFormats.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "app/formats/ImageFile.h"
#include "app/formats/PageFiles.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "export/MusicXml.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "model/Partition.h"
#include "model/edit/Lyrics.h"
#include "sound/ExportMidi.h"
#include "sound/OrdreLecture.h"
#include "sound/ImportMidi.h"
#include "sound/RenduWav.h"

namespace tablo {

namespace {

// The settings of the base folder (repeats, effects, synthesizer), or every default.
cConfig ReglagesSansFenetre(const std::string& base) {
    // The settings come from the base folder's settings file, read again on each call. The
    // window's live settings are not used here.
    IniFile ini;
    ini.Load(CheminReglages(base));
    // LireReglages fills a fresh Reglages, so a field the file lacks keeps its default; only the
    // Config part is returned.
    Reglages r;
    LireReglages(ini, r);
    return r.Config;
}

// This is the shared tail of the song reader and writers. It turns a ResultatFichier into the exit
// status and reports its message key against the path only on failure.
int ReportIfFailed(const ResultatFichier& r, const std::string& path, std::ostream& err) {
    if (r.ok) return 0;
    AfficherErreurFichier(err, path, r.cleMessage);
    return 1;
}

int ReadSong(const std::string& in, cPartition& song, const ConversionOptions&, std::ostream& err) {
    return ReportIfFailed(OuvrirPartition(in, song), in, err);
}

int WriteSong(cPartition& song, const std::string& out, const ConversionOptions&, std::ostream& err) {
    // Writes the current .tx4 format, version 406, as that table row describes it.
    return ReportIfFailed(EnregistrerPartition(song, out, 406, true), out, err);
}

int WriteSongVersion3(cPartition& song, const std::string& out, const ConversionOptions&, std::ostream& err) {
    // The .tx3 row goes through a separate exporter instead of EnregistrerPartition.
    return ReportIfFailed(Fichier_Export_TX220(song, out), out, err);
}

// Repeat marks that unroll past the play order's limit: the export goes on with what fits, and says so.
void SignalerOrdreCoupe(const cPartition& song, bool repetitions, const std::string& sortie, std::ostream& err) {
    bool coupe = false;
    // The play order is built here only to learn whether it was cut; the order itself is
    // discarded.
    ConstruireOrdreLecture(song, repetitions, &coupe);
    // Remplacer puts the limit MaxOrdreLecture into the message text.
    if (coupe) err << sortie << ": " << Remplacer(TexteOuCle("Fichier-OrdreCoupe"), std::to_string(MaxOrdreLecture)) << "\n";
}

int WriteMidi(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    // ExportRepeats decides both whether repeats unroll in the warning's check and what the export
    // is given.
    const cConfig config = ReglagesSansFenetre(options.base);
    SignalerOrdreCoupe(song, config.ExportRepeats, out, err);
    if (Fichier_Export_MIDI(song, out, config)) return 0;
    // errno is read right after the failing write, before anything else can change it.
    // CleCauseEcriture turns it, together with the MIDI key, into the message key.
    AfficherErreurFichier(err, out, CleCauseEcriture(errno, "Fichier-ErreurMIDI"));
    return 1;
}

// A MIDI file is read by the quick importation of every track with the default options; what it
// could not place as the file had it is told on `err`, and is no failure.
int ReadMidi(const std::string& in, cPartition& song, const ConversionOptions&, std::ostream& err) {
    ImportMidi file;
    // An open failure reports the importer's own message key, with its value substituted in.
    if (!file.Ouvrir(in)) {
        err << TexteOuCle("Dlg-Erreur") << ": " << in << ": " << Remplacer(TexteOuCle(file.CleErreur()), file.ValeurErreur())
            << "\n";
        return 1;
    }
    // The empty braces are the default import options. An empty report means nothing needs
    // telling, so nothing is printed.
    const std::string report = TexteBilan(file.ImportRapide(song, {}));
    if (!report.empty()) err << in << ": " << report << "\n";
    return 0;
}

int WriteWave(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    const cConfig config = ReglagesSansFenetre(options.base);
    SignalerOrdreCoupe(song, config.ExportRepeats, out, err);
    std::string erreur;
    if (Fichier_Export_WAV(song, out, config, erreur)) return 0;
    // The WAV renderer hands back either a message key, known by its "Fichier-" prefix and
    // reported with the file, or a finished text that is printed as it is.
    if (erreur.starts_with("Fichier-")) AfficherErreurFichier(err, out, erreur);
    else err << TexteOuCle("Dlg-Erreur") << ": " << out << ": " << erreur << "\n";
    return 1;
}

int WriteMusicXmlFile(cPartition& song, const std::string& out, const ConversionOptions&, std::ostream& err) {
    DistribuerParolesChanson(song);  // the song's lyrics under their beats, as the score shows them
    // The extension is compared in lower case, so "OUT.MXL" is compressed too. Both .musicxml and
    // .xml take the plain export.
    const ExportResult r = FileExtension(out) == ".mxl" ? ExportMxl(song, out) : ExportMusicXml(song, out);
    if (r.ok) return 0;
    AfficherErreurFichier(err, out, r.messageKey);
    return 1;
}

int WriteAsciiTab(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    // Piste gives null for a track number the song lacks; for example, track 3 of a two-track song
    // is refused here, before any file is written.
    if (!song.Piste(options.piste)) {
        err << TexteOuCle("Dlg-Erreur") << ": " << out << ": no track " << options.piste << " (the song has "
            << song.NbPistes() << ")\n";
        return 1;
    }
    const int colonnes = options.colonnes > 0 ? options.colonnes : ReglagesSansFenetre(options.base).NbColASCII;
    const std::string texte = TexteASCII(ExporterASCII(song, options.piste, colonnes));
    // The text replaces the target only once it is complete, like the other written files.
    if (EcrireFichierAtomique(out, texte)) return 0;
    AfficherErreurFichier(err, out, "ASCIIExp-EcritureFichierImpossibleExportAb");
    return 1;
}

int ReadAsciiTab(const std::string& in, cPartition& song, const ConversionOptions& options, std::ostream& err) {
    std::vector<std::uint8_t> octets;
    if (!LireFichier(in, octets)) {
        AfficherErreurFichier(err, in, "ASCIIImp-AccesFicImpossibleImportationAb");
        return 1;
    }
    // The bytes are copied into the string unchanged; no character decoding is done.
    const std::string texte(octets.begin(), octets.end());
    // The line count of the first tablature block is taken as the number of strings; 0 means no
    // block was found.
    const int cordes = LignesPremierBloc(texte);
    if (cordes == 0) {
        AfficherErreurFichier(err, in, "ASCIIImp-AucuneTablature");
        return 1;
    }
    // A six-line block gives a six-string track. Fewer than 4 lines, or more than MaxCordes, is
    // refused before the song is touched.
    if (cordes < 4 || cordes > MaxCordes) {
        err << TexteOuCle("Dlg-Erreur") << ": " << in << ": " << Remplacer(TexteOuCle("ASCIIImp-NbCordes"), std::to_string(cordes)) << "\n";
        return 1;
    }
    // The song is reset only after the block passed its checks, and track 1 is tuned for exactly
    // that many strings.
    song.NouvellePartition();
    AccorderPisteStandard(song, 1, cordes);
    const ResultatImportASCII r = ImporterASCII(song, 1, texte, options.dureesTab);
    using Issue = ResultatImportASCII::Issue;
    if (r.issue == Issue::Importe) return 0;
    // A block with the wrong number of lines is reported with the line that shows it. Any other
    // issue gets the maximum-bars message.
    const std::string message = r.issue == Issue::MauvaisNbLignes
                                    ? Remplacer(TexteOuCle("ASCIIImp-BlocMauvaisNbLignes"), std::to_string(r.ligneFautive))
                                    : TexteOuCle("Gene-MaxMesures");
    err << TexteOuCle("Dlg-Erreur") << ": " << in << ": " << message << "\n";
    return 1;
}

// FindFileFormat returns the first row with a matching extension, and WritableExtensions lists the
// writers in row order. A null reader or writer leaves a format one-way, as .txp, .wav and the
// drawn formats are.
constexpr FileFormat kFormats[] = {
    {".tx4", "application/x-tablomatic-song", "song (version 4.06)", ReadSong, WriteSong},
    {".tx3", "application/x-tablomatic-song", "song (version 3.00)", ReadSong, WriteSongVersion3},
    {".txp", "application/x-tablomatic-song", "song of an earlier version", ReadSong, nullptr},
    {".mid", "audio/midi", "standard MIDI file", ReadMidi, WriteMidi},
    {".wav", "audio/x-wav", "played through the built-in synthesizer", nullptr, WriteWave},
    {".png", "image/png", "the score drawn as an image", nullptr, WriteImageFile, true},
    {".musicxml", "application/vnd.recordare.musicxml+xml", "MusicXML score, for notation programs", nullptr, WriteMusicXmlFile},
    {".xml", "application/vnd.recordare.musicxml+xml", "MusicXML score (same as .musicxml)", nullptr, WriteMusicXmlFile},
    {".mxl", "application/vnd.recordare.musicxml", "compressed MusicXML score", nullptr, WriteMusicXmlFile},
    {".tab", "text/plain", "text tablature of one track", ReadAsciiTab, WriteAsciiTab},
    {".txt", "text/plain", "text tablature of one track", ReadAsciiTab, WriteAsciiTab},
    {".pdf", "application/pdf", "the printed pages (--paper a4 or letter)", nullptr, WritePdfFile, true},
    {".svg", "image/svg+xml", "the printed pages, one file per page (OUT-1.svg, ...)", nullptr, WriteSvgFiles, true},
};

}  // namespace

std::span<const FileFormat> FileFormats() { return kFormats; }

std::string FileExtension(const std::string& path) {
    // Only the last extension counts: "song.tab.txt" gives ".txt". A name without one gives an
    // empty string, which matches no row.
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast to unsigned char keeps bytes above 127 valid for tolower.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

const FileFormat* FindFileFormat(const std::string& path) {
    const std::string ext = FileExtension(path);
    for (const FileFormat& f : kFormats)
        if (f.extension == ext) return &f;
    return nullptr;
}

// Rows without a writer are skipped, so .txp never appears in the list.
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
    // The target is checked first, so nothing is read for an output that cannot be written.
    if (!target || !target->write) {
        AfficherErreurFichier(err, out, "MidiExp-EcritureFichierImpossibleEnregAb");
        return 1;
    }
    // Song files are recognised by their content, so an unknown or missing extension is read as one.
    const FileFormat* source = FindFileFormat(in);
    // For example, "in.wav" or "in.dat" has no reader, so it is read as a song file.
    const SongFileReader read = source && source->read ? source->read : ReadSong;
    cPartition song;
    // A reader's failure status ends the conversion before the writer runs.
    if (const int status = read(in, song, options, err)) return status;
    return target->write(song, out, options, err);
}

void AfficherErreurFichier(std::ostream& err, const std::string& chemin, const std::string& cle) {
    const std::string texte = TexteOuCle(cle);
    // A text that names the file itself is not preceded by it a second time.
    if (texte.find("#1") != std::string::npos) err << TexteOuCle("Dlg-Erreur") << ": " << Remplacer(texte, "#1", chemin) << "\n";
    else err << TexteOuCle("Dlg-Erreur") << ": " << chemin << ": " << texte << "\n";
}

std::string TexteOuCle(const std::string& cle) {
    const std::string texte = Translate(cle);
    // Translate gives the kTraductionIntrouvable marker when a key has no text, and the key itself
    // is shown instead.
    return texte == kTraductionIntrouvable ? cle : texte;
}

}  // namespace tablo
