// The page files of a song: a multi-page PDF has the page layout's page count, a page range
// prints only its pages, SVG pages are numbered files, and a failed write leaves nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/formats/PageFiles.h"
#include "display/PageLayout.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

cPartition LongSong(int measures) {
    cPartition s;
    // Measures are inserted with ChargementEnCours set, and the index is rebuilt once after it is
    // cleared. One measure exists from the start, so 400 gives 399 insertions.
    s.ChargementEnCours = true;
    for (int m = 1; m < measures; ++m) s.InsererMesureApres(s.DerniereMesure());
    s.ChargementEnCours = false;
    s.ReconstruireIndex();
    s.Informations.Title = "Long Song";
    return s;
}

// The "Pages:" line of pdfinfo, or -1 when the tool is missing or fails.
int PdfPages(const std::string& path) {
    // The path is quoted for the shell, and pdfinfo's errors are discarded.
    const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // A non-zero exit status from pdfinfo counts as a failure, even when some text was read.
    if (pclose(pipe) != 0) return -1;
    const size_t at = output.find("Pages:");
    // "Pages:" is six characters long, so stoi parses from just after it and skips the leading
    // spaces.
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + 6));
}

// The shell's command -v succeeds only when pdfinfo is on the PATH.
bool HavePdfInfo() { return std::system("command -v pdfinfo >/dev/null 2>&1") == 0; }

TEST(PageFilesTest, APdfHasThePagesOfItsLayoutAndARangeOnlyItsOwn) {
    if (!HavePdfInfo()) GTEST_SKIP() << "pdfinfo is missing (Debian package poppler-utils)";
    const test::DossierTemporaire folder;
    const cPartition song = LongSong(400);
    const PageLayout layout(song, TZoneImpression{}, PaperA4, {});
    // At least three pages are needed, so that the range below can pick pages from inside the
    // song.
    ASSERT_GE(layout.pageCount(), 3);
    const std::string all = folder.Chemin("all.pdf");
    ASSERT_TRUE(WritePdf(song, layout, all));
    EXPECT_EQ(PdfPages(all), layout.pageCount());
    const std::string some = folder.Chemin("some.pdf");
    // With these arguments the range holds two of the pages, and the file is expected to have
    // exactly that many.
    ASSERT_TRUE(WritePdf(song, layout, some, ChoosePages(false, "3", "2")));
    EXPECT_EQ(PdfPages(some), 2);
    // Nothing but the two files: no temporary was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Chemin()), fs::directory_iterator()), 2);
}

TEST(PageFilesTest, SvgPagesAreNumberedUnlessThereIsOnlyOne) {
    const test::DossierTemporaire folder;
    ConversionOptions options;
    options.base = folder.Chemin();
    std::ostringstream err;
    cPartition many = LongSong(160);
    // The page count comes from the same layout parameters, so the expected file names match what
    // the writer lays out.
    const int pages = PageLayout(many, TZoneImpression{}, PaperA4, {}).pageCount();
    ASSERT_EQ(WriteSvgFiles(many, folder.Chemin("many.svg"), options, err), 0) << err.str();
    for (int page = 1; page <= pages; ++page) EXPECT_TRUE(fs::exists(folder.Chemin("many-" + std::to_string(page) + ".svg")));
    EXPECT_FALSE(fs::exists(folder.Chemin("many.svg")));
    // There is no unnumbered file and no page past the last, so exactly pages files were written.
    EXPECT_FALSE(fs::exists(folder.Chemin("many-" + std::to_string(pages + 1) + ".svg")));

    // Four measures fit on one page, so the plain name is used without a number.
    cPartition one = LongSong(4);
    ASSERT_EQ(WriteSvgFiles(one, folder.Chemin("one.svg"), options, err), 0) << err.str();
    std::ifstream svg(folder.Chemin("one.svg"));
    const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Long Song"), std::string::npos);  // the title as text, not as outlines
}

TEST(PageFilesTest, AnUnwritableTargetFailsWithAMessageAndLeavesNothing) {
    const test::DossierTemporaire folder;
    ConversionOptions options;
    options.base = folder.Chemin();
    // The parent folder "missing" does not exist, so each format's writer must fail before writing
    // anything.
    for (const char* name : {"missing/song.pdf", "missing/song.svg"}) {
        std::ostringstream err;
        cPartition song = LongSong(4);
        const int status = FindFileFormat(name)->write(song, folder.Chemin(name), options, err);
        // The writer reports failure as status 1, and its message names the bad path.
        EXPECT_EQ(status, 1) << name;
        EXPECT_NE(err.str().find("missing"), std::string::npos) << err.str();
    }
    // The folder is still empty, so no partial or temporary file was left by either format.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Chemin()), fs::directory_iterator()), 0);
}

}  // namespace
}  // namespace tablo
