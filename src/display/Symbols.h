#pragma once

// The score's symbol characters and the font that draws them.
//
// The drawing code asks for music symbols by the character codes of one symbol table ("B" a
// filled note head, ":" a treble clef, "0".."9" time-signature digits...). Each code maps to a
// named glyph of Emmentaler, the OFL music font shipped by the Debian package lilypond-fonts,
// looked up by glyph name so that the mapping does not depend on where the font happens to put
// its glyphs. A few symbols have no glyph there and are drawn as shapes.
//
// Size: a symbol of size s points is drawn with an em of s points; the font's em is one staff
// height, so at 96 dpi size 21 gives a 28-pixel em and a 7-pixel staff space that one note head
// fills. Anchor: the left edge of the ink at x and the middle of the ink at the given y, both
// measured on the glyphs' own outlines (a music font's ascent and descent say nothing useful).
// A mark above a head (the open hi-hat's circle) is left out of the vertical anchor, so that the
// head stays on its staff position; it counts in the measured size. Flags are anchored by the
// point where they join their stem (see SymbolEntry::originBelow).
//
// When the font file is missing or unreadable the layer still answers: available() is false,
// sizes are zero and nothing is drawn.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "display/Canvas.h"

class QPainter;

namespace tablo {

struct SymbolEntry {
    char code = 0;
    std::string_view glyph;   // glyph name in the font; empty for a drawn shape
    double scale = 1.0;       // of the symbol size, where the font's glyph is made for another size
    int strokes = 0;          // tremolo strokes of a drawn shape
    std::string_view meaning;
    std::string_view mark;    // a glyph centred above the main one (open, half-open hi-hat)
    // Flags hang from their stem: instead of the ink's middle, the glyph's own origin (where the
    // stem joins it) goes this many font units (1000 to the em) below the given y.
    bool byOrigin = false;
    double originBelow = 0;
};

// Every code of the symbol table, in the table's order.
std::span<const SymbolEntry> SymbolTable();
// The entry of a code; nullptr when the code is not a symbol.
const SymbolEntry* FindSymbol(char code);

// While one lives, symbols painted on the application's own thread come from the font registered
// with the application's font database, which a PDF writer embeds as a subset and writes as text;
// otherwise (and on screens) from the bare font data, which a PDF gets as outlines, one per symbol.
// The registration ends with the last one, so that no font of the database outlives the page.
class EmbeddedSymbols {
public:
    EmbeddedSymbols();
    ~EmbeddedSymbols();
    EmbeddedSymbols(const EmbeddedSymbols&) = delete;
    EmbeddedSymbols& operator=(const EmbeddedSymbols&) = delete;

private:
    bool counted_ = false;
};

class SymbolFont {
public:
    // The program's font, loaded on first use from FindFontFile().
    static const SymbolFont& Shared();
    // A font loaded from a file; never null, unavailable when the file cannot be used.
    static std::unique_ptr<SymbolFont> Load(const std::string& path);
    // The font file of this program: see FindFontFileFor.
    static std::string FindFontFile();
    // The font file of a program in `programFolder`: beside it (a build tree), else in the
    // installed layout's <prefix>/share/tablomatic/fonts, else the one found when the program was
    // configured; empty when none exists.
    static std::string FindFontFileFor(const std::string& programFolder);
    static constexpr const char* FileName = "emmentaler-20.otf";

    ~SymbolFont();
    SymbolFont(const SymbolFont&) = delete;
    SymbolFont& operator=(const SymbolFont&) = delete;

    bool available() const;
    const std::string& path() const;
    // The glyph of a code in the font, 0 when the code is drawn, unknown or missing in the font.
    unsigned glyphIndex(char code) const;
    // Whether the code draws anything: a glyph that exists or a drawn shape.
    bool canDraw(char code) const;

    struct Extent {
        double width = 0;
        double height = 0;
    };
    // Ink size of the codes laid side by side with an em of `emPixels`.
    Extent measure(std::string_view codes, double emPixels) const;
    // Draws the codes in `colour` (0x00BBGGRR): ink's left edge at x, ink's middle at centreY.
    void paint(QPainter& painter, std::string_view codes, double x, double centreY, double emPixels,
               Colour colour) const;

private:
    SymbolFont();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tablo
