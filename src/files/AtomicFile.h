#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tablo {

// Writes a whole file through a temporary file in the same folder, renamed over the target only
// once every byte is on disk: a failure leaves the old file as it was. Returns false on failure.
bool EcrireFichierAtomique(const std::string& chemin, const std::vector<std::uint8_t>& octets);
bool EcrireFichierAtomique(const std::string& chemin, const std::string& texte);

// Reads a whole file; false when it cannot be opened or read.
bool LireFichier(const std::string& chemin, std::vector<std::uint8_t>& octets);

}  // namespace tablo
