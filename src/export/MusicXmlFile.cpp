// The two files of a MusicXML export: the plain document and its compressed form.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>

#include "export/MusicXml.h"
#include "files/AtomicFile.h"
#include "model/Partition.h"

namespace tablo {

namespace {

// A stream buffer over a file descriptor: the document goes to the file in 64 KiB pieces.
class FdBuffer : public std::streambuf {
public:
    explicit FdBuffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    bool Flush() { return sync() == 0; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const size_t n = static_cast<size_t>(pptr() - pbase());
        if (n && !EcrireTout(fd_, reinterpret_cast<const std::uint8_t*>(pbase()), n)) return -1;
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return 0;
    }

private:
    int fd_;
    std::array<char, 1 << 16> buffer_{};
};

bool WriteDocument(const cPartition& song, int fd) {
    FdBuffer buffer(fd);
    std::ostream out(&buffer);
    return WriteMusicXml(song, out) && out.flush() && buffer.Flush();
}

ExportResult Failure() { return {false, "Fichier-AccesImpossible"}; }

constexpr const char* kMimeType = "application/vnd.recordare.musicxml";
constexpr const char* kScoreName = "score.musicxml";
constexpr const char* kContainer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<container>\n"
    "  <rootfiles>\n"
    "    <rootfile full-path=\"score.musicxml\" media-type=\"application/vnd.recordare.musicxml+xml\"/>\n"
    "  </rootfiles>\n"
    "</container>\n";

// Adds an entry from memory; `stocker` keeps it uncompressed (the mimetype entry must be).
bool AddText(zip_t* zip, const char* nom, const char* texte, bool stocker) {
    zip_source_t* source = zip_source_buffer(zip, texte, std::char_traits<char>::length(texte), 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(zip, nom, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return !stocker || zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
}

// Writes the archive at `chemin`; the document is read from `document` when the archive closes,
// and the file is closed in every case.
bool WriteArchive(const std::string& chemin, std::FILE* document) {
    int erreur = 0;
    zip_t* zip = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!zip) {
        std::fclose(document);
        return false;
    }
    bool ok = AddText(zip, "mimetype", kMimeType, true) &&
              AddText(zip, "META-INF/container.xml", kContainer, false);
    // From here the source owns the document's file and closes it when freed.
    zip_source_t* source = ok ? zip_source_filep(zip, document, 0, -1) : nullptr;
    if (!source) std::fclose(document);
    ok = source && zip_file_add(zip, kScoreName, source, ZIP_FL_ENC_UTF_8) >= 0;
    if (source && !ok) zip_source_free(source);
    if (!ok) {
        zip_discard(zip);
        return false;
    }
    return zip_close(zip) == 0;
}

}  // namespace

ExportResult ExportMusicXml(const cPartition& song, const std::string& chemin) {
    if (EcrireFichierAtomique(chemin, [&](int fd) { return WriteDocument(song, fd); })) return {};
    return Failure();
}

ExportResult ExportMxl(const cPartition& song, const std::string& chemin) {
    // The document goes to an unnamed temporary file first, so that memory stays bounded; the zip
    // library compresses it from there. zip_source_filep takes the file over.
    std::FILE* document = std::tmpfile();
    if (!document || !WriteDocument(song, ::fileno(document)) || ::lseek(::fileno(document), 0, SEEK_SET) != 0) {
        if (document) std::fclose(document);
        return Failure();
    }
    // The archive is made beside its target and renamed over it once complete.
    const std::string cible = CibleReelle(chemin);
    std::string modele = PrefixeTemporaire(cible) + "XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) {
        std::fclose(document);
        return Failure();
    }
    ::close(fd);
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::chmod(modele.c_str(), 0666 & ~masque);
    if (!WriteArchive(modele, document) || ::rename(modele.c_str(), cible.c_str()) != 0) {
        ::unlink(modele.c_str());
        return Failure();
    }
    return {};
}

}  // namespace tablo
