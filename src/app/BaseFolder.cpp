#include "app/BaseFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tablo {

namespace fs = std::filesystem;

namespace {

bool Inscriptible(const std::string& dossier) { return ::access(dossier.c_str(), W_OK) == 0; }

}  // namespace

std::string ChoisirDossierBase(const SourcesDossierBase& s) {
    if (s.option && !s.option->empty()) return *s.option;
    if (s.env && !s.env->empty()) return *s.env;
    std::error_code ec;
    if (!s.dossierProgramme.empty() && fs::is_directory(fs::path(s.dossierProgramme) / "txl", ec) &&
        Inscriptible(s.dossierProgramme))
        return s.dossierProgramme;
    return (fs::path(s.home.empty() ? "." : s.home) / ".local/share/tablomatic").string();
}

std::string DossierBaseDuProcessus(const std::optional<std::string>& option) {
    SourcesDossierBase sources;
    sources.option = option;
    if (const char* env = std::getenv("TABLOMATIC_HOME")) sources.env = env;
    sources.dossierProgramme = DossierProgramme();
    if (const char* home = std::getenv("HOME")) sources.home = home;
    return ChoisirDossierBase(sources);
}

std::string DossierProgramme() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string DossierPartage() { return DossierPartageDe(DossierProgramme()); }

std::string DossierPartageDe(const std::string& dossierProgramme) {
    const fs::path programme(dossierProgramme);
    std::error_code ec;
    for (const fs::path& candidat : {programme.parent_path() / "share/tablomatic", programme / "share"})
        if (fs::is_directory(candidat / "txl", ec)) return candidat.lexically_normal().string();
    return {};
}

void PeuplerDossierBase(const std::string& base, const std::string& partage) {
    std::error_code ec;
    if (partage.empty() || !fs::is_directory(partage, ec)) return;
    for (auto it = fs::recursive_directory_iterator(partage, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path relatif = fs::relative(it->path(), partage, ec);
        if (relatif == "fonts") {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path cible = fs::path(base) / relatif;
        if (it->is_directory(ec)) {
            fs::create_directories(cible, ec);
        } else if (!fs::exists(cible, ec)) {
            fs::create_directories(cible.parent_path(), ec);
            fs::copy_file(it->path(), cible, ec);
        }
    }
}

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
