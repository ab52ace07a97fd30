#include "display/Symbols.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QThread>
#include <QFontDatabase>
#include <QFont>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace tablo {

namespace {

namespace fs = std::filesystem;

// The mapping. Most codes have an obvious glyph; the others were chosen as follows.
//
// | code      | choice                    | why                                                   |
// |-----------|---------------------------|-------------------------------------------------------|
// | ":" ";" "]" | clefs, hung: origin at y | a clef belongs on its line (G, F, middle), which is    |
// |           |                           | where the font puts each clef's origin                 |
// | "D" "E" "F" | accidentals, hung: origin | a flat's bowl, not its ink's middle, marks its place:  |
// |           | at y                      | the font's origin does                                 |
// | "U"       | noteheads.s2harmonic      | the diamond of harmonic notes, on the staff and beside |
// |           |                           | a fret for the artificial kinds                        |
// | "V"       | scripts.flageolet         | the small circle that marks a natural harmonic         |
// | "^"       | noteheads.s2cross         | hi-hats closed and pedal, side stick, cowbell,         |
// |           |                           | tambourine, rides: the usual cross                     |
// | "_"       | noteheads.s2xcircle       | crash cymbals: a circled cross, unlike the hi-hat      |
// | "`"       | noteheads.s2diamond       | china cymbal: a shape of its own                       |
// | "a"       | noteheads.s2cross under   | open hi-hat: the cross with the usual small circle     |
// |           | scripts.open              | above it                                               |
// | "b"       | noteheads.s2cross under   | half-open hi-hat: the cross with the slashed circle    |
// |           | scripts.halfopen          |                                                        |
// | "."       | noteheads.s2triangle      | a drum key with no place of its own: visibly different |
// | "G"       | noteheads.s2 at 0.55      | a grace head two thirds of a normal one, at the larger |
// |           |                           | size the table asks for                                |
// | "Y" "X" "W" | drawn: 1, 2, 3 strokes  | the font has no tremolo strokes: slanted bars          |
// | "H".."K"  | flags.u3..u6, hung: origin| the stems do not grow with the flag count; the flag's  |
// |           | 3D - 1 px below y at 21   | centre is asked 3D px (D = 1 eighth .. 4 sixty-fourth) |
// | "L".."O"  | flags.d3..d6, hung: origin| past a stem end 1 px (up) or 5 px (down) from it, so   |
// |           | 5 - 3D px below y at 21   | the glyph's join with its stem is put on that stem end |
// | "Z"       | scripts.trill_element     | one wave of a vibrato or trill line                    |
// | "\\"      | scripts.trill             | the "tr" that starts a trill line                      |
// | "["       | scripts.trill_element x1.6| a wide vibrato: the same wave, larger                  |
constexpr std::array<SymbolEntry, 48> Table = {{
    {'0', "zero", 1.0, 0, "time-signature digit 0", "", false, 0},
    {'1', "one", 1.0, 0, "time-signature digit 1", "", false, 0},
    {'2', "two", 1.0, 0, "time-signature digit 2", "", false, 0},
    {'3', "three", 1.0, 0, "time-signature digit 3", "", false, 0},
    {'4', "four", 1.0, 0, "time-signature digit 4", "", false, 0},
    {'5', "five", 1.0, 0, "time-signature digit 5", "", false, 0},
    {'6', "six", 1.0, 0, "time-signature digit 6", "", false, 0},
    {'7', "seven", 1.0, 0, "time-signature digit 7", "", false, 0},
    {'8', "eight", 1.0, 0, "time-signature digit 8", "", false, 0},
    {'9', "nine", 1.0, 0, "time-signature digit 9", "", false, 0},
    {':', "clefs.G", 1.0, 0, "treble clef", "", true, 0},
    {';', "clefs.F", 1.0, 0, "bass clef", "", true, 0},
    {']', "clefs.percussion", 1.0, 0, "percussion clef", "", true, 0},
    {'D', "accidentals.sharp", 1.0, 0, "sharp", "", true, 0},
    {'E', "accidentals.flat", 1.0, 0, "flat", "", true, 0},
    {'F', "accidentals.natural", 1.0, 0, "natural", "", true, 0},
    {'B', "noteheads.s2", 1.0, 0, "filled note head", "", false, 0},
    {'A', "noteheads.s1", 1.0, 0, "half-note head", "", false, 0},
    {'=', "noteheads.s0", 1.0, 0, "whole-note head", "", false, 0},
    {'C', "noteheads.s2cross", 1.0, 0, "cross head", "", false, 0},
    {'U', "noteheads.s2harmonic", 1.0, 0, "diamond head, harmonic mark", "", false, 0},
    {'V', "scripts.flageolet", 1.0, 0, "natural-harmonic mark", "", false, 0},
    {'^', "noteheads.s2cross", 1.0, 0, "drum head: hi-hat, rides, small percussion", "", false, 0},
    {'_', "noteheads.s2xcircle", 1.0, 0, "drum head: crash cymbal", "", false, 0},
    {'`', "noteheads.s2diamond", 1.0, 0, "drum head: china cymbal", "", false, 0},
    {'a', "noteheads.s2cross", 1.0, 0, "drum head: open hi-hat", "scripts.open", false, 0},
    {'b', "noteheads.s2cross", 1.0, 0, "drum head: half-open hi-hat", "scripts.halfopen", false, 0},
    {'.', "noteheads.s2triangle", 1.0, 0, "drum head: other keys", "", false, 0},
    {'G', "noteheads.s2", 0.55, 0, "grace-note head", "", false, 0},
    {'H', "flags.u3", 1.0, 0, "eighth flag, stem up", "", true, 71},
    {'I', "flags.u4", 1.0, 0, "sixteenth flag, stem up", "", true, 179},
    {'J', "flags.u5", 1.0, 0, "thirty-second flag, stem up", "", true, 286},
    {'K', "flags.u6", 1.0, 0, "sixty-fourth flag, stem up", "", true, 393},
    {'L', "flags.d3", 1.0, 0, "eighth flag, stem down", "", true, 71},
    {'M', "flags.d4", 1.0, 0, "sixteenth flag, stem down", "", true, -36},
    {'N', "flags.d5", 1.0, 0, "thirty-second flag, stem down", "", true, -143},
    {'O', "flags.d6", 1.0, 0, "sixty-fourth flag, stem down", "", true, -250},
    {'P', "rests.2", 1.0, 0, "quarter rest", "", false, 0},
    {'Q', "rests.3", 1.0, 0, "eighth rest", "", false, 0},
    {'R', "rests.4", 1.0, 0, "sixteenth rest", "", false, 0},
    {'S', "rests.5", 1.0, 0, "thirty-second rest", "", false, 0},
    {'T', "rests.6", 1.0, 0, "sixty-fourth rest", "", false, 0},
    {'Y', "", 1.0, 1, "tremolo picking, eighth", "", false, 0},
    {'X', "", 1.0, 2, "tremolo picking, sixteenth", "", false, 0},
    {'W', "", 1.0, 3, "tremolo picking, thirty-second", "", false, 0},
    {'Z', "scripts.trill_element", 1.0, 0, "one wave of a vibrato or trill line", "", false, 0},
    {'\\', "scripts.trill", 1.0, 0, "start of a trill line", "", false, 0},
    {'[', "scripts.trill_element", 1.6, 0, "one wave of a wide vibrato", "", false, 0},
}};

const std::array<SymbolEntry, 48>& AllEntries() { return Table; }

// Drawn tremolo strokes, in font units (1000 to the em, y upwards): slanted bars a little wider
// than a note head, one staff space apart.
constexpr double StrokeWidth = 300;
constexpr double StrokeRise = 120;
constexpr double StrokeThickness = 110;
constexpr double StrokeStep = 250;

struct Box {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // font units, y upwards
};

struct Glyph {
    unsigned index = 0;  // 0: none
    Box ink;             // of the glyph alone: the vertical anchor
    Box all;             // with its mark
    double advance = 0;
    bool drawable = false;
    unsigned markIndex = 0;     // 0: no mark
    double markX = 0, markY = 0;  // the mark's origin from the glyph's origin
};

// A mark sits this far above its head, in font units (a third of a staff space).
constexpr double MarkGap = 80;

Box StrokesBox(int strokes) {
    return {0, 0, StrokeWidth, StrokeRise + StrokeThickness + (strokes - 1) * StrokeStep};
}

struct FreeTypeLibrary {
    FT_Library handle = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~FreeTypeLibrary() {
        if (handle) FT_Done_FreeType(handle);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

struct FreeTypeFace {
    FT_Face handle = nullptr;
    ~FreeTypeFace() {
        if (handle) FT_Done_Face(handle);
    }
};

std::string ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A music font is well under a megabyte; anything far larger is not the file we want.
    if (error || size == 0 || size > 16u * 1024 * 1024) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

// The Qt font at one pixel size per em, made on first use, one cache per thread (a font engine
// belongs to the thread that made it). Kept per thread also for the program's end: thread
// objects go before static ones, and this one, made after Qt's own per-thread data, goes before
// it, so the fonts never outlive the Qt data they release into. Fonts of an application that
// has ended are dropped when the next one asks.
class RawFontCache {
public:
    QRawFont Get(const QByteArray& data, double emPixels) {
        const auto* app = QCoreApplication::instance();
        if (app != application_) {
            fonts_.clear();
            DropEmbedded();
            application_ = app;
        }
        const long key = std::lround(emPixels * 64);
        if (Embedding().depth > 0 && app && QThread::currentThread() == app->thread()) {
            if (!embeddedBase_.isValid()) embeddedBase_ = Registered(data);
            if (embeddedBase_.isValid()) {
                auto found = embedded_.find(key);
                if (found == embedded_.end()) {
                    QRawFont font = embeddedBase_;
                    font.setPixelSize(emPixels);
                    found = embedded_.emplace(key, font).first;
                }
                return found->second;
            }
        }
        auto found = fonts_.find(key);
        if (found == fonts_.end())
            found = fonts_.emplace(key, QRawFont(data, emPixels, QFont::PreferNoHinting)).first;
        return found->second;
    }

    void DropEmbedded() {
        embedded_.clear();
        embeddedBase_ = QRawFont();
    }

    static RawFontCache& ForThisThread() {
        thread_local RawFontCache cache;
        return cache;
    }

    // The registration shared by the EmbeddedSymbols alive on the application's thread.
    struct EmbeddingState {
        int depth = 0;
        int fontId = -1;
        QString family;
    };
    static EmbeddingState& Embedding() {
        static EmbeddingState state;
        return state;
    }

private:
    // The font of the database's family made from `data`; invalid (then the bare data serve) when
    // the database gives another face for that family, whose glyph numbers would not match.
    static QRawFont Registered(const QByteArray& data) {
        EmbeddingState& e = Embedding();
        if (e.fontId < 0) {
            e.fontId = QFontDatabase::addApplicationFontFromData(data);
            const QStringList families = e.fontId < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(e.fontId);
            e.family = families.isEmpty() ? QString() : families.front();
        }
        if (e.family.isEmpty()) return {};
        QFont font(e.family);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setPixelSize(100);
        const QRawFont raw = QRawFont::fromFont(font);
        const QRawFont bare(data, 100, QFont::PreferNoHinting);
        if (!raw.isValid() || raw.familyName() != e.family || raw.unitsPerEm() != bare.unitsPerEm() ||
            raw.fontTable("maxp") != bare.fontTable("maxp"))
            return {};
        return raw;
    }

    const QCoreApplication* application_ = nullptr;
    std::map<long, QRawFont> fonts_;
    QRawFont embeddedBase_;
    std::map<long, QRawFont> embedded_;
};

// Glyphs need the platform's font engine, which only a GUI application provides.
bool CanUseRawFonts() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

EmbeddedSymbols::EmbeddedSymbols() {
    const auto* app = QCoreApplication::instance();
    if (!CanUseRawFonts() || QThread::currentThread() != app->thread()) return;
    ++RawFontCache::Embedding().depth;
    counted_ = true;
}

EmbeddedSymbols::~EmbeddedSymbols() {
    if (!counted_) return;
    auto& e = RawFontCache::Embedding();
    if (--e.depth > 0) return;
    // The fonts made from the registered face go before the face itself.
    RawFontCache::ForThisThread().DropEmbedded();
    if (e.fontId >= 0) QFontDatabase::removeApplicationFont(e.fontId);
    e.fontId = -1;
    e.family.clear();
}

std::span<const SymbolEntry> SymbolTable() { return AllEntries(); }

const SymbolEntry* FindSymbol(char code) {
    const auto& all = AllEntries();
    const auto found = std::find_if(all.begin(), all.end(), [code](const SymbolEntry& e) { return e.code == code; });
    return found == all.end() ? nullptr : &*found;
}

struct SymbolFont::Impl {
    std::string path;
    bool available = false;
    QByteArray data;
    double unitsPerEm = 1000;
    std::array<Glyph, 128> glyphs{};

    const Glyph* GlyphOf(char code) const {
        const auto c = static_cast<unsigned char>(code);
        if (c >= glyphs.size() || !glyphs[c].drawable) return nullptr;
        return &glyphs[c];
    }

    // One placed symbol of a run: its entry, glyph and pen position in font units.
    struct Placed {
        const SymbolEntry* entry;
        const Glyph* glyph;
        double penX;
    };

    // Lays the codes side by side: the union of their ink in font units, and of the ink that
    // anchors them vertically (marks left out).
    struct RunBoxes {
        Box all;
        Box anchor;
    };
    RunBoxes Layout(std::string_view codes, std::vector<Placed>& placed) const {
        constexpr double Far = std::numeric_limits<double>::max();
        RunBoxes run{{Far, Far, -Far, -Far}, {Far, Far, -Far, -Far}};
        const auto grow = [](Box& box, const Box& ink, double pen, double s) {
            box.xMin = std::min(box.xMin, pen + ink.xMin * s);
            box.xMax = std::max(box.xMax, pen + ink.xMax * s);
            box.yMin = std::min(box.yMin, ink.yMin * s);
            box.yMax = std::max(box.yMax, ink.yMax * s);
        };
        double pen = 0;
        for (const char code : codes) {
            const SymbolEntry* entry = FindSymbol(code);
            const Glyph* glyph = GlyphOf(code);
            if (!entry || !glyph) continue;
            grow(run.all, glyph->all, pen, entry->scale);
            // A hung glyph anchors by an empty box at font height originBelow: that height goes
            // to the given y, which puts the origin originBelow units under it.
            const double hang = entry->originBelow;
            grow(run.anchor, entry->byOrigin ? Box{glyph->ink.xMin, hang, glyph->ink.xMax, hang} : glyph->ink, pen,
                 entry->byOrigin ? 1.0 : entry->scale);
            placed.push_back({entry, glyph, pen});
            pen += glyph->advance * entry->scale;
        }
        if (placed.empty()) return {};
        return run;
    }
};

SymbolFont::SymbolFont() : impl_(std::make_unique<Impl>()) {}
SymbolFont::~SymbolFont() = default;

std::unique_ptr<SymbolFont> SymbolFont::Load(const std::string& path) {
    std::unique_ptr<SymbolFont> font(new SymbolFont());  // the constructor is private to Load
    Impl& d = *font->impl_;
    d.path = path;
    const std::string bytes = path.empty() ? std::string() : ReadFile(path);
    if (bytes.empty()) return font;

    FreeTypeLibrary library;
    FreeTypeFace face;
    if (!library.handle ||
        FT_New_Memory_Face(library.handle, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face.handle) != 0)
        return font;
    if (!FT_HAS_GLYPH_NAMES(face.handle) || face.handle->units_per_EM == 0) return font;
    d.unitsPerEm = face.handle->units_per_EM;

    struct Outline {
        FT_UInt index = 0;
        Box ink;
        double advance = 0;
    };
    const auto outline = [&face](std::string_view glyphName) {
        const std::string name(glyphName);
        Outline o;
        const FT_UInt index = FT_Get_Name_Index(face.handle, name.c_str());
        if (index == 0 || FT_Load_Glyph(face.handle, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
            face.handle->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return o;
        FT_BBox bbox;
        if (FT_Outline_Get_BBox(&face.handle->glyph->outline, &bbox) != 0) return o;
        o.index = index;
        o.ink = {double(bbox.xMin), double(bbox.yMin), double(bbox.xMax), double(bbox.yMax)};
        o.advance = double(face.handle->glyph->metrics.horiAdvance);
        return o;
    };

    for (const SymbolEntry& entry : AllEntries()) {
        Glyph& glyph = d.glyphs[static_cast<unsigned char>(entry.code)];
        if (entry.glyph.empty()) {
            glyph.ink = glyph.all = StrokesBox(entry.strokes);
            glyph.advance = StrokeWidth + 60;
            glyph.drawable = true;
            continue;
        }
        const Outline main = outline(entry.glyph);
        if (main.index == 0) continue;
        glyph.index = main.index;
        glyph.ink = glyph.all = main.ink;
        glyph.advance = main.advance;
        glyph.drawable = true;
        if (entry.mark.empty()) continue;
        const Outline mark = outline(entry.mark);
        if (mark.index == 0) continue;  // the head alone is still the right symbol
        glyph.markIndex = mark.index;
        glyph.markX = (main.ink.xMin + main.ink.xMax) / 2 - (mark.ink.xMin + mark.ink.xMax) / 2;
        glyph.markY = main.ink.yMax + MarkGap - mark.ink.yMin;
        glyph.all.xMin = std::min(main.ink.xMin, mark.ink.xMin + glyph.markX);
        glyph.all.xMax = std::max(main.ink.xMax, mark.ink.xMax + glyph.markX);
        glyph.all.yMax = mark.ink.yMax + glyph.markY;
    }
    d.data = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    d.available = true;
    return font;
}

std::string SymbolFont::FindFontFile() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return FindFontFileFor(error ? std::string() : exe.parent_path().string());
}

std::string SymbolFont::FindFontFileFor(const std::string& programFolder) {
    std::error_code error;
    if (!programFolder.empty()) {
        const fs::path folder(programFolder);
        for (const fs::path& candidate : {folder / FileName, folder.parent_path() / "share/tablomatic/fonts" / FileName})
            if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
    }
#ifdef TABLO_SYMBOL_FONT_PATH
    if (fs::is_regular_file(TABLO_SYMBOL_FONT_PATH, error)) return TABLO_SYMBOL_FONT_PATH;
#endif
    return {};
}

const SymbolFont& SymbolFont::Shared() {
    static const std::unique_ptr<SymbolFont> shared = Load(FindFontFile());
    return *shared;
}

bool SymbolFont::available() const { return impl_->available; }
const std::string& SymbolFont::path() const { return impl_->path; }

unsigned SymbolFont::glyphIndex(char code) const {
    const Glyph* glyph = impl_->GlyphOf(code);
    return glyph ? glyph->index : 0;
}

bool SymbolFont::canDraw(char code) const { return FindSymbol(code) && impl_->GlyphOf(code); }

SymbolFont::Extent SymbolFont::measure(std::string_view codes, double emPixels) const {
    if (!impl_->available) return {};
    std::vector<Impl::Placed> placed;
    const Box run = impl_->Layout(codes, placed).all;
    const double unit = emPixels / impl_->unitsPerEm;
    return {(run.xMax - run.xMin) * unit, (run.yMax - run.yMin) * unit};
}

void SymbolFont::paint(QPainter& painter, std::string_view codes, double x, double centreY, double emPixels,
                       Colour colour) const {
    if (!impl_->available || emPixels <= 0 || !CanUseRawFonts()) return;
    // A score paints thousands of symbols a screen: the list is reused rather than reallocated.
    thread_local std::vector<Impl::Placed> placed;
    placed.clear();
    const Impl::RunBoxes run = impl_->Layout(codes, placed);
    if (placed.empty()) return;

    const double unit = emPixels / impl_->unitsPerEm;
    // Origin of the run (font point 0,0 of the first symbol) so that the ink lands on the anchors.
    const double originX = x - run.all.xMin * unit;
    const double baseline = centreY + (run.anchor.yMin + run.anchor.yMax) / 2 * unit;
    const QColor qcolour(RedOf(colour), GreenOf(colour), BlueOf(colour));

    // Only what is changed here is put back; a full save() and restore() of the painter costs
    // more than the glyph itself.
    const QPen penAvant = painter.pen();
    const QBrush brushAvant = painter.brush();
    const QPainter::RenderHints hintsAvant = painter.renderHints();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(qcolour);
    painter.setBrush(qcolour);
    for (const Impl::Placed& p : placed) {
        const double s = p.entry->scale;
        const double penX = originX + p.penX * unit;
        if (p.entry->glyph.empty()) {
            QPainterPath strokes;
            for (int k = 0; k < p.entry->strokes; ++k) {
                const double y0 = k * StrokeStep;
                const auto at = [&](double fx, double fy) { return QPointF(penX + fx * s * unit, baseline - fy * s * unit); };
                QPolygonF bar;
                bar << at(0, y0) << at(StrokeWidth, y0 + StrokeRise) << at(StrokeWidth, y0 + StrokeRise + StrokeThickness)
                    << at(0, y0 + StrokeThickness) << at(0, y0);
                strokes.addPolygon(bar);
            }
            painter.setPen(Qt::NoPen);
            painter.drawPath(strokes);
            painter.setPen(qcolour);
            continue;
        }
        QGlyphRun glyphRun;
        glyphRun.setRawFont(RawFontCache::ForThisThread().Get(impl_->data, emPixels * s));
        QList<quint32> indexes{static_cast<quint32>(p.glyph->index)};
        QList<QPointF> positions{QPointF(0, 0)};
        if (p.glyph->markIndex != 0) {
            indexes.append(static_cast<quint32>(p.glyph->markIndex));
            positions.append(QPointF(p.glyph->markX * s * unit, -p.glyph->markY * s * unit));
        }
        glyphRun.setGlyphIndexes(indexes);
        glyphRun.setPositions(positions);
        painter.drawGlyphRun(QPointF(penX, baseline), glyphRun);
    }
    painter.setPen(penAvant);
    painter.setBrush(brushAvant);
    painter.setRenderHints(hintsAvant, true);
    painter.setRenderHints(~hintsAvant, false);
}

}  // namespace tablo
