#include "files/SongFile.h"

#include <cstring>
#include <filesystem>

#include "files/AtomicFile.h"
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

ResultatFichier Echec(const char* cle) { return {false, cle, 0}; }

void EcrireMagic(ByteWriter& out, int version) {
    out.ChaineFixe(version == Version300 ? "FICHIER TABLOMATIC v3.00" : "FICHIER TABLOMATIC v4.06", TailleMagic - 1);
}

// "song.tx3" and "song.tx4" are saved back as "song.tx4"; other names are kept.
void NommerDepuisChemin(cPartition& song, const std::string& chemin) {
    song.CheminFichier = chemin;
    const bool ancienFormat = chemin.size() >= 4 && (chemin.ends_with(".tx3") || chemin.ends_with(".tx4"));
    if (ancienFormat) song.CheminFichier.replace(chemin.size() - 3, 3, "tx4");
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
    song.NouvellePartition();
    if (octets.size() < TailleMagic || version == 0) return Echec("Fichier-Incorrect");
    // Versions before 4.00 have readers of their own, not built yet.
    if (version < Version400) return Echec("Fichier-VersionAncienne");
    cPartition lu;
    try {
        ByteReader in(octets.data() + TailleMagic, octets.size() - TailleMagic);
        LireCorps(in, lu, version);
        LireListeDiagrammes(in, lu, version);
    } catch (const FichierIncorrect&) {
        return Echec("Fichier-Incorrect");
    }
    song = std::move(lu);
    return {true, {}, version};
}

namespace {

void EcrireFichierComplet(ByteWriter& out, const cPartition& song, int version) {
    EcrireMagic(out, version);
    EcrireCorps(out, song, version);
    EcrireListeDiagrammes(out, song);
}

}  // namespace

std::vector<std::uint8_t> EcrirePartition(const cPartition& song, int version) {
    ByteWriter out;
    EcrireFichierComplet(out, song, version);
    return std::move(out.Octets());
}

ResultatFichier OuvrirPartition(const std::string& chemin, cPartition& song) {
    std::vector<std::uint8_t> octets;
    if (!LireFichier(chemin, octets)) {
        song.NouvellePartition();
        return Echec("Fichier-AccesImpossible");
    }
    ResultatFichier r = LirePartition(octets, song);
    // A song that failed to load keeps no file name, so that saving it cannot overwrite the file.
    if (r.ok) NommerDepuisChemin(song, chemin);
    return r;
}

ResultatFichier EnregistrerPartition(cPartition& song, const std::string& chemin, int version, bool sauvegarde) {
    SongContext& ctx = songContext();
    if (ctx.autoBackupEnabled() && !sauvegarde && ctx.isCurrentSong(song)) {
        ctx.writeAutoBackup(song);
        song.NbModifs = 0;
    }
    return EcrireFichierPartition(song, chemin, version);
}

ResultatFichier EcrireFichierPartition(const cPartition& song, const std::string& chemin, int version) {
    if (version != Version406) return Echec("MidiExp-EcritureFichierImpossibleEnregAb");
    const bool ecrit = EcrireFichierAtomique(chemin, [&](int fd) {
        ByteWriter out([fd](const std::uint8_t* data, size_t n) { return EcrireTout(fd, data, n); });
        EcrireFichierComplet(out, song, version);
        return out.Terminer();
    });
    if (!ecrit) return Echec("MidiExp-EcritureFichierImpossibleEnregAb");
    return {true, {}, version};
}

std::string NomFichierValide(std::string_view texte) {
    std::string s(texte);
    for (char& c : s)
        if (std::strchr("\"*/:<>?\\|", c) && c != '\0') c = '_';
    return s;
}

}  // namespace tablo
