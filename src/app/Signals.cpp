/*
 * Carries SIGTERM and SIGINT into the Qt event loop. The handler only sets a flag and writes one
 * byte into a socket pair, and a notifier on the other end wakes the loop, which exits. A 200 ms
 * timer polls the same flag as a second path. The state sits at file scope so that the handler,
 * which has no object, can reach it.
 */
#include "app/Signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>

namespace tablo {

namespace {

// Both ends stay -1 until socketpair succeeds. The destructor closes whichever are open and resets
// them to -1.
int paire[2] = {-1, -1};
volatile std::sig_atomic_t recu = 0;

// Does only async-signal-safe work: it stores a sig_atomic_t and calls write(). A failed write is
// ignored because the timer still sees recu.
void SurSignal(int) {
    recu = 1;
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(paire[0], &octet, 1);
}

}  // namespace

FinSurSignal::FinSurSignal() {
    // If the pair cannot be made, the constructor returns before sigaction, so both signals keep
    // their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) return;
    notificateur_ = std::make_unique<QSocketNotifier>(paire[1], QSocketNotifier::Read);
    connect(notificateur_.get(), &QSocketNotifier::activated, this, [] {
        char octet = 0;
        [[maybe_unused]] const ssize_t n = ::read(paire[1], &octet, 1);
        // exit() ends every running event loop, a modal dialog's included, where quit() would
        // only ask the windows to close.
        QCoreApplication::exit(0);
    });
    veille_.setInterval(200);
    connect(&veille_, &QTimer::timeout, this, [] {
        if (recu != 0) QCoreApplication::exit(0);
    });
    veille_.start();
    struct sigaction action {};
    action.sa_handler = SurSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool FinSurSignal::Demandee() const { return recu != 0; }

FinSurSignal::~FinSurSignal() {
    // Default actions come back before the descriptors close, so the handler never writes to a
    // closed socket.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    notificateur_.reset();
    for (int& fd : paire) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace tablo
