/*
 * Checks the manual and the help window. First, every chapter in both languages must open with a
 * "# " title, and every Markdown link in it must point to a chapter file that exists. Second, the
 * chapter follows the widget that has the focus, and the language follows the help-file setting
 * read at each showChapter call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include "app/dialogs/HelpWindow.h"
#include "app/dialogs/PreferencesDialog.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

// The chapters each language must ship, named as their files without ".md".
const char* const kChapters[] = {"index",    "score",         "keyboard",     "effects",     "playback",  "mixer",
                                 "printing", "import-export", "command-line", "preferences", "midi-setup"};

TEST(HelpWindow, EveryChapterExistsInBothLanguagesAndItsLinksLeadToAChapter) {
    for (const char* language : {"en", "fr"}) {
        // An empty folder means the language was not found; the assertion then stops the test.
        const QString folder = manualFolder(TABLO_SHARE, language);
        ASSERT_FALSE(folder.isEmpty()) << language;
        for (const char* chapter : kChapters) {
            QFile file(QDir(folder).filePath(QString(chapter) + ".md"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language << "/" << chapter;
            const QString text = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(text.startsWith("# ")) << language << "/" << chapter << " opens with its title";
            // Captures the target of each "](name.md)" link whose name is lowercase letters and
            // hyphens; links written in other forms are not checked.
            const QRegularExpression link(R"(\]\(([a-z-]+)\.md\))");
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                EXPECT_TRUE(QFile::exists(QDir(folder).filePath(target + ".md"))) << target.toStdString();
            }
        }
    }
}

TEST(HelpWindow, OpensAtTheChapterOfTheWidgetWithTheFocusInTheChosenLanguage) {
    Application();
    Reglages& r = reglages();
    const Reglages saved = r;
    Reglages copy;
    // The preferences dialog is built over a copy of the settings, and one of its inner widgets is
    // looked up by name.
    TFPref preferences(copy);
    QWidget* inside = preferences.findChild<QWidget*>("EspLignes");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(helpChapterFor(inside), "preferences");
    QWidget alone;
    // A widget that belongs to no known window falls back to the index chapter.
    EXPECT_EQ(helpChapterFor(&alone), "index");

    HelpWindow help(TABLO_SHARE);
    // The setting is changed between calls, so each showChapter call must read it again for the
    // text to switch language.
    r.Config.HelpFile = 1;  // French
    help.showChapter("mixer");
    EXPECT_EQ(help.chapter(), "mixer");
    EXPECT_TRUE(help.browser()->toPlainText().startsWith("La table de mixage"));
    r.Config.HelpFile = 2;  // English
    help.showChapter("score");
    EXPECT_TRUE(help.browser()->toPlainText().startsWith("The score window"));
    // An unknown chapter name shows the index instead.
    help.showChapter("no-such-chapter");
    EXPECT_EQ(help.chapter(), "index");
    r = saved;
}

}  // namespace
}  // namespace tablo::test
