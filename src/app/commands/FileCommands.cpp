/*
 * Runs the file menu around SongDocument: new, open, recent files, save, save as, the exports and
 * the import of text tablature. Each command that replaces the current song first calls
 * DemanderEnregistrement, which may save it. A successful open or save puts the path at the top of
 * the recent files kept in the settings. Saves take a path from the host's dialog, add the
 * extension when there is none, ask before overwriting, write, and report a failure in a message
 * box built from a translated message key. Exports choose the writer by FileKind, and each reports
 * its own errors.
 */
#include "app/commands/FileCommands.h"

#include "app/document/MeasureCommands.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "app/document/MeasureCommands.h"
#include "app/document/SongDocument.h"
#include "app/formats/FileFormats.h"
#include "config/Config.h"
#include "config/FileMessage.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "export/MusicXml.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "model/Text.h"
#include "sound/ExportMidi.h"
#include "sound/RenduWav.h"

namespace tablo {

namespace fs = std::filesystem;

namespace {

// A FileKind with no case here gives an empty extension.
std::string extensionOf(FileKind kind) {
    switch (kind) {
    case FileKind::Song: return ".tx4";
    case FileKind::SongVersion3: return ".tx3";
    case FileKind::Midi: return ".mid";
    case FileKind::Wave: return ".wav";
    case FileKind::Image: return ".png";
    case FileKind::MusicXml: return ".musicxml";
    case FileKind::AsciiTab: return ".tab";
    case FileKind::Pdf: return ".pdf";
    }
    return {};
}

// An empty path is false without asking the file system. The error_code makes a failing check
// answer false instead of throwing.
bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

// Uses the result's message key, or a generic write-failure key when that key is empty.
void reportWriteFailure(const ResultatFichier& r, const std::string& path) {
    ShowMessageBox(MessageFichier(path, r.cleMessage.empty() ? "MidiExp-EcritureFichierImpossibleEnregAb" : r.cleMessage),
                   TypeMessage::Erreur);
}

// Remembers a file that was opened or saved at the top of the recent files.
void remember(const std::string& path) {
    // Only existing files are added, so the empty path of a never-saved song is skipped.
    if (exists(path)) addRecentFile(reglages().Config.MRUFiles, path);
}

// Saves under a new name: the dialog (preset with `suggested`), the overwrite question unless the
// path is the song's own file, then the write. A failed write keeps the previous name.
bool saveUnder(SongDocument& doc, CommandHost& host, const std::string& suggested) {
    std::string path = host.chooseSaveFile(FileKind::Song, suggested);
    if (path.empty()) return false;
    // A name with no extension gets ".tx4" ("Song" becomes "Song.tx4"); any extension the user
    // typed is kept.
    if (!fs::path(path).has_extension()) path += ".tx4";
    // Saving again over the song's own file asks nothing.
    if (path != doc.song().CheminFichier && !confirmOverwrite(path)) return false;
    const ResultatFichier r = doc.saveAs(path);
    if (!r.ok) {
        reportWriteFailure(r, path);
        return false;
    }
    remember(path);
    return true;
}

// What every way of opening a song does after the file was chosen.
bool openPath(SongDocument& doc, const std::string& path) {
    const ResultatFichier r = doc.open(path);
    if (!r.ok) {
        ShowMessageBox(MessageFichier(path, r.cleMessage), TypeMessage::Erreur);
        return false;
    }
    remember(path);
    return true;
}

}  // namespace

// The ASCII tab name comes from its own helper. For a song that has a file, the Song kind returns
// that path unchanged, and other kinds swap the extension: "a.tx4" becomes "a.mid" for MIDI. The
// title is converted from CP1252 to UTF-8 before its characters are made valid.
std::string defaultFileName(const cPartition& song, FileKind kind) {
    if (kind == FileKind::AsciiTab)
        return NomExportASCII(song.CheminFichier, NomFichierValide(Cp1252VersUtf8(song.Informations.Title)));
    const std::string ext = extensionOf(kind);
    if (!song.CheminFichier.empty()) {
        const fs::path own(song.CheminFichier);
        return kind == FileKind::Song ? own.string() : fs::path(own).replace_extension(ext).string();
    }
    // With neither a file nor a title, the dialog gets no name.
    if (song.Informations.Title.empty()) return {};
    return NomFichierValide(Cp1252VersUtf8(song.Informations.Title)) + ext;
}

// Only a path starting with "/" counts as full. The bare name "Song.tx4" with songs folder
// "/music" gives "/music/Song.tx4", and with no songs folder it goes under the home folder.
std::string saveDialogStart(const std::string& suggested, const std::string& songsFolder, const std::string& home) {
    if (suggested.starts_with('/')) return suggested;
    const std::string folder = songsFolder.empty() ? home : songsFolder;
    if (suggested.empty()) return folder;
    return (fs::path(folder) / suggested).string();
}

// Kinds not listed give an empty name.
std::string_view saveCommandName(FileKind kind) {
    switch (kind) {
    case FileKind::Song: return "Fichier_EnregistrerSous";
    case FileKind::SongVersion3: return "Fichier_Export_TX220";
    case FileKind::Midi: return "Fichier_Export_MIDI";
    case FileKind::Wave: return "Fichier_Export_WAVE";
    case FileKind::Image: return "Fichier_Export_BMP";
    }
    return {};
}

// "#1" in the translated text is replaced by the path, and Yes is the default button. The answer
// is true only when Yes was pressed.
bool confirmOverwrite(const std::string& path) {
    if (!exists(path)) return true;
    const std::string text = Remplacer(Translate("Fichier-ExisteDeja"), "#1", path) + "\n\n" + Translate("Fichier-Remplacer");
    return ShowMessageBox(text, TypeMessage::Avertissement, Boutons::OuiNon, Bouton::Oui) == Bouton::Oui;
}

// The file name shown is cut to 50 bytes. Any answer other than Yes or No returns false at once,
// without touching the recent files.
bool DemanderEnregistrement(SongDocument& doc, CommandHost& host) {
    bool mayDrop = true;
    if (doc.unsavedChanges()) {
        std::string name = doc.song().NomFichier.empty() ? Translate("Fichier-SansNom") : doc.song().NomFichier;
        if (name.size() > 50) name.resize(50);
        const std::string question = Remplacer(Translate("Fichier-EnregistrerModif"), "#1", name);
        switch (ShowMessageBox(question, TypeMessage::Confirmation, Boutons::OuiNonAnnuler, Bouton::Oui)) {
        // On Yes the save's outcome decides; on No the document is told the changes may be
        // dropped.
        case Bouton::Oui: mayDrop = saveCommand(doc, host); break;
        case Bouton::Non: doc.agreeToDropChanges(); break;
        default: return false;
        }
    }
    // Whenever the song may be dropped, its path goes to the top of the recent files, even with no
    // unsaved changes.
    if (mayDrop) remember(doc.song().CheminFichier);
    return mayDrop;
}

bool newSongCommand(SongDocument& doc, CommandHost& host) {
    if (!DemanderEnregistrement(doc, host)) return false;
    doc.newSong();
    // A new song starts with its information: what the user enters there is the song's first
    // state, not a step to undo.
    if (MeasureDialogs* dialogs = host.measureDialogs(); dialogs && measureEditor(doc, *dialogs).ProprietesPartition()) {
        // Only when the information dialog returns true is the undo history emptied and the song
        // recorded as its starting state.
        doc.undo().Vider();
        doc.undo().Enregistrer(doc.song(), true);
    }
    return true;
}

// A MIDI file is not a song: choosing one opens the import window on it instead.
bool isMidiFile(const std::string& path) {
    // Only ".mid" and ".MID" match exactly; a mixed case such as ".Mid" goes on to be opened as a
    // song.
    return fs::path(path).extension() == ".mid" || fs::path(path).extension() == ".MID";
}

bool openSongCommand(SongDocument& doc, CommandHost& host) {
    if (!DemanderEnregistrement(doc, host)) return false;
    // The dialog starts in the configured songs folder, and an empty answer means the user
    // cancelled.
    const std::string path = host.chooseOpenFile(reglages().Config.Repertoire);
    if (!path.empty() && isMidiFile(path)) {
        // Reports true although the song itself is unchanged: the import window takes over.
        host.openMidiImport(path);
        return true;
    }
    return !path.empty() && openPath(doc, path);
}

bool openRecentCommand(SongDocument& doc, CommandHost& host, const std::string& path) {
    // Checked before the save question, so a missing file asks nothing about the current song.
    if (!exists(path)) {
        ShowMessageBox(Remplacer(Translate("Fichier-Introuvable"), "#1", fs::path(path).filename().string()),
                       TypeMessage::Erreur);
        return false;
    }
    return DemanderEnregistrement(doc, host) && openPath(doc, path);
}

bool saveCommand(SongDocument& doc, CommandHost& host) {
    const std::string& path = doc.song().CheminFichier;
    // A song with no file yet goes through Save As with the suggested name.
    if (path.empty()) return saveUnder(doc, host, defaultFileName(doc.song(), FileKind::Song));
    // The song's name may point at a file it was not read from (a song of an older version
    // renamed to ".tx4"): that file is replaced only when the user agrees.
    if (path != doc.openedPath() && !confirmOverwrite(path)) return false;
    const ResultatFichier r = doc.save();
    if (!r.ok) {
        reportWriteFailure(r, path);
        // A file made read-only is kept as it is: the song may still go under another name.
        if (r.cleMessage == "Fichier-LectureSeule") return saveUnder(doc, host, path);
        return false;
    }
    remember(path);
    return true;
}

bool saveAsCommand(SongDocument& doc, CommandHost& host) {
    return saveUnder(doc, host, defaultFileName(doc.song(), FileKind::Song));
}

// The same sequence as a save (dialog, extension, overwrite question), then the writer of the
// kind; the overwrite question is always asked here.
bool exportCommand(SongDocument& doc, CommandHost& host, FileKind kind) {
    std::string path = host.chooseSaveFile(kind, defaultFileName(doc.song(), kind));
    if (path.empty()) return false;
    if (!fs::path(path).has_extension()) path += extensionOf(kind);
    if (!confirmOverwrite(path)) return false;
    const cPartition& song = doc.song();
    switch (kind) {
    // A song is not exported: this case ends at the final false.
    case FileKind::Song: break;
    case FileKind::SongVersion3: {
        const ResultatFichier r = Fichier_Export_TX220(song, path);
        if (!r.ok) reportWriteFailure(r, path);
        return r.ok;
    }
    case FileKind::Midi:
        // Playback is stopped before the MIDI file is written.
        doc.stopPlayback();
        if (Fichier_Export_MIDI(song, path, reglages().Config)) return true;
        // errno from the failed write picks the message key, with a MIDI-specific key as fallback.
        ShowMessageBox(MessageFichier(path, CleCauseEcriture(errno, "Fichier-ErreurMIDI")), TypeMessage::Erreur);
        return false;
    case FileKind::Wave: {
        std::string error;
        if (Fichier_Export_WAV(song, path, reglages().Config, error)) {
            ShowMessageBox(Remplacer(Translate("Gene-WAVEExportOK"), fs::path(path).filename().string()),
                           TypeMessage::Information);
            return true;
        }
        // An error that starts with a message-key prefix is shown as a file message; any other
        // text is shown raw after the path.
        ShowMessageBox(error.starts_with("Fichier-") || error.starts_with("MidiExp-") ? MessageFichier(path, error)
                                                                              : path + "\n\n" + error,
                       TypeMessage::Erreur);
        return false;
    }
    case FileKind::AsciiTab: return false;  // written by its own dialog
    case FileKind::Image:
        // Said as the wave export says it: both write a file the user will look for.
        if (host.writeImage(song, path)) {
            ShowMessageBox(Remplacer(Translate("Gene-BMPExportOK"), fs::path(path).filename().string()),
                           TypeMessage::Information);
            return true;
        }
        ShowMessageBox(MessageFichier(path, CleCauseEcriture(errno, "MidiExp-EcritureFichierImpossibleEnregAb")),
                       TypeMessage::Erreur);
        return false;
    case FileKind::MusicXml: {
        // The path's extension decides between the compressed ".mxl" writer and the plain MusicXML
        // one.
        const ExportResult r = FileExtension(path) == ".mxl" ? ExportMxl(song, path) : ExportMusicXml(song, path);
        if (!r.ok) ShowMessageBox(Translate(r.messageKey), TypeMessage::Erreur);
        return r.ok;
    }
    case FileKind::Pdf:
        if (host.writePdf(song, path)) return true;
        ShowMessageBox(Translate("MidiExp-EcritureFichierImpossibleEnregAb"), TypeMessage::Erreur);
        return false;
    }
    return false;
}

// The target track is taken before the import. The editor is opened first and closed with that
// track only when the track changed, then every layout is rebuilt. Each failed outcome gets its
// message, and the result is returned either way.
ResultatImportASCII importAsciiText(SongDocument& doc, std::string_view text, const OptionsImportASCII& options) {
    const int piste = doc.song().Curseur.Piste;
    doc.editor().Ouvrir();
    const ResultatImportASCII r = ImporterASCII(doc.song(), piste, text, options);
    if (r.pisteModifiee) {
        doc.editor().Fermer(1, piste);
        doc.relayoutAll();
    }
    using Issue = ResultatImportASCII::Issue;
    switch (r.issue) {
    case Issue::Importe: break;
    case Issue::RienTrouve: ShowMessageBox(Translate("ASCIIImp-AucuneTablature"), TypeMessage::Erreur); break;
    case Issue::MauvaisNbLignes:
        ShowMessageBox(Remplacer(Translate("ASCIIImp-BlocMauvaisNbLignes"), std::to_string(r.ligneFautive)),
                       TypeMessage::Erreur);
        break;
    case Issue::TropDeMesures:
        ShowMessageBox(Remplacer(Translate("Gene-MaxMesures"), std::to_string(MaxMesures)), TypeMessage::Erreur);
        break;
    }
    return r;
}

bool importAsciiCommand(SongDocument& doc, CommandHost& host) {
    const std::optional<AsciiImportRequest> request = host.asciiImportDialog();
    // True only when the dialog gave a request and the import changed the track.
    return request && importAsciiText(doc, request->text, request->options).pisteModifiee;
}

bool writeAsciiTab(const std::vector<std::string>& lines, const std::string& path) {
    std::string text;
    // Every line ends with "\n", the last included; an empty list writes an empty file.
    for (const std::string& line : lines) text += line + "\n";
    return EcrireFichierAtomique(path, text);
}

// Any copy of the path is removed before it goes to the front, so it appears once. Adding "b" to
// [a, b, c] gives [b, a, c]. An eleventh distinct path drops the oldest.
void addRecentFile(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentFiles) list.resize(kMaxRecentFiles);
}

}  // namespace tablo
