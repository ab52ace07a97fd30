/*
 * Implements the song grid: headers and tracks held by unique pointers, and a matrix of shared
 * cells indexed [measure-1][track-1], all reached by 1-based numbers. Each insertion or removal
 * changes the header or track list and the matching cell row or column together, so the matrix
 * stays NbMesures by NbPistes. Cells are changed only through EditerCellule, which copies a shared
 * cell first; Copier shares every cell with its source, so later edits on either side split them.
 * Headers and tracks are renumbered after each change unless ChargementEnCours is set, and the
 * marker list follows the headers.
 */
#include "Partition.h"

#include <algorithm>

#include "SongContext.h"
#include "Text.h"

namespace tablo {

// Runs the whole new-song reset, so a fresh song already holds one track and one measure.
cPartition::cPartition() { NouvellePartition(); }

// ---------------------------------------------------------------- lookups

cMesure* cPartition::Mesure(int n) {
    return n >= 1 && n <= NbMesures() ? mesures_[static_cast<size_t>(n - 1)].get() : nullptr;
}
const cMesure* cPartition::Mesure(int n) const {
    return n >= 1 && n <= NbMesures() ? mesures_[static_cast<size_t>(n - 1)].get() : nullptr;
}
cPiste* cPartition::Piste(int n) {
    return n >= 1 && n <= NbPistes() ? pistes_[static_cast<size_t>(n - 1)].get() : nullptr;
}
const cPiste* cPartition::Piste(int n) const {
    return n >= 1 && n <= NbPistes() ? pistes_[static_cast<size_t>(n - 1)].get() : nullptr;
}

const cMesurePiste* cPartition::Cellule(int m, int p) const {
    if (m < 1 || m > NbMesures() || p < 1 || p > NbPistes()) return nullptr;
    return cellules_[static_cast<size_t>(m - 1)][static_cast<size_t>(p - 1)].get();
}

cMesurePiste* cPartition::EditerCellule(int m, int p) {
    if (m < 1 || m > NbMesures() || p < 1 || p > NbPistes()) return nullptr;
    CellPtr& cell = cellules_[static_cast<size_t>(m - 1)][static_cast<size_t>(p - 1)];
    // Copy-on-write: a use count above 1 means another song still holds this cell, so it is cloned
    // from the pool and only this song's slot points to the clone; changes through the returned
    // pointer reach no other song.
    if (cell.use_count() > 1) cell = std::allocate_shared<cMesurePiste>(PoolAllocator<cMesurePiste>(), *cell);
    return cell.get();
}

bool cPartition::CellulePartagee(int m, int p) const {
    if (m < 1 || m > NbMesures() || p < 1 || p > NbPistes()) return false;
    return cellules_[static_cast<size_t>(m - 1)][static_cast<size_t>(p - 1)].use_count() > 1;
}

// A linear scan by address; a header of another song gives -1, which the operations below treat as
// refusal.
int cPartition::IndexMesure(const cMesure* h) const {
    for (size_t i = 0; i < mesures_.size(); ++i)
        if (mesures_[i].get() == h) return static_cast<int>(i);
    return -1;
}

int cPartition::IndexPiste(const cPiste* t) const {
    for (size_t i = 0; i < pistes_.size(); ++i)
        if (pistes_[i].get() == t) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- structure

cPartition::CellPtr cPartition::NouvelleCellule() {
    // New cells are empty and come from the same pool allocator as the copies made by
    // EditerCellule.
    return std::allocate_shared<cMesurePiste>(PoolAllocator<cMesurePiste>());
}

cMesure* cPartition::InsererMesure(int at) {
    if (NbMesures() >= MaxMesures) return nullptr;
    mesures_.insert(mesures_.begin() + at, std::make_unique<cMesure>());
    std::vector<CellPtr> row;
    row.reserve(pistes_.size());
    // One new empty cell per existing track keeps the new row as wide as the track list.
    for (size_t t = 0; t < pistes_.size(); ++t) row.push_back(NouvelleCellule());
    cellules_.insert(cellules_.begin() + at, std::move(row));
    if (!ChargementEnCours) ReconstruireIndex();
    return mesures_[static_cast<size_t>(at)].get();
}

cPiste* cPartition::InsererPiste(int at) {
    if (NbPistes() >= MaxPistes) return nullptr;
    pistes_.insert(pistes_.begin() + at, std::make_unique<cPiste>());
    // Every measure row gets a new cell at the same index, so column `at` lines up with the new
    // track.
    for (auto& row : cellules_) row.insert(row.begin() + at, NouvelleCellule());
    if (!ChargementEnCours) ReconstruireIndex();
    return pistes_[static_cast<size_t>(at)].get();
}

cMesure* cPartition::InsererMesureAvant(cMesure* h) {
    // Null h inserts at index 0; a header not in this song gives null.
    const int i = h ? IndexMesure(h) : 0;
    return i < 0 ? nullptr : InsererMesure(i);
}

cMesure* cPartition::InsererMesureApres(cMesure* h) {
    // Null h gives i = -1, so the insert lands at index 0; a header not in this song gives null.
    const int i = h ? IndexMesure(h) : -1;
    return h && i < 0 ? nullptr : InsererMesure(i + 1);
}

cPiste* cPartition::InsererPisteAvant(cPiste* t) {
    const int i = t ? IndexPiste(t) : 0;
    return i < 0 ? nullptr : InsererPiste(i);
}

cPiste* cPartition::InsererPisteApres(cPiste* t) {
    // Same rule as InsererMesureApres: null inserts first, a track of another song is refused.
    const int i = t ? IndexPiste(t) : -1;
    return t && i < 0 ? nullptr : InsererPiste(i + 1);
}

void cPartition::SupprimerMesure(cMesure* h) {
    const int i = IndexMesure(h);
    if (i < 0) return;
    // The marker entry goes before the header is destroyed, so markers_ never keeps a pointer to a
    // freed header.
    if (h->Marker) SupprimerMarker(h);
    cellules_.erase(cellules_.begin() + i);
    mesures_.erase(mesures_.begin() + i);
    if (!ChargementEnCours) ReconstruireIndex();
}

void cPartition::SupprimerPiste(cPiste* t) {
    const int i = IndexPiste(t);
    if (i < 0) return;
    for (auto& row : cellules_) row.erase(row.begin() + i);
    pistes_.erase(pistes_.begin() + i);
    if (!ChargementEnCours) ReconstruireIndex();
}

void cPartition::ViderMesure(cMesure* h) {
    const int i = IndexMesure(h);
    if (i < 0) return;
    // Goes through EditerCellule so that a shared cell is copied before being emptied and the
    // other song keeps its beats.
    for (int p = 1; p <= NbPistes(); ++p) EditerCellule(i + 1, p)->SupprimerAccords();
}

void cPartition::ViderPiste(cPiste* t) {
    const int i = IndexPiste(t);
    if (i < 0) return;
    for (int m = 1; m <= NbMesures(); ++m) EditerCellule(m, i + 1)->SupprimerAccords();
}

const cAccord* cPartition::DernierAccordAvant(int m, int p) const {
    // For measure 1, m - 1 is 0, Cellule returns null, and the first beat gets no model.
    const cMesurePiste* before = Cellule(m - 1, p);
    return before ? before->DernierAccord() : nullptr;
}

void cPartition::InitialiserAccordVide(int m, int p, int position) {
    const cPiste* t = Piste(p);
    cMesurePiste* cell = EditerCellule(m, p);
    if (!t || !cell) return;
    // Only the first beat takes its model from the previous cell; later beats follow the beat
    // before them inside the same cell.
    cell->InitialiserAccordVide(position, t->NbCordes, position == 1 ? DernierAccordAvant(m, p) : nullptr);
}

void cPartition::CalculerDureeTotale(int m, int p) {
    const cMesure* h = Mesure(m);
    cMesurePiste* cell = EditerCellule(m, p);
    if (h && cell) cell->CalculerDureeTotale(h->DureeTicks);
}

void cPartition::ReinitialiserMesure(cMesure* h) {
    const int i = IndexMesure(h);
    if (i < 0) return;
    const int m = i + 1;
    // Defaults are set first and then signature and key are taken from the previous measure;
    // measure 1 keeps 4/4 and key 0.
    ViderMesure(h);
    h->SignNum = 4;
    h->SignDen = 4;
    h->RenvDeb = false;
    h->RenvFin = 0;
    h->Repet = 0;
    h->Tonalite = 0;
    h->TonaliteMode = 0;
    h->DoubleBarre = false;
    if (h->Marker) SupprimerMarker(h);
    if (const cMesure* prev = Mesure(m - 1)) {
        h->SignNum = prev->SignNum;
        h->SignDen = prev->SignDen;
        h->Tonalite = prev->Tonalite;
        h->TonaliteMode = prev->TonaliteMode;
    }
    // Must follow the final signature: an inherited 3/4 gives 3*4*480/4 = 1440 ticks, which the
    // cells below are checked against.
    h->CalculerDureeTicks();
    for (int p = 1; p <= NbPistes(); ++p) {
        // Each cell, now empty, gets one beat at the front that becomes an empty beat following
        // the previous cell's last beat, then its length check is refreshed.
        EditerCellule(m, p)->InsererAccordAvant(0);
        InitialiserAccordVide(m, p, 1);
        CalculerDureeTotale(m, p);
    }
}

void cPartition::ReinitialiserMesures() {
    // Runs in measure order, so each measure inherits signature and key from a predecessor that
    // has already been reset.
    for (int m = 1; m <= NbMesures(); ++m) ReinitialiserMesure(Mesure(m));
}

void cPartition::ReglagesPisteParDefaut(cPiste* t) {
    const int i = IndexPiste(t);
    if (i < 0) return;
    // The name is the context's track word plus the 1-based track number, cut to CapaciteNomPiste.
    t->Nom = TronquerTexte(songContext().trackWord() + " " + std::to_string(i + 1), CapaciteNomPiste);
    t->NbCordes = 6;
    t->Accordage = cPiste::AccordageStandard();
    t->NbFrets = 24;
    t->Capo = 0;
    t->DouzeStrings = false;
    t->Banjo5Cordes = false;
    t->Port = 1;
    t->Canal = 0;
    t->CanalE = 0;
    t->Couleur = 255;
}

void cPartition::ReinitialiserPiste(cPiste* t, bool garderReglages) {
    const int i = IndexPiste(t);
    if (i < 0) return;
    const int p = i + 1;
    // With garderReglages set, only the mixer state and the cells are reset.
    if (!garderReglages) ReglagesPisteParDefaut(t);
    t->Solo = false;
    t->Mute = false;
    t->Visible = true;
    for (int m = 1; m <= NbMesures(); ++m) {
        cMesurePiste* cell = EditerCellule(m, p);
        cell->SupprimerAccords();
        // Each cell is left with one empty beat whose note slots match the track's current string
        // count.
        cell->InsererAccordAvant(0);
        InitialiserAccordVide(m, p, 1);
        CalculerDureeTotale(m, p);
    }
}

void cPartition::ReinitialiserPistes() {
    for (int p = 1; p <= NbPistes(); ++p) ReinitialiserPiste(Piste(p), false);
}

void cPartition::ReconstruireIndex() {
    for (size_t i = 0; i < mesures_.size(); ++i) mesures_[i]->Numero = static_cast<std::int32_t>(i + 1);
    for (size_t i = 0; i < pistes_.size(); ++i) pistes_[i]->Numero = static_cast<std::int32_t>(i + 1);
}

// ---------------------------------------------------------------- markers

void cPartition::AjouterMarker(cMesure* h, cMarker marker) {
    // A header not in this song is ignored; the list is rebuilt from all headers so it stays in
    // measure order.
    if (IndexMesure(h) < 0) return;
    marker.Nom = TronquerTexte(marker.Nom, CapaciteNomMarker);
    h->Marker.emplace(std::move(marker));
    ReconstruireMarkers();
}

void cPartition::SupprimerMarker(cMesure* h) {
    if (!h) return;
    h->Marker.reset();
    // Drops every entry for h; nothing changes when h held none.
    markers_.erase(std::remove(markers_.begin(), markers_.end(), h), markers_.end());
}

void cPartition::ReconstruireMarkers() {
    markers_.clear();
    for (auto& h : mesures_)
        if (h->Marker) markers_.push_back(h.get());
}

// ---------------------------------------------------------------- song-wide

void cPartition::Copier(const cPartition& s, cPartition& d) {
    // Copying onto itself would clear the source before reading it.
    if (&s == &d) return;
    d.SansAffichage = true;
    d.mesures_.clear();
    d.mesures_.reserve(s.mesures_.size());
    // Headers and tracks are deep-copied, so the two songs never share them; only the cell matrix
    // is shared.
    for (const auto& h : s.mesures_) d.mesures_.push_back(std::make_unique<cMesure>(*h));
    d.pistes_.clear();
    d.pistes_.reserve(s.pistes_.size());
    for (const auto& t : s.pistes_) d.pistes_.push_back(std::make_unique<cPiste>(*t));
    d.cellules_ = s.cellules_;  // shared until one side edits
    // The numbers and the marker list are rebuilt because markers_ must point at the destination's
    // own new headers.
    d.ReconstruireIndex();
    d.ReconstruireMarkers();
    d.Curseur = s.Curseur;
    d.Canaux = s.Canaux;
    d.Informations = s.Informations;
    d.Tempo = s.Tempo;
    d.Tonalite = s.Tonalite;
    d.SansAffichage = false;
}

int cPartition::CanalLibreEffets(int choisi, int port) const {
    for (int c = 1; c <= NbCanaux; ++c) {
        // Channel 10 and the channel already chosen are skipped; returns the first channel on this
        // port that no track uses as main or effects channel, or -1 when all are taken.
        if (c == 10 || c == choisi) continue;
        const bool pris = std::any_of(pistes_.begin(), pistes_.end(), [&](const auto& t) {
            return t->Port == port && (t->Canal == c || t->CanalE == c);
        });
        if (!pris) return c;
    }
    return -1;
}

// A choisi of 0 excludes no extra channel, since channels start at 1.
int cPartition::CanalLibre(int port) const { return CanalLibreEffets(0, port); }

void cPartition::NouvellePartition() {
    Modifiee = true;
    Vierge = true;
    NbModifs = 0;
    CheminFichier.clear();
    NomFichier.clear();
    Informations = songContext().defaultInformation();
    Informations.Title.clear();
    Informations.SubTitle.clear();
    Informations.LyricsTrack = 0;
    Informations.LyricsStart.fill(1);
    for (std::string& ligne : Informations.Lyrics) ligne.clear();
    Tempo = 120;
    Tonalite = 0;
    OctetReserve = 0;
    for (int port = 1; port <= NbPorts; ++port)
        for (int c = 1; c <= NbCanaux; ++c) Canaux[port][c] = CanalMidi{c == 10 ? 0 : 24};
    ZonePressePapiers.fill(0);
    Diagrammes.clear();
    markers_.clear();
    mesures_.clear();
    pistes_.clear();
    cellules_.clear();
    // Cleared before the insertions below so that they renumber as they go.
    ChargementEnCours = false;

    InsererPisteAvant(nullptr);
    // With no measure yet, this only sets the track's settings; its single cell gets its empty
    // beat from ReinitialiserMesures.
    ReinitialiserPistes();
    cPiste* t = Piste(1);
    // These override the defaults just set: port 1, main channel 1, effects channel 2.
    t->Batterie = false;
    t->Port = 1;
    t->Canal = 1;
    t->CanalE = 2;
    InsererMesureAvant(nullptr);
    ReinitialiserMesures();
    Curseur = PositionCurseur{};
    Selection.Effacer();
}

void cPartition::Modifier(bool sauvegarde) {
    SongContext& ctx = songContext();
    ++NbModifs;
    // Every autoBackupEvery() changes, unless the call comes from the backup itself, the song is
    // written and the count restarts; with an interval of 3, the third change writes it.
    if (ctx.autoBackupEnabled() && NbModifs >= ctx.autoBackupEvery() && !sauvegarde) {
        ctx.writeAutoBackup(*this);
        NbModifs = 0;
    }
    // Already marked changed and no longer blank: there is nothing more to record.
    if (Modifiee && !Vierge) return;
    Modifiee = true;
    Vierge = false;
}

// ---------------------------------------------------------------- cursor

void cPartition::AllerMesure(int n) {
    // std::max keeps the upper bound at 1 or more, so clamp stays valid on an empty grid and the
    // cursor then reads 1.
    Curseur.Mesure = std::clamp(n, 1, std::max(1, NbMesures()));
    BornerCurseur();
}

void cPartition::AllerPiste(int n) {
    Curseur.Piste = std::clamp(n, 1, std::max(1, NbPistes()));
    BornerCurseur();
}

void cPartition::AllerAccord(int position) {
    Curseur.Accord = position;
    BornerCurseur();
}

void cPartition::AllerCorde(int corde) {
    Curseur.Corde = corde;
    BornerCurseur();
}

void cPartition::BornerCurseur() {
    Curseur.Mesure = std::clamp(Curseur.Mesure, 1, std::max(1, NbMesures()));
    Curseur.Piste = std::clamp(Curseur.Piste, 1, std::max(1, NbPistes()));
    const cMesurePiste* cell = CelluleCourante();
    // A missing or empty cell leaves the beat number at 1.
    Curseur.Accord = std::clamp(Curseur.Accord, 1, cell ? std::max(1, cell->NbAccords()) : 1);
    // Only an upper bound is applied to Corde: zero and negative values are staff positions and
    // pass through unchanged.
    if (const cPiste* t = Piste(Curseur.Piste); t && Curseur.Corde > t->NbCordes)
        Curseur.Corde = t->NbCordes;
}

const cAccord* cPartition::AccordCourant() const {
    const cMesurePiste* cell = CelluleCourante();
    return cell ? cell->Accord(Curseur.Accord) : nullptr;
}

const cNote* cPartition::NoteCourante() const {
    const cAccord* b = AccordCourant();
    if (!b) return nullptr;
    if (Curseur.Corde >= 1) return b->Note(Curseur.Corde);
    // A negative Corde is a negated staff position; the song context maps it to a string, and
    // NoteVide is returned when the beat has no note there.
    const int corde = songContext().noteAtStaffPosition(*this, -Curseur.Corde);
    const cNote* n = b->Note(corde);
    return n ? n : &NoteVide;
}

}  // namespace tablo
