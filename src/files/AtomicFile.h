#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tablo {

// Writes a whole file through a temporary file in the same folder, renamed over the target only
// once every byte is on disk: a failure leaves the old file as it was. Returns false on failure,
// with errno telling why (EACCES for a read-only target, ELOOP for a loop of links, ENOSPC for a
// full disk ...). A target that is a symbolic link is written through to the file it names; a
// read-only file is refused, root included; a replaced file keeps its permissions, and its owner
// and group as far as the writer may give them. The temporary is named ".NAME.tablomatic-XXXXXX" so that one left by a
// killed process shows whose it is; it is removed when SIGINT or SIGTERM arrives during the write
// (see InstallerNettoyageSurSignal).
bool EcrireFichierAtomique(const std::string& chemin, const std::vector<std::uint8_t>& octets);
bool EcrireFichierAtomique(const std::string& chemin, const std::string& texte);
// The same, the content written by `ecrire` into the open temporary file (see EcrireTout).
bool EcrireFichierAtomique(const std::string& chemin, const std::function<bool(int fd)>& ecrire);
// Writes every byte to a file descriptor; false on failure.
bool EcrireTout(int fd, const std::uint8_t* data, size_t n);

// The language key that names why a write failed, from the errno EcrireFichierAtomique left: a
// read-only file or folder, a full disk, a loop of links, a folder in the file's place; `autre`
// for any other cause.
std::string CleCauseEcriture(int erreur, const std::string& autre);

// The file a write to `chemin` must replace: the end of its chain of symbolic links (a link still,
// when they loop).
std::string CibleReelle(const std::string& chemin);
// The name pattern of the temporaries made for `chemin` (without the six random characters).
std::string PrefixeTemporaire(const std::string& chemin);

// For window-less runs: SIGINT and SIGTERM remove the temporary being written, then end the
// process as the signal would have. The editor has its own handling and does not call this.
void InstallerNettoyageSurSignal();

// What reading a whole file gave.
enum class EtatLecture { Ok, Impossible, TropGrand };

// Reads a whole regular file of at most `tailleMax` bytes. Anything but a regular file (a FIFO, a
// device, a folder) is refused without blocking, and a larger file is refused before any byte is
// read into memory.
EtatLecture LireFichierBorne(const std::string& chemin, std::vector<std::uint8_t>& octets, size_t tailleMax);
// The same as a yes or no, for files whose readers need no finer message.
inline constexpr size_t TailleMaxFichierTexte = 64u << 20;
bool LireFichier(const std::string& chemin, std::vector<std::uint8_t>& octets,
                 size_t tailleMax = TailleMaxFichierTexte);

}  // namespace tablo
