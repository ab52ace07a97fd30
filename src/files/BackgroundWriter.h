#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tablo {

// Writes buffers to a file descriptor from a thread of its own, so that a save serialises the
// next part of the song while the previous one goes to disk. Buffers are taken by swapping, and a
// few are kept for reuse; at most a few megabytes wait at any time.
class EcrivainDeFond {
public:
    explicit EcrivainDeFond(int fd);
    ~EcrivainDeFond();
    EcrivainDeFond(const EcrivainDeFond&) = delete;
    EcrivainDeFond& operator=(const EcrivainDeFond&) = delete;

    // Takes the buffer's bytes (leaving `buffer` empty) and queues them; false once a write failed.
    bool Envoyer(std::vector<std::uint8_t>& buffer);
    // Waits until every queued byte is written; false when any write failed.
    bool Terminer();

private:
    static constexpr size_t kMaxEnAttente = 8;
    void Boucle();

    int fd_;
    off_t ecrits_ = 0;  // bytes written so far, from the start of the file
    std::mutex mutex_;
    std::condition_variable changement_;
    std::deque<std::vector<std::uint8_t>> enAttente_;
    std::vector<std::vector<std::uint8_t>> libres_;
    bool fin_ = false;
    bool ok_ = true;
    std::thread thread_;
};

}  // namespace tablo
