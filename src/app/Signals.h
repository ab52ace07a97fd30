#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace tablo {

// Ends the program on SIGTERM and SIGINT as closing its window does, so that the settings are
// still written when the session ends or the terminal is interrupted. The handler only writes a
// byte to a socket; the event loop reads it and quits.
class FinSurSignal : public QObject {
public:
    FinSurSignal();
    ~FinSurSignal() override;

private:
    std::unique_ptr<QSocketNotifier> notificateur_;
};

}  // namespace tablo
