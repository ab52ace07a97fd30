#pragma once

#include <cstdint>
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
        if (vidange_ && buf_.size() >= kSeuilVidange) Vider();
    }
    // Hands over what is left; false when any hand-over failed.
    bool Terminer() {
        if (vidange_) Vider();
        return ok_;
    }

    std::vector<std::uint8_t>& Octets() { return buf_; }
    const std::vector<std::uint8_t>& Octets() const { return buf_; }

    void U8(std::uint8_t v) { buf_.push_back(v); }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        buf_.insert(buf_.end(), b, b + 4);
    }
    void Bloc(const std::uint8_t* data, size_t n) { buf_.insert(buf_.end(), data, data + n); }

    // Each form truncates a text longer than its capacity.
    void ChaineComptee(const std::string& texte, int capacite);
    void TexteCompte(const std::string& texte);
    void ChaineFixe(const std::string& texte, int capacite);

private:
    static constexpr size_t kSeuilVidange = 256 * 1024;
    void Vider() {
        if (ok_ && !buf_.empty()) ok_ = vidange_(buf_.data(), buf_.size());
        buf_.clear();
    }

    std::vector<std::uint8_t> buf_;
    Vidange vidange_;
    bool ok_ = true;
};

}  // namespace tablo
