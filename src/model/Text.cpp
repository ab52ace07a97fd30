/*
 * Converts song text between single-byte Windows-1252 and UTF-8. A byte becomes a code point
 * through a table for 0x80..0x9F and is then encoded, while other bytes are their own code point.
 * UTF-8 is read one sequence at a time by a strict decoder, which the validity check and the
 * reverse conversion share. File contents are kept when they pass the check and converted when
 * they fail it.
 */
#include "Text.h"

#include <cstdint>

namespace tablo {

namespace {

// Unicode code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr char32_t kHaut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes 0xA0..0xFF need no table, since Windows-1252 and Unicode agree there.
char32_t VersUnicode(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHaut[c - 0x80] : c; }

// Standard UTF-8 by range: e.g. U+00E9 gives 0xC3 (0xC0 | 0x03) then 0xA9 (0x80 | 0x29).
void AjouterUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The reverse of VersUnicode: a linear search of the 32 table entries finds the byte for a high
// code point.
char VersCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHaut[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when invalid.
int DecoderUtf8(std::string_view s, size_t i, char32_t& cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int n = 0;
    // Lead bytes 0xC0 and 0xC1 are refused because they could only start overlong two-byte forms,
    // and 0xF5 and above because they would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is invalid, so the loop never reads past the end.
    if (i + static_cast<size_t>(n) > s.size()) return 0;
    for (int k = 1; k < n; ++k) {
        const unsigned char cc = b(i + static_cast<size_t>(k));
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    const char32_t min = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    // E.g. E0 80 80 decodes to 0, below the three-byte minimum 0x800, so it is refused as
    // overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string TronquerTexte(std::string_view texte, int capacite) {
    // A negative capacity gives an empty string, and substr keeps the whole text when the capacity
    // exceeds its length. Counting bytes counts characters in this single-byte code page.
    return std::string(texte.substr(0, static_cast<size_t>(capacite < 0 ? 0 : capacite)));
}

std::string Cp1252VersUtf8(std::string_view texte) {
    std::string out;
    out.reserve(texte.size());
    for (char c : texte) AjouterUtf8(out, VersUnicode(static_cast<unsigned char>(c)));
    return out;
}

bool EstUtf8(std::string_view texte) {
    for (size_t i = 0; i < texte.size();) {
        char32_t cp = 0;
        if (static_cast<unsigned char>(texte[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = DecoderUtf8(texte, i, cp);
        if (n == 0) return false;
        i += static_cast<size_t>(n);
    }
    return true;
}

std::string TexteFichierEnUtf8(std::string_view octets) {
    if (octets.starts_with("\xEF\xBB\xBF")) octets.remove_prefix(3);
    return EstUtf8(octets) ? std::string(octets) : Cp1252VersUtf8(octets);
}

std::string Utf8VersCp1252(std::string_view texte) {
    std::string out;
    out.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) {
        const auto c = static_cast<unsigned char>(texte[i]);
        char32_t cp = 0;
        // ASCII bytes skip decoding; like the bytes of an invalid sequence, they are copied one at
        // a time as they stand.
        const int n = c < 0x80 ? 0 : DecoderUtf8(texte, i, cp);
        if (n == 0) {
            out += static_cast<char>(c);
            ++i;
        } else {
            out += VersCp1252(cp);
            i += static_cast<size_t>(n);
        }
    }
    return out;
}

}  // namespace tablo
