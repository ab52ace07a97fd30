#include "model/edit/UndoRedo.h"

#include <algorithm>

#include "model/SongContext.h"

namespace tablo {

namespace {

int Profondeur() { return std::max(2, songContext().undoLevels()); }

}  // namespace

void cUndoRedo::Vider() {
    etats_.clear();
    NbAnnules_ = 0;
    ++version_;
}

void cUndoRedo::Enregistrer(const cPartition& song, bool force) {
    ++version_;
    if (songContext().undoDisabled() && !force) return;
    // Undone changes can no longer be redone once a new change is made.
    etats_.erase(etats_.begin(), etats_.begin() + NbAnnules_);
    NbAnnules_ = 0;
    // The setting may have been lowered since the last change: drop every snapshot beyond it.
    const size_t garder = static_cast<size_t>(Profondeur() - 1);
    if (etats_.size() > garder) etats_.resize(garder);
    auto etat = std::make_unique<cPartition>();
    cPartition::Copier(song, *etat);
    etats_.push_front(std::move(etat));
}

void cUndoRedo::MemoriserCurseur(const cPartition& song) {
    if (songContext().undoDisabled() || etats_.empty()) return;
    etats_[static_cast<size_t>(NbAnnules_)]->Curseur = song.Curseur;
}

const cPartition* cUndoRedo::Etat(int n) const {
    return n >= 1 && n <= NbEtats() ? etats_[static_cast<size_t>(n - 1)].get() : nullptr;
}

void cUndoRedo::Restaurer(int n, cPartition& song) const {
    cPartition::Copier(*etats_[static_cast<size_t>(n - 1)], song);
    // The numbers were right for the song they were written with; keep them inside this one.
    song.BornerCurseur();
    song.Selection.Effacer();
    song.Modifier();
}

bool cUndoRedo::Annuler(cPartition& song) {
    if (!UndoPossible()) return false;
    Restaurer(NbAnnules_ + 2, song);
    ++NbAnnules_;
    ++version_;
    return true;
}

bool cUndoRedo::Retablir(cPartition& song) {
    if (!RedoPossible()) return false;
    Restaurer(NbAnnules_, song);
    --NbAnnules_;
    ++version_;
    return true;
}

}  // namespace tablo
