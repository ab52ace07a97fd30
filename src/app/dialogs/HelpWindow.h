#pragma once

#include <QWidget>

#include <string>

class QTextBrowser;

namespace tablo {

// The chapter of the manual about a widget: the first window or panel up its parents that has
// one ("score" for the score, "mixer", "preferences", ...), else the contents ("index").
QString helpChapterFor(const QWidget* widget);

// The folder of the manual in a language ("en", "fr"): the base folder's "hlp/" first, then the
// installed shared files; empty when neither holds it.
QString manualFolder(const std::string& base, const QString& language);

// The manual's language for the help-language setting and the language patch: "fr" or "en"
// (German help falls back to English).
QString manualLanguage(int helpFile, const std::string& patch);

// The user manual: Markdown chapters shown in a browser window, with a contents link on top.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const std::string& base, QWidget* parent = nullptr);

    // Shows `chapter` ("score", "mixer"...) in the language the settings choose now.
    void showChapter(const QString& chapter);
    QTextBrowser* browser() const { return browser_; }
    // The chapter on screen.
    QString chapter() const { return chapter_; }

private:
    std::string base_;
    QTextBrowser* browser_ = nullptr;
    QString chapter_;
};

}  // namespace tablo
