#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "config/ChordLibrary.h"
#include "config/IniFile.h"
#include "model/Text.h"

namespace tablo::test {
namespace {

using D = cDiagramme;

// A new chord diagram as a library line: sharps, no add, every degree; root 12 "M", zeros "A",
// base fret 1 "B", no barre "A", bass 0 "B", seven unplayed strings "A".
const std::string kNew = "ONOOOOOOO" "MAAAAAABAB" "AAAAAAA";

// Am7 with a barre on the fifth fret across strings 1 to 6, and every coded field set.
D BarreChord() {
    D d;
    d.SetOctet(D::ODiese, 0);
    d.SetOctet(D::OAdd, 1);
    for (int i = 4; i < 7; ++i) d.SetOctet(D::ODegres + i, 0);
    d.SetOctet(D::ORacine, 9);
    d.SetOctet(D::OType, 5);
    d.SetOctet(D::OExtension, 1);
    d.SetEntier(D::OAlterationHaut, 2);
    d.SetOctet(D::OQuinte, 1);
    d.SetOctet(D::ONeuvieme, 0xFF);  // -1
    d.SetFretteBase(5);
    d.SetEntier(D::OBasse, 4);
    const int frets[7] = {5, 7, 5, 6, 7, 5, -1};
    for (int s = 1; s <= 7; ++s) d.SetFrette(s, frets[s - 1]);
    d.SetOctet(D::ONbBarres, 1);
    d.SetOctet(D::OBarreFrettes, 5);
    d.SetOctet(D::OBarreDebut, 1);
    d.SetOctet(D::OBarreFin, 6);
    d.SetNom("La m7 barr\xE9 case 5 ");  // Windows-1252, with a trailing space
    return d;
}
// Its line: flags, root..bass, frets "B" + fret, the barre, the name.
const std::string kBarreLine = "NOOOOONNN" "JFBCB@AFBF" "GIGHIGA" "FBG" "La m7 barr\xE9 case 5 ";

std::vector<std::string> Names(const std::vector<D>& chords) {
    std::vector<std::string> names;
    for (const D& d : chords) names.push_back(d.Nom());
    return names;
}

IniFile Library(const std::string& body) {
    IniFile ini;
    ini.Parse("[ChordsLib]\n" + body);
    return ini;
}

TEST(ChordLibrary, LinesCodeOneCharacterPerField) {
    EXPECT_EQ(EncodeChord(D()), kNew);
    D named;
    named.SetNom("Fmaj");
    EXPECT_EQ(DecodeChord(kNew + "Fmaj"), named);

    EXPECT_EQ(EncodeChord(BarreChord()), kBarreLine);
    const auto d = DecodeChord(kBarreLine);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, BarreChord());
    EXPECT_EQ(d->Octet(D::OBarreFrettes), 5);
    EXPECT_EQ(d->Octet(D::OBarreDebut), 1);
    EXPECT_EQ(d->Octet(D::OBarreFin), 6);
    EXPECT_EQ(d->Nom(), "La m7 barr\xE9 case 5 ");
    EXPECT_EQ(d->Octet(D::ODoigtes), D::DoigteNonDefini) << "fingering is not stored";

    // Only the first 20 characters of a name are kept.
    EXPECT_EQ(DecodeChord(kNew + "12345678901234567890tail")->Nom(), "12345678901234567890");
}

TEST(ChordLibrary, AChordWithOneBarreIsReadBackAsWritten) {
    // As the file holds it (UTF-8), and through the writer.
    const IniFile ini = Library("Total=1\nC001=" + Cp1252VersUtf8(kBarreLine) + "\n");
    const auto chords = ReadChordLibrary(ini);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0], BarreChord());

    IniFile out;
    WriteChordLibrary({BarreChord()}, out);
    EXPECT_EQ(out.Text(), ini.Text());
}

TEST(ChordLibrary, MalformedLinesAreRefused) {
    const auto with = [](size_t pos, char c) {  // 1-based position
        std::string s = kNew;
        s[pos - 1] = c;
        return s;
    };
    const std::string lines[] = {
        "",
        kNew.substr(0, 25),                       // shorter than the fixed fields
        with(1, 'X'),                             // a flag other than O / N
        with(5, 'o'),
        with(10, 'N'),                            // root 13
        with(11, 'P'),                            // chord type 15
        with(12, '?'),                            // extension -2
        with(13, 'D'),                            // top alteration 3
        with(17, '\xE9'),                         // base fret far out of range
        with(18, 'G'),                            // 6 barres
        with(18, 'B'),                            // one barre, no barre characters
        with(18, 'C') + "FBG",                    // two barres, one barre's characters
        with(19, 'N'),                            // bass 12
        with(20, '@'),                            // fret -2
        with(18, 'B') + "FAG",                    // a barre from string 0
        with(18, 'B') + "FBI",                    // a barre to string 8
        with(18, 'B') + "@BG",                    // a barre fret -1
    };
    for (const std::string& line : lines) EXPECT_FALSE(DecodeChord(line).has_value()) << line;
}

// Every truncation of a long line is either refused or read, never read past its end.
TEST(ChordLibrary, TruncatedLinesAreNeverReadPastTheirEnd) {
    D d = BarreChord();
    d.SetOctet(D::ONbBarres, 5);
    for (int b = 1; b < 5; ++b) {
        d.SetOctet(D::OBarreFrettes + b, static_cast<std::uint8_t>(5 + b));
        d.SetOctet(D::OBarreDebut + b, 1);
        d.SetOctet(D::OBarreFin + b, static_cast<std::uint8_t>(2 + b));
    }
    const auto line = EncodeChord(d);
    ASSERT_TRUE(line.has_value());
    ASSERT_EQ(line->size(), 26u + 15u + d.Nom().size());
    for (size_t n = 0; n <= line->size(); ++n) {
        const std::vector<char> exact(line->begin(), line->begin() + static_cast<long>(n));  // no slack behind it
        const auto back = DecodeChord(std::string_view(exact.data(), exact.size()));
        EXPECT_EQ(back.has_value(), n >= 26u + 15u) << n;
        if (back) {
            EXPECT_EQ(back->Nom(), line->substr(41, n - 41));
        }
    }
}

TEST(ChordLibrary, EveryCodableChordRoundTrips) {
    std::vector<D> chords;
    for (int i = 0; i < 72; ++i) {
        D d;
        d.SetOctet(D::ODiese, i & 1);
        d.SetOctet(D::OAdd, (i >> 1) & 1);
        for (int k = 0; k < 7; ++k) d.SetOctet(D::ODegres + k, ((i + k) % 3) == 0);
        d.SetOctet(D::ORacine, static_cast<std::uint8_t>(i % 13));
        d.SetOctet(D::OType, static_cast<std::uint8_t>(i % 15));
        d.SetOctet(D::OExtension, static_cast<std::uint8_t>(i % 5 - 1));
        d.SetEntier(D::OAlterationHaut, i % 4 - 1);
        d.SetOctet(D::OQuinte, static_cast<std::uint8_t>(i % 4 - 1));
        d.SetOctet(D::ONeuvieme, static_cast<std::uint8_t>((i + 1) % 4 - 1));
        d.SetOctet(D::OOnzieme, static_cast<std::uint8_t>((i + 2) % 4 - 1));
        d.SetFretteBase(i % 2 ? 99 : i % 25);
        d.SetEntier(D::OBasse, i % 13 - 1);
        for (int s = 1; s <= 7; ++s) d.SetFrette(s, (i * s) % 101 - 1);
        const int barres = i % 6;
        d.SetOctet(D::ONbBarres, static_cast<std::uint8_t>(barres));
        for (int b = 0; b < barres; ++b) {
            d.SetOctet(D::OBarreFrettes + b, static_cast<std::uint8_t>((i + b) % 100));
            d.SetOctet(D::OBarreDebut + b, static_cast<std::uint8_t>(1 + b % 7));
            d.SetOctet(D::OBarreFin + b, static_cast<std::uint8_t>(7 - b));
        }
        // Names of every length, with the characters an INI line could trip on.
        d.SetNom(std::string(" [=];#\xFF\x80\x81 Am7 0123456789").substr(size_t(i % 9), size_t(i % 21)));
        chords.push_back(d);
    }
    for (const D& d : chords) {
        const auto line = EncodeChord(d);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(DecodeChord(*line), d) << *line;
    }
    IniFile ini;
    WriteChordLibrary(chords, ini);
    IniFile reread;
    reread.Parse(ini.Text());
    EXPECT_EQ(ReadChordLibrary(reread), chords);
}

TEST(ChordLibrary, ReadingStopsAtTheTotalOrTheFirstMissingKey) {
    const std::string one = kNew + "one", two = kNew + "two", three = kNew + "three";
    struct Case {
        std::string body;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Total=3\nC001=" + one + "\nC002=" + two + "\n", {"one", "two"}},
        {"Total=3\nC001=" + one + "\nC003=" + three + "\n", {"one"}},
        {"Total=2\nC001=" + one + "\nC002=" + two + "\nC003=" + three + "\n", {"one", "two"}},
        {"C001=" + one + "\n", {}},
        {"Total=-1\nC001=" + one + "\n", {}},
        {"Total=x\nC001=" + one + "\n", {}},
        {"Total=1\nc001=" + one + "\n", {}},
        {"Total=1\nC1=" + one + "\n", {}},
        // A malformed entry is left out; the entries after it are still read.
        {"Total=4\nC001=" + one + "\nC002=bad\nC003=" + three + "\nC004=" + kNew.substr(0, 10) + "\n", {"one", "three"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(ReadChordLibrary(Library(c.body))), c.names) << c.body;
}

TEST(ChordLibrary, AtMost200ChordsAreReadAndWritten) {
    std::string body = "Total=250\n";
    std::vector<D> chords;
    for (int n = 1; n <= 250; ++n) {
        char key[8];
        std::snprintf(key, sizeof key, "C%03d", n);
        body += std::string(key) + "=" + kNew + std::to_string(n) + "\n";
        D d;
        d.SetNom(std::to_string(n));
        chords.push_back(d);
    }
    const auto read = ReadChordLibrary(Library(body));
    ASSERT_EQ(read.size(), 200u);
    EXPECT_EQ(read.back().Nom(), "200");

    IniFile out;
    WriteChordLibrary(chords, out);
    EXPECT_EQ(out.Find("ChordsLib", "Total"), "200");
    EXPECT_TRUE(out.Has("ChordsLib", "C200"));
    EXPECT_FALSE(out.Has("ChordsLib", "C201"));
    EXPECT_EQ(ReadChordLibrary(out), std::vector<D>(chords.begin(), chords.begin() + 200));
}

TEST(ChordLibrary, WritingReplacesTheFormerLibrary) {
    IniFile ini = Library("Total=5\nC001=a\nC002=b\nC003=c\nC004=d\nC005=e\nMine=kept\n");
    D unreadable;  // chords the line cannot carry are left out rather than written unreadable
    unreadable.SetOctet(D::OType, 40);
    D tooManyBarres;
    tooManyBarres.SetOctet(D::ONbBarres, 6);
    D farFret;
    farFret.SetFrette(3, 120);
    D kept;
    kept.SetNom("kept");
    WriteChordLibrary({unreadable, kept, tooManyBarres, farFret, kept}, ini);
    EXPECT_EQ(ini.Keys("ChordsLib"), (std::vector<std::string>{"Total", "C001", "C002", "Mine"}));
    EXPECT_EQ(ini.Find("ChordsLib", "Total"), "2");
    EXPECT_EQ(ReadChordLibrary(ini), (std::vector<D>{kept, kept}));
}

}  // namespace
}  // namespace tablo::test
