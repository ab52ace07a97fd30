#pragma once

#include <string>

namespace tablo {

// The message of a file that could not be read or written, naming the file: the text of `cle`
// with the file put in place of its "#1", or, for a text that has no place for it, the file on a
// line of its own above the text.
std::string MessageFichier(const std::string& chemin, const std::string& cle);

}  // namespace tablo
