#include "files/BackgroundWriter.h"

#include <fcntl.h>

#include "files/AtomicFile.h"

namespace tablo {

EcrivainDeFond::EcrivainDeFond(int fd) : fd_(fd), thread_([this] { Boucle(); }) {}

EcrivainDeFond::~EcrivainDeFond() { Terminer(); }

bool EcrivainDeFond::Envoyer(std::vector<std::uint8_t>& buffer) {
    std::unique_lock verrou(mutex_);
    changement_.wait(verrou, [&] { return enAttente_.size() < kMaxEnAttente || !ok_; });
    if (!ok_) return false;
    enAttente_.push_back(std::move(buffer));
    buffer = {};
    if (!libres_.empty()) {
        buffer = std::move(libres_.back());
        libres_.pop_back();
    }
    changement_.notify_all();
    return true;
}

bool EcrivainDeFond::Terminer() {
    {
        std::lock_guard verrou(mutex_);
        fin_ = true;
    }
    changement_.notify_all();
    if (thread_.joinable()) thread_.join();
    return ok_;
}

void EcrivainDeFond::Boucle() {
    std::unique_lock verrou(mutex_);
    for (;;) {
        changement_.wait(verrou, [&] { return !enAttente_.empty() || fin_; });
        if (enAttente_.empty()) return;
        std::vector<std::uint8_t> buffer = std::move(enAttente_.front());
        enAttente_.pop_front();
        changement_.notify_all();
        verrou.unlock();
        const bool ecrit = EcrireTout(fd_, buffer.data(), buffer.size());
        // Start the disk on these bytes now rather than at the final fsync, which then has
        // little left to wait for. Only a hint: a file system without it loses nothing.
        if (ecrit) ::sync_file_range(fd_, ecrits_, static_cast<off_t>(buffer.size()), SYNC_FILE_RANGE_WRITE);
        ecrits_ += static_cast<off_t>(buffer.size());
        buffer.clear();
        verrou.lock();
        if (!ecrit) ok_ = false;
        libres_.push_back(std::move(buffer));
        changement_.notify_all();
    }
}

}  // namespace tablo
