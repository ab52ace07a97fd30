#include "files/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace tablo {

namespace fs = std::filesystem;

namespace {

// The mode a new file gets: the existing target's, or the usual one under the umask.
mode_t ModeCible(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// The temporary being written, for the signal handler: a fixed buffer it may read without
// allocating. Only one save runs at a time in a window-less run.
char g_temporaire[4096];
std::atomic<bool> g_temporaireActif{false};

void RetenirTemporaire(const std::string& chemin) {
    if (chemin.size() >= sizeof g_temporaire) return;
    std::memcpy(g_temporaire, chemin.c_str(), chemin.size() + 1);
    g_temporaireActif.store(true);
}

void OublierTemporaire() { g_temporaireActif.store(false); }

void SurSignalFin(int signal) {
    if (g_temporaireActif.load()) ::unlink(g_temporaire);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Temporaries of our own pattern for this target left by a killed save. One younger than a day
// may belong to a save still running elsewhere, so it is left alone; only files of this user go.
void SupprimerTemporairesPerimes(const std::string& cible) {
    const fs::path p(cible);
    const std::string prefixe = p.filename().empty() ? std::string() : PrefixeTemporaire(p.filename().string());
    if (prefixe.empty()) return;
    const std::string dossier = p.parent_path().empty() ? "." : p.parent_path().string();
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return;
    const std::time_t maintenant = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        if (!nom.starts_with(prefixe) || nom.size() != prefixe.size() + 6) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || maintenant - st.st_mtime < 24 * 3600) continue;
        ::unlinkat(::dirfd(d), nom.c_str(), 0);
    }
    ::closedir(d);
}

}  // namespace

std::string PrefixeTemporaire(const std::string& chemin) {
    const fs::path p(chemin);
    return (p.parent_path() / ("." + p.filename().string() + ".tablomatic-")).string();
}

std::string CibleReelle(const std::string& chemin) {
    fs::path p(chemin);
    // A loop of links ends the walk; the rename then fails on the link as it would anyway.
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) break;
        const fs::path lien = fs::read_symlink(p, ec);
        if (ec) break;
        p = lien.is_absolute() ? lien : p.parent_path() / lien;
    }
    return p.string();
}

void InstallerNettoyageSurSignal() {
    struct sigaction action {};
    action.sa_handler = SurSignalFin;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool EcrireTout(int fd, const std::uint8_t* data, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool EcrireFichierAtomique(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
    return EcrireFichierAtomique(chemin, [&](int fd) { return EcrireTout(fd, octets.data(), octets.size()); });
}

bool EcrireFichierAtomique(const std::string& chemin, const std::function<bool(int fd)>& ecrire) {
    const std::string cible = CibleReelle(chemin);
    SupprimerTemporairesPerimes(cible);
    std::string modele = PrefixeTemporaire(cible) + "XXXXXX";
    // The signals that would remove the temporary wait until its name is known to the handler.
    sigset_t bloques, avant;
    sigemptyset(&bloques);
    sigaddset(&bloques, SIGINT);
    sigaddset(&bloques, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &bloques, &avant);
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd >= 0) RetenirTemporaire(modele);
    ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    if (fd < 0) return false;
    bool ok = false;
    try {
        ok = ecrire(fd);
    } catch (...) {
        // Out of memory while producing the content: the temporary must still go.
        ok = false;
    }
    ok = ok && ::fchmod(fd, ModeCible(cible)) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ::pthread_sigmask(SIG_BLOCK, &bloques, &avant);
    if (ok) ok = ::rename(modele.c_str(), cible.c_str()) == 0;
    if (!ok) ::unlink(modele.c_str());
    OublierTemporaire();
    ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    if (ok) {
        // The rename itself is made durable by syncing the folder that holds the new entry.
        const std::string dossier = fs::path(cible).parent_path().empty() ? "." : fs::path(cible).parent_path().string();
        const int dfd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return ok;
}

bool EcrireFichierAtomique(const std::string& chemin, const std::string& texte) {
    return EcrireFichierAtomique(chemin, std::vector<std::uint8_t>(texte.begin(), texte.end()));
}

EtatLecture LireFichierBorne(const std::string& chemin, std::vector<std::uint8_t>& octets, size_t tailleMax) {
    octets.clear();
    // Non-blocking, so that opening a FIFO with no writer returns at once; fstat then refuses it.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return EtatLecture::Impossible;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EtatLecture::Impossible;
    }
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > tailleMax) {
        ::close(fd);
        return EtatLecture::TropGrand;
    }
    octets.resize(static_cast<size_t>(st.st_size));
    size_t lu = 0;
    bool ok = true;
    while (lu < octets.size()) {
        const ssize_t r = ::read(fd, octets.data() + lu, octets.size() - lu);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) ok = false;
        if (r <= 0) break;  // a file that shrank while being read keeps what was there
        lu += static_cast<size_t>(r);
    }
    octets.resize(lu);
    ::close(fd);
    return ok ? EtatLecture::Ok : EtatLecture::Impossible;
}

bool LireFichier(const std::string& chemin, std::vector<std::uint8_t>& octets, size_t tailleMax) {
    return LireFichierBorne(chemin, octets, tailleMax) == EtatLecture::Ok;
}

}  // namespace tablo
