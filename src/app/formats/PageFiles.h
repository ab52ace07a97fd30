#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/formats/FileFormats.h"
#include "display/PageLayout.h"

class QPagedPaintDevice;
class QPainter;

namespace tablo {

// Writes the printed pages of a song read for "-o OUT.pdf": vector pages with real text and the
// music font embedded. Needs a QGuiApplication. Returns the exit status.
int WritePdfFile(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err);
// "-o OUT.svg": one SVG per page, OUT-1.svg, OUT-2.svg, ...; OUT.svg itself for a one-page song.
int WriteSvgFiles(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err);

// The page size a conversion asks for.
PaperSize PaperNamed(const std::string& name);

// Renders the pages of `range` one after the other on a paged device (a printer or a PDF writer)
// whose painter is active: each page is drawn, then the device moves on, so no more than one page
// is ever held. Returns the number of pages drawn.
int RenderPages(const cPartition& song, const PageLayout& layout, QPagedPaintDevice& device, QPainter& painter,
                PageRange range = {});

// Writes the pages of `range` as a PDF at `path`, through a temporary file renamed over the target
// only once complete. The document's title is the song's. False when the file could not be written.
bool WritePdf(const cPartition& song, const PageLayout& layout, const std::string& path, PageRange range = {});

// The names of the SVG files of a song of `pages` pages written as `path`.
std::string SvgPageName(const std::string& path, int page, int pages);

// The print style of the settings in the base folder (every default when there are none).
TZoneImpression PrintStyleOf(const std::string& base);

}  // namespace tablo
