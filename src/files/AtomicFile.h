#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tablo {

// Writes a whole file through a temporary file in the same folder, renamed over the target only
// once every byte is on disk: a failure leaves the old file as it was. Returns false on failure.
bool EcrireFichierAtomique(const std::string& chemin, const std::vector<std::uint8_t>& octets);
bool EcrireFichierAtomique(const std::string& chemin, const std::string& texte);
// The same, the content written by `ecrire` into the open temporary file (see EcrireTout).
bool EcrireFichierAtomique(const std::string& chemin, const std::function<bool(int fd)>& ecrire);
// Writes every byte to a file descriptor; false on failure.
bool EcrireTout(int fd, const std::uint8_t* data, size_t n);

// Reads a whole file; false when it cannot be opened or read.
bool LireFichier(const std::string& chemin, std::vector<std::uint8_t>& octets);

}  // namespace tablo
