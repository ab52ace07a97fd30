/*
 * Finds and shows chapters of the Markdown user manual. helpChapterFor climbs a widget's parents
 * and matches each against a table of class names and chapters. manualFolder and manualLanguage
 * pick the folder. HelpWindow::showChapter combines them, falling back to English and then to
 * index.md, and records the chapter on screen. The browser's sourceChanged signal keeps that
 * record current when links are followed.
 */
#include "app/dialogs/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/BaseFolder.h"
#include "app/dialogs/FormDialog.h"
#include "config/Config.h"
#include "config/Settings.h"

namespace tablo {

namespace {

// Window and panel classes, and the chapter that explains them.
struct ChapterOf {
    const char* className;
    const char* chapter;
};
// Names are namespace-qualified because inherits matches Qt meta-object class names. Several
// windows share one chapter.
constexpr ChapterOf kChapters[] = {
    {"tablo::ScoreView", "score"},          {"tablo::ScoreArea", "score"},
    {"tablo::MixerPanel", "mixer"},         {"tablo::TFPref", "preferences"},
    {"tablo::TFMIDISetup", "midi-setup"},   {"tablo::TFApercuAvImp", "printing"},
    {"tablo::TFImpression", "printing"},    {"tablo::TFExportBMP", "printing"},
    {"tablo::TFMIDIImport", "import-export"}, {"tablo::TFImportASCII", "import-export"},
    {"tablo::TFExportASCII", "import-export"}, {"tablo::TFEffetCourbe", "effects"},
    {"tablo::TFEffetGraceNote", "effects"}, {"tablo::TFEffetTrill", "effects"},
    {"tablo::TFEffetBrush", "effects"},     {"tablo::TFChgtParam", "effects"},
    {"tablo::TFSpeedTrainer", "playback"},  {"tablo::TFTempo", "playback"},
};

}  // namespace

// The search goes from the widget outward and through the table in order, and the first match
// wins. For example, a button inside a TFEffetCourbe matches nothing itself, but its dialog gives
// "effects". A null widget gives "index".
QString helpChapterFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        for (const ChapterOf& c : kChapters)
            if (w->inherits(c.className)) return c.chapter;
    return "index";
}

// A folder counts only if it holds index.md. The base folder is tried first, then the shared
// folder, but only when DossierPartage is non-empty.
QString manualFolder(const std::string& base, const QString& language) {
    const QString inBase = QDir(QString::fromStdString(base)).filePath("hlp/" + language);
    if (QFileInfo::exists(inBase + "/index.md")) return inBase;
    const std::string shared = DossierPartage();
    if (!shared.empty()) {
        const QString installed = QDir(QString::fromStdString(shared)).filePath("hlp/" + language);
        if (QFileInfo::exists(installed + "/index.md")) return installed;
    }
    return {};
}

// Only the value 1 from HelpLanguage selects French; every other value selects English.
QString manualLanguage(int helpFile, const std::string& patch) {
    return HelpLanguage(helpFile, patch) == 1 ? "fr" : "en";
}

HelpWindow::HelpWindow(const std::string& base, QWidget* parent) : QWidget(parent, Qt::Window), base_(base) {
    setObjectName("HelpWindow");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("Manual");
    browser_->setOpenExternalLinks(true);
    column->addWidget(browser_);
    // A link followed inside the manual changes the chapter too.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& url) { chapter_ = QFileInfo(url.path()).completeBaseName(); });
    resize(760, 820);
}

// The settings are read on each call, so a language change applies to the next chapter shown. The
// search path is set to the chosen folder, and a chapter with no file there falls back to
// index.md.
void HelpWindow::showChapter(const QString& chapter) {
    const Reglages& r = reglages();
    QString folder = manualFolder(base_, manualLanguage(r.Config.HelpFile, r.Config.PatcheLangue));
    if (folder.isEmpty()) folder = manualFolder(base_, "en");
    if (folder.isEmpty()) {
        browser_->setPlainText(dialogText("DLG400_HELP_000", 2, "The manual is not installed."));
        return;
    }
    browser_->setSearchPaths({folder});
    QString file = QDir(folder).filePath(chapter + ".md");
    if (!QFileInfo::exists(file)) file = QDir(folder).filePath("index.md");
    browser_->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
    chapter_ = QFileInfo(file).completeBaseName();
}

}  // namespace tablo
