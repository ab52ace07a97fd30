/*
 * Reads and edits a tuning library kept as an ini file, with one section per string count. Each
 * key is a tuning name, and its value lists the notes from the highest-numbered string down to
 * string 1. Load filters names and values and caps the list. Add and Remove reload the file from
 * disk, change one key and write it back, refusing to touch a file that exists but cannot be read.
 */
#include "config/TuningLibrary.h"

#include <charconv>
#include <filesystem>
#include <unordered_set>
#include <system_error>

#include "config/IniFile.h"

namespace tablo {

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts no character.
int CharacterCount(std::string_view s) {
    // Counts each byte not of the form 10xxxxxx, so the two-byte "é" counts once.
    int n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// "40,45,50" as notes of strings nbCordes down to 1; false unless exactly nbCordes notes in range.
bool ParseValues(std::string_view text, int nbCordes, Notes& notes) {
    // Strings beyond nbCordes stay 0. With 3 strings, "40,45,50" sets string 3 to 40, string 2 to
    // 45 and string 1 to 50, ending with corde at 0. A fourth field fails on corde < 1, and only
    // two fields leave corde at 1 and fail.
    notes.fill(0);
    int corde = nbCordes;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view field = TrimBlanks(text.substr(0, comma));
        int v = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        // An empty field, a non-number or trailing characters such as "40x" reject the whole
        // value.
        if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return false;
        if (v < NoteMin || v > NoteMax || corde < 1) return false;
        notes[corde--] = v;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return corde == 0;
}

bool ValidCount(int nbCordes) { return nbCordes >= 4 && nbCordes <= MaxCordes; }

// The library as it stands on disk; false when a file exists there that cannot be read, which a
// write must then leave alone.
bool LoadForChange(const std::string& path, IniFile& ini) {
    if (ini.Load(path)) return true;
    std::error_code ec;
    // A missing file is a fresh, empty library. A file that exists but failed to load, or whose
    // existence cannot be checked, blocks the change.
    return !std::filesystem::exists(path, ec) && !ec;
}

}  // namespace

TuningNameFault CheckTuningName(std::string_view name) {
    // The empty check runs first, so a name of blanks only is Empty. An '=' or a control character
    // anywhere is Reserved, and so is '[', ';' or '#' as the first non-blank character. The length
    // counts the untrimmed name.
    if (TrimBlanks(name).empty()) return TuningNameFault::Empty;
    for (const char c : name)
        if (c == '=' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return TuningNameFault::Reserved;
    const char first = TrimBlanks(name).front();
    if (first == '[' || first == ';' || first == '#') return TuningNameFault::Reserved;
    if (CharacterCount(name) > MaxTuningName) return TuningNameFault::TooLong;
    return TuningNameFault::None;
}

std::string TuningLibraryPath(const std::string& base) {
    return (std::filesystem::path(base) / "data" / "Tunings.dat").string();
}

std::string TuningSection(int nbCordes) { return "Tunings " + std::to_string(nbCordes); }

std::string TuningValues(const Notes& notes, int nbCordes) {
    std::string out;
    // Reverse of ParseValues: notes 50, 45 and 40 on strings 1 to 3 give "40,45,50".
    for (int corde = nbCordes; corde >= 1; --corde) {
        if (!out.empty()) out += ',';
        out += std::to_string(notes[corde]);
    }
    return out;
}

std::vector<Tuning> TuningLibrary::Load(int nbCordes, bool* truncated) const {
    std::vector<Tuning> rows;
    if (truncated) *truncated = false;
    if (!ValidCount(nbCordes)) return rows;
    IniFile ini;
    ini.Load(path_);
    std::unordered_set<std::string> seen;
    for (auto& [name, value] : ini.Entries(TuningSection(nbCordes))) {
        // The first line of a key counts, as every lookup of the file takes it.
        if (CheckTuningName(name) != TuningNameFault::None || !seen.insert(name).second) continue;
        Tuning t{std::move(name), {}};
        if (!ParseValues(value, nbCordes, t.notes)) continue;
        // truncated is set only when a further valid row exists beyond the cap, so a section
        // holding exactly MaxTuningsPerSection rows is not reported as truncated.
        if (static_cast<int>(rows.size()) == MaxTuningsPerSection) {
            if (truncated) *truncated = true;
            break;
        }
        rows.push_back(std::move(t));
    }
    return rows;
}

TuningChange TuningLibrary::Add(int nbCordes, std::string_view name, const Notes& notes) const {
    // The name is trimmed before it is checked and stored, and Remove trims the same way, so
    // blanks around a name never reach the file.
    name = TrimBlanks(name);
    if (!ValidCount(nbCordes) || CheckTuningName(name) != TuningNameFault::None) return TuningChange::BadName;
    // A note out of range is reported as BadName too, since the result has no other refusal.
    for (int corde = 1; corde <= nbCordes; ++corde)
        if (notes[corde] < NoteMin || notes[corde] > NoteMax) return TuningChange::BadName;
    IniFile ini;
    if (!LoadForChange(path_, ini)) return TuningChange::WriteFailed;
    const std::string section = TuningSection(nbCordes);
    if (ini.Has(section, name)) return TuningChange::NameExists;
    ini.SetString(section, name, TuningValues(notes, nbCordes));
    return ini.Save(path_) ? TuningChange::Done : TuningChange::WriteFailed;
}

TuningChange TuningLibrary::Remove(int nbCordes, std::string_view name) const {
    IniFile ini;
    if (!LoadForChange(path_, ini)) return TuningChange::WriteFailed;
    if (!ini.Remove(TuningSection(nbCordes), TrimBlanks(name))) return TuningChange::NotFound;
    return ini.Save(path_) ? TuningChange::Done : TuningChange::WriteFailed;
}

int FindTuning(const std::vector<Tuning>& rows, const Notes& notes, int nbCordes) {
    for (size_t i = 0; i < rows.size(); ++i) {
        bool same = true;
        // Only strings 1 to nbCordes are compared. The first matching row wins, and -1 means no
        // row matched.
        for (int corde = 1; corde <= nbCordes && same; ++corde) same = rows[i].notes[corde] == notes[corde];
        if (same) return static_cast<int>(i);
    }
    return -1;
}

bool IsBanjoTuning(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper.find("BANJO") != std::string::npos;
}

bool IsBassTuning(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper.find("BASS") != std::string::npos;
}

std::string NoteName(int n, bool flats, bool octave) {
    static const char* const sharpNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    static const char* const flatNames[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    if (n < 0) return {};
    // Through a pointer: g++ 12 with -fsanitize=undefined indexes a conditional between the two
    // arrays themselves from the wrong place.
    const char* const* names = flats ? flatNames : sharpNames;
    // A negative note gives an empty name. Otherwise, 40 gives "E", and "E3" with the octave
    // appended.
    std::string name = names[n % 12];
    if (octave) name += std::to_string(n / 12);
    return name;
}

}  // namespace tablo
