#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "GuiApp.h"
#include "display/QtCanvas.h"
#include "display/Symbols.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

// Every character the score draws from its symbol font.
const std::string AllCodes = "0123456789:;]DEFBA=CUV^_`ab.GHIJKLMNOPQRSTYXWZ\\[";

TEST(Symbols, TheTableHoldsEveryCodeOnce) {
    std::set<char> seen;
    for (const SymbolEntry& entry : SymbolTable()) {
        EXPECT_TRUE(seen.insert(entry.code).second) << "twice: " << entry.code;
        EXPECT_EQ(FindSymbol(entry.code), &entry);
    }
    EXPECT_EQ(seen, std::set<char>(AllCodes.begin(), AllCodes.end()));
    EXPECT_EQ(FindSymbol('x'), nullptr);
}

TEST(Symbols, EveryCodeHasAGlyphOfTheInstalledFont) {
    const SymbolFont& font = SymbolFont::Shared();
    ASSERT_TRUE(font.available()) << "font file: '" << font.path() << "'";
    for (const SymbolEntry& entry : SymbolTable()) {
        EXPECT_TRUE(font.canDraw(entry.code)) << entry.code << " " << entry.meaning;
        if (entry.glyph.empty())
            EXPECT_GT(entry.strokes, 0) << entry.code << ": a drawn shape";
        else
            EXPECT_NE(font.glyphIndex(entry.code), 0u) << entry.code << " -> " << entry.glyph;
    }
}

struct Drawn {
    Size measured;
    test::Ink ink;
};

// Any pixel the outline touches by a tenth or more counts as ink, so thin strokes (a sharp's
// stems, a harmonic's ring) count as the outline does; the note-head test asks for half instead.
constexpr int Touched = 230;

Drawn DrawOne(std::string_view codes, int x, int centreY, int size, const SymbolFont* font = nullptr,
              int threshold = Touched) {
    QtCanvas canvas(160, 120);
    if (font) canvas.setSymbolFont(*font);
    canvas.drawSymbols(codes, x, centreY, size, 0);
    return {canvas.symbolSize(codes, size), test::InkOf(*canvas.image(), threshold)};
}

TEST(Symbols, ANoteHeadFillsOneSevenPixelStaffSpaceCentredOnY) {
    test::GuiApp();
    for (const int centreY : {30, 31, 60}) {
        const Drawn head = DrawOne("B", 20, centreY, 21, nullptr, 128);
        ASSERT_FALSE(head.ink.empty());
        EXPECT_NEAR(head.ink.height(), 7, 1) << "at y " << centreY;
        EXPECT_NEAR((head.ink.top + head.ink.bottom) / 2.0, centreY - 0.5, 1.0) << "at y " << centreY;
        EXPECT_NEAR(head.measured.height, 7, 1);
    }
}

TEST(Symbols, InkIsAnchoredByItsLeftEdgeAndVerticalMiddle) {
    test::GuiApp();
    struct Case {
        const char* codes;
        int size;
    };
    // Symmetric clefs and accidentals, heads of every width, rests, a drawn tremolo, waves, and a
    // two-digit time signature as one text.
    const Case cases[] = {{"]", 23}, {"D", 19}, {"F", 19}, {"=", 21},
                          {"A", 21}, {"C", 21},  {"U", 19}, {"V", 19}, {".", 21}, {"G", 28}, {"P", 22},  {"Q", 20}, {"W", 20}, {"Z", 20}, {"[", 20}, {"12", 23}};
    for (const Case& c : cases) {
        const int x = 40, centreY = 60;
        const Drawn drawn = DrawOne(c.codes, x, centreY, c.size);
        ASSERT_FALSE(drawn.ink.empty()) << c.codes;
        EXPECT_NEAR(drawn.ink.left, x, 1) << c.codes;
        EXPECT_NEAR((drawn.ink.top + drawn.ink.bottom) / 2.0, centreY - 0.5, 1.5) << c.codes;
        // The measured size is the drawn ink, so the drawing code can centre and stack symbols.
        EXPECT_NEAR(drawn.ink.width(), drawn.measured.width, 2) << c.codes;
        EXPECT_NEAR(drawn.ink.height(), drawn.measured.height, 2) << c.codes;
    }
}

// A clef stands on its own line and a flat's bowl on its note's place: their ink reaches further
// on one side of the given y than on the other.
TEST(Symbols, ClefsAndFlatsSitOnTheirLine) {
    test::GuiApp();
    struct Case {
        const char* code;
        int size;
        bool plusHaut;  // more ink above the line than below
    };
    for (const Case& c : {Case{":", 23, true}, Case{";", 23, false}, Case{"E", 19, true}}) {
        const int y = 60;
        const Drawn drawn = DrawOne(c.code, 40, y, c.size);
        ASSERT_FALSE(drawn.ink.empty()) << c.code;
        EXPECT_LT(drawn.ink.top, y) << c.code;
        EXPECT_GT(drawn.ink.bottom, y) << c.code;
        EXPECT_EQ(y - drawn.ink.top > drawn.ink.bottom - y, c.plusHaut) << c.code;
        EXPECT_NEAR(drawn.ink.left, 40, 1) << c.code;
    }
}

TEST(Symbols, AHiHatMarkSitsAboveTheHeadWithoutMovingIt) {
    test::GuiApp();
    const Drawn closed = DrawOne("^", 40, 60, 20);
    for (const char* marked : {"a", "b"}) {
        const Drawn open = DrawOne(marked, 40, 60, 20);
        EXPECT_NEAR(open.ink.bottom, closed.ink.bottom, 1) << marked << ": the head stays on its position";
        EXPECT_LT(open.ink.top, closed.ink.top - 3) << marked << ": the mark stands above it";
        EXPECT_NEAR(open.ink.height(), open.measured.height, 2) << marked << ": the size counts the mark";
    }
}

TEST(Symbols, FlagsHangFromTheEndOfTheirStem) {
    test::GuiApp();
    // A flag is centred 3 D pixels beyond a stem end 1 pixel from the note's reference height
    // (up) or 5 pixels (down, where the stem is 4 pixels lower): its join with the stem goes there.
    struct Case {
        char code;
        int duration;
        bool up;
    };
    const Case cases[] = {{'H', 1, true}, {'I', 2, true}, {'J', 3, true}, {'K', 4, true},
                          {'L', 1, false}, {'M', 2, false}, {'N', 3, false}, {'O', 4, false}};
    for (const Case& c : cases) {
        const int centreY = c.up ? 80 : 40;
        const Drawn flag = DrawOne(std::string(1, c.code), 40, centreY, 21);
        ASSERT_FALSE(flag.ink.empty()) << c.code;
        if (c.up)
            EXPECT_NEAR(flag.ink.top, centreY + 3 * c.duration - 1, 1) << c.code << ": top at the stem end";
        else
            EXPECT_NEAR(flag.ink.bottom + 1, centreY + 5 - 3 * c.duration, 1) << c.code << ": bottom at the stem end";
        EXPECT_NEAR(flag.ink.left, 40, 1) << c.code;
    }
}

TEST(Symbols, SizesScaleTheSymbols) {
    test::GuiApp();
    const Drawn clef = DrawOne(":", 20, 60, 23);
    const Drawn sharp = DrawOne("D", 20, 60, 19);
    const Drawn printed = DrawOne("D", 20, 60, 38);
    // A treble clef spans more than the four staff spaces of its 23-point em; a sharp about three.
    EXPECT_GT(clef.ink.height(), 4 * 23 * 96 / 72 / 4);
    EXPECT_NEAR(sharp.ink.height(), 0.75 * 19 * 96 / 72, 2);
    EXPECT_NEAR(printed.ink.height(), 2 * sharp.ink.height(), 2);
}

TEST(Symbols, TwoDigitTimeSignaturesAreCentredAsOneText) {
    test::GuiApp();
    for (const char* digits : {"4", "12", "32"}) {
        QtCanvas canvas(120, 60);
        canvas.drawSymbolsCentred(digits, 60, 30, 23, 0);
        const test::Ink ink = test::InkOf(*canvas.image());
        ASSERT_FALSE(ink.empty()) << digits;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 60, 1.5) << digits;
    }
}

TEST(Symbols, AMissingOrBrokenFontDrawsNothingAndNeverFails) {
    test::GuiApp();
    const std::filesystem::path junk = std::filesystem::temp_directory_path() / "tablomatic-not-a-font.otf";
    {
        std::ofstream out(junk, std::ios::binary);
        out << "this is not a font";
    }
    for (const std::string& path : {std::string(), std::string("/nonexistent/emmentaler-20.otf"), junk.string()}) {
        const auto font = SymbolFont::Load(path);
        EXPECT_FALSE(font->available()) << path;
        EXPECT_EQ(font->glyphIndex('B'), 0u) << path;
        EXPECT_FALSE(font->canDraw('B')) << path;
        const Drawn drawn = DrawOne(AllCodes, 10, 60, 21, font.get());
        EXPECT_TRUE(drawn.ink.empty()) << path;
        EXPECT_EQ(drawn.measured, (Size{0, 0})) << path;
    }
    std::filesystem::remove(junk);
}

// A build tree keeps the font beside the program; an installed program finds it in
// <prefix>/share/tablomatic/fonts, whatever the folder it was configured with.
TEST(Symbols, TheFontIsFoundBesideTheProgramOrInTheInstalledLayout) {
    const test::DossierTemporaire temporaire;
    const std::filesystem::path prefix = temporaire.Dossier();
    const std::string installed = temporaire.Ecrire("share/tablomatic/fonts/" + std::string(SymbolFont::FileName), "x");
    std::filesystem::create_directories(prefix / "bin");
    EXPECT_EQ(SymbolFont::FindFontFileFor((prefix / "bin").string()), installed);

    const std::string beside = temporaire.Ecrire("bin/" + std::string(SymbolFont::FileName), "x");
    EXPECT_EQ(SymbolFont::FindFontFileFor((prefix / "bin").string()), beside);

    const std::string elsewhere = SymbolFont::FindFontFileFor(temporaire.Chemin("nowhere/bin"));
    EXPECT_EQ(elsewhere.find(temporaire.Chemin()), std::string::npos) << "only the configured font is left";
}

TEST(Symbols, UnknownCodesAreSkipped) {
    test::GuiApp();
    const Drawn alone = DrawOne("B", 30, 60, 21);
    const Drawn withUnknown = DrawOne("xB~", 30, 60, 21);
    EXPECT_EQ(withUnknown.ink.left, alone.ink.left);
    EXPECT_EQ(withUnknown.ink.width(), alone.ink.width());
    EXPECT_TRUE(DrawOne("x", 30, 60, 21).ink.empty());
}

}  // namespace
}  // namespace tablo

namespace tablo {
namespace {

// The program makes its application in main() and ends it before the process exits; the fonts
// the symbols cached must not crash the exit then. Run in a fresh process of its own, where no
// other test has made the shared application.
void DrawInAnApplicationThatEnds() {
    {
        int argc = 1;
        char name[] = "symbols";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        QtCanvas canvas(40, 40);
        canvas.drawSymbols("B:D", 10, 20, 21, 0);
    }
    std::exit(0);
}

TEST(SymbolsDeathTest, AProgramThatEndsItsApplicationFirstExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawInAnApplicationThatEnds(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tablo
