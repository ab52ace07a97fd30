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

// What the file being replaced asks of its successor: its permissions and its owner, kept so that
// saving as root never takes a user's song away from them.
struct Cible {
    bool existe = false;
    mode_t mode = 0;
    uid_t proprietaire = 0;
    gid_t groupe = 0;
};

Cible LireCible(const std::string& chemin) {
    Cible c;
    struct stat st {};
    if (::stat(chemin.c_str(), &st) == 0) {
        c = {true, static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
        return c;
    }
    const mode_t masque = ::umask(0);
    ::umask(masque);
    c.mode = 0666 & ~masque;
    return c;
}

// A file the user made read-only is not replaced behind their back: the rename would need only the
// folder's permission, and root may write anything, so the mode itself is what counts for root.
bool LectureSeule(const std::string& chemin, const Cible& c) {
    if (!c.existe) return false;
    if (::geteuid() == 0) return (c.mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// The temporary takes the replaced file's owner and group. Only root may give a file away; anyone
// may keep a group they belong to, so a refused owner still tries the group alone.
void GarderProprietaire(int fd, const Cible& c) {
    if (!c.existe || (c.proprietaire == ::geteuid() && c.groupe == ::getegid())) return;
    if (::fchown(fd, c.proprietaire, c.groupe) == 0) return;
    [[maybe_unused]] const int r = ::fchown(fd, static_cast<uid_t>(-1), c.groupe);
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

namespace {

constexpr int kMaxLiens = 40;  // as the kernel's own walk: past it, the links loop

bool EstLien(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec)) && !ec;
}

}  // namespace

std::string CibleReelle(const std::string& chemin) {
    fs::path p(chemin);
    for (int i = 0; i < kMaxLiens && EstLien(p); ++i) {
        std::error_code ec;
        const fs::path lien = fs::read_symlink(p, ec);
        if (ec) break;
        p = lien.is_absolute() ? lien : p.parent_path() / lien;
    }
    return p.string();
}

std::string CleCauseEcriture(int erreur, const std::string& autre) {
    switch (erreur) {
    case EACCES:
    case EPERM:
    case EROFS: return "Fichier-LectureSeule";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Fichier-DisquePlein";
    case ELOOP: return "Fichier-LienEnBoucle";
    case EISDIR: return "Fichier-PasUnFichier";
    default: return autre;
    }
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
    // A loop of links has no file at its end: renaming over the last link would put a regular
    // file in place of a link the user made.
    if (EstLien(cible)) {
        errno = ELOOP;
        return false;
    }
    const Cible avant = LireCible(cible);
    if (LectureSeule(cible, avant)) {
        errno = EACCES;
        return false;
    }
    SupprimerTemporairesPerimes(cible);
    std::string modele = PrefixeTemporaire(cible) + "XXXXXX";
    // The signals that would remove the temporary wait until its name is known to the handler.
    sigset_t bloques, masque;
    sigemptyset(&bloques);
    sigaddset(&bloques, SIGINT);
    sigaddset(&bloques, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &bloques, &masque);
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd >= 0) RetenirTemporaire(modele);
    ::pthread_sigmask(SIG_SETMASK, &masque, nullptr);
    if (fd < 0) return false;
    bool ok = false;
    try {
        errno = 0;
        ok = ecrire(fd);
    } catch (...) {
        // Out of memory while producing the content: the temporary must still go.
        errno = ENOMEM;
        ok = false;
    }
    GarderProprietaire(fd, avant);
    ok = ok && ::fchmod(fd, avant.mode) == 0 && ::fsync(fd) == 0;
    int cause = ok ? 0 : (errno != 0 ? errno : EIO);
    if (::close(fd) != 0 && ok) {
        cause = errno;
        ok = false;
    }
    ::pthread_sigmask(SIG_BLOCK, &bloques, &masque);
    if (ok && ::rename(modele.c_str(), cible.c_str()) != 0) {
        cause = errno;
        ok = false;
    }
    if (!ok) ::unlink(modele.c_str());
    OublierTemporaire();
    ::pthread_sigmask(SIG_SETMASK, &masque, nullptr);
    if (ok) {
        // The rename itself is made durable by syncing the folder that holds the new entry.
        const std::string dossier = fs::path(cible).parent_path().empty() ? "." : fs::path(cible).parent_path().string();
        const int dfd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    errno = ok ? 0 : cause;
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
