/*
 * Writes a song's printed pages as PDF or SVG files, or renders them on any paged device, with
 * Qt's painter. A PageLayout is built from the song, the base folder's print style, the paper name
 * and the cursor's view, and it splits the song into pages. A PageRenderer draws one page at a
 * time onto a QtCanvas that wraps the painter at 96 units per inch. Each file is written under a
 * temporary name carrying the process id and renamed over its target only after the painter ends.
 * When painting fails, the temporary is removed.
 */
#include "app/formats/PageFiles.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Settings.h"
#include "display/PageRenderer.h"
#include "display/QtCanvas.h"
#include "display/Symbols.h"
#include "files/AtomicFile.h"
#include "model/Text.h"
#include "model/edit/Lyrics.h"

namespace tablo {

namespace {

// Device pixels per inch of the written PDF: fine enough that rounding to whole page units never
// shows, and the text and lines stay vectors whatever it is.
constexpr int kPdfResolution = 600;

// A cursor on no existing track, such as 0 or beyond NbPistes, falls back to track 1.
PrintView ViewFor(const cPartition& song, const ConversionOptions& options) {
    PrintView view;
    view.multitrack = options.multipiste;
    view.notation = options.notation;
    view.track = song.Curseur.Piste >= 1 && song.Curseur.Piste <= song.NbPistes() ? song.Curseur.Piste : 1;
    return view;
}

// A temporary beside `path` that the caller renames over it once complete.
std::string TemporaryFor(const std::string& path) {
    // The process id keeps two processes writing the same target from sharing one temporary.
    return PrefixeTemporaire(path) + std::to_string(getpid());
}

bool Replace(const std::string& temporary, const std::string& path) {
    std::error_code ec;
    // The temporary is renamed onto CibleReelle(path) rather than onto the path as given.
    std::filesystem::rename(temporary, CibleReelle(path), ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

void DrawOnePage(const PageRenderer& renderer, QPainter& painter, int page, double devicePerUnit) {
    painter.save();
    // The scale maps layout units, at 96 per inch, to device pixels. save and restore keep the
    // scale from building up page after page.
    painter.scale(devicePerUnit, devicePerUnit);
    QtCanvas canvas(painter, 96);
    renderer.DrawPage(canvas, page);
    painter.restore();
}

}  // namespace

PaperSize PaperNamed(const std::string& name) { return name == "letter" ? PaperLetter : PaperA4; }

TZoneImpression PrintStyleOf(const std::string& base) {
    IniFile ini;
    ini.Load(CheminReglages(base));
    Reglages r;
    LireReglages(ini, r);
    return r.ParamImp[0];
}

int RenderPages(const cPartition& song, const PageLayout& layout, QPagedPaintDevice& device, QPainter& painter,
                PageRange range) {
    const PageRenderer renderer(song, layout);
    // For example, a PDF writer at 600 dots per inch gives 600 / 96 = 6.25 device pixels per
    // layout unit.
    const double devicePerUnit = device.logicalDpiX() / 96.0;
    int drawn = 0;
    for (int page = 1; page <= layout.pageCount(); ++page) {
        if (!range.contains(page)) continue;
        // A new page is started only between drawn pages, never before the first. A failed newPage
        // stops the loop, and the pages drawn so far are counted.
        if (drawn > 0 && !device.newPage()) break;
        DrawOnePage(renderer, painter, page, devicePerUnit);
        ++drawn;
    }
    return drawn;
}

bool WritePdf(const cPartition& song, const PageLayout& layout, const std::string& path, PageRange range) {
    const std::string temporary = TemporaryFor(path);
    {
        const EmbeddedSymbols embedded;  // outlives the writer, which writes the fonts as it ends
        QPdfWriter writer(QString::fromStdString(temporary));
        writer.setResolution(kPdfResolution);
        writer.setTitle(QString::fromStdString(Cp1252VersUtf8(song.Informations.Title)));
        writer.setCreator(QStringLiteral("Tablomatic"));
        // The page size is the layout's page width and height times its scale, in millimetres,
        // with no margins.
        const QSizeF size(layout.pageWidth() * layout.scale(), layout.pageHeight() * layout.scale());
        writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        bool ok = painter.begin(&writer);
        if (ok) {
            RenderPages(song, layout, writer, painter, range);
            // The result of end is kept because the PDF is completed as painting ends.
            ok = painter.end();
        }
        if (!ok) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // The rename happens only after the writer's scope has closed, so the file it renames is
    // complete.
    return Replace(temporary, path);
}

std::string SvgPageName(const std::string& path, int page, int pages) {
    // For example, "dir/OUT.svg" gives "dir/OUT.svg" for a one-page song, and "dir/OUT-2.svg" for
    // page 2 of 3.
    if (pages <= 1) return path;
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(page) + p.extension().string())).string();
}

int WritePdfFile(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    DistribuerParolesChanson(song);  // the syllables under their beats, as the editor opens it
    const PageLayout layout(song, PrintStyleOf(options.base), PaperNamed(options.paper), ViewFor(song, options));
    if (WritePdf(song, layout, out)) return 0;
    AfficherErreurFichier(err, out, "MidiExp-EcritureFichierImpossibleEnregAb");
    return 1;
}

int WriteSvgFiles(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    DistribuerParolesChanson(song);
    const PageLayout layout(song, PrintStyleOf(options.base), PaperNamed(options.paper), ViewFor(song, options));
    const PageRenderer renderer(song, layout);
    // Each page's pixel size is its millimetres times PagePixelsPerMm and the layout scale,
    // rounded to whole pixels.
    const double units = PagePixelsPerMm * layout.scale();
    const QSize size(static_cast<int>(std::lround(layout.pageWidth() * units)),
                     static_cast<int>(std::lround(layout.pageHeight() * units)));
    for (int page = 1; page <= layout.pageCount(); ++page) {
        const std::string name = SvgPageName(out, page, layout.pageCount());
        const std::string temporary = TemporaryFor(name);
        {
            QSvgGenerator svg;
            svg.setFileName(QString::fromStdString(temporary));
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(96);
            svg.setTitle(QString::fromStdString(renderer.PageNumberText(page)));
            QPainter painter;
            bool ok = painter.begin(&svg);
            if (ok) {
                // Each page is filled with opaque white before the score is drawn on it.
                painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
                QtCanvas canvas(painter, 96);
                renderer.DrawPage(canvas, page);
                ok = painter.end();
            }
            if (!ok) {
                // The first page that fails ends the export. Pages already renamed stay in place.
                AfficherErreurFichier(err, name, "MidiExp-EcritureFichierImpossibleEnregAb");
                return 1;
            }
        }
        if (!Replace(temporary, name)) {
            AfficherErreurFichier(err, name, "MidiExp-EcritureFichierImpossibleEnregAb");
            return 1;
        }
    }
    return 0;
}

}  // namespace tablo
