#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Partition.h"
#include "sound/Smf.h"

namespace tablo {

// The rounding grids of the import, in ticks: positions and note lengths are rounded to them.
inline constexpr int CQuantizeP2 = 240;
inline constexpr int CQuantizeP4 = 120;
inline constexpr int CQuantizeP8 = 60;
inline constexpr int CQuantizeP16 = 30;
inline constexpr int CQuantizeD2 = 240;
inline constexpr int CQuantizeD4 = 120;
inline constexpr int CQuantizeD8 = 60;
inline constexpr int CQuantizeD16 = 30;

// One importable MIDI track of the track list: a file track (format 1), or one channel of the
// single track of a format-0 file.
struct EntreeMidi {
    std::string Nom;      // code-page bytes as the file gives them
    int PisteFichier = 0;
    int Canal = 0;        // 1..16 for a format-0 file, 0 otherwise
    bool Cochee = true;
    bool Percussions = false;  // every note on channel 10, the General MIDI drum channel
};

struct OptionsImportMidi {
    int GrillePosition = CQuantizeP8;
    int GrilleDuree = CQuantizeD8;
    bool TransposerOctave = false;  // "Transpose to the lower octave"
    bool DeuxCanaux = false;        // "Use 2 channels per track"
};

// What became of the note-ons read: the import tells the user about every note it did not place
// where the file put it.
struct BilanImport {
    int NotesLues = 0;          // note-ons read (velocity above 0)
    int NotesPlacees = 0;       // notes written into the song
    int NotesEcartees = 0;      // simultaneous beyond the strings that could take them
    int NotesOctave = 0;        // moved by octaves into the track's range
    int NotesHorsLimites = 0;   // past the song's limits (measures, beats in a cell)
    int PistesVides = 0;        // ticked tracks that gave no note and were not kept

    BilanImport& operator+=(const BilanImport& o);
};

// A timed message of the preview: the file's own status and data bytes at a time in song ticks.
struct MessageApercu {
    double Temps = 0;
    std::uint8_t Status = 0, Data1 = 0, Data2 = 0;
};

// A standard MIDI file opened for importing: its track list, and the conversion of ticked
// entries into a song. No window is involved, so the import window, the command line and the
// tests all go through here.
class ImportMidi {
public:
    // Reads a file and its track list. False with CleErreur() (a language key) and ValeurErreur()
    // (the value for its %s) when the file cannot be imported.
    bool Ouvrir(const std::string& chemin);
    bool OuvrirOctets(const std::vector<std::uint8_t>& octets, const std::string& nom = {});

    int Format() const { return smf_.Format(); }
    int Resolution() const { return smf_.GetSMFResolution(); }
    const std::string& Chemin() const { return chemin_; }
    const std::string& CleErreur() const { return cleErreur_; }
    const std::string& ValeurErreur() const { return valeurErreur_; }

    std::vector<EntreeMidi> ListePistes;
    bool UneCochee() const;
    void CocherTout(bool cochee);

    // Step 1: the title, the first tempo and the time signatures of track 0 go into the song; the
    // later tempos are kept for the conversion, which writes them as mix-table changes.
    void ImporterSignatures(cPartition& song);
    // Step 3: converts the given entries (indexes into ListePistes) onto track `piste`, whose
    // cells are emptied first.
    BilanImport ConvertirPiste(cPartition& song, int piste, const std::vector<int>& entrees,
                               const OptionsImportMidi& options);
    // Step-by-step import: every ticked entry onto the current track, which is named after them.
    BilanImport ImporterCochees(cPartition& song, const OptionsImportMidi& options);
    // Quick importation: the song is made new and every ticked entry becomes a track of it.
    BilanImport ImportRapide(cPartition& song, const OptionsImportMidi& options);

    // The messages of the ticked entries in time order, for the preview.
    std::vector<MessageApercu> MessagesApercu() const;
    // Microseconds per quarter of the file's first tempo event; 500000 (120 bpm) when none.
    int PremierTempo() const;

private:
    struct Tempo {
        double Temps;
        std::int64_t Microsecondes;
    };
    bool Refuser(const std::string& cle, const std::string& valeur = {});
    bool LireListe();
    double EnTicks(std::int64_t tempsFichier) const;
    std::vector<SmfFile::Channel> Messages(const std::vector<int>& entrees) const;
    std::vector<SmfFile::Meta> Metas(std::uint8_t type) const;
    void AppliquerTempos(cPartition& song) const;

    mutable SmfFile smf_;  // read from the start for every pass
    std::string chemin_;
    std::string cleErreur_, valeurErreur_;
    std::vector<Tempo> tempos_;
};

// The instrument a quick importation gives a track, from its entry's name: drums, bass, banjo,
// or the new-track defaults. An entry whose notes all sound on channel 10 is a drum track too.
void ReglerInstrument(cPartition& song, cPiste& t, const EntreeMidi& entree, bool deuxCanaux);

// One line for the user about notes that were not placed as the file had them; empty when all were.
std::string TexteBilan(const BilanImport& bilan);

}  // namespace tablo
