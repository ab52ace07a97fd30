#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tablo {

// Raised by a reader that meets a record the song files cannot hold: the load is abandoned.
class FichierIncorrect : public std::runtime_error {
public:
    explicit FichierIncorrect(const std::string& quoi) : std::runtime_error(quoi) {}
};

// Little-endian reads from a byte buffer. Every read is checked against the bytes left.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    explicit ByteReader(const std::vector<std::uint8_t>& data) : ByteReader(data.data(), data.size()) {}

    size_t Restant() const { return static_cast<size_t>(end_ - p_); }
    bool Fini() const { return p_ == end_; }

    std::uint8_t U8() {
        Exiger(1, "a byte");
        return *p_++;
    }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::int32_t I32() {
        Exiger(4, "an integer");
        const std::uint32_t u = std::uint32_t(p_[0]) | std::uint32_t(p_[1]) << 8 | std::uint32_t(p_[2]) << 16 |
                                std::uint32_t(p_[3]) << 24;
        p_ += 4;
        return static_cast<std::int32_t>(u);
    }
    void Octets(std::uint8_t* out, size_t n);

    // int32 N, then a length byte L and L characters, with N = L + 1 and L <= capacite.
    std::string ChaineComptee(int capacite);
    // int32 L, then L characters.
    std::string TexteCompte();
    // A length byte and `capacite` character bytes, whatever the length.
    std::string ChaineFixe(int capacite);

private:
    void Exiger(size_t n, const char* quoi) const {
        if (Restant() < n) Manque(quoi);
    }
    [[noreturn]] static void Manque(const char* quoi);

    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// Little-endian stores into room a ByteWriter has made, with no check of their own: the caller
// asks for room for the largest record it may store first (ByteWriter::Room, Ensure). Taken and
// returned by value, so that its pointer stays in a register through a run of stores.
struct RawWriter {
    std::uint8_t* p;

    void U8(std::uint8_t v) { *p++ = v; }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void I32(std::int32_t v) {
        std::uint32_t u = static_cast<std::uint32_t>(v);
        if constexpr (std::endian::native == std::endian::big)
            u = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
        std::memcpy(p, &u, 4);
        p += 4;
    }
    void Bloc(const std::uint8_t* data, size_t n) {
        std::memcpy(p, data, n);
        p += n;
    }
    // A counted short string: at most capacite + 5 bytes.
    void ChaineComptee(const std::string& texte, int capacite) {
        const size_t n = std::min(texte.size(), static_cast<size_t>(capacite));
        I32(static_cast<std::int32_t>(n + 1));
        U8(static_cast<std::uint8_t>(n));
        Bloc(reinterpret_cast<const std::uint8_t*>(texte.data()), n);
    }
};

// Little-endian writes into a byte buffer. Given a hand-over, the buffer is handed over and
// emptied at record boundaries once it is large, so a large song is streamed to its file instead
// of being built whole in memory first.
class ByteWriter {
public:
    using Vidange = std::function<bool(const std::uint8_t*, size_t)>;

    ByteWriter() = default;
    explicit ByteWriter(Vidange vidange) : vidange_(std::move(vidange)) {}

    // Called between records: hands the buffer over when it has grown large.
    void PointDeVidange() {
        if (vidange_ && taille_ >= kSeuilVidange) Vider();
    }
    // Hands over what is left; false when any hand-over failed.
    bool Terminer() {
        if (vidange_) Vider();
        return ok_;
    }

    const std::uint8_t* Donnees() const { return buf_.data(); }
    size_t Taille() const { return taille_; }
    // The bytes written, taken out; the writer starts again empty.
    std::vector<std::uint8_t> Prendre() {
        buf_.resize(taille_);
        taille_ = 0;
        return std::move(buf_);
    }
    // Takes a buffer no longer needed as room to write in, so that its memory serves again.
    void Reutiliser(std::vector<std::uint8_t> memoire) {
        buf_ = std::move(memoire);
        taille_ = 0;
    }

    // Room for n more bytes at the end: store them through the RawWriter, then Commit it.
    RawWriter Room(size_t n) {
        if (buf_.size() - taille_ < n) Agrandir(n);
        return RawWriter{buf_.data() + taille_};
    }
    // Room for n more bytes after what `w` has stored; the buffer may move, `w` with it.
    RawWriter Ensure(RawWriter w, size_t n) {
        if (static_cast<size_t>(buf_.data() + buf_.size() - w.p) >= n) return w;
        Commit(w);
        return Room(n);
    }
    // Everything `w` has stored is now written.
    void Commit(RawWriter w) {
        assert(w.p <= buf_.data() + buf_.size() && "a record outgrew the room made for it");
        taille_ = static_cast<size_t>(w.p - buf_.data());
    }

    void U8(std::uint8_t v) {
        RawWriter w = Room(1);
        w.U8(v);
        Commit(w);
    }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void I32(std::int32_t v) {
        RawWriter w = Room(4);
        w.I32(v);
        Commit(w);
    }
    void Bloc(const std::uint8_t* data, size_t n) {
        if (n == 0) return;  // an empty writer has no buffer to point into yet
        RawWriter w = Room(n);
        w.Bloc(data, n);
        Commit(w);
    }

    // Each form truncates a text longer than its capacity.
    void ChaineComptee(const std::string& texte, int capacite);
    void TexteCompte(const std::string& texte);
    void ChaineFixe(const std::string& texte, int capacite);

private:
    static constexpr size_t kSeuilVidange = 256 * 1024;

    // Grows the room past the bytes written; what lies beyond them is only room, never read.
    void Agrandir(size_t n);
    void Vider() {
        if (ok_ && taille_ > 0) ok_ = vidange_(buf_.data(), taille_);
        taille_ = 0;
    }

    std::vector<std::uint8_t> buf_;  // bytes [0, taille_) are written, the rest is room
    size_t taille_ = 0;
    Vidange vidange_;
    bool ok_ = true;
};

}  // namespace tablo
