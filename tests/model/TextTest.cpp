/*
 * Checks the conversions between Windows-1252 bytes and UTF-8, the strict UTF-8 test and
 * byte-count truncation. The local helper counts UTF-8 characters so that round trips can be
 * checked without trusting the converters. Conversion to the code page turns each code point it
 * cannot hold into one "?", and keeps any malformed UTF-8 byte as a code-page byte. When a text
 * file is read, strict UTF-8 decides between keeping the bytes and converting them from the code
 * page.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Text.h"

namespace tablo {
namespace {

// Counts the characters of well-formed UTF-8 and fails on anything malformed.
int CaracteresUtf8(const std::string& s) {
    int n = 0;
    // Each pass reads one whole character, so n counts characters while i advances by that
    // character's length.
    for (size_t i = 0; i < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The sequence length comes from the lead byte: for example 0xC3 >> 5 is 0x6, so
        // "\xC3\xA9" is read as two bytes. A bare continuation byte, whose top bits are 10, gives
        // 0.
        const size_t longueur = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A bad lead byte or a sequence that runs past the end returns -1, so the count can never
        // match an expected value.
        if (longueur == 0 || i + longueur > s.size()) return -1;
        for (size_t k = 1; k < longueur; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        i += longueur;
    }
    return n;
}

TEST(Text, EveryCodePageByteSurvivesTheRoundTrip) {
    std::string octets;
    // The loop starts at 1, so the zero byte is left out and every other byte value is tested
    // once.
    for (int b = 1; b <= 255; ++b) octets += static_cast<char>(b);
    const std::string utf8 = Cp1252VersUtf8(octets);
    // 255 characters means each byte became exactly one character, including bytes the code page
    // leaves undefined.
    EXPECT_EQ(CaracteresUtf8(utf8), 255);
    EXPECT_EQ(Utf8VersCp1252(utf8), octets);
}

TEST(Text, CodePageCharacters) {
    struct Cas {
        std::string cp1252;
        std::string utf8;
    };
    const Cas cas[] = {
        {"A z~", "A z~"},
        {"\x80", "\xE2\x82\xAC"},   // euro sign U+20AC
        {"\x99", "\xE2\x84\xA2"},   // trade mark U+2122
        {"\x9F", "\xC5\xB8"},       // Y with diaeresis U+0178
        {"\x81", "\xC2\x81"},       // undefined in the code page: kept as the C1 control
        {"\xA0", "\xC2\xA0"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Cp1252VersUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.cp1252);
    }
}

// Each character outside the code page gives a single "?", whatever its UTF-8 length, so a
// four-byte sequence still becomes one mark.
TEST(Text, Utf8TheCodePageCannotHold) {
    EXPECT_EQ(Utf8VersCp1252("\xE2\x86\x92"), "?");            // U+2192, one mark per character
    EXPECT_EQ(Utf8VersCp1252("a\xF0\x9F\x8E\xB8z"), "a?z");    // outside the basic plane
    EXPECT_EQ(Utf8VersCp1252("\xC4\x80"), "?");                // U+0100
}

TEST(Text, InvalidUtf8BytesAreTakenAsCodePageBytes) {
    struct Cas {
        const char* nom;
        std::string entree;
        std::string attendu;
    };
    // Only the bytes that break the sequence are kept as they are. Valid sequences next to them
    // are still decoded, as "\xE9t\xC3\xA9" giving "\xE9t\xE9" shows.
    const Cas cas[] = {
        {"lone Latin-1 byte", "caf\xE9", "caf\xE9"},
        {"lone Latin-1 byte before valid UTF-8", "\xE9t\xC3\xA9", "\xE9t\xE9"},
        {"truncated sequence at the end", "ab\xC3", "ab\xC3"},
        {"lead byte followed by ASCII", "\xC3(", "\xC3("},
        {"stray continuation byte", "\x80x", "\x80x"},
        {"overlong encoding", "\xC0\xAF", "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf8VersCp1252(c.entree), c.attendu) << c.nom;
}

TEST(Text, Truncation) {
    // The limit counts bytes. A limit at or above the length returns the text unchanged, and zero
    // or a negative limit returns an empty string.
    EXPECT_EQ(TronquerTexte("abcdef", 3), "abc");
    EXPECT_EQ(TronquerTexte("ab", 5), "ab");
    EXPECT_EQ(TronquerTexte("ab", 2), "ab");
    EXPECT_EQ(TronquerTexte("ab", 0), "");
    EXPECT_EQ(TronquerTexte("ab", -1), "");
    // Code-page text: one byte is one character.
    EXPECT_EQ(TronquerTexte("\xE9\xE8\xEA", 2), "\xE9\xE8");
}

}  // namespace
}  // namespace tablo

namespace tablo {
namespace {

TEST(Text, StrictUtf8DecidesHowATextFileIsRead) {
    struct Cas {
        std::string octets;
        bool utf8;
    };
    // Only well-formed UTF-8 passes; truncated, overlong, surrogate and out-of-range sequences are
    // all rejected.
    const Cas cas[] = {
        {"plain ASCII", true},      {"caf\xC3\xA9", true},       {"\xE2\x82\xAC 5", true},
        {"caf\xE9", false},         {"\xC3", false},             {"\xC0\xA9", false},  // truncated, overlong
        {"\xED\xA0\x80", false},    {"\xF4\x90\x80\x80", false},                      // surrogate, past U+10FFFF
    };
    for (const Cas& c : cas) EXPECT_EQ(EstUtf8(c.octets), c.utf8) << c.octets;
    EXPECT_EQ(TexteFichierEnUtf8("\xEF\xBB\xBFR\xC3\xA9p"), "R\xC3\xA9p") << "the byte-order mark is dropped";
    EXPECT_EQ(TexteFichierEnUtf8("R\xE9p"), "R\xC3\xA9p") << "Windows-1252 is converted";
}

}  // namespace
}  // namespace tablo
