#pragma once

#include <optional>
#include <vector>

#include "model/Partition.h"
#include "model/edit/ToolMessages.h"

namespace tablo {

// Lengths are compared by the three-decimal rule of MemeDuree (model/Duree.h) throughout, so
// that tuplets whose ticks do not add up exactly still fill a measure.

// The longest notated length, a dotted whole note: longer lengths are cut into tied pieces.
inline constexpr double MaxTicksNotes = 2880;

struct PositionCellule {
    int Mesure = 0;
    int Piste = 0;
    bool operator==(const PositionCellule&) const = default;
};

// The first cell, track by track and then measure by measure, whose length is not its measure's.
// A cell whose first beat is empty is not checked.
std::optional<PositionCellule> PremiereDureeInvalide(const cPartition& song);

// Fixes the end of one cell: a cell of the wrong length, or one ending with an empty beat, loses
// its trailing rests and empty beats and is filled up with plain rests, longest first. Beats with
// notes are never removed, so a cell too long in its notes stays too long; a gap under a
// sixty-fourth stays. Records no undo step.
void CompleterReduire(cPartition& song, int mesure, int piste);

// Re-splitting a track's beats at the bar lines. The new cells are worked out apart from the song
// (Preparer, which may be cancelled and never changes the song), then written in (Appliquer).
class Redecoupage {
public:
    Redecoupage(const cPartition& song, int piste);

    // Gathers the beats of every cell that does not start empty, except the beat `ignore` (the
    // cursor's empty beat that QuitterTempsVide removes; {0, 0} for none), and lays them out from
    // measure 1. False when `progression` cancelled.
    bool Preparer(const Progression& progression = {}, PositionAccord ignore = {});
    // Lays out beats that come from outside the song (an import) from measure 1, as Preparer does
    // with the track's own.
    void PreparerAccords(std::vector<cAccord> source);
    // The first measure whose material would not be written because the song would pass its
    // limits (MaxMesures measures, MaxAccords beats in a cell); 0 when everything fits.
    int MesureCoupee() const { return coupure_; }
    // Measures that Appliquer appends at the end of the song.
    int MesuresAjoutees() const;
    // Writes the prepared cells into the track, appending measures as needed, and completes the
    // last used measure and the empty measures after it with rests.
    void Appliquer(cPartition& song);

private:
    struct Cellule {
        std::vector<cAccord> Accords;
        double Duree = 0;
    };
    double DureeMesure(int n) const;
    cAccord Silence(double ticks) const;
    bool Distribuer(std::vector<cAccord> source, const Progression& progression);
    bool NouvelleCellule(double& pos);
    void Couper(int mesure);
    void NoterValeurs();
    void Lier();
    void LongueursNotes();

    const cPartition& song_;
    int piste_;
    int nbCordes_;
    std::vector<Cellule> cellules_;
    int coupure_ = 0;
};

}  // namespace tablo
