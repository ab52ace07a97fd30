#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/IniFile.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

IniFile Parsed(std::string_view text) {
    IniFile ini;
    ini.Parse(text);
    return ini;
}

// Files the program did not write come back byte for byte when nothing is changed.
TEST(IniFile, UntouchedFilesAreWrittenBackAsRead) {
    const std::string files[] = {
        "",
        "[A]\nk=v\n",
        "[A]\r\nk=v\r\n\r\n[B]\r\nx = 1\r\n",
        "; comment before any section\nloose=1\n\n[A]\n# other comment\njunk line\n  [ Spaced ]  \n k = v \n=no key\n",
        "[A]\nk=1\nk=2\n[A]\nk=3\n",
        "[A]\nvalue with = inside=a=b\n\n\n",
    };
    for (const std::string& f : files) EXPECT_EQ(Parsed(f).Text(), f) << f;
}

TEST(IniFile, LinesAndMarksAreNormalised) {
    // A missing final line break is added; a byte-order mark is dropped.
    EXPECT_EQ(Parsed("[A]\nk=v").Text(), "[A]\nk=v\n");
    const IniFile bom = Parsed("\xEF\xBB\xBF[A]\r\nk=v\r\n");
    EXPECT_EQ(bom.Sections(), std::vector<std::string>{"A"});
    EXPECT_EQ(bom.Text(), "[A]\r\nk=v\r\n");
    // A new key follows the file's own line ending.
    IniFile crlf = Parsed("[A]\r\nk=v\r\n");
    crlf.SetString("A", "n", "w");
    EXPECT_EQ(crlf.Text(), "[A]\r\nk=v\r\nn=w\r\n");
}

TEST(IniFile, LookupsAreExactAndTheFirstOccurrenceCounts) {
    const IniFile ini = Parsed(
        "top=0\n"
        "[S]\n"
        " Key = 5 \n"
        "key=lower\n"
        "Empty=\n"
        "Dup=1\n"
        "Dup=2\n"
        "Text=  padded  \n"
        "; Hidden=1\n"
        "[ Other ]\n"
        "Key=other\n"
        "[S]\n"
        "Later=1\n");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"S", "Other", "S"}));
    EXPECT_EQ(ini.Keys("S"), (std::vector<std::string>{"Key", "key", "Empty", "Dup", "Dup", "Text"}));

    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"S", "Key", " 5 "},            // the value is verbatim
        {"S", "key", "lower"},          // keys are case-sensitive
        {"S", "KEY", std::nullopt},
        {"S", "Empty", ""},
        {"S", "Dup", "1"},
        {"S", "Text", "  padded  "},
        {"S", "Hidden", std::nullopt},  // a comment is no key
        {"S", "; Hidden", std::nullopt},
        {"Other", "Key", "other"},
        {"other", "Key", std::nullopt},
        {"S", "Later", std::nullopt},   // only the first [S] is looked up
        {"", "top", std::nullopt},      // nor the lines before the first section
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.Find(c.section, c.key), c.value) << c.section << "/" << c.key;
        EXPECT_EQ(ini.Has(c.section, c.key), c.value.has_value()) << c.section << "/" << c.key;
    }
    EXPECT_EQ(ini.GetString("S", "Missing", "def"), "def");
    EXPECT_EQ(ini.GetString("S", "Empty", "def"), "");
}

TEST(IniFile, TypedGettersTakeTheDefaultForAnythingTheyCannotRead) {
    struct Case {
        std::string value;
        std::int32_t asInt;  // default 7
        bool asBool;         // default true
        std::int32_t asColour;  // default 5
    };
    const Case cases[] = {
        {"12", 12, true, 12},
        {" -3 ", -3, true, -3},
        {"+4", 4, true, 4},
        {"0", 0, false, 0},
        {"1", 1, true, 1},
        {"", 7, true, 5},
        {"abc", 7, true, 5},
        {"12abc", 7, true, 5},
        {"1 2", 7, true, 5},
        {"99999999999", 7, true, 5},
        {"2147483647", 2147483647, true, 2147483647},
        {"-2147483648", -2147483647 - 1, true, -2147483647 - 1},
        {"2147483648", 7, true, -2147483647 - 1},  // a colour may be written unsigned
        {"4294967295", 7, true, -1},
        {"4294967296", 7, true, 5},
        {"0x0000FF", 7, true, 255},
        {"$FF0000", 7, true, 16711680},
        {"0xZZ", 7, true, 5},
        {"false", 7, false, 5},
        {"true", 7, true, 5},
    };
    for (const Case& c : cases) {
        const IniFile ini = Parsed("[S]\nk=" + c.value + "\n");
        EXPECT_EQ(ini.GetInt("S", "k", 7), c.asInt) << c.value;
        EXPECT_EQ(ini.GetBool("S", "k", true), c.asBool) << c.value;
        EXPECT_EQ(ini.GetColor("S", "k", 5), c.asColour) << c.value;
    }
    const IniFile none = Parsed("[S]\n");
    EXPECT_EQ(none.GetInt("S", "k", 7), 7);
    EXPECT_FALSE(none.GetBool("S", "k", false));
    EXPECT_EQ(none.GetColor("S", "k", 5), 5);
}

TEST(IniFile, SettersKeepTheFileInPlace) {
    IniFile ini = Parsed(
        "[A]\n"
        "keep=1\n"
        "k=old\n"
        "; note\n"
        "\n"
        "[B]\n");
    ini.SetString("A", "k", "new");       // in place
    ini.SetInt("A", "n", -42);            // after the comment, before the blank line
    ini.SetBool("B", "t", true);          // into an empty section
    ini.SetBool("B", "f", false);
    ini.SetColor("C", "c", 16777215);     // a new section at the end
    ini.SetString("C", "multi", "one\r\ntwo\nthree");
    ini.SetString("C", "", "ignored");    // a key-less line could never be read back
    EXPECT_EQ(ini.Text(),
              "[A]\n"
              "keep=1\n"
              "k=new\n"
              "; note\n"
              "n=-42\n"
              "\n"
              "[B]\n"
              "t=1\n"
              "f=0\n"
              "[C]\n"
              "c=16777215\n"
              "multi=one  two three\n");

    EXPECT_TRUE(ini.Remove("A", "keep"));
    EXPECT_FALSE(ini.Remove("A", "keep"));
    EXPECT_FALSE(ini.Remove("Z", "k"));
    EXPECT_EQ(ini.Keys("A"), (std::vector<std::string>{"k", "n"}));
}

TEST(IniFile, AFileThatIsNotUtf8IsReadAsWindows1252) {
    // "Répertoire=C:\Chansons à moi", a euro sign and a trade mark, in Windows-1252.
    const IniFile cp = Parsed("[Config]\r\nR\xE9pertoire=C:\\Chansons \xE0 moi\r\nSigns=\x80\x99\r\n");
    EXPECT_EQ(cp.GetString("Config", "R\xC3\xA9pertoire"), "C:\\Chansons \xC3\xA0 moi");
    EXPECT_EQ(cp.GetString("Config", "Signs"), "\xE2\x82\xAC\xE2\x84\xA2");
    EXPECT_EQ(cp.Text(), "[Config]\r\nR\xC3\xA9pertoire=C:\\Chansons \xC3\xA0 moi\r\nSigns=\xE2\x82\xAC\xE2\x84\xA2\r\n");

    // Well-formed UTF-8 is taken as it is, even where it would also be valid Windows-1252.
    const IniFile utf8 = Parsed("[S]\nk=\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8\n");
    EXPECT_EQ(utf8.GetString("S", "k"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8");

    // Malformed sequences anywhere make the whole file Windows-1252: a truncated sequence, an
    // overlong form, an encoded surrogate.
    for (const std::string bad : {"\xC3", "\xC0\xA9", "\xED\xA0\x80"}) {
        const IniFile f = Parsed("[S]\nk=\xC3\xA9\nb=" + bad + "\n");
        EXPECT_EQ(f.GetString("S", "k"), "\xC3\x83\xC2\xA9") << "the first value is decoded byte by byte";
    }
}

class IniFileOnDisk : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Chemin(name); }
    std::vector<std::string> Entries() const { return folder_.Contenu(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::DossierTemporaire folder_;
};

TEST_F(IniFileOnDisk, SavingReplacesTheFileAtomically) {
    const std::string path = Path("settings.ini");
    {
        std::ofstream(path, std::ios::binary) << "[Old]\nk=1\n";
    }
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    ini.SetString("New", "k", "2");
    ASSERT_TRUE(ini.Save(path));
    EXPECT_EQ(Read(path), "[Old]\nk=1\n[New]\nk=2\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"settings.ini"}) << "no temporary file is left";

    // A target that cannot be replaced (here a folder) fails and leaves everything as it was.
    const std::string folder = Path("settings.d");
    fs::create_directories(folder);
    {
        std::ofstream(folder + "/inside", std::ios::binary) << "x";
    }
    EXPECT_FALSE(ini.Save(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Read(folder + "/inside"), "x");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"settings.d", "settings.ini"}));

    // Nor is anything written into a folder that does not exist.
    EXPECT_FALSE(ini.Save(Path("missing/settings.ini")));
}

TEST_F(IniFileOnDisk, AFileThatCannotBeReadLeavesAnEmptyContent) {
    IniFile ini = Parsed("[A]\nk=v\n");
    EXPECT_FALSE(ini.Load(Path("absent.ini")));
    EXPECT_EQ(ini.Text(), "");
    EXPECT_FALSE(ini.HasSection("A"));
    EXPECT_FALSE(ini.Load(folder_.Chemin()));
}

}  // namespace
}  // namespace tablo::test
