#pragma once

#include <optional>
#include <string>

namespace tablo {

// Where the program keeps its files (data/, txi/, txl/, hlp/, tmp/):
// - the folder given on the command line (--base DIR), else the TABLOMATIC_HOME environment variable;
// - else the program's own folder when it holds txl/ and is writable (a build tree runs this way);
// - else ~/.local/share/tablomatic, filled from the installed shared files on first start.
struct SourcesDossierBase {
    std::optional<std::string> option;  // --base
    std::optional<std::string> env;     // TABLOMATIC_HOME
    std::string dossierProgramme;       // the executable's folder
    std::string home;                   // $HOME
};
std::string ChoisirDossierBase(const SourcesDossierBase& sources);
// The same rules applied to this process: its --base option, environment and executable.
std::string DossierBaseDuProcessus(const std::optional<std::string>& option);

// The executable's folder.
std::string DossierProgramme();
// The shipped files as installed (<prefix>/share/tablomatic) or, in a build tree, their pristine
// copy (build/share); empty when neither exists.
std::string DossierPartage();
// The same for a program in `programme`.
std::string DossierPartageDe(const std::string& programme);

// Brings the shipped files of `partage` into `base`, at every start: a file `base` lacks is
// copied; a copy the user has not changed since it was made is replaced when the shipped file
// differs (the program was upgraded); a file the user changed stays theirs. What each copy held
// is recorded in FichierCopies(base). The program's own fonts stay where they are installed.
void PeuplerDossierBase(const std::string& base, const std::string& partage);
// The record of the shipped files copied into a base folder.
std::string FichierCopies(const std::string& base);

// Creates data/, txi/, txl/, hlp/ and tmp/ below `base`; returns the first that could not be made.
std::optional<std::string> CreerDossiers(const std::string& base);

}  // namespace tablo
