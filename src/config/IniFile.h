#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablo {

// A text without the blanks and tabs around it, as the file's keys and numbers are read.
std::string_view TrimBlanks(std::string_view s);

// An INI text file kept line by line, so that whatever the program does not own (other sections,
// other keys, comments, blank lines) is written back exactly where and as it was.
//
// Format choices:
// - "[name]" opens a section; the name is what stands between '[' and the first ']', without
//   surrounding blanks. Lines before the first section are kept and never looked up.
// - "key=value": the key is the text before the first '=', without surrounding blanks; the value is
//   everything after it, verbatim (a chord name or a notice line may begin or end with spaces).
//   The program writes "key=value" with no blanks; the number and boolean getters accept blanks.
// - Lookups are exact (case-sensitive); when a key or section appears twice, the first one counts.
// - Other lines (comments, junk) are kept as they are.
// - Text is UTF-8 in memory. A file that is not valid UTF-8 is read as Windows-1252. A leading
//   byte-order mark is dropped; lines may end with CRLF or LF, and a saved file keeps the line
//   ending of the file it was read from (LF for a new file). Saving writes UTF-8 without a mark.
class IniFile {
public:
    // Replaces the content by a file's. A file that cannot be read leaves an empty content and
    // returns false (a missing settings file simply yields every default).
    bool Load(const std::string& path);
    // Writes the content atomically (temporary file renamed over the target); false on failure, the
    // old file then being left as it was.
    bool Save(const std::string& path) const;

    // Replaces the content by the given file bytes (decoded as described above).
    void Parse(std::string_view bytes);
    // The file as Save writes it.
    std::string Text() const;

    bool HasSection(std::string_view section) const;
    bool Has(std::string_view section, std::string_view key) const;
    // The raw value of a key, or nothing when the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    std::string GetString(std::string_view section, std::string_view key, std::string_view def = {}) const;
    // A decimal integer; the default when the key is missing or its value is not an integer in range.
    std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t def) const;
    // An integer, non-zero meaning true (also "true"/"false"); otherwise the default.
    bool GetBool(std::string_view section, std::string_view key, bool def) const;
    // A colour 0x00BBGGRR as a decimal integer (hexadecimal "0x..." or "$..." accepted too).
    std::int32_t GetColor(std::string_view section, std::string_view key, std::int32_t def) const;

    // Sets a key, in place when it exists; a new key goes after the last key of its section, a new
    // section at the end of the file. Line breaks in the value become spaces so that the value stays
    // on its line.
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, std::int32_t value);
    void SetBool(std::string_view section, std::string_view key, bool value);
    void SetColor(std::string_view section, std::string_view key, std::int32_t value);
    // Removes a key (its first occurrence); false when it was not there.
    bool Remove(std::string_view section, std::string_view key);

    // The keys of a section with their raw values, in file order, repeated keys included: one walk
    // over the section, for callers that read every key of a long section.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

    // Section names and the keys of a section, in file order.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Line {
        std::string text;  // the line as written to the file
        std::string key;   // empty for a line that is not "key=value"
        std::string value;
    };
    struct Section {
        bool header = true;  // false for the lines before the first section
        std::string name;
        std::string text;  // the header line as written
        std::vector<Line> lines;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    static const Line* FindLine(const Section& s, std::string_view key);

    std::vector<Section> sections_;
    std::string eol_ = "\n";
};

}  // namespace tablo
