#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Array1.h"
#include "model/Limits.h"

namespace tablo {

// Open-string notes indexed by string, string 1 (the highest) first, as a track holds them.
using Notes = Array1<std::int32_t, MaxCordes>;

// The range of a string's open note.
inline constexpr int NoteMin = 0, NoteMax = 119;
// The longest tuning name, in characters.
inline constexpr int MaxTuningName = 50;
// The most entries read from one section: a list longer than this is of no use to pick from, and
// a file grown without bound must not hold the dialog up.
inline constexpr int MaxTuningsPerSection = 1000;

// One entry of the tuning library. Strings past the section's count hold 0.
struct Tuning {
    std::string name;  // UTF-8
    Notes notes;
};

// Why a name cannot stand as a library key. The file is a settings-style text: a name with "="
// would be cut at it, one with a line break would spill onto a line of its own, one starting with
// "[" could open a section and one starting with ";" or "#" would be read as a comment, so such
// names are refused rather than quoted (nothing else reads the file, and a quoted name would show
// its quotes to any other reader).
enum class TuningNameFault { None, Empty, Reserved, TooLong };
TuningNameFault CheckTuningName(std::string_view name);

// What a change of the library file gave.
enum class TuningChange { Done, BadName, NameExists, NotFound, WriteFailed };

// "data/Tunings.dat" of a base folder.
std::string TuningLibraryPath(const std::string& base);

// The library file: one section "Tunings N" per string count N (4 to 7), each line
// "name=values", the values the open notes from the lowest string (string N) up to string 1.
// Every call reads the file again, so that two dialogs never work on stale copies.
class TuningLibrary {
public:
    explicit TuningLibrary(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // The entries for `nbCordes` strings in file order. A missing file or section gives none; a
    // line whose name is refused, whose values are not exactly `nbCordes` notes within
    // NoteMin..NoteMax, or whose name repeats an earlier one, is skipped. At most
    // MaxTuningsPerSection entries are kept; `truncated`, when given, tells whether more were
    // there. The file is read in one pass, in time linear in its size.
    std::vector<Tuning> Load(int nbCordes, bool* truncated = nullptr) const;
    // Adds "name=values" to the section of `nbCordes` strings; the name is trimmed first. The file
    // is written atomically; a file that exists but cannot be read is left alone (WriteFailed)
    // rather than replaced by the one new line.
    TuningChange Add(int nbCordes, std::string_view name, const Notes& notes) const;
    // Removes the entry of that name from the section of `nbCordes` strings.
    TuningChange Remove(int nbCordes, std::string_view name) const;

private:
    std::string path_;
};

// The section of a string count: "Tunings 6".
std::string TuningSection(int nbCordes);
// The file's values of a tuning: strings `nbCordes` down to 1, joined by ",".
std::string TuningValues(const Notes& notes, int nbCordes);
// The row whose first `nbCordes` strings equal `notes`, or -1.
int FindTuning(const std::vector<Tuning>& rows, const Notes& notes, int nbCordes);
// Whether a name calls for the banjo's short fifth string: it holds "BANJO" in capitals.
bool IsBanjoTuning(std::string_view name);
// Whether a name is one of the library's bass tunings: it holds "bass" in any case ("Bass drop
// D", "Basse 5 cordes").
bool IsBassTuning(std::string_view name);

// The name of MIDI note `n`: its pitch class with sharps, or with flats, then with `octave` the
// octave number n div 12 (note 40 is "E3").
std::string NoteName(int n, bool flats, bool octave);

}  // namespace tablo
