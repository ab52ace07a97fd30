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
// Whether a text is strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool EstUtf8(std::string_view texte);
// The content of a text file as UTF-8: kept when it is UTF-8 (a byte-order mark dropped), else
// read as Windows-1252, the code page older files were written in. A Windows-1252 text almost
// never passes as UTF-8, since its accented letters stand alone between ASCII bytes.
std::string TexteFichierEnUtf8(std::string_view octets);

// UTF-8 to Windows-1252; characters the code page lacks become '?'. Invalid UTF-8 bytes are
// taken as Windows-1252 characters themselves.
std::string Utf8VersCp1252(std::string_view texte);

}  // namespace tablo
