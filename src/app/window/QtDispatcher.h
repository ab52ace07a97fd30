#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include "sound/MidiNotice.h"

namespace tablo {

// Runs the player's notices on the window's thread, from the event loop, in the order posted.
class QtDispatcher : public Dispatcher {
public:
    void Post(std::function<void()> task) override {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
    }
};

}  // namespace tablo
