/*
 * Turns the program's arguments into an Arguments value by matching each against the kOptions
 * table (Analyser). It then checks that the options fit together (Verifier), and only after that
 * runs a window-less command. Help and version print at once. --dump and -o first load the chosen
 * language, so file messages are translated. A conversion whose format is drawn with the painter
 * is not run here; it is handed back in DemandeEditeur, with nullopt as the result. Exit status 2
 * comes only from ErreurUsage, and 1 from files that cannot be read or written or from memory
 * running out.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <new>
#include <string_view>

#include "app/BaseFolder.h"
#include "app/Startup.h"
#include "app/Version.h"
#include "app/formats/FileFormats.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "files/SongJson.h"
#include "model/Limits.h"

namespace tablo {

namespace {

const std::string kVersion = std::string("Tablomatic ") + kVersionProgramme;

constexpr const char* kUsage =
    "Usage:\n"
    "  tablomatic [OPTION]... [FILE]       open the editor, with the song FILE if given\n"
    "  tablomatic -o OUT IN                read IN and write it as OUT, by OUT's extension:\n";

// HelpText puts the list of writable formats between kUsage and this text.
constexpr const char* kOptionsText =
    "  tablomatic --dump IN                print the song IN as JSON\n"
    "\n"
    "Options may come in any order, before or after the file names.\n"
    "  -o, --output OUT     write the song to OUT instead of opening the editor\n"
    "      --dump           print the song as JSON instead of opening the editor\n"
    "      --width PIXELS   width of a PNG image, 200 to 20000 (default 1000)\n"
    "      --scale N        image pixels per layout pixel of a PNG image, 1 to 4 (default 1)\n"
    "      --multitrack     draw every visible track in a PNG image, not only the current one\n"
    "      --no-notation    leave the standard notation out of a PNG image\n"
    "      --track N        the track a text tablature (.tab, .txt) is written from (default 1)\n"
    "      --columns N      line width of a text tablature, 40 to 999 (default: the settings, 80)\n"
    "      --tab-durations MODE  how a text tablature read as IN gives durations: variable (four\n"
    "                       dashes make a quarter note), variable:N (N dashes, 1 to 8), half,\n"
    "                       quarter, eighth or sixteenth\n"
    "      --paper SIZE     page size of a PDF or SVG: a4 (default) or letter\n"
    "      --base DIR       the folder of settings and language files (also the environment\n"
    "                       variable TABLOMATIC_HOME)\n"
    "  -h, --help           show this text and exit\n"
    "      --version        show the program's version and exit\n"
    "      --               end of the options: what follows is a file name\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written, 2 on a wrong command line.\n";

// The help text; its list of outputs comes from the table of file formats.
std::string HelpText() {
    std::string text = kUsage;
    for (const FileFormat& f : FileFormats()) {
        // Formats that can only be read are left out of the output list.
        if (!f.write) continue;
        text += "                                        " + std::string(f.extension) + "  " +
                std::string(f.description) + "\n";
    }
    return text + kOptionsText;
}

// Exit status of a wrong command line; 1 stays for files that cannot be read or written.
constexpr int kStatutUsage = 2;

// Reads a song; on failure reports the message and returns false.
bool Lire(const std::string& chemin, cPartition& song, int& version, std::ostream& err) {
    const ResultatFichier r = OuvrirPartition(chemin, song);
    if (!r.ok) {
        AfficherErreurFichier(err, chemin, r.cleMessage);
        return false;
    }
    // The version the reader reports is stored only when reading succeeded.
    version = r.version;
    return true;
}

// Memory that runs out while a song is converted or printed ends the command with the reader's
// own message, not with an abort.
template <typename Action>
int SansManqueDeMemoire(const std::string& chemin, std::ostream& err, Action action) {
    // Only std::bad_alloc is caught here; any other exception passes through to the caller.
    try {
        return action();
    } catch (const std::bad_alloc&) {
        AfficherErreurFichier(err, chemin, "Fichier-MemoireInsuffisante");
        return 1;
    }
}

int Dump(const std::string& entree, std::ostream& out, std::ostream& err) {
    return SansManqueDeMemoire(entree, err, [&] {
        cPartition song;
        int version = 0;
        if (!Lire(entree, song, version, err)) return 1;
        // The JSON also carries the version of the file the song was read from.
        out << PartitionEnJson(song, version) << "\n";
        return 0;
    });
}

// What the arguments ask for, before anything runs.
struct Arguments {
    bool aide = false;
    bool version = false;
    bool dump = false;
    std::optional<std::string> sortie;  // -o
    std::optional<std::string> base;
    std::optional<int> largeur;
    std::optional<int> echelle;
    bool multipiste = false;
    std::optional<int> piste;
    std::optional<int> colonnes;
    std::optional<OptionsImportASCII> dureesTab;
    bool sansNotation = false;
    std::optional<std::string> papier;
    std::vector<std::string> fichiers;  // the operands, in order
};

enum class Option { Aide, Version, Dump, Sortie, Base, Largeur, Echelle, Multipiste, SansNotation, Piste, Colonnes, DureesTab, Papier };

struct OptionConnue {
    std::string_view nomLong;
    // Only --help and --output have a short form, -h and -o.
    std::string_view nomCourt;  // empty when there is none
    Option option;
    // True for options that must be followed by a value, either attached or as the next argument.
    bool prendValeur;
};

constexpr OptionConnue kOptions[] = {
    {"--help", "-h", Option::Aide, false},
    {"--version", "", Option::Version, false},
    {"--dump", "", Option::Dump, false},
    {"--output", "-o", Option::Sortie, true},
    {"--base", "", Option::Base, true},
    {"--width", "", Option::Largeur, true},
    {"--scale", "", Option::Echelle, true},
    {"--multitrack", "", Option::Multipiste, false},
    {"--no-notation", "", Option::SansNotation, false},
    {"--track", "", Option::Piste, true},
    {"--columns", "", Option::Colonnes, true},
    {"--tab-durations", "", Option::DureesTab, true},
    {"--paper", "", Option::Papier, true},
};

const OptionConnue* TrouverOption(std::string_view nom) {
    for (const OptionConnue& o : kOptions)
        if (nom == o.nomLong || (!o.nomCourt.empty() && nom == o.nomCourt)) return &o;
    return nullptr;
}

// A wrong command line: the message names the offending argument.
struct ErreurUsage {
    std::string message;
};

std::string Cite(std::string_view texte) { return "'" + std::string(texte) + "'"; }

constexpr int kLargeurMin = 200;
constexpr int kLargeurMax = 20000;

// from_chars must take up the whole string, so "1000px" fails because ptr stops before the end. A
// leading '+' is not accepted, and an int overflow sets ec. For example, "150" parses but is below
// 200 and is refused.
int LireLargeur(std::string_view nom, const std::string& valeur) {
    int largeur = 0;
    const char* fin = valeur.data() + valeur.size();
    const auto [ptr, ec] = std::from_chars(valeur.data(), fin, largeur);
    if (valeur.empty() || ec != std::errc() || ptr != fin || largeur < kLargeurMin || largeur > kLargeurMax)
        throw ErreurUsage{"invalid value " + Cite(valeur) + " for " + std::string(nom) + " (pixels, " +
                          std::to_string(kLargeurMin) + " to " + std::to_string(kLargeurMax) + ")"};
    return largeur;
}

// An image's scale: 1 to 4 image pixels per layout pixel.
int LireEchelle(std::string_view nom, const std::string& valeur) {
    // Exactly one digit is accepted, so "04" or " 2" is refused.
    if (valeur.size() != 1 || valeur[0] < '1' || valeur[0] > '4')
        throw ErreurUsage{"invalid value " + Cite(valeur) + " for " + std::string(nom) + " (1 to 4)"};
    return valeur[0] - '0';
}

// The same rules as LireLargeur, with the bounds given by the caller; "variable:" followed by
// nothing reaches here empty and is refused.
int LireEntier(std::string_view nom, const std::string& valeur, int min, int max) {
    int n = 0;
    const char* fin = valeur.data() + valeur.size();
    const auto [ptr, ec] = std::from_chars(valeur.data(), fin, n);
    if (valeur.empty() || ec != std::errc() || ptr != fin || n < min || n > max)
        throw ErreurUsage{"invalid value " + Cite(valeur) + " for " + std::string(nom) + " (" + std::to_string(min) +
                          " to " + std::to_string(max) + ")"};
    return n;
}

OptionsImportASCII LireDureesTab(std::string_view nom, const std::string& valeur) {
    constexpr std::pair<std::string_view, DureesImport> modes[] = {
        {"half", DureesImport::Blanches}, {"quarter", DureesImport::Noires},
        {"eighth", DureesImport::Croches}, {"sixteenth", DureesImport::DoublesCroches}};
    for (const auto& [mot, mode] : modes)
        if (valeur == mot) return {mode, 4};
    // Plain "variable" gives the default-constructed options.
    if (valeur == "variable") return {};
    // substr(9) drops the nine characters of "variable:". For example, "variable:3" gives 3, while
    // "variable:9" is outside 1 to 8 and is refused.
    if (valeur.starts_with("variable:")) return {DureesImport::Variable, LireEntier(nom, valeur.substr(9), 1, 8)};
    throw ErreurUsage{"invalid value " + Cite(valeur) + " for " + std::string(nom) +
                      " (variable, variable:N, half, quarter, eighth or sixteenth)"};
}

// Stores a value that may be given only once.
void Unique(std::optional<std::string>& champ, std::string_view nom, const std::string& valeur) {
    // A repeated option is refused even when both values are equal.
    if (champ) throw ErreurUsage{"option " + std::string(nom) + " given twice"};
    if (valeur.empty()) throw ErreurUsage{"empty value for " + std::string(nom)};
    champ = valeur;
}

void Appliquer(const OptionConnue& o, const std::string& valeur, Arguments& a) {
    // Flags may repeat without effect. --width, --scale, --track, --columns and --tab-durations
    // are assigned, so when given twice the last one counts.
    switch (o.option) {
        case Option::Aide: a.aide = true; break;
        case Option::Version: a.version = true; break;
        case Option::Dump: a.dump = true; break;
        // "-o" names the option in messages whether it was written short or long.
        case Option::Sortie: Unique(a.sortie, "-o", valeur); break;
        case Option::Base: Unique(a.base, o.nomLong, valeur); break;
        case Option::Largeur: a.largeur = LireLargeur(o.nomLong, valeur); break;
        case Option::Echelle: a.echelle = LireEchelle(o.nomLong, valeur); break;
        case Option::Multipiste: a.multipiste = true; break;
        case Option::SansNotation: a.sansNotation = true; break;
        case Option::Piste: a.piste = LireEntier(o.nomLong, valeur, 1, MaxPistes); break;
        case Option::Colonnes: a.colonnes = LireEntier(o.nomLong, valeur, ColonnesASCIIMin, ColonnesASCIIMax); break;
        case Option::DureesTab: a.dureesTab = LireDureesTab(o.nomLong, valeur); break;
        case Option::Papier:
            // The value is checked before Unique, so a wrong value is reported even on the first
            // occurrence.
            if (valeur != "a4" && valeur != "letter")
                throw ErreurUsage{"invalid value " + Cite(valeur) + " for --paper (a4 or letter)"};
            Unique(a.papier, o.nomLong, valeur);
            break;
    }
}

// Reads the arguments the Unix way: options and operands in any order, "--name=value" or
// "--name value", "-oVALUE" or "-o VALUE", and "--" ending the options.
Arguments Analyser(const std::vector<std::string>& args) {
    Arguments a;
    bool finOptions = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and any argument not starting with '-' are operands. After "--", every
        // argument is an operand.
        if (finOptions || arg == "-" || !arg.starts_with("-")) {
            a.fichiers.push_back(arg);
            continue;
        }
        if (arg == "--") {
            finOptions = true;
            continue;
        }
        const bool longue = arg.starts_with("--");
        const size_t egal = longue ? arg.find('=') : std::string::npos;
        // For a long option the name ends at '=', or at the end when there is none (npos). A short
        // option's name is always its first two characters.
        const size_t finNom = longue ? std::min(egal, arg.size()) : 2;
        const std::string_view nom = std::string_view(arg).substr(0, finNom);
        const OptionConnue* o = TrouverOption(nom);
        // An unknown long option is quoted without its "=value", and a short one is quoted whole.
        if (!o) throw ErreurUsage{"unknown option " + Cite(longue ? nom : arg)};
        std::optional<std::string> valeur;
        if (longue && egal != std::string::npos) valeur = arg.substr(egal + 1);
        // For example, "-oout.png" gives the value "out.png", and "-hx" gives "x", which -h then
        // refuses.
        if (!longue && arg.size() > 2) valeur = arg.substr(2);
        if (o->prendValeur && !valeur) {
            if (i + 1 >= args.size()) throw ErreurUsage{"option " + std::string(nom) + " needs a value"};
            // The next argument is taken as the value even when it starts with '-'. For example,
            // "-o --dump" makes "--dump" the output name.
            valeur = args[++i];
        }
        if (!o->prendValeur && valeur) throw ErreurUsage{"option " + std::string(nom) + " takes no value"};
        // Options without a value get "", which Appliquer ignores for them.
        Appliquer(*o, valeur.value_or(""), a);
    }
    return a;
}

bool OptionsImage(const Arguments& a) { return a.largeur || a.echelle || a.multipiste || a.sansNotation; }

// Checks what the parsed options ask for as a whole, before any file is touched.
void Verifier(const Arguments& a) {
    if (a.dump && a.sortie) throw ErreurUsage{"--dump and -o cannot be used together"};
    // The first surplus operand is the one named.
    if (a.fichiers.size() > 1) throw ErreurUsage{"unexpected argument " + Cite(a.fichiers[1]) + " (one song file only)"};
    if (a.dump && a.fichiers.empty()) throw ErreurUsage{"--dump needs the song file to read"};
    if (a.sortie) {
        if (a.fichiers.empty()) throw ErreurUsage{"-o needs the song file to read: tablomatic -o OUT IN"};
        const FileFormat* format = FindFileFormat(*a.sortie);
        if (!format || !format->write)
            throw ErreurUsage{"unsupported output type " + Cite(FileExtension(*a.sortie)) + " of " + Cite(*a.sortie) +
                              " (known: " + WritableExtensions() + ")"};
    }
    // The message names the first image option given, in the order width, scale, multitrack,
    // no-notation.
    if (OptionsImage(a) && !(a.sortie && FileExtension(*a.sortie) == ".png"))
        throw ErreurUsage{std::string(a.largeur ? "--width" : a.echelle ? "--scale" : a.multipiste ? "--multitrack" : "--no-notation") +
                          " applies only to an image (-o OUT.png)"};
    const auto texte = [](const std::string& chemin) {
        const std::string ext = FileExtension(chemin);
        return ext == ".tab" || ext == ".txt";
    };
    // Both options describe the text written, so OUT must end in .tab or .txt.
    if ((a.piste || a.colonnes) && !(a.sortie && texte(*a.sortie)))
        throw ErreurUsage{std::string(a.piste ? "--track" : "--columns") + " applies only to a text tablature (-o OUT.tab)"};
    // This option describes how the input is read, so it is the IN file that must be a text
    // tablature.
    if (a.dureesTab && !(a.sortie && !a.fichiers.empty() && texte(a.fichiers[0])))
        throw ErreurUsage{"--tab-durations applies only to a text tablature read as IN (-o OUT IN.tab)"};
    const std::string sortie = a.sortie ? FileExtension(*a.sortie) : "";
    // Without -o, the extension is empty and the test fails.
    if (a.papier && sortie != ".pdf" && sortie != ".svg")
        throw ErreurUsage{"--paper applies only to pages (-o OUT.pdf or OUT.svg)"};
}

int ErreurLigneDeCommande(std::ostream& err, const std::string& message) {
    // Writes to `err` only; the caller uses the returned status as the exit status.
    err << "tablomatic: " << message << "\n" << "Try 'tablomatic --help' for more information.\n";
    return kStatutUsage;
}

}  // namespace

std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur) {
    Arguments a;
    try {
        a = Analyser(args);
        // Help and version skip the checks, so they work whatever else is on the line. Unknown
        // options and bad values are still refused by Analyser.
        if (!a.aide && !a.version) Verifier(a);
    } catch (const ErreurUsage& e) {
        return ErreurLigneDeCommande(err, e.message);
    }
    // The base folder is passed on before any return, so the graphical part uses the same --base.
    editeur.base = a.base;
    if (a.aide) {
        out << HelpText();
        return 0;
    }
    if (a.version) {
        out << kVersion << "\n";
        return 0;
    }
    // The editor path loads no language here.
    if (a.dump || a.sortie) ChargerLangueSansFenetre(DossierBaseDuProcessus(a.base));
    if (a.dump) return Dump(a.fichiers[0], out, err);
    if (a.sortie) {
        InstallerNettoyageSurSignal();  // an interrupted write leaves no temporary behind
        DemandeConversion conversion{*a.sortie, a.fichiers[0], {}};
        ConversionOptions& options = conversion.options;
        options.base = DossierBaseDuProcessus(a.base);
        options.largeur = a.largeur.value_or(options.largeur);
        options.multipiste = a.multipiste;
        options.notation = !a.sansNotation;
        options.echelle = a.echelle.value_or(options.echelle);
        options.piste = a.piste.value_or(options.piste);
        options.colonnes = a.colonnes.value_or(options.colonnes);
        options.dureesTab = a.dureesTab.value_or(options.dureesTab);
        options.paper = a.papier.value_or(options.paper);
        // Verifier has already required a known writable format for this extension, so the lookup
        // does not return null here.
        if (!FindFileFormat(*a.sortie)->needsPainter)
            return SansManqueDeMemoire(conversion.entree, err,
                                       [&] { return Convert(conversion.entree, conversion.sortie, options, err); });
        // Painter-drawn formats go back to the caller, which runs them once a QGuiApplication
        // exists; nullopt tells it to go on.
        editeur.conversion = std::move(conversion);
        return std::nullopt;
    }
    // With no operand, `fichier` stays empty, which means a new song.
    if (!a.fichiers.empty()) editeur.fichier = a.fichiers[0];
    return std::nullopt;
}

}  // namespace tablo
