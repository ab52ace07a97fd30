#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace tablo::test {

// Runs `ouvrir`, which shows a modal dialog, and acts on that dialog from its event loop as a user
// would; a dialog the action leaves open is cancelled. False when no dialog opened.
template <class Ouvrir>
bool SurDialogueModal(const std::function<void(QDialog&)>& action, Ouvrir&& ouvrir) {
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogue) return;
        vu = true;
        action(*dialogue);
        if (dialogue->isVisible()) dialogue->reject();
    });
    ouvrir();
    return vu;
}

// A control of a dialog found by its object name; a missing one fails the test by its name.
template <class W>
W* Controle(const QWidget& dialogue, const char* nom) {
    W* c = dialogue.findChild<W*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

}  // namespace tablo::test
