/*
 * Turns chord diagrams into one line of text and back, and stores a list of such lines under
 * [ChordsLib] in an IniFile. A line is nine O/N flag characters, one character per fixed field,
 * three per barre, then the name. A number v is written as its field's zero character plus v, and
 * the same Field table bounds both writing and reading, so any line this code writes passes its
 * own checks. Lines are held in Windows-1252 and converted to and from UTF-8 where they meet the
 * IniFile.
 */
#include "ChordLibrary.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "IniFile.h"
#include "model/Limits.h"
#include "model/Text.h"

namespace tablo {

namespace {

constexpr const char* kSection = "ChordsLib";
constexpr int kMaxFret = 99;
constexpr int kFlags = 9;          // positions 1..9
// Must equal kFlags plus the number of FixedFields, so that DecodeChord's length check covers
// every fixed character it reads.
constexpr int kFixed = 26;         // characters before the barres
constexpr int kPerBarre = 3;

// A numeric field: its place in the record and the values its character may code. The same
// ranges serve the writer and the reader, so that whatever is written can be read back.
struct Field {
    int offset;
    int width;  // 1 or 4 bytes
    char zero;  // the character of value 0
    int min, max;
    bool signedByte = false;
};

// A 4-byte field reads the integer at its offset. A byte field reads as signed only when marked
// so: the byte 0xFF gives -1 for a signed field and 255 otherwise.
int Get(const cDiagramme& d, const Field& f) {
    if (f.width == 4) return d.Entier(f.offset);
    return f.signedByte ? static_cast<std::int8_t>(d.Octet(f.offset)) : d.Octet(f.offset);
}

// A negative value is stored as its byte: -1 becomes 255, which Get gives back as -1 for a signed
// field.
void Put(cDiagramme& d, const Field& f, int v) {
    if (f.width == 4) d.SetEntier(f.offset, v);
    else d.SetOctet(f.offset, static_cast<std::uint8_t>(v));
}

// Positions 10 to 26, in order.
std::vector<Field> FixedFields() {
    using D = cDiagramme;
    // The order is the order of the characters, and both encoding and decoding walk it. Example:
    // the bass has zero 'B' and minimum -1, so -1 is written 'A' and 0 is written 'B'. One fret
    // field follows for each string.
    std::vector<Field> f = {
        {D::ORacine, 1, 'A', 0, D::RacineUtilisateur},
        {D::OType, 1, 'A', 0, 14},
        {D::OExtension, 1, 'A', -1, 3, true},
        {D::OAlterationHaut, 4, 'A', -1, 2},
        {D::OQuinte, 1, 'A', -1, 2, true},
        {D::ONeuvieme, 1, 'A', -1, 2, true},
        {D::OOnzieme, 1, 'A', -1, 2, true},
        {D::OFretteBase, 4, 'A', 0, kMaxFret},
        {D::ONbBarres, 1, 'A', 0, D::MaxBarres},
        {D::OBasse, 4, 'B', -1, 11},
    };
    for (int corde = 1; corde <= MaxCordes; ++corde) f.push_back({D::OFrettes + 4 * (corde - 1), 4, 'B', -1, kMaxFret});
    return f;
}

// Fret, first string and last string of barre i (0-based).
std::array<Field, kPerBarre> BarreFields(int i) {
    using D = cDiagramme;
    // Barre i reads the i-th byte of each barre array; the first and last strings range from 1 to
    // MaxCordes.
    return {{{D::OBarreFrettes + i, 1, 'A', 0, kMaxFret},
             {D::OBarreDebut + i, 1, 'A', 1, MaxCordes},
             {D::OBarreFin + i, 1, 'A', 1, MaxCordes}}};
}

// Positions 1..9: sharps, add, then the degree flags for 1, 3, 5, 7, 9, 11, 13.
int FlagOffset(int i) { return i == 0 ? cDiagramme::ODiese : i == 1 ? cDiagramme::OAdd : cDiagramme::ODegres + i - 2; }

// A value outside the field's range makes the whole chord unencodable. Example: a type of 14 with
// zero 'A' is written 'O'.
bool EncodeField(const cDiagramme& d, const Field& f, std::string& out) {
    const int v = Get(d, f);
    if (v < f.min || v > f.max) return false;
    out += static_cast<char>(f.zero + v);
    return true;
}

bool DecodeField(std::string_view text, size_t pos, const Field& f, cDiagramme& d) {
    // Both characters are taken as unsigned, so a byte above 127 gives a large positive value, not
    // a negative one. Example: a space read against zero 'A' gives -33, which every field refuses.
    const int v = static_cast<unsigned char>(text[pos]) - static_cast<unsigned char>(f.zero);
    if (v < f.min || v > f.max) return false;
    Put(d, f, v);
    return true;
}

std::string Key(int n) {
    char key[16];
    // Three digits with leading zeros: n = 7 gives "C007".
    std::snprintf(key, sizeof key, "C%03d", n);
    return key;
}

}  // namespace

std::optional<std::string> EncodeChord(const cDiagramme& d) {
    std::string out;
    // Any non-zero flag byte is written 'O'.
    for (int i = 0; i < kFlags; ++i) out += d.Octet(FlagOffset(i)) != 0 ? 'O' : 'N';
    for (const Field& f : FixedFields())
        if (!EncodeField(d, f, out)) return std::nullopt;
    for (int b = 0; b < d.NbBarres(); ++b)
        for (const Field& f : BarreFields(b))
            if (!EncodeField(d, f, out)) return std::nullopt;
    // The name is appended as it stands; the decoder takes everything after the barres as the
    // name.
    return out + d.Nom();
}

std::optional<cDiagramme> DecodeChord(std::string_view text) {
    // Shorter than the flags and fixed fields together: refused before any character is read.
    if (text.size() < static_cast<size_t>(kFixed)) return std::nullopt;
    cDiagramme d;
    for (int i = 0; i < kFlags; ++i) {
        const char c = text[static_cast<size_t>(i)];
        if (c != 'O' && c != 'N') return std::nullopt;
        d.SetOctet(FlagOffset(i), c == 'O' ? 1 : 0);
    }
    size_t pos = kFlags;
    for (const Field& f : FixedFields())
        if (!DecodeField(text, pos++, f, d)) return std::nullopt;
    const int barres = d.NbBarres();  // already checked against MaxBarres
    // The barres' characters are checked only after the barre count has been decoded and bounded.
    if (text.size() < static_cast<size_t>(kFixed + kPerBarre * barres)) return std::nullopt;
    for (int b = 0; b < barres; ++b)
        for (const Field& f : BarreFields(b))
            if (!DecodeField(text, pos++, f, d)) return std::nullopt;
    d.SetNom(std::string(text.substr(pos)));  // keeps the first 20 characters
    return d;
}

std::vector<cDiagramme> ReadChordLibrary(const IniFile& ini) {
    std::vector<cDiagramme> chords;
    // Total is capped at MaxChordsLib; a negative or missing Total reads nothing.
    const int total = std::min(ini.GetInt(kSection, "Total", 0), MaxChordsLib);
    for (int n = 1; n <= total; ++n) {
        const auto value = ini.Find(kSection, Key(n));
        // The first missing key ends the list, while a malformed entry is skipped and reading goes
        // on.
        if (!value) break;
        if (auto d = DecodeChord(Utf8VersCp1252(*value))) chords.push_back(*d);
    }
    return chords;
}

// At most MaxChordsLib lines are kept. A chord that cannot be encoded is left out, so the keys
// stay consecutive from C001. Keys after Total are removed up to C999, the last three-digit key.
void WriteChordLibrary(const std::vector<cDiagramme>& chords, IniFile& ini) {
    std::vector<std::string> lines;
    for (const cDiagramme& d : chords) {
        if (lines.size() == static_cast<size_t>(MaxChordsLib)) break;
        if (auto text = EncodeChord(d)) lines.push_back(Cp1252VersUtf8(*text));
    }
    const int total = static_cast<int>(lines.size());
    ini.SetInt(kSection, "Total", total);
    for (int n = 1; n <= total; ++n) ini.SetString(kSection, Key(n), lines[static_cast<size_t>(n - 1)]);
    for (int n = total + 1; n <= 999; ++n) ini.Remove(kSection, Key(n));
}

}  // namespace tablo
