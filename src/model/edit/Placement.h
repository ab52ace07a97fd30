#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Partition.h"
#include "model/edit/ToolMessages.h"

namespace tablo {

// Fingering placement: choosing the string of every note of a track. Frets are counted from the
// nut here (the capo plays no part), and a pitch is playable on a string when it lies 0 to
// MaxFrettePlacement semitones above the open string, whatever the track's fret count.
inline constexpr int MaxFrettePlacement = 30;

// The pitch of a written fret on a string, from the nut. On the short fifth string of a banjo a
// fret above 0 stands five higher than the string's own nut.
int HauteurPlacement(const cPiste& t, int corde, int frette);
// The fret a pitch is written with on a string (the inverse of HauteurPlacement).
int FretteEcrite(const cPiste& t, int corde, int hauteur);
bool Jouable(const cPiste& t, int corde, int hauteur);

// Whether `deb`..`fin` is a range the placement dialog accepts: 1 <= deb <= fin <= NbMesures.
bool PlageMesuresValide(const cPartition& song, int deb, int fin);

// Re-places the notes of measures m1..m2 of a track on strings; a drum track is left alone.
// Records no undo step. False when `progression` cancelled the run: the song is then as it was.
bool OptimiserPlacement(cPartition& song, int piste, int m1, int m2, const Progression& progression = {});

// One placement run over measures m1..m2 of a track. The working record of every beat of the
// range is gathered before any beat is placed.
class PlacementDoigte {
public:
    PlacementDoigte(cPartition& song, int piste, int m1, int m2);

    // Places every beat of the range in order; false when cancelled (the caller rolls back).
    bool Executer(const Progression& progression);
    // Chooses and applies the string of every pitch of one beat; true when at least one pitch
    // can be played on some string.
    bool PlacerAccord(int mesure, int position);
    // The cost of one assignment (`cordes`[k] is the string of pitch k); lower is better.
    double CoutPlacement(int mesure, int position, const std::vector<int>& cordes) const;

    bool PremierPlacement = false;

private:
    // The pitches of a beat's normal notes in string order, the string each lies on, and the
    // strings a tied or dead note holds. A rest is one pitch of -1.
    struct Releve {
        int NbHauteurs = 0;
        std::array<int, MaxCordes> Hauteurs{};
        std::array<int, MaxCordes> CordesOrigine{};
        std::array<bool, MaxCordes + 1> CordesBloquees{};  // by string, 1-based
    };
    struct Recherche;

    Releve Relever(const cAccord& b) const;
    Releve* ReleveDe(int mesure, int position);
    const Releve* ReleveDe(int mesure, int position) const;
    const cAccord* Accord(int mesure, int position) const;
    double Cout(const Recherche& r, const std::vector<int>& cordes) const;
    void Preparer(Recherche& r, int mesure, int position) const;
    int CibleAnticipation(int mesure, int position) const;
    void Appliquer(int mesure, int position, const std::vector<int>& cordes);
    void SuivreLiaisons(int mesure, int position, int origine, int corde);

    cPartition& song_;
    int piste_;
    int m1_, m2_;
    const cPiste* t_;
    std::vector<std::vector<Releve>> releves_;  // [mesure - m1][position - 1]
};

// Shifts by `demiTons` every normal note of the track `piste`, or of every instrument track with
// `toutesPistes`, keeping each on its string, then re-places the track's notes from measure 1 to
// the last. Drum tracks are left alone. Records no undo step. False when cancelled: the song is
// then as it was.
bool Transposer(cPartition& song, int piste, int demiTons, bool toutesPistes, const Progression& progression = {});

}  // namespace tablo
