/*
 * Lists the song files of a folder or of its whole tree, and reads a quick summary of each song
 * file: title, author, note, measure count and guitar, bass and drum track counts. An Exploration
 * walks folders depth first and records each folder's device and inode, so a folder reached again
 * through a link is skipped. It builds one row per regular song file and hands the rows to a
 * SortieScan in batches; ExplorerDossier then calls Fin. LireResume checks the magic, reads only a
 * growing beginning of files of version 300 and above, and reads older files whole.
 * ScanEnArrierePlan runs the same walk on its own thread and shares a stop flag with it; the walk
 * checks that flag between folders and between files.
 */
#include "files/SongFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <cerrno>
#include <set>
#include <tuple>
#include <utility>

#include "files/SongFormat.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Bytes of magic at the start of every song file. The body readers start after them, and a file
// shorter than this is refused.
constexpr size_t TailleMagic = 31;
// The summary is read from the beginning of the file; a beginning this long holds the headers and
// track records of any real song. Longer ones (pages of lyrics) are read again in larger steps.
constexpr size_t PremiereLecture = 64 * 1024;
// ResumeCorps grows its read eightfold from PremiereLecture (64 KiB, 512 KiB, 4 MiB, 32 MiB, ...),
// each step capped at the file size. It stops retrying once a failed step was at least this size.
constexpr size_t LectureMax = 64 * 1024 * 1024;
// Files of the old versions are small and have no separate header: read whole up to this.
constexpr size_t AncienneMax = 16 * 1024 * 1024;

// Goes through unsigned char because std::tolower is undefined for negative values, which a signed
// char takes for bytes above 127.
char Minuscule(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only the name's side is lowered, so `ext` must be given in lower case. The strict test means a
// name that is nothing but the extension (".tx4") is not a song.
bool FinitPar(std::string_view nom, std::string_view ext) {
    if (nom.size() <= ext.size()) return false;
    const std::string_view fin = nom.substr(nom.size() - ext.size());
    return std::equal(fin.begin(), fin.end(), ext.begin(), [](char a, char b) { return Minuscule(a) == b; });
}

// Compares lowered bytes as unsigned, so bytes above 127 sort after ASCII. When one text is a
// prefix of the other, the shorter sorts first: "abc" against "ABCD" gives -1.
int ComparerSansCasse(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = Minuscule(a[i]), y = Minuscule(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool ContientSansCasse(std::string_view texte, std::string_view motif) {
    if (motif.empty()) return true;
    return std::search(texte.begin(), texte.end(), motif.begin(), motif.end(),
                       [](char a, char b) { return Minuscule(a) == Minuscule(b); }) != texte.end();
}

// Uses only `<`, so it works for any ordered type; two NaN dates compare as 0.
template <typename T>
int Signe(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// A file descriptor closed with its owner.
class Fichier {
public:
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one. On failure fd_ is -1 and errno is left for the caller,
    // which LireResume reads at once.
    explicit Fichier(const std::string& chemin)
        : fd_(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {}
    ~Fichier() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    int fd() const { return fd_; }

    // Up to `n` bytes from the start of the file.
    bool Lire(std::vector<std::uint8_t>& octets, size_t n) const {
        octets.resize(n);
        size_t lu = 0;
        // pread at explicit offsets always reads from byte 0 and leaves the file position alone.
        // The loop gathers short reads, retries on EINTR and stops at end of file.
        while (lu < n) {
            const ssize_t r = ::pread(fd_, octets.data() + lu, n - lu, static_cast<off_t>(lu));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return false;
            if (r == 0) break;
            lu += static_cast<size_t>(r);
        }
        // A file shorter than `n` leaves a shorter vector rather than zero padding, which the
        // callers test through the size.
        octets.resize(lu);
        return true;
    }

private:
    int fd_;
};

// A failure carries only the message key; its version is 0.
ResultatFichier Echec(const char* cle) { return {false, cle, 0}; }

// Turns the CP1252 texts of the header into UTF-8 and counts every track record through
// CompterPiste.
void ResumerEnTete(const EnTeteCorps& e, ResumeChanson& resume) {
    resume.Titre = Cp1252VersUtf8(e.Informations.Title);
    resume.Auteur = Cp1252VersUtf8(e.Informations.Author);
    resume.Note = Cp1252VersUtf8(e.Informations.Instructions);
    resume.NbMesures = e.NbMesures;
    for (const cPiste& t : e.Pistes) CompterPiste(e.Canaux, t, resume);
}

// A body read from a beginning that grows until the headers fit in it.
ResultatFichier ResumeCorps(const Fichier& f, size_t taille, int version, ResumeChanson& resume) {
    std::vector<std::uint8_t> octets;
    // Each step reads from byte 0 again. A parse succeeds and returns at once, or it fails, and
    // only a failure caused by a cut-off buffer leads to a larger step.
    for (size_t n = std::min(taille, PremiereLecture);; n = std::min(taille, n * 8)) {
        if (!f.Lire(octets, n) || octets.size() < TailleMagic) return Echec("Fichier-AccesImpossible");
        try {
            // The full body length (file size minus magic) is passed along so that LireEnTeteCorps
            // can check the grid against the whole file, not just the buffer.
            ByteReader in(octets.data() + TailleMagic, octets.size() - TailleMagic);
            ResumerEnTete(LireEnTeteCorps(in, version, taille - TailleMagic), resume);
            return {true, {}, version};
        } catch (const FichierIncorrect& e) {
            // The failure counts as a cut only when the reader's message starts with "end of file"
            // and fewer bytes were read than the file holds. For example, with a 200 KiB file
            // whose lyrics run past 64 KiB, the second step reads all 200 KiB.
            const bool coupe = std::string_view(e.what()).starts_with("end of file") && octets.size() < taille;
            if (!coupe || n >= LectureMax) return Echec("Fichier-Incorrect");
        }
    }
}

// A folder's identity independent of its path, so the same folder reached through a link or a
// mount compares equal. It is ordered for std::set.
struct CleDossier {
    dev_t dev;
    ino_t ino;
    bool operator<(const CleDossier& o) const { return std::tie(dev, ino) < std::tie(o.dev, o.ino); }
};

// One walk: the folders already seen, the batch being filled.
class Exploration {
public:
    // Holds references only, so the options, the flag and the output must outlive the walk.
    Exploration(const OptionsScan& options, const std::atomic<bool>& arret, SortieScan& sortie)
        : options_(options), arret_(arret), sortie_(sortie) {}

    // The trailing '/' lets child paths be formed by concatenation. The root is marked first so
    // that a link back to it is not walked again. The last Envoyer flushes a partly filled batch.
    void Parcourir(std::string dossier) {
        if (!dossier.empty() && dossier.back() != '/') dossier += '/';
        struct stat st {};
        if (::stat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Marquer(st);
        Visiter(dossier, 0);
        Envoyer();
    }
    // A relaxed load is enough here because the flag only asks the walk to stop and publishes no
    // data.
    bool Interrompu() const { return arret_.load(std::memory_order_relaxed); }

private:
    // Deep enough for any real tree; deeper ones are bind-mount or link tricks.
    static constexpr int ProfondeurMax = 256;

    // True only the first time a device and inode pair is seen.
    bool Marquer(const struct stat& st) { return vus_.insert({st.st_dev, st.st_ino}).second; }

    // The subfolders are visited only after Lister has closed its directory handle, so open
    // handles do not pile up with depth.
    void Visiter(const std::string& dossier, int profondeur) {
        if (Interrompu()) return;
        sortie_.Dossier(dossier);
        std::vector<std::string> sousDossiers;
        Lister(dossier, sousDossiers);
        // The root is depth 0. Folders at depth 256 are still listed, but their subfolders are not
        // visited.
        if (!options_.sousDossiers || profondeur >= ProfondeurMax) return;
        for (const std::string& s : sousDossiers) {
            if (Interrompu()) return;
            Visiter(s, profondeur + 1);
        }
    }

    // The folder's songs (versions 3 and 4 first, then the old ones) and the subfolders not yet
    // seen, each in the file system's order.
    void Lister(const std::string& dossier, std::vector<std::string>& sousDossiers) {
        DIR* d = ::opendir(dossier.c_str());
        if (!d) return;
        // fstatat relative to the open directory looks up each entry without building its path.
        const int dfd = ::dirfd(d);
        std::vector<cLigneList> anciennes;
        while (const dirent* e = ::readdir(d)) {
            if (Interrompu()) break;
            const std::string_view nom = e->d_name;
            if (nom == "." || nom == "..") continue;
            const bool chanson = EstNomChanson(nom);
            // d_type may be DT_UNKNOWN on some file systems, and a link may name a folder, so
            // these entries are kept for the stat below.
            const bool peutEtreDossier = e->d_type == DT_DIR || e->d_type == DT_LNK || e->d_type == DT_UNKNOWN;
            if (!chanson && !(options_.sousDossiers && peutEtreDossier)) continue;
            struct stat st {};
            // Follows a link to see what it names; a dangling link is skipped.
            if (::fstatat(dfd, e->d_name, &st, 0) != 0) continue;
            if (S_ISDIR(st.st_mode)) {
                // A folder is queued only once across the whole walk, even when it is reached
                // under several names.
                if (options_.sousDossiers && Marquer(st)) sousDossiers.push_back(dossier + e->d_name + "/");
            } else if (chanson && S_ISREG(st.st_mode)) {
                cLigneList ligne = Ligne(dossier, e->d_name, st);
                // Old-version rows wait until the listing ends, so they follow the newer ones of
                // the same folder.
                if (EstNomAncienneChanson(nom)) anciennes.push_back(std::move(ligne));
                else Ajouter(std::move(ligne));
            }
        }
        ::closedir(d);
        for (cLigneList& l : anciennes) Ajouter(std::move(l));
    }

    cLigneList Ligne(const std::string& dossier, const char* nom, const struct stat& st) const {
        cLigneList l;
        l.Nom = nom;
        l.Taille = st.st_size;
        // Seconds plus nanoseconds as one double; 12 s and 500000000 ns give 12.5.
        l.Date = static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9;
        l.Dossier = dossier;
        if (options_.lireResumes) {
            ResumeChanson r;
            // Chemin() uses Dossier, so Dossier must be set first. LireResume clears the summary
            // before reading, so a failure leaves Titre and Auteur empty.
            l.Lisible = LireResume(l.Chemin(), r).ok;
            l.Titre = std::move(r.Titre);
            l.Auteur = std::move(r.Auteur);
        }
        return l;
    }

    void Ajouter(cLigneList ligne) {
        lot_.push_back(std::move(ligne));
        // A batch size of 0 is taken as 1, so every row is sent at once.
        if (lot_.size() >= std::max<size_t>(1, options_.tailleLot)) Envoyer();
    }

    void Envoyer() {
        if (lot_.empty()) return;
        sortie_.Lignes(std::move(lot_));
        // A moved-from vector is valid but in an unspecified state; clearing it makes it surely
        // empty for the next batch.
        lot_.clear();
    }

    const OptionsScan& options_;
    const std::atomic<bool>& arret_;
    SortieScan& sortie_;
    std::set<CleDossier> vus_;
    std::vector<cLigneList> lot_;
};

}  // namespace

void CompterPiste(const TableCanaux& canaux, const cPiste& piste, ResumeChanson& resume) {
    if (piste.Batterie) {
        ++resume.Batteries;
        return;
    }
    // A port or channel outside the table gives program 0, so the track counts as a guitar.
    const bool canalValide = piste.Port >= 1 && piste.Port <= NbPorts && piste.Canal >= 1 && piste.Canal <= NbCanaux;
    const int programme = canalValide ? canaux[piste.Port][piste.Canal].Instrument : 0;
    // Program 33 counts as a bass and 40 as a guitar; 43 also counts as a bass.
    if ((programme >= 32 && programme <= 39) || programme == 43) ++resume.Basses;
    else ++resume.Guitares;
}

ResumeChanson ResumeDe(const cPartition& song) {
    ResumeChanson r;
    r.Titre = Cp1252VersUtf8(song.Informations.Title);
    r.Auteur = Cp1252VersUtf8(song.Informations.Author);
    r.Note = Cp1252VersUtf8(song.Informations.Instructions);
    r.NbMesures = song.NbMesures();
    // Tracks are numbered from 1.
    for (int p = 1; p <= song.NbPistes(); ++p) CompterPiste(song.Canaux, *song.Piste(p), r);
    return r;
}

ResultatFichier LireResume(const std::string& chemin, ResumeChanson& resume) {
    // Cleared first, so every failure path leaves an empty summary.
    resume = {};
    const Fichier f(chemin);
    if (f.fd() < 0) return Echec(errno == ENOENT ? "Fichier-Introuvable" : "Fichier-AccesImpossible");
    struct stat st {};
    if (::fstat(f.fd(), &st) != 0) return Echec("Fichier-AccesImpossible");
    if (!S_ISREG(st.st_mode)) return Echec("Fichier-PasUnFichier");
    // A negative size reported by fstat is treated as 0.
    const auto taille = static_cast<size_t>(std::max<off_t>(0, st.st_size));
    std::vector<std::uint8_t> magic;
    if (!f.Lire(magic, TailleMagic)) return Echec("Fichier-AccesImpossible");
    // A file shorter than the magic is given version 0 and refused as incorrect. A negative
    // version is reported as an old version.
    const int version = magic.size() < TailleMagic ? 0 : VersionDuMagic(magic.data(), magic.size());
    if (version == 0) return Echec("Fichier-Incorrect");
    if (version < 0) return Echec("Fichier-VersionAncienne");
    try {
        // Files of version 300 and above are summarized from their header alone. Older files are
        // parsed whole, but only up to AncienneMax bytes.
        if (version >= Version300) return ResumeCorps(f, taille, version, resume);
        if (taille > AncienneMax) return Echec("Fichier-Incorrect");
        std::vector<std::uint8_t> octets;
        if (!f.Lire(octets, taille)) return Echec("Fichier-AccesImpossible");
        cPartition song;
        ResultatFichier r = LirePartition(octets, song);
        if (r.ok) resume = ResumeDe(song);
        return r;
    } catch (const std::bad_alloc&) {
        return Echec("Fichier-MemoireInsuffisante");
    }
}

std::string TexteTaille(std::int64_t octets, std::string_view unite) {
    // For example, 1500 bytes give 2, 2500 give 2 and 499 give 0.
    const auto milliers = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(octets) / 1000.0));
    return std::to_string(milliers) + " " + std::string(unite);
}

bool EstNomChanson(std::string_view nom) {
    return FinitPar(nom, ".tx4") || FinitPar(nom, ".tx3") || FinitPar(nom, ".txp");
}

bool EstNomAncienneChanson(std::string_view nom) { return FinitPar(nom, ".txp"); }

int ComparerLignes(const cLigneList& a, const cLigneList& b, int colonne) {
    switch (colonne) {
    case ColonneTaille: return Signe(a.Taille, b.Taille);
    case ColonneDate: return Signe(a.Date, b.Date);
    case ColonneDossier: return ComparerSansCasse(a.Dossier, b.Dossier);
    default: return ComparerSansCasse(a.Nom, b.Nom);
    }
}

void TrierLignes(std::vector<cLigneList>& lignes, int colonne, bool croissant) {
    std::stable_sort(lignes.begin(), lignes.end(), [&](const cLigneList& a, const cLigneList& b) {
        const int c = ComparerLignes(a, b, colonne);
        // Descending order flips the test rather than reversing the result, so equal rows keep
        // their listing order in both directions.
        return croissant ? c < 0 : c > 0;
    });
}

bool CorrespondAuFiltre(const cLigneList& ligne, std::string_view texte) {
    return ContientSansCasse(ligne.Nom, texte) || ContientSansCasse(ligne.Titre, texte) ||
           ContientSansCasse(ligne.Auteur, texte);
}

void ExplorerDossier(const std::string& dossier, const OptionsScan& options, const std::atomic<bool>& arret,
                     SortieScan& sortie) {
    Exploration e(options, arret, sortie);
    e.Parcourir(dossier);
    // Fin comes after the last batch. It reports the flag as it stands at that moment, so a stop
    // asked just as the walk ended still reads as interrupted.
    sortie.Fin(e.Interrompu());
}

ScanEnArrierePlan::ScanEnArrierePlan(std::string dossier, OptionsScan options, SortieScan& sortie)
    : thread_([this, dossier = std::move(dossier), options, &sortie] { ExplorerDossier(dossier, options, arret_, sortie); }) {}

void ScanEnArrierePlan::Attendre() {
    // Once joined, the thread is no longer joinable, so the destructor does not join again.
    if (thread_.joinable()) thread_.join();
}

ScanEnArrierePlan::~ScanEnArrierePlan() {
    // Raises the stop flag before joining, so the walk ends at its next check and Fin has been
    // called by the time destruction returns.
    arret_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace tablo
