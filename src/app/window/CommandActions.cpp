/*
 * Builds one QAction per command-table row, parented to the window and added to it, and runs each
 * through runCommand inside an edit scope. actions_ is filled in table order, so action() and
 * command() convert between an action and its row through commandIndex and the vector position.
 * After each command, the afterRun callback runs, or refresh() does when none is set.
 */
#include "app/window/CommandActions.h"

#include <QAction>
#include <QWidget>

#include "app/dialogs/FormDialog.h"
#include "app/document/SongDocument.h"
#include "app/window/CommandIcons.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"

namespace tablo {

CommandActions::CommandActions(QWidget& window, SongDocument& doc, CommandHost& host)
    : doc_(doc), host_(host) {
    for (const Command& c : commandTable()) {
        auto* a = ParentOwned<QAction>(&window);
        a->setObjectName(QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        // An empty shortcut string leaves the action with none. PortableText parses the stored
        // text the same way on every platform.
        if (!c.shortcut.empty())
            a->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut.data(), static_cast<qsizetype>(c.shortcut.size())),
                                        QKeySequence::PortableText));
        // The shortcut fires while any widget of this window has focus, not only the action's own
        // button.
        a->setShortcutContext(Qt::WindowShortcut);
        a->setCheckable(c.has(Checkable));
        a->setIcon(commandIcon(c));
        // Shortcuts of actions that sit in no visible menu work too.
        window.addAction(a);
        // The lambda holds a reference to the table row, so the command table must outlive these
        // actions.
        connect(a, &QAction::triggered, this, [this, &c] { trigger(c); });
        actions_.push_back(a);
    }
    // applyTexts() comes after the shortcuts are set because each hint quotes the action's
    // shortcut; refresh() then gives the first enabled states.
    applyTexts();
    refresh();
}

QAction* CommandActions::action(std::string_view name) const {
    const Command* c = findCommand(name);
    return c ? actions_[static_cast<size_t>(commandIndex(*c))] : nullptr;
}

// The action must be one built here: its position in actions_ is taken as its table index.
const Command& CommandActions::command(const QAction* action) const {
    const auto it = std::find(actions_.begin(), actions_.end(), action);
    return commandTable()[static_cast<size_t>(it - actions_.begin())];
}

void CommandActions::trigger(const Command& c) {
    {
        // The command's whole change is told once, after its undo step.
        SongDocument::EditScope edit(doc_);
        runCommand(doc_, host_, c);
    }
    // The window's refresh after a command includes the command states; refresh them here only
    // when nobody else does.
    if (afterRun_) afterRun_();
    else refresh();
}

QString CommandActions::caption(const Command& c) {
    return dialogText(kCommandBlock, captionSlot(commandIndex(c)), c.caption);
}

void CommandActions::applyTexts() {
    for (const Command& c : commandTable()) {
        QAction* a = actions_[static_cast<size_t>(commandIndex(c))];
        a->setText(caption(c));
        const std::string builtIn = c.hint.empty() ? defaultHint(c.caption) : std::string(c.hint);
        QString hint = dialogText(kCommandBlock, hintSlot(commandIndex(c)), builtIn);
        // The hint gains the shortcut as the platform writes it, e.g. a hint "Save" with Ctrl+S
        // becomes "Save (Ctrl+S)" on Windows or Linux.
        if (!a->shortcut().isEmpty()) hint += " (" + a->shortcut().toString(QKeySequence::NativeText) + ")";
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
}

void CommandActions::refresh() {
    for (const Command& c : commandTable()) {
        QAction* a = actions_[static_cast<size_t>(commandIndex(c))];
        // commandState is asked for every row on each refresh, so the cost grows with the table
        // size.
        const CommandState s = commandState(doc_, c);
        a->setEnabled(s.enabled);
        // The toolbar commands' marks follow the toolbars themselves (MainMenus keeps them).
        if (a->isCheckable() && c.family != Family::Toolbar) a->setChecked(s.checked);
    }
}

}  // namespace tablo
