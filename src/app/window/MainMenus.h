#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QMainWindow;
class QMenu;
class QToolBar;

namespace tablo {

class CommandActions;
class cPartition;

// What the menus' own entries (recent files, markers, languages) ask the window to do.
struct MenuHandlers {
    std::function<void(const std::string& path)> openRecent;
    std::function<void(int marker)> goToMarker;
    std::function<void(int marker)> playFromMarker;
    std::function<void(const std::string& language)> switchLanguage;
};

// The menu bar, the toolbars and the score's pop-up menu, built from lists of command names over
// the window's command actions; and the menus whose entries change (recent files, markers,
// languages).
class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(QMainWindow& window, CommandActions& actions, MenuHandlers handlers, std::string languageFolder);

    // The eleven toolbars the toolbar commands toggle, by their tag (1 "Standard" .. 11 the
    // track selector); the last two are not docked (they sit between the score and the panel).
    QToolBar* toolbar(int tag) const { return toolbars_.at(static_cast<size_t>(tag - 1)); }
    QToolBar* effectsBar() const { return toolbar(7); }
    QToolBar* trackBar() const { return toolbar(11); }
    QMenu* scorePopup() const { return scorePopup_; }

    // Texts of the menu titles and of the entries built here, from the language patch.
    void applyTexts();
    void rebuildRecentFiles(const std::vector<std::string>& files);
    void rebuildMarkers(const cPartition& song);
    void rebuildLanguages(const std::string& current);

    // Docks every toolbar at its default place and shows it.
    void defaultPositions();
    // Shows or hides the eleven toolbars at once (the menu bar stays).
    void showAll(bool visible);
    // The toolbar commands' check marks, from the toolbars' visibility.
    void syncToolbarChecks();

private:
    QMenu* buildMenu(const std::vector<std::string_view>& items, QMenu* into);
    QToolBar* buildToolbar(const char* objectName, const std::vector<std::string_view>& items);
    void addDropDown(QToolBar* bar, std::string_view item);
    QMenu* newMenu(int titleSlot, std::string_view title, QMenu* parent);
    void fillMarkerMenu(QMenu* menu, const cPartition& song, bool play);

    QMainWindow& window_;
    CommandActions& actions_;
    MenuHandlers handlers_;
    std::string languageFolder_;
    std::vector<QToolBar*> toolbars_;
    std::vector<std::pair<QMenu*, int>> titled_;  // menus whose title is a slot of "MN_000"
    std::vector<QMenu*> recentMenus_, goToMenus_, playMenus_;
    QMenu* languageMenu_ = nullptr;
    QMenu* scorePopup_ = nullptr;
};

}  // namespace tablo
