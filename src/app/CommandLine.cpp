#include "app/CommandLine.h"

#include <filesystem>

#include "app/BaseFolder.h"
#include "app/Startup.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "files/AtomicFile.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "files/SongFile.h"
#include "files/SongJson.h"
#include "sound/ExportMidi.h"
#include "sound/RenduWav.h"

namespace tablo {

namespace {

constexpr const char* kVersion = "Tablomatic 0.1.0";

constexpr const char* kAide =
    "Usage:\n"
    "  tablomatic [--base DIR] [FILE]   open the editor, with FILE if given\n"
    "  (--base DIR: the folder of settings and language files; also TABLOMATIC_HOME)\n"
    "  tablomatic -o OUT IN       read the song IN and write it as OUT (.tx4, or .tx3 for version 3.00)\n"
    "  tablomatic -o OUT.mid IN   export the song IN as a standard MIDI file\n"
    "  tablomatic -o OUT.wav IN   play the song IN through the built-in synthesizer into a wave file\n"
    "  tablomatic -o OUT.png IN [--width PIXELS] [--scale 1-4] [--multitrack] [--no-notation]\n"
    "                             draw the score of IN (page view, every system) as a PNG image\n"
    "  tablomatic --dump IN       print the song IN as JSON\n"
    "  tablomatic --help          show this text\n"
    "  tablomatic --version       show the program's version\n";

// A message's text, or its key when no language patch could be loaded.
std::string Texte(const std::string& cle) {
    const std::string texte = Translate(cle);
    return texte == kTraductionIntrouvable ? cle : texte;
}

// Reads a song; on failure reports the message and returns false.
bool Lire(const std::string& chemin, cPartition& song, int& version, std::ostream& err) {
    const ResultatFichier r = OuvrirPartition(chemin, song);
    if (!r.ok) {
        AfficherErreurFichier(err, chemin, r.cleMessage);
        return false;
    }
    version = r.version;
    return true;
}

// The settings of the base folder (repeats, effects, synthesizer), or every default.
cConfig ReglagesSansFenetre(const std::string& base) {
    IniFile ini;
    ini.Load(CheminReglages(base));
    Reglages r;
    LireReglages(ini, r);
    return r.Config;
}

int ExporterMidiVers(const cPartition& song, const std::string& sortie, const cConfig& config, std::ostream& err) {
    if (Fichier_Export_MIDI(song, sortie, config)) return 0;
    AfficherErreurFichier(err, sortie, "Fichier-ErreurMIDI");
    return 1;
}

int ExporterWavVers(const cPartition& song, const std::string& sortie, const cConfig& config, std::ostream& err) {
    std::string erreur;
    if (Fichier_Export_WAV(song, sortie, config, erreur)) return 0;
    if (erreur.starts_with("Fichier-")) AfficherErreurFichier(err, sortie, erreur);
    else err << Texte("Dlg-Erreur") << ": " << sortie << ": " << erreur << "\n";
    return 1;
}

int Convertir(const std::string& sortie, const std::string& entree, const std::string& base, std::ostream& err) {
    const std::string ext = std::filesystem::path(sortie).extension().string();
    if (ext != ".tx4" && ext != ".tx3" && ext != ".mid" && ext != ".wav") {
        err << sortie << ": unsupported output type \"" << ext << "\" (known: .tx4, .tx3, .mid, .wav, .png)\n";
        return 1;
    }
    cPartition song;
    int version = 0;
    if (!Lire(entree, song, version, err)) return 1;
    if (ext == ".mid") return ExporterMidiVers(song, sortie, ReglagesSansFenetre(base), err);
    if (ext == ".wav") return ExporterWavVers(song, sortie, ReglagesSansFenetre(base), err);
    const ResultatFichier r =
        ext == ".tx3" ? Fichier_Export_TX220(song, sortie) : EnregistrerPartition(song, sortie, 406, true);
    if (!r.ok) {
        AfficherErreurFichier(err, sortie, r.cleMessage);
        return 1;
    }
    return 0;
}

int Dump(const std::string& entree, std::ostream& out, std::ostream& err) {
    cPartition song;
    int version = 0;
    if (!Lire(entree, song, version, err)) return 1;
    out << PartitionEnJson(song, version) << "\n";
    return 0;
}

bool EstImage(const std::string& sortie) { return std::filesystem::path(sortie).extension() == ".png"; }

// "-o OUT.png IN" and its options; false on a malformed option.
bool LireDemandeImage(const std::vector<std::string>& args, DemandeImage& image) {
    if (args.size() < 3) return false;
    image.sortie = args[1];
    image.entree = args[2];
    for (size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--multitrack") {
            image.multipiste = true;
        } else if (args[i] == "--no-notation") {
            image.notation = false;
        } else if (args[i] == "--scale" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (v.size() != 1 || v[0] < '1' || v[0] > '4') return false;
            image.echelle = v[0] - '0';
        } else if (args[i] == "--width" && i + 1 < args.size()) {
            try {
                size_t fin = 0;
                image.largeur = std::stoi(args[++i], &fin);
                if (fin != args[i].size() || image.largeur < 200 || image.largeur > 20000) return false;
            } catch (const std::exception&) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

int Usage(std::ostream& err) {
    err << kAide;
    return 1;
}

}  // namespace

void AfficherErreurFichier(std::ostream& err, const std::string& chemin, const std::string& cle) {
    err << Texte("Dlg-Erreur") << ": " << chemin << ": " << Texte(cle) << "\n";
}

std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& tous, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur) {
    std::vector<std::string> args = tous;
    if (args.size() >= 2 && args[0] == "--base") {
        editeur.base = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return std::nullopt;
    const std::string& premier = args[0];
    if (premier == "--dump" || premier == "-o") ChargerLangueSansFenetre(DossierBaseDuProcessus(editeur.base));
    if (premier == "-o") InstallerNettoyageSurSignal();  // an interrupted write leaves no temporary behind
    if (premier == "--help" || premier == "-h") {
        out << kAide;
        return 0;
    }
    if (premier == "--version") {
        out << kVersion << "\n";
        return 0;
    }
    if (premier == "--dump") return args.size() == 2 ? Dump(args[1], out, err) : Usage(err);
    if (premier == "-o" && args.size() >= 2 && EstImage(args[1])) {
        DemandeImage image;
        if (!LireDemandeImage(args, image)) return Usage(err);
        editeur.image = image;
        return std::nullopt;
    }
    if (premier == "-o")
        return args.size() == 3 ? Convertir(args[1], args[2], DossierBaseDuProcessus(editeur.base), err) : Usage(err);
    if (args.size() == 1 && !premier.starts_with("-")) {
        editeur.fichier = premier;
        return std::nullopt;
    }
    return Usage(err);
}

}  // namespace tablo
