/*
 * Decides where the program keeps its files, finds the shipped files next to the executable, and
 * keeps the base folder in step with them. ChoisirDossierBase tries its sources in a fixed order,
 * and DossierBaseDuProcessus fills those sources from the process. PeuplerDossierBase copies
 * shipped files into the base. It records a fingerprint for each copy in data/Shipped.lst, so a
 * later start can tell an upgraded installation from a user's own edit. CreerDossiers makes the
 * five working subfolders.
 */
#include "app/BaseFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

#include "files/AtomicFile.h"

namespace tablo {

namespace fs = std::filesystem;

namespace {

// Uses access() with W_OK, which checks against the real user and group IDs of the process.
bool Inscriptible(const std::string& dossier) { return ::access(dossier.c_str(), W_OK) == 0; }

}  // namespace

// An option or variable that is present but empty is skipped, so the next source is tried.
std::string ChoisirDossierBase(const SourcesDossierBase& s) {
    if (s.option && !s.option->empty()) return *s.option;
    if (s.env && !s.env->empty()) return *s.env;
    // Passing an error_code keeps is_directory from throwing; an unreadable path counts as not a
    // directory.
    std::error_code ec;
    if (!s.dossierProgramme.empty() && fs::is_directory(fs::path(s.dossierProgramme) / "txl", ec) &&
        Inscriptible(s.dossierProgramme))
        return s.dossierProgramme;
    // For example, home "/home/u" gives "/home/u/.local/share/tablomatic"; an empty home gives
    // "./.local/share/tablomatic".
    return (fs::path(s.home.empty() ? "." : s.home) / ".local/share/tablomatic").string();
}

std::string DossierBaseDuProcessus(const std::optional<std::string>& option) {
    SourcesDossierBase sources;
    sources.option = option;
    // An unset variable leaves `env` empty, and a variable set to "" is dropped later by
    // ChoisirDossierBase.
    if (const char* env = std::getenv("TABLOMATIC_HOME")) sources.env = env;
    sources.dossierProgramme = DossierProgramme();
    if (const char* home = std::getenv("HOME")) sources.home = home;
    return ChoisirDossierBase(sources);
}

std::string DossierProgramme() {
    std::error_code ec;
    // Relies on the Linux /proc link; if it cannot be read, the current folder "." is used.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string DossierPartage() { return DossierPartageDe(DossierProgramme()); }

std::string DossierPartageDe(const std::string& dossierProgramme) {
    const fs::path programme(dossierProgramme);
    std::error_code ec;
    // The installed layout is tried first. For example, a program in /usr/bin gives
    // /usr/share/tablomatic, and a build tree's bin/ gives bin/share. Each candidate must hold
    // txl/.
    for (const fs::path& candidat : {programme.parent_path() / "share/tablomatic", programme / "share"})
        if (fs::is_directory(candidat / "txl", ec)) return candidat.lexically_normal().string();
    return {};
}

namespace {

// A file's content, read whole; nullopt when it cannot be read.
std::optional<std::vector<std::uint8_t>> Contenu(const fs::path& chemin) {
    std::vector<std::uint8_t> octets;
    if (!LireFichier(chemin.string(), octets)) return std::nullopt;
    return octets;
}

// FNV-1a: enough to tell whether a file still holds the bytes it was copied with.
std::string Empreinte(const std::vector<std::uint8_t>& octets) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint8_t o : octets) {
        h ^= o;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits plus the terminating null.
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
    return texte;
}

// What each shipped file held when it was last copied into the base folder: "<print>\t<path>"
// lines, paths relative to the base.
std::map<std::string, std::string> LireCopies(const fs::path& fichier) {
    std::map<std::string, std::string> copies;
    std::ifstream f(fichier);
    std::string ligne;
    // A missing record file gives no lines, and so an empty map. A line without a tab is ignored,
    // and a path listed twice keeps its last fingerprint.
    while (std::getline(f, ligne)) {
        const size_t tab = ligne.find('\t');
        if (tab != std::string::npos) copies[ligne.substr(tab + 1)] = ligne.substr(0, tab);
    }
    return copies;
}

void EcrireCopies(const fs::path& fichier, const std::map<std::string, std::string>& copies) {
    std::string texte;
    // The map is ordered by path, so the record is written sorted by path.
    for (const auto& [chemin, empreinte] : copies) texte += empreinte + "\t" + chemin + "\n";
    std::error_code ec;
    // The data/ folder may not exist yet on the first start; errors here and from the write are
    // not reported.
    fs::create_directories(fichier.parent_path(), ec);
    EcrireFichierAtomique(fichier.string(), texte);
}

bool EstPatchDeLangue(const fs::path& relatif) {
    // Only a .txl file directly inside txl/ counts, so a saved "X.txl.old" is never taken for a
    // patch.
    return relatif.parent_path() == "txl" && relatif.extension() == ".txl";
}

bool PlusRecent(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    const auto ta = fs::last_write_time(a, ea), tb = fs::last_write_time(b, eb);
    // False when either time cannot be read, so such a patch is left untouched.
    return !ea && !eb && ta > tb;
}

}  // namespace

std::string FichierCopies(const std::string& base) { return (fs::path(base) / "data" / "Shipped.lst").string(); }

void PeuplerDossierBase(const std::string& base, const std::string& partage) {
    std::error_code ec;
    if (partage.empty() || !fs::is_directory(partage, ec)) return;
    // When base and partage are the same folder (a build tree run in place), nothing is copied
    // onto itself. A failed comparison counts as different.
    if (fs::equivalent(base, partage, ec)) return;
    std::map<std::string, std::string> copies = LireCopies(FichierCopies(base));
    // Kept so that the record is rewritten only when some entry changed.
    const std::map<std::string, std::string> avant = copies;
    for (auto it = fs::recursive_directory_iterator(partage, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path relatif = fs::relative(it->path(), partage, ec);
        // Only the top-level fonts folder is skipped, together with everything below it.
        if (relatif == "fonts") {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path cible = fs::path(base) / relatif;
        std::error_code ecFichier;
        if (it->is_directory(ecFichier)) {
            fs::create_directories(cible, ecFichier);
            continue;
        }
        const auto livre = Contenu(it->path());
        // An unreadable shipped file is skipped, and its record entry stays as it was.
        if (!livre) continue;
        const std::string empreinteLivree = Empreinte(*livre);
        const std::string cle = relatif.generic_string();
        if (!fs::exists(cible, ecFichier)) {
            fs::create_directories(cible.parent_path(), ecFichier);
            // The copy is recorded only when the write succeeded, so a failed copy is retried at
            // the next start.
            if (EcrireFichierAtomique(cible.string(), *livre)) copies[cle] = empreinteLivree;
            continue;
        }
        const auto present = Contenu(cible);
        if (!present) continue;
        const std::string empreintePresente = Empreinte(*present);
        if (empreintePresente == empreinteLivree) {
            // Identical content is recorded even without an earlier entry, so a later difference
            // can be told apart as an upgrade or an edit.
            copies[cle] = empreinteLivree;
            continue;
        }
        const auto copie = copies.find(cle);
        if (copie != copies.end()) {
            // Still the bytes we copied: the installation has changed since, the user has not.
            // Otherwise the user changed the file, and it stays theirs.
            if (copie->second == empreintePresente && EcrireFichierAtomique(cible.string(), *livre))
                copie->second = empreinteLivree;
            continue;
        }
        // A language patch copied before copies were recorded: whether the user changed it
        // cannot be told, so an older one is replaced by the shipped one and kept beside it
        // (".old" is not a patch name). Other files, such as the tuning library, stay as they are.
        if (EstPatchDeLangue(relatif) && PlusRecent(it->path(), cible)) {
            fs::path ancien = cible;
            ancien += ".old";
            // The old content is saved first. If that fails, the patch is not replaced, and it is
            // recorded only when both writes succeed.
            if (EcrireFichierAtomique(ancien.string(), *present) && EcrireFichierAtomique(cible.string(), *livre))
                copies[cle] = empreinteLivree;
        }
    }
    if (copies != avant) EcrireCopies(FichierCopies(base), copies);
}

// Stops at the first folder that is missing after the attempt; a folder that already exists
// passes.
std::optional<std::string> CreerDossiers(const std::string& base) {
    for (const char* nom : {"data", "txi", "txl", "hlp", "tmp"}) {
        const fs::path dossier = fs::path(base) / nom;
        std::error_code ec;
        fs::create_directories(dossier, ec);
        if (!fs::is_directory(dossier, ec)) return dossier.string();
    }
    return std::nullopt;
}

}  // namespace tablo
