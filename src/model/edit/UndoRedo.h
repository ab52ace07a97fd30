#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "model/Partition.h"

namespace tablo {

// Undo and redo by whole-song snapshots: any change, whatever made it, is undone the same way.
//
// A snapshot is a cPartition filled by cPartition::Copier, which shares every cell with the song it
// was taken from; a cell is only copied when one side edits it. Recording a snapshot therefore
// costs time in proportion to measures x tracks, and a snapshot after a one-note edit holds one
// cell of its own. The store keeps songContext().undoLevels() snapshots; slot 1 is the newest.
class cUndoRedo {
public:
    // Deletes every snapshot.
    void Vider();
    // Stores `song` as the newest snapshot, dropping the undone changes and the oldest snapshot.
    // Without `force` it does nothing while undo is switched off.
    void Enregistrer(const cPartition& song, bool force = false);
    // Writes the cursor of `song` into the snapshot on screen, so that undoing back to it puts the
    // cursor where the next change was made.
    void MemoriserCurseur(const cPartition& song);
    // Undo (redo) one change onto `song`; false, with nothing changed, when there is none.
    bool Annuler(cPartition& song);
    bool Retablir(cPartition& song);

    bool UndoPossible() const { return NbEtats() - NbAnnules_ > 1; }
    bool RedoPossible() const { return NbAnnules_ > 0; }
    int NbEtats() const { return static_cast<int>(etats_.size()); }
    int NbAnnules() const { return NbAnnules_; }
    // Counts the changes recorded, undone and redone, undo switched off or not: equal counts mean
    // the song on screen has not changed in between.
    std::uint64_t Version() const { return version_; }
    // Snapshot `n` (1 = newest), or null.
    const cPartition* Etat(int n) const;

private:
    void Restaurer(int n, cPartition& song) const;

    std::deque<std::unique_ptr<cPartition>> etats_;  // front = slot 1
    int NbAnnules_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace tablo
