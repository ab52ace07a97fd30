#pragma once

#include <string>
#include <string_view>

namespace tablo {

// Song text is kept as single-byte Windows-1252 characters, as the song files hold it.

// The first `capacite` characters of a text.
std::string TronquerTexte(std::string_view texte, int capacite);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined map to the
// C1 controls of the same value, so every byte survives a round trip.
std::string Cp1252VersUtf8(std::string_view texte);
// UTF-8 to Windows-1252; characters the code page lacks become '?'. Invalid UTF-8 bytes are
// taken as Windows-1252 characters themselves.
std::string Utf8VersCp1252(std::string_view texte);

}  // namespace tablo
