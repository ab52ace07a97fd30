#pragma once

#include <QObject>

#include <functional>
#include <string_view>
#include <vector>

#include "app/commands/Commands.h"

class QAction;
class QWidget;

namespace tablo {

class SongDocument;

// One QAction per row of the command table, owned by the window: menus, toolbars and pop-up
// menus only point at them, so a command shows the same caption, check mark and enabled state
// everywhere and its shortcut works whether or not a button of it is visible.
class CommandActions : public QObject {
    Q_OBJECT
public:
    CommandActions(QWidget& window, SongDocument& doc, CommandHost& host);

    QAction* action(std::string_view name) const;
    const Command& command(const QAction* action) const;

    // Enabled states and check marks from the document.
    void refresh();
    // Captions and hints from the language patch ("MN400_000"), else the built-in texts.
    void applyTexts();
    // Runs after every command, once the document changed: the window refreshes what it shows,
    // the command states included (refresh()).
    void setAfterRun(std::function<void()> afterRun) { afterRun_ = std::move(afterRun); }

    // The caption of a command as the language gives it, access key included.
    static QString caption(const Command& command);

private:
    void trigger(const Command& command);

    SongDocument& doc_;
    CommandHost& host_;
    std::vector<QAction*> actions_;  // by table index; owned by the window
    std::function<void()> afterRun_;
};

}  // namespace tablo
