#include "files/BackgroundWriter.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "files/AtomicFile.h"
#include "files/SongFormat.h"

namespace tablo {

namespace {

constexpr int kMesuresParMorceau = 16;
constexpr int kMorceauxEnAvance = 6;  // pieces serialised ahead of the writer, at most
constexpr int kSerialiseurs = 2;

// The pieces of the cell area, serialised by the workers and taken in order by the writer.
class Morceaux {
public:
    Morceaux(const cPartition& song, int version)
        : song_(song), version_(version),
          nombre_((song.NbMesures() + kMesuresParMorceau - 1) / kMesuresParMorceau),
          octets_(static_cast<size_t>(nombre_)), prets_(static_cast<size_t>(nombre_), false) {}

    int Nombre() const { return nombre_; }

    // A worker: serialises the next piece not yet taken until none is left.
    void Travailler() {
        for (;;) {
            int i = 0;
            {
                std::unique_lock verrou(mutex_);
                changement_.wait(verrou, [&] { return echec_ || suivant_ >= nombre_ || suivant_ < ecrits_ + kMorceauxEnAvance; });
                if (echec_ || suivant_ >= nombre_) return;
                i = suivant_++;
            }
            ByteWriter out;
            {
                // A buffer already written reused: its memory is in place, no page is touched anew.
                std::lock_guard verrou(mutex_);
                if (!libres_.empty()) {
                    out.Reutiliser(std::move(libres_.back()));
                    libres_.pop_back();
                }
            }
            bool ok = true;
            try {
                const int premiere = i * kMesuresParMorceau + 1;
                EcrireCellules(out, song_, version_, premiere, std::min(premiere + kMesuresParMorceau - 1, song_.NbMesures()));
            } catch (...) {
                ok = false;  // out of memory: the save fails, the song is untouched
            }
            std::lock_guard verrou(mutex_);
            if (ok) {
                octets_[static_cast<size_t>(i)] = out.Prendre();
                prets_[static_cast<size_t>(i)] = true;
            } else {
                echec_ = true;
            }
            changement_.notify_all();
        }
    }

    // The writer: waits for piece i, hands it out and frees it; false when a worker failed.
    bool Prendre(int i, std::vector<std::uint8_t>& octets) {
        std::unique_lock verrou(mutex_);
        changement_.wait(verrou, [&] { return echec_ || prets_[static_cast<size_t>(i)]; });
        if (echec_) return false;
        octets = std::move(octets_[static_cast<size_t>(i)]);
        return true;
    }

    // Piece i is written; its buffer goes back for reuse.
    void Ecrit(int i, std::vector<std::uint8_t> buffer) {
        std::lock_guard verrou(mutex_);
        ecrits_ = i + 1;
        libres_.push_back(std::move(buffer));
        changement_.notify_all();
    }

    void Abandonner() {
        std::lock_guard verrou(mutex_);
        echec_ = true;
        changement_.notify_all();
    }

private:
    const cPartition& song_;
    const int version_;
    const int nombre_;
    std::vector<std::vector<std::uint8_t>> octets_;
    std::vector<bool> prets_;
    std::vector<std::vector<std::uint8_t>> libres_;
    std::mutex mutex_;
    std::condition_variable changement_;
    int suivant_ = 0;
    int ecrits_ = 0;
    bool echec_ = false;
};

// Writes bytes at the end of what is written so far and starts the disk on them now rather than
// at the final fsync, which then has little left to wait for (only a hint: nothing is lost
// where the file system ignores it).
class Sortie {
public:
    explicit Sortie(int fd) : fd_(fd) {}
    bool Ecrire(const std::vector<std::uint8_t>& octets) {
        if (!EcrireTout(fd_, octets.data(), octets.size())) return false;
        ::sync_file_range(fd_, position_, static_cast<off_t>(octets.size()), SYNC_FILE_RANGE_WRITE);
        position_ += static_cast<off_t>(octets.size());
        return true;
    }

private:
    int fd_;
    off_t position_ = 0;
};

void EcrireMagic(ByteWriter& out, int version) {
    out.ChaineFixe(version == Version300 ? "FICHIER TABLOMATIC v3.00" : "FICHIER TABLOMATIC v4.06", 30);
}

}  // namespace

bool EcrireFichierEnParallele(int fd, const cPartition& song, int version) {
    Sortie sortie(fd);
    Morceaux morceaux(song, version);
    std::vector<std::jthread> serialiseurs;
    for (int i = 0; i < kSerialiseurs; ++i) serialiseurs.emplace_back([&morceaux] { morceaux.Travailler(); });

    bool ok = true;
    try {
        ByteWriter debut;
        EcrireMagic(debut, version);
        EcrireDebutCorps(debut, song, version);
        ok = sortie.Ecrire(debut.Prendre());
        std::vector<std::uint8_t> octets;
        for (int i = 0; ok && i < morceaux.Nombre(); ++i) {
            ok = morceaux.Prendre(i, octets) && sortie.Ecrire(octets);
            morceaux.Ecrit(i, std::move(octets));
            octets = {};
        }
        ByteWriter fin;
        EcrireListeDiagrammes(fin, song, version);
        ok = ok && sortie.Ecrire(fin.Prendre());
    } catch (...) {
        errno = ENOMEM;
        ok = false;
    }
    const int cause = errno;
    if (!ok) morceaux.Abandonner();
    // Joined here, so that the caller still reads the cause of a failed write (a full disk).
    serialiseurs.clear();
    errno = cause;
    return ok;
}

}  // namespace tablo
