#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace tablo {

namespace {

bool ToutEcrire(int fd, const std::uint8_t* data, size_t n) {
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

// The mode a new file gets: the existing target's, or the usual one under the umask.
mode_t ModeCible(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

}  // namespace

bool EcrireFichierAtomique(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
    std::string modele = chemin + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return false;
    bool ok = ToutEcrire(fd, octets.data(), octets.size()) && ::fchmod(fd, ModeCible(chemin)) == 0 &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(modele.c_str(), chemin.c_str()) == 0) return true;
    ::unlink(modele.c_str());
    return false;
}

bool EcrireFichierAtomique(const std::string& chemin, const std::string& texte) {
    return EcrireFichierAtomique(chemin, std::vector<std::uint8_t>(texte.begin(), texte.end()));
}

bool LireFichier(const std::string& chemin, std::vector<std::uint8_t>& octets) {
    std::ifstream in(chemin, std::ios::binary);
    if (!in) return false;
    octets.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace tablo
