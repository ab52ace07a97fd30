#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tablo {

namespace {

// The mode a new file gets: the existing target's, or the usual one under the umask.
mode_t ModeCible(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

}  // namespace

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
    std::string modele = chemin + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return false;
    bool ok = ecrire(fd) && ::fchmod(fd, ModeCible(chemin)) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(modele.c_str(), chemin.c_str()) == 0) return true;
    ::unlink(modele.c_str());
    return false;
}

bool EcrireFichierAtomique(const std::string& chemin, const std::string& texte) {
    return EcrireFichierAtomique(chemin, std::vector<std::uint8_t>(texte.begin(), texte.end()));
}

bool LireFichier(const std::string& chemin, std::vector<std::uint8_t>& octets) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    octets.clear();
    if (ok) octets.resize(static_cast<size_t>(st.st_size));
    size_t lu = 0;
    while (ok && lu < octets.size()) {
        const ssize_t r = ::read(fd, octets.data() + lu, octets.size() - lu);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;  // a file that shrank while being read keeps what was there
        lu += static_cast<size_t>(r);
    }
    octets.resize(lu);
    ::close(fd);
    return ok;
}

}  // namespace tablo
