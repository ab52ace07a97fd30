/*
 * Tests for TuningLibrary, which keeps named tunings in a text file with one "[Tunings N]" section
 * per string count and one "name=notes" line per tuning, lowest string first. Each test works in
 * its own DossierTemporaire folder and builds Notes with Guitar. It changes the file through Add
 * and Remove and reads it back through Load. Exact file text is compared with Read, so the tests
 * pin down the format, what survives a change, which names are refused, which lines are skipped
 * and where a long section is cut. The last tests cover the shipped library and the free helpers
 * NoteName and IsBanjoTuning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/IniFile.h"
#include "config/TuningLibrary.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Notes are indexed by string number, with string 1 the highest, so the first (lowest) value goes
// to the highest index. For {40,45,50,55,59,64}, corde starts at 6, giving n[6]=40 and n[1]=64.
Notes Guitar(std::vector<int> lowestFirst) {
    Notes n;
    int corde = static_cast<int>(lowestFirst.size());
    for (int v : lowestFirst) n[corde--] = v;
    return n;
}

// The file is read in binary so that line endings are compared byte for byte with the expected
// text.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const std::vector<Tuning>& rows) {
    std::vector<std::string> names;
    for (const Tuning& t : rows) names.push_back(t.name);
    return names;
}

// Covers a full round trip: the trimmed name, the exact line written, notes mapped back to string
// numbers, a duplicate name refused whatever its notes, entries kept in file order, and removal.
TEST(TuningLibrary, AddWritesOneLineLowestStringFirstAndReadsItBack) {
    DossierTemporaire dossier;
    const TuningLibrary lib(dossier.Chemin("Tunings.dat"));
    const Notes standard = Guitar({40, 45, 50, 55, 59, 64});
    ASSERT_EQ(lib.Add(6, "  Name ", standard), TuningChange::Done);
    // The padding around "  Name " is gone on disk, so Add trims the name before writing it.
    EXPECT_EQ(Read(lib.path()), "[Tunings 6]\nName=40,45,50,55,59,64\n");
    const auto rows = lib.Load(6);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Name");
    EXPECT_EQ(rows[0].notes[1], 64) << "string 1 is the last value";
    EXPECT_EQ(rows[0].notes[6], 40);
    EXPECT_EQ(FindTuning(rows, standard, 6), 0);
    // The name alone decides a duplicate; the different notes do not make this a new entry.
    EXPECT_EQ(lib.Add(6, "Name", Guitar({38, 45, 50, 55, 59, 64})), TuningChange::NameExists);
    EXPECT_TRUE(lib.Load(4).empty()) << "another string count has its own section";

    ASSERT_EQ(lib.Add(6, "Drop D", Guitar({38, 45, 50, 55, 59, 64})), TuningChange::Done);
    EXPECT_EQ(Names(lib.Load(6)), (std::vector<std::string>{"Name", "Drop D"}));
    EXPECT_EQ(lib.Remove(6, "Name"), TuningChange::Done);
    // The name is already gone, so the second removal reports NotFound rather than Done.
    EXPECT_EQ(lib.Remove(6, "Name"), TuningChange::NotFound);
    EXPECT_EQ(Names(lib.Load(6)), (std::vector<std::string>{"Drop D"}));
    // Add and Remove must leave only the library itself in the folder.
    EXPECT_EQ(dossier.Contenu(), (std::vector<std::string>{"Tunings.dat"})) << "no temporary left behind";
}

// A name is a key of the file: what would change the file's structure is refused, and nothing is
// written.
TEST(TuningLibrary, HostileNamesAreRefused) {
    // A name is refused as Reserved when it could read as a key line, a section header, a comment
    // or a line break. A name that trims to nothing is Empty. The 50 limit counts characters, not
    // bytes: "é" takes two UTF-8 bytes, so that 51-byte name still passes.
    const std::vector<std::pair<std::string, TuningNameFault>> cas = {
        {"Open G", TuningNameFault::None},
        {"Open G=1,2,3", TuningNameFault::Reserved},
        {"[Tunings 4]", TuningNameFault::Reserved},
        {"; comment", TuningNameFault::Reserved},
        {"# comment", TuningNameFault::Reserved},
        {"two\nlines", TuningNameFault::Reserved},
        {"carriage\rreturn", TuningNameFault::Reserved},
        {"   ", TuningNameFault::Empty},
        {std::string(50, 'x'), TuningNameFault::None},
        {std::string(51, 'x'), TuningNameFault::TooLong},
        {"R\xC3\xA9" + std::string(48, 'e'), TuningNameFault::None},  // 50 characters, 51 bytes
        {"Drop [C]", TuningNameFault::None},
    };
    DossierTemporaire dossier;
    const TuningLibrary lib(dossier.Chemin("Tunings.dat"));
    for (const auto& [name, fault] : cas) {
        EXPECT_EQ(CheckTuningName(name), fault) << name;
        // Only refused names are tried through Add, and each must come back as BadName.
        if (fault != TuningNameFault::None) {
            EXPECT_EQ(lib.Add(6, name, Guitar({40, 45, 50, 55, 59, 64})), TuningChange::BadName) << name;
        }
    }
    // Every Add above was refused, so the file must never have been created.
    EXPECT_FALSE(std::filesystem::exists(lib.path()));
    // A note of 120 is outside 0-119, and Add reports it as BadName even though the name itself is
    // valid.
    EXPECT_EQ(lib.Add(6, "Too high", Guitar({40, 45, 50, 55, 59, 120})), TuningChange::BadName);
}

// Values read back are checked: a line must hold exactly the section's count of notes 0-119.
TEST(TuningLibrary, BadLinesAreSkipped) {
    DossierTemporaire dossier;
    // In the 4-string section, only the first "Bass" and "Blanks" are loaded. The later "Bass" is
    // a duplicate and drops out. Lines with the wrong count, a note out of range, a word, an empty
    // value or a trailing comma are skipped, and so are the comment line and the 51-character
    // name.
    const std::string path = dossier.Ecrire("Tunings.dat",
                                            "[Tunings 4]\n"
                                            "Bass=28,33,38,43\n"
                                            "Five values=28,33,38,43,48\n"
                                            "Three values=28,33,38\n"
                                            "Too high=28,33,38,120\n"
                                            "Negative=-1,33,38,43\n"
                                            "Word=28,33,x,43\n"
                                            "Empty value=28,,38,43\n"
                                            "Trailing comma=28,33,38,43,\n"
                                            "Bass=26,33,38,43\n"
                                            "Blanks = 26 , 33 , 38 , 43 \n"
                                            "; a comment=1,2,3,4\n"
                                            + std::string(51, 'n') + "=28,33,38,43\n"
                                            "[Tunings 9]\nNine=1,2,3,4,5,6,7,8,9\n");
    const auto rows = TuningLibrary(path).Load(4);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Bass", "Blanks"}));
    // The spaces around the name and the values of "Blanks" were trimmed, so it prints as plain
    // comma-separated values.
    EXPECT_EQ(TuningValues(rows[1].notes, 4), "26,33,38,43");
    EXPECT_TRUE(TuningLibrary(path).Load(9).empty()) << "only 4 to 7 strings";
}

// A library grown to 100,000 lines: each section gives its first entries up to the cap and says it
// was cut; a section under the cap is read whole and is not reported.
TEST(TuningLibrary, LongSectionsAreCutAtTheCap) {
    // The file holds about 100,000 lines: 99,000 six-string lines and then 997 four-string ones.
    DossierTemporaire dossier;
    std::string text = "[Tunings 6]\n";
    for (int i = 0; i < 99000; ++i) text += "T" + std::to_string(i) + "=40,45,50,55,59,64\n";
    text += "[Tunings 4]\n";
    for (int i = 0; i < 997; ++i) text += "B" + std::to_string(i) + "=28,33,38,43\n";
    const TuningLibrary lib(dossier.Ecrire("Tunings.dat", text));
    bool truncated = false;
    const auto rows = lib.Load(6, &truncated);
    EXPECT_TRUE(truncated);
    ASSERT_EQ(rows.size(), static_cast<size_t>(MaxTuningsPerSection));
    EXPECT_EQ(rows.front().name, "T0");
    EXPECT_EQ(rows.back().name, "T" + std::to_string(MaxTuningsPerSection - 1));
    // The flag is still true from the previous call, so the later EXPECT_FALSE shows that Load
    // clears it rather than leaving it as it was.
    EXPECT_EQ(lib.Load(4, &truncated).size(), 997u);
    EXPECT_FALSE(truncated);
}

// A missing file, a missing section and a folder in place of the file all give an empty list with
// no error.
TEST(TuningLibrary, MissingFileOrSectionGivesAnEmptyList) {
    DossierTemporaire dossier;
    EXPECT_TRUE(TuningLibrary(dossier.Chemin("none.dat")).Load(6).empty());
    const std::string path = dossier.Ecrire("Tunings.dat", "[Tunings 4]\nBass=28,33,38,43\n");
    EXPECT_TRUE(TuningLibrary(path).Load(6).empty());
    EXPECT_TRUE(TuningLibrary(dossier.Chemin()).Load(4).empty()) << "a folder in the file's place";
}

// A write that cannot happen is reported, and a file that exists but cannot be read is never
// replaced by the one new line.
TEST(TuningLibrary, FailedWritesAreReportedAndLeaveTheFileAlone) {
    // The parent path is a regular file, so no library can be created under it, and that file must
    // keep its one byte.
    DossierTemporaire dossier;
    const std::string notAFolder = dossier.Ecrire("file", "x");
    const TuningLibrary nowhere(notAFolder + "/Tunings.dat");
    EXPECT_EQ(nowhere.Add(6, "Standard", Guitar({40, 45, 50, 55, 59, 64})), TuningChange::WriteFailed);
    EXPECT_EQ(Read(notAFolder), "x");

    // The library path is a directory. Add and Remove both report WriteFailed, and neither
    // replaces the directory.
    std::filesystem::create_directories(dossier.Chemin("folder"));
    const TuningLibrary folder(dossier.Chemin("folder"));
    EXPECT_EQ(folder.Add(6, "Standard", Guitar({40, 45, 50, 55, 59, 64})), TuningChange::WriteFailed);
    EXPECT_EQ(folder.Remove(6, "Standard"), TuningChange::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_directory(dossier.Chemin("folder")));
}

// Other sections, comments and the order of entries survive a change.
TEST(TuningLibrary, ChangesKeepTheRestOfTheFile) {
    DossierTemporaire dossier;
    // The new entry goes after the section's last entry, before the blank line that separates the
    // next section. The leading comment and the other section stay byte for byte.
    const std::string path = dossier.Ecrire("Tunings.dat", "; mine\n[Tunings 4]\nBass=28,33,38,43\n\n[Tunings 6]\nA=40,45,50,55,59,64\n");
    const TuningLibrary lib(path);
    ASSERT_EQ(lib.Add(4, "Drop", Guitar({26, 33, 38, 43})), TuningChange::Done);
    EXPECT_EQ(Read(path), "; mine\n[Tunings 4]\nBass=28,33,38,43\nDrop=26,33,38,43\n\n[Tunings 6]\nA=40,45,50,55,59,64\n");
}

// The shipped library must give at least three tunings for each count from 4 to 7, with the
// standard tuning first, and must include a banjo tuning among its 5-string entries.
TEST(TuningLibrary, ShippedLibraryStartsEachSectionWithItsStandardTuning) {
    const TuningLibrary shipped(std::string(TABLO_SHARE) + "/data/Tunings.dat");
    const std::vector<std::pair<int, std::string>> first = {
        {4, "28,33,38,43"}, {5, "23,28,33,38,43"}, {6, "40,45,50,55,59,64"}, {7, "35,40,45,50,55,59,64"}};
    for (const auto& [count, values] : first) {
        const auto rows = shipped.Load(count);
        ASSERT_GE(rows.size(), 3u) << count;
        EXPECT_EQ(TuningValues(rows[0].notes, count), values) << count;
        // IniFile lists the raw keys without TuningLibrary's checks, so equal counts mean Load
        // skipped no shipped line.
        IniFile ini;
        ini.Load(shipped.path());
        EXPECT_EQ(rows.size(), ini.Keys(TuningSection(count)).size()) << "every shipped line is valid";
    }
    bool banjo = false;
    for (const Tuning& t : shipped.Load(5)) banjo = banjo || IsBanjoTuning(t.name);
    EXPECT_TRUE(banjo);
}

// Note 0 is C0, and the octave is n/12: 40 is 3*12+4, giving E3, and 61 is 5*12+1, giving C#5 or
// Db5 when flats are asked for. The third field turns the octave digit off, as in "Bb" for 70. A
// negative note gives an empty name.
TEST(TuningLibrary, NoteNamesFollowTheKeySignature) {
    const std::vector<std::tuple<int, bool, bool, std::string>> cas = {
        {40, false, true, "E3"}, {64, false, true, "E5"}, {61, false, true, "C#5"}, {61, true, true, "Db5"},
        {70, true, false, "Bb"}, {0, false, true, "C0"}, {119, false, true, "B9"}, {-1, false, true, ""},
    };
    for (const auto& [n, flats, octave, name] : cas) EXPECT_EQ(NoteName(n, flats, octave), name) << n;
    EXPECT_TRUE(IsBanjoTuning("Open G banjo"));
    // A misspelled "banjo" is not taken as a banjo tuning.
    EXPECT_FALSE(IsBanjoTuning("Bandjo"));
}

}  // namespace
}  // namespace tablo::test
