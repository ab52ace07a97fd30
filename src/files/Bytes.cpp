/*
 * Bounds-checked little-endian reads of the three string forms, and the buffer growth and string
 * writes of ByteWriter. Each reader form checks the bytes left before touching them and throws
 * FichierIncorrect when they are missing. Each writer form asks Room for its record's full size,
 * stores through a RawWriter and then Commits it.
 */
#include "Bytes.h"

#include <algorithm>
#include <cstring>

namespace tablo {

void ByteReader::Manque(const char* quoi) { throw FichierIncorrect(std::string("end of file inside ") + quoi); }

void ByteReader::Octets(std::uint8_t* out, size_t n) {
    Exiger(n, "a record");
    std::memcpy(out, p_, n);
    p_ += n;
}

std::string ByteReader::ChaineComptee(int capacite) {
    const std::int32_t n = I32();
    // N counts the length byte too, so the range 1..capacite+1 keeps the text inside its field.
    // With capacite 20, "Am" is N = 3 and L = 2.
    if (n < 1 || n > capacite + 1) throw FichierIncorrect("counted string longer than its field");
    Exiger(static_cast<size_t>(n), "a counted string");
    const int longueur = p_[0];
    if (longueur + 1 != n) throw FichierIncorrect("counted string whose count is not its length + 1");
    std::string s(reinterpret_cast<const char*>(p_ + 1), static_cast<size_t>(longueur));
    p_ += n;
    return s;
}

std::string ByteReader::TexteCompte() {
    const std::int32_t n = I32();
    if (n < 0) throw FichierIncorrect("negative text length");
    Exiger(static_cast<size_t>(n), "a text");
    std::string s(reinterpret_cast<const char*>(p_), static_cast<size_t>(n));
    p_ += n;
    return s;
}

std::string ByteReader::ChaineFixe(int capacite) {
    Exiger(static_cast<size_t>(capacite) + 1, "a fixed string");
    const int longueur = p_[0];
    if (longueur > capacite) throw FichierIncorrect("fixed string longer than its field");
    std::string s(reinterpret_cast<const char*>(p_ + 1), static_cast<size_t>(longueur));
    // The field always takes capacite + 1 bytes, whatever the length, so the next record starts at
    // the same place.
    p_ += capacite + 1;
    return s;
}

void ByteWriter::Agrandir(size_t n) {
    // The whole vector is kept at its size, so that room already made is never filled again.
    const size_t voulu = taille_ + n;
    // The size follows the capacity, so Room sees all allocated memory as room. Example: capacity
    // 4096 with 4000 bytes written and n = 200 gives 4200, which does not fit, so the size becomes
    // max(4200, 8192, 4096) = 8192.
    buf_.resize(voulu <= buf_.capacity() ? buf_.capacity() : std::max({voulu, 2 * buf_.capacity(), size_t{4096}}));
}

void ByteWriter::ChaineComptee(const std::string& texte, int capacite) {
    RawWriter w = Room(static_cast<size_t>(capacite) + 5);
    w.ChaineComptee(texte, capacite);
    Commit(w);
}

void ByteWriter::TexteCompte(const std::string& texte) {
    I32(static_cast<std::int32_t>(texte.size()));
    Bloc(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size());
}

void ByteWriter::ChaineFixe(const std::string& texte, int capacite) {
    const size_t n = std::min(texte.size(), static_cast<size_t>(capacite));
    RawWriter w = Room(static_cast<size_t>(capacite) + 1);
    w.U8(static_cast<std::uint8_t>(n));
    w.Bloc(reinterpret_cast<const std::uint8_t*>(texte.data()), n);
    // The unused part of the field is zeroed, so the record is always capacite + 1 bytes, as
    // ByteReader::ChaineFixe skips.
    std::memset(w.p, 0, static_cast<size_t>(capacite) - n);
    w.p += static_cast<size_t>(capacite) - n;
    Commit(w);
}

}  // namespace tablo
