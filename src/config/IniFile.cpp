/*
 * Reads an INI text into a list of sections, each keeping its original lines, so that Text
 * rebuilds the file line by line and Save writes that text atomically. Parse splits the decoded
 * text into header lines, key=value lines and other lines. Lookups walk sections and lines in file
 * order and take the first match. Setters edit the same line objects in place or insert new ones,
 * and getters convert raw values, falling back to the caller's default. The only state is the
 * section list and the line ending chosen at parse time.
 */
#include "IniFile.h"

#include <charconv>
#include <limits>

#include "files/AtomicFile.h"
#include "model/Text.h"

namespace tablo {

// Only spaces and tabs count as blanks; a CR stays, which is why Parse drops a line's CR before
// trimming.
std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

namespace {

// A whole (blank-trimmed) text as an int32 in the given base; nothing otherwise. A colour may
// also be written unsigned, up to 0xFFFFFFFF.
std::optional<std::int32_t> ToInt(std::string_view s, int base = 10, bool colour = false) {
    // Example: "  +42 " becomes "42" and parses to 42; "42x" stops short of the end and gives
    // nothing.
    s = TrimBlanks(s);
    // from_chars accepts a leading '-' but not '+', so the plus is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Parsed as 64 bits so that values beyond int32, and colours up to 0xFFFFFFFF, can be
    // range-checked here.
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // An empty text, a parse error (including a value beyond int64) or trailing characters all
    // give nothing.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    const std::int64_t max = colour ? std::numeric_limits<std::uint32_t>::max() : std::numeric_limits<std::int32_t>::max();
    // Negative values down to the int32 minimum pass in both modes.
    if (v < std::numeric_limits<std::int32_t>::min() || v > max) return std::nullopt;
    // The conversion through uint32 wraps colour values above the int32 maximum: 4294967295
    // (0xFFFFFFFF) becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// Each CR or LF becomes one space, so "a\r\nb" becomes "a  b" with two spaces.
std::string OneLine(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

}  // namespace

// On a failed read the content is still reset through an empty Parse, so nothing from an earlier
// load survives.
bool IniFile::Load(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!LireFichier(path, bytes)) {
        Parse({});
        return false;
    }
    Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

bool IniFile::Save(const std::string& path) const { return EcrireFichierAtomique(path, Text()); }

// Starts from one headerless section that receives every line before the first header; FindSection
// skips it because its header flag is false.
void IniFile::Parse(std::string_view bytes) {
    sections_.clear();
    sections_.push_back(Section{false, {}, {}, {}});
    eol_ = "\n";
    // Lines are split and searched on the decoded UTF-8 text, not on the raw bytes.
    const std::string text = TexteFichierEnUtf8(bytes);

    const size_t firstBreak = text.find('\n');
    // Only the first line decides the ending for the whole file: a CR right before the first LF
    // selects CRLF; anything else, including a file with no LF, keeps LF.
    if (firstBreak != std::string::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') eol_ = "\r\n";

    size_t start = 0;
    // A final LF produces no empty trailing line, because start then equals the text size; as Text
    // adds an ending after every line, "a\n" comes back unchanged and "a" gains one.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // One CR is removed, so the text, key and value of a CRLF line never keep it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::string_view trimmed = TrimBlanks(line);
        const size_t close = trimmed.find(']');
        // A header needs '[' first after trimming and a ']' anywhere; text after the ']' is left
        // out of the name but kept in the header line, and "[]" gives an empty name.
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string_view::npos) {
            sections_.push_back(Section{true, std::string(TrimBlanks(trimmed.substr(1, close - 1))), std::string(line), {}});
            continue;
        }
        Line l{std::string(line), {}, {}};
        const size_t eq = line.find('=');
        const bool comment = !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
        // A line starting with ';' or '#' after blanks stays a comment even when it holds '=', and
        // a line like " = x" with a blank key stays plain text.
        if (!comment && eq != std::string_view::npos && !TrimBlanks(line.substr(0, eq)).empty()) {
            l.key = std::string(TrimBlanks(line.substr(0, eq)));
            // The value is not trimmed: for "a = b " the key is "a" and the value " b ".
            l.value = std::string(line.substr(eq + 1));
        }
        // Lines go to the most recent section, the headerless one until the first header.
        sections_.back().lines.push_back(std::move(l));
    }
}

// The headerless section writes no header line, only its lines; every line, the last included, is
// followed by the ending detected at parse time.
std::string IniFile::Text() const {
    std::string out;
    for (const Section& s : sections_) {
        if (s.header) out += s.text + eol_;
        for (const Line& l : s.lines) out += l.text + eol_;
    }
    return out;
}

// First match only: a name repeated later in the file is never reached, nor are the keys of that
// later section.
const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    for (const Section& s : sections_)
        if (s.header && s.name == name) return &s;
    return nullptr;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
    return const_cast<Section*>(static_cast<const IniFile*>(this)->FindSection(name));
}

// Lines without a key are skipped, so an empty key never matches a comment or blank line.
const IniFile::Line* IniFile::FindLine(const Section& s, std::string_view key) {
    for (const Line& l : s.lines)
        if (!l.key.empty() && l.key == key) return &l;
    return nullptr;
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::Has(std::string_view section, std::string_view key) const { return Find(section, key).has_value(); }

// A key that is present with an empty value gives an empty string, not nothing.
std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    const Line* l = s ? FindLine(*s, key) : nullptr;
    if (!l) return std::nullopt;
    return l->value;
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = Find(section, key);
    return v ? std::move(*v) : std::string(def);
}

std::int32_t IniFile::GetInt(std::string_view section, std::string_view key, std::int32_t def) const {
    const auto v = Find(section, key);
    if (!v) return def;
    // Example: " 12 " gives 12; "12abc" or "3000000000" gives the default.
    return ToInt(*v).value_or(def);
}

bool IniFile::GetBool(std::string_view section, std::string_view key, bool def) const {
    const auto v = Find(section, key);
    if (!v) return def;
    // Numbers are tried first, so "2" and "-1" are true and "0" is false; of words only these
    // three spellings each count, and "yes" gives the default.
    if (const auto i = ToInt(*v)) return *i != 0;
    const std::string_view t = TrimBlanks(*v);
    if (t == "true" || t == "True" || t == "TRUE") return true;
    if (t == "false" || t == "False" || t == "FALSE") return false;
    return def;
}

std::int32_t IniFile::GetColor(std::string_view section, std::string_view key, std::int32_t def) const {
    const auto v = Find(section, key);
    if (!v) return def;
    const std::string_view t = TrimBlanks(*v);
    // from_chars does not take a "0x" prefix, so it is stripped here; "0xFF" and "$FF" both give
    // 255, while "0x" or "$" alone fall through to the decimal parse and return the default.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return ToInt(t.substr(2), 16, true).value_or(def);
    if (t.size() > 1 && t[0] == '$') return ToInt(t.substr(1), 16, true).value_or(def);
    // Decimal colours accept the uint32 range too, and the -1 that SetColor writes for 0xFFFFFFFF
    // reads back unchanged.
    return ToInt(t, 10, true).value_or(def);
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    if (key.empty()) return;  // such a line could never be read back as a key
    Section* s = FindSection(section);
    if (!s) {
        // The header is written from the name as given, so FindSection finds it again by that same
        // name.
        sections_.push_back(Section{true, std::string(section), "[" + std::string(section) + "]", {}});
        s = &sections_.back();
    }
    // The stored value is the line-break-free one, so Find returns exactly what the written line
    // holds.
    Line line{std::string(key) + "=" + OneLine(value), std::string(key), OneLine(value)};
    // Only the first line with this key is replaced, the same one FindLine reads.
    for (Line& l : s->lines) {
        if (l.key == key) {
            l = std::move(line);
            return;
        }
    }
    // Before the blank lines that close the section, so that the file keeps its spacing.
    auto at = s->lines.end();
    while (at != s->lines.begin() && TrimBlanks((at - 1)->text).empty()) --at;
    s->lines.insert(at, std::move(line));
}

void IniFile::SetInt(std::string_view section, std::string_view key, std::int32_t value) {
    SetString(section, key, std::to_string(value));
}

void IniFile::SetBool(std::string_view section, std::string_view key, bool value) {
    // Written as a number so that GetBool reads it back through its integer path.
    SetString(section, key, value ? "1" : "0");
}

void IniFile::SetColor(std::string_view section, std::string_view key, std::int32_t value) {
    // Stored in decimal, so 0xFFFFFFFF is written as -1.
    SetInt(section, key, value);
}

// Only the first section of that name is searched; once the first occurrence is erased, a later
// duplicate key becomes the one Find returns.
bool IniFile::Remove(std::string_view section, std::string_view key) {
    Section* s = FindSection(section);
    if (!s) return false;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.empty() && it->key == key) {
            s->lines.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    // The headerless section is left out; a name that appears twice is listed twice.
    for (const Section& s : sections_)
        if (s.header) names.push_back(s.name);
    return names;
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    // Only the first section of that name is read; a missing section gives an empty list.
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (!l.key.empty()) entries.emplace_back(l.key, l.value);
    return entries;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (!l.key.empty()) keys.push_back(l.key);
    return keys;
}

}  // namespace tablo
