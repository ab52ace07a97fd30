#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace tablo {

// Ends the program on SIGTERM and SIGINT as closing its window does, so that the settings are
// still written when the session ends or the terminal is interrupted. The handler only writes a
// byte to a socket; the event loop reads it and quits.
class FinSurSignal : public QObject {
public:
    FinSurSignal();
    ~FinSurSignal() override;
    // Whether SIGTERM or SIGINT has come: the start checks it after dialogs shown before the event
    // loop, whose own loops the signal ends without ending the program.
    bool Demandee() const;

private:
    std::unique_ptr<QSocketNotifier> notificateur_;
    // A signal heard before the main event loop runs (while the settings are read or a window is
    // built) asks an exit that no loop is there to take; this watch asks again from whichever loop
    // runs next, so that the request is never lost.
    QTimer veille_;
};

}  // namespace tablo
