#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "files/SongFile.h"
#include "model/Partition.h"

namespace tablo {

// One row of the song browser's list: a song file found in a folder.
struct cLigneList {
    std::string Nom;          // the file name
    std::int64_t Taille = 0;  // bytes; 64 bits, as song folders do hold files past 2 GB
    double Date = 0;          // modification time, seconds since 1970
    std::string Dossier;      // the folder, with a trailing "/"
    // What the scan read of the file's summary (UTF-8), for the filter; empty when unreadable.
    std::string Titre, Auteur;
    bool Lisible = false;     // the summary could be read: the file looks like a song

    std::string Chemin() const { return Dossier + Nom; }
};

// The summary the browser shows below its list. Texts are UTF-8, whole (the window cuts them).
struct ResumeChanson {
    std::string Titre, Auteur, Note;
    int NbMesures = 0;
    int Guitares = 0, Basses = 0, Batteries = 0;  // the G/B/D counts
};

// How a track counts in G/B/D: a drum track as D; a track whose channel plays a bass program
// (General MIDI 32 to 39, or 43 the contrabass) as B; any other as G.
void CompterPiste(const TableCanaux& canaux, const cPiste& piste, ResumeChanson& resume);
// The summary of a song already loaded.
ResumeChanson ResumeDe(const cPartition& song);
// The summary of a song file, reading only its information, channel table, measure headers and
// track records (the cells are never read). Only regular files are opened. On failure `ok` is
// false with the reader's message key.
ResultatFichier LireResume(const std::string& chemin, ResumeChanson& resume);

// The size column: the size in thousands of bytes, rounded (halves to even), then a space and
// the unit of the language ("KB", "Ko").
std::string TexteTaille(std::int64_t octets, std::string_view unite);

// Whether a file name is a song the browser lists (".tx3", ".tx4", ".txp", in any case), and
// whether it is one of the old versions (".txp"), listed after the others of its folder.
bool EstNomChanson(std::string_view nom);
bool EstNomAncienneChanson(std::string_view nom);

// The sorting columns of the list.
enum ColonneListe { ColonneNom = 0, ColonneTaille = 1, ColonneDate = 2, ColonneDossier = 3 };
// < 0, 0, > 0 as `a` sorts before, with, after `b` in that column, ascending: name and folder as
// text without regard to case, size and date as numbers.
int ComparerLignes(const cLigneList& a, const cLigneList& b, int colonne);
// A stable sort, so rows that compare equal keep their listing order.
void TrierLignes(std::vector<cLigneList>& lignes, int colonne, bool croissant);
// The filter above the list: the rows whose file name, title or author contains `texte`, without
// regard to case. An empty text keeps every row.
bool CorrespondAuFiltre(const cLigneList& ligne, std::string_view texte);

// Where a listing or a scan reports, from whatever thread runs it.
class SortieScan {
public:
    virtual ~SortieScan() = default;
    // A folder is being listed.
    virtual void Dossier(const std::string& /*dossier*/) {}
    // Rows found since the last call, in listing order.
    virtual void Lignes(std::vector<cLigneList> lignes) = 0;
    // The walk ended, at its end or because it was stopped.
    virtual void Fin(bool /*interrompu*/) {}
};

// Lists one folder (`sousDossiers` false) or walks its tree depth first, subfolders in the order
// the file system gives them, and reports rows in batches of `tailleLot`. A folder reached twice
// (through a symbolic link, or a link loop) is walked once; a folder that cannot be read lists
// nothing; only regular files become rows, so a FIFO, a device or a socket is never opened.
// Stops between two files once `arret` is set.
struct OptionsScan {
    bool sousDossiers = false;
    bool lireResumes = true;  // read each file's title and author for the filter
    size_t tailleLot = 10;
};
void ExplorerDossier(const std::string& dossier, const OptionsScan& options, const std::atomic<bool>& arret,
                     SortieScan& sortie);

// The same walk on a thread of its own. Destroying it stops the walk and waits for the thread:
// once the object is gone, `sortie` hears nothing more.
class ScanEnArrierePlan {
public:
    ScanEnArrierePlan(std::string dossier, OptionsScan options, SortieScan& sortie);
    ~ScanEnArrierePlan();
    ScanEnArrierePlan(const ScanEnArrierePlan&) = delete;
    ScanEnArrierePlan& operator=(const ScanEnArrierePlan&) = delete;

    // Asks the walk to stop before its next file; returns at once.
    void Arreter() { arret_ = true; }
    // Waits until the walk has ended by itself.
    void Attendre();

private:
    std::atomic<bool> arret_{false};
    std::thread thread_;
};

}  // namespace tablo
