#include "files/SongFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "files/AtomicFile.h"
#include "files/BackgroundWriter.h"
#include "files/SongFormat.h"
#include "model/SongContext.h"

namespace tablo {

namespace {

constexpr int TailleMagic = 31;

struct Magic {
    const char* texte;
    int version;
};
constexpr Magic kMagics[] = {
    {"FICHIER TABLOMATICA v1", Version100},    {"FICHIER TABLOMATICA v1.01", Version101},
    {"FICHIER TABLOMATICA v1.02", Version102}, {"FICHIER TABLOMATICA v1.03", Version103},
    {"FICHIER TABLOMATICA v1.04", Version104}, {"FICHIER TABLOMATIC v2.20", Version220},
    {"FICHIER TABLOMATIC v2.21", Version221},  {"FICHIER TABLOMATIC v3.00", Version300},
    {"FICHIER TABLOMATIC v4.00", Version400},  {"FICHIER TABLOMATIC v4.06", Version406},
};

ResultatFichier Echec(std::string cle) { return {false, std::move(cle), 0}; }

void EcrireMagic(ByteWriter& out, int version) {
    out.ChaineFixe(version == Version300 ? "FICHIER TABLOMATIC v3.00" : "FICHIER TABLOMATIC v4.06", TailleMagic - 1);
}

// A song file named ".tx3", ".txp" or ".tx4" in any case is saved back as ".tx4", so that
// saving a song opened from an older version never overwrites the older file; other names are kept.
void NommerDepuisChemin(cPartition& song, const std::string& chemin) {
    song.CheminFichier = chemin;
    std::string ext = chemin.size() >= 4 ? chemin.substr(chemin.size() - 4) : std::string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".tx3" || ext == ".txp" || ext == ".tx4") song.CheminFichier.replace(chemin.size() - 4, 4, ".tx4");
    song.NomFichier = std::filesystem::path(song.CheminFichier).filename().string();
}

}  // namespace

int VersionDuMagic(const std::uint8_t* magic, size_t taille) {
    if (taille < 1) return 0;
    for (const Magic& m : kMagics) {
        const size_t n = std::strlen(m.texte);
        if (taille >= n + 1 && magic[0] == n && std::memcmp(magic + 1, m.texte, n) == 0) return m.version;
    }
    const size_t longueur = std::min<size_t>(magic[0], taille - 1);
    const std::string_view texte(reinterpret_cast<const char*>(magic + 1), longueur);
    return texte.starts_with("FICHIER TABLOMATIC") ? -1 : 0;
}

ResultatFichier LirePartition(const std::vector<std::uint8_t>& octets, cPartition& song) {
    const int version = VersionDuMagic(octets.data(), std::min<size_t>(octets.size(), TailleMagic));
    if (octets.size() < TailleMagic || version == 0) {
        song.NouvellePartition();
        return Echec("Fichier-Incorrect");
    }
    if (version < 0) {
        song.NouvellePartition();
        return Echec("Fichier-VersionAncienne");
    }
    int corrigees = 0;
    try {
        cPartition lu;
        ByteReader in(octets.data() + TailleMagic, octets.size() - TailleMagic);
        if (version < Version300) {
            corrigees = LireAncienFormat(in, lu, version);
        } else {
            corrigees = LireCorps(in, lu, version);
            corrigees += LireListeDiagrammes(in, lu, version);
        }
        song = std::move(lu);
    } catch (const FichierIncorrect&) {
        song.NouvellePartition();
        return Echec("Fichier-Incorrect");
    } catch (const std::bad_alloc&) {
        // Nothing of the song was touched yet: the one on screen stays.
        return Echec("Fichier-MemoireInsuffisante");
    }
    return {true, {}, version, corrigees};
}

size_t TailleMaxPartition() {
    // The file is read whole, and the song built from it takes several times its size: a file
    // beyond a quarter of the memory could never be held, whatever its content.
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long taillePage = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || taillePage <= 0) return size_t{1} << 30;
    return static_cast<size_t>(pages) / 4 * static_cast<size_t>(taillePage);
}

namespace {

void EcrireFichierComplet(ByteWriter& out, const cPartition& song, int version) {
    EcrireMagic(out, version);
    EcrireCorps(out, song, version);
    EcrireListeDiagrammes(out, song, version);
}

}  // namespace

std::vector<std::uint8_t> EcrirePartition(const cPartition& song, int version) {
    ByteWriter out;
    EcrireFichierComplet(out, song, version);
    return out.Prendre();
}

namespace {

// Why a file could not be read: missing, not a file at all (a folder, a FIFO, a device), or
// anything else (no permission, an I/O error).
std::string CleCauseLecture(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? "Fichier-Introuvable" : "Fichier-AccesImpossible";
    return S_ISREG(st.st_mode) ? "Fichier-AccesImpossible" : "Fichier-PasUnFichier";
}

}  // namespace

ResultatFichier OuvrirPartition(const std::string& chemin, cPartition& song) {
    std::vector<std::uint8_t> octets;
    EtatLecture etat = EtatLecture::Impossible;
    try {
        etat = LireFichierBorne(chemin, octets, TailleMaxPartition());
    } catch (const std::bad_alloc&) {
        return Echec("Fichier-MemoireInsuffisante");
    }
    if (etat != EtatLecture::Ok) {
        song.NouvellePartition();
        return Echec(etat == EtatLecture::TropGrand ? "Fichier-Incorrect" : CleCauseLecture(chemin));
    }
    ResultatFichier r = LirePartition(octets, song);
    // A song that failed to load keeps no file name, so that saving it cannot overwrite the file.
    if (r.ok) NommerDepuisChemin(song, chemin);
    return r;
}

ResultatFichier EnregistrerPartition(cPartition& song, const std::string& chemin, int version, bool sauvegarde) {
    SongContext& ctx = songContext();
    const bool courante = !sauvegarde && ctx.isCurrentSong(song);
    // The backup holds the work while the save runs; once the file is whole it is no longer needed.
    if (ctx.autoBackupEnabled() && courante) {
        ctx.writeAutoBackup(song);
        song.NbModifs = 0;
    }
    ResultatFichier r = EcrireFichierPartition(song, chemin, version);
    if (r.ok && courante) ctx.discardAutoBackup();
    return r;
}

ResultatFichier EcrireFichierPartition(const cPartition& song, const std::string& chemin, int version) {
    if (version != Version406 && version != Version300) return Echec("MidiExp-EcritureFichierImpossibleEnregAb");
    // The song is serialised while the parts already done are written.
    const bool ecrit =
        EcrireFichierAtomique(chemin, [&](int fd) { return EcrireFichierEnParallele(fd, song, version); });
    if (!ecrit) return Echec(CleCauseEcriture(errno, "MidiExp-EcritureFichierImpossibleEnregAb"));
    return {true, {}, version};
}

ResultatFichier Fichier_Export_TX220(const cPartition& song, const std::string& chemin) {
    return EcrireFichierPartition(song, chemin, Version300);
}

std::string NomFichierValide(std::string_view texte) {
    std::string s(texte);
    for (char& c : s)
        if (std::strchr("\"*/:<>?\\|", c) && c != '\0') c = '_';
    return s;
}

}  // namespace tablo
