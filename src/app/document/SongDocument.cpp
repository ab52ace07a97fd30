/*
 * Owns the open song and its layout, and turns each change to them into notices for a listener.
 * Loading, importing and recovering all read into a fresh song, then move it into the existing one
 * through replaceSong(), so the editor and the layout keep their references. Cells changed,
 * repaints and cursor moves gather in `pending_`. flushChanges() sends them as one DocumentChange
 * when no beginEdit()/editFinished() bracket is open. While a bracket is open, it calls the wake
 * hook once instead. Status notices remember whether the song showed unsaved changes, so
 * editFinished() refreshes the status only when that has changed.
 */
#include "app/document/SongDocument.h"

#include <cmath>

#include <algorithm>
#include <filesystem>

#include "app/Version.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "files/SongFormat.h"

namespace tablo {

SongDocument::SongDocument(EditDialogs* dialogs)
    : song_(std::make_unique<cPartition>()),
      display_(std::make_unique<cAffichage>(*song_, reglages().ParamEcran[0])),
      dialogs_(dialogs ? dialogs : &cancelled_) {
    display_->NotationStandard = reglages().Config.StandardNotation;
    display_->TypeScrolling = reglages().Config.TypeScrolling;
    editor_ = std::make_unique<Editor>(*song_, undo_, *dialogs_, *this);
    // The undo store starts from the empty song as its first recorded state.
    undo_.Vider();
    undo_.Enregistrer(*song_, true);
    context_ = std::make_unique<DocumentContext>(*this);
}

SongDocument::~SongDocument() = default;

void SongDocument::setDialogs(EditDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : &cancelled_;
    // The editor is handed the dialogs when built, so a new one is built over the same song and
    // undo store.
    editor_ = std::make_unique<Editor>(*song_, undo_, *dialogs_, *this);
}

// ---------------------------------------------------------------- the song as a whole

void SongDocument::replaceSong(std::unique_ptr<cPartition> song) {
    // Playback stops before the song's content is replaced under the player.
    stopPlayback();
    // Moving into the same object keeps every reference to the song (editor, layout) valid.
    *song_ = std::move(*song);
    chiffreEnAttente_ = false;
    // The displayed cell and both scroll bars go back to the start for the new song.
    display_->CelluleAffichee = {};
    display_->BarreV.Position = 0;
    display_->BarreH.Position = 0;
    editor_->RafraichirApresChargement();
    if (listener_) listener_->songReplaced();
}

void SongDocument::newSong() {
    auto fresh = std::make_unique<cPartition>();
    openedPath_.clear();
    replaceSong(std::move(fresh));
}

void SongDocument::replaceWithImported(std::unique_ptr<cPartition> song) {
    openedPath_.clear();
    replaceSong(std::move(song));
    // The import is marked changed only after the replacement, which would otherwise start it from
    // the loaded state.
    song_->Modifier();
    notifyStatus();
}

ResultatFichier SongDocument::open(const std::string& path) {
    auto fresh = std::make_unique<cPartition>();
    // The file is read into a separate song, so a failed read leaves the current one untouched.
    const ResultatFichier r = OuvrirPartition(path, *fresh);
    if (!r.ok) return r;
    openedPath_ = path;
    // A song of an older version is saved in the current format, so never under the name of the
    // file it came from: whatever that file's extension, it is saved as ".tx4".
    if (r.version < Version400 && !fresh->CheminFichier.ends_with(".tx4")) {
        // For example, an older song read from "chanson.old" becomes "chanson.tx4", with
        // NomFichier "chanson.tx4". An older song already named ".tx4" keeps its name.
        fresh->CheminFichier = std::filesystem::path(fresh->CheminFichier).replace_extension(".tx4").string();
        fresh->NomFichier = std::filesystem::path(fresh->CheminFichier).filename().string();
    }
    replaceSong(std::move(fresh));
    // A song converted from an older version counts as changed, so closing offers to save it
    // under its new ".tx4" name.
    if (r.version < Version400) {
        song_->Modifier();
        notifyStatus();
    }
    if (r.valeursCorrigees > 0 && listener_) listener_->valuesCorrected(r.valeursCorrigees);
    return r;
}

ResultatFichier SongDocument::recoverBackup(const std::string& path) {
    auto fresh = std::make_unique<cPartition>();
    const ResultatFichier r = OuvrirPartition(path, *fresh);
    if (!r.ok) return r;
    // Clearing the name makes save() refuse with "Fichier-SansNom", so the recovered work gets a
    // new name.
    fresh->CheminFichier.clear();
    fresh->NomFichier.clear();
    openedPath_.clear();
    replaceSong(std::move(fresh));
    // The recovered work was never saved: closing must ask about it.
    song_->Modifiee = true;
    song_->Vierge = false;
    notifyStatus();
    return r;
}

ResultatFichier SongDocument::save() {
    if (song_->CheminFichier.empty()) return {false, "Fichier-SansNom", 0};
    return saveAs(song_->CheminFichier);
}

ResultatFichier SongDocument::saveAs(const std::string& path) {
    // On failure the name and the changed mark stay as they were; the status is refreshed either
    // way.
    const ResultatFichier r = EnregistrerPartition(*song_, path);
    if (r.ok) {
        openedPath_ = path;
        song_->CheminFichier = path;
        song_->NomFichier = std::filesystem::path(path).filename().string();
        song_->Modifiee = false;
    }
    notifyStatus();
    return r;
}

// ---------------------------------------------------------------- playback flag

void SongDocument::setPlaying(bool playing) {
    // Setting the same value does nothing, so repeated stops cause no extra repaint.
    if (playing_ == playing) return;
    playing_ = playing;
    display_->LectureEnCours = playing;
    display_->ToutRedessiner = true;
    notifyScore(true);
    notifyStatus();
}

void SongDocument::stopPlayback() {
    if (listener_) listener_->stopPlayback();
    setPlaying(false);
}

void SongDocument::startPlayback() {
    if (listener_) listener_->startPlayback();
}

void SongDocument::playOptionsChanged() {
    if (listener_) listener_->playOptionsChanged();
    notifyStatus();
}

int PlayOptions::effectiveTempo(int tempo) const {
    // Rounded to nearest: tempo 121 at factor 50 gives 60.5, which the default rounding mode takes
    // to 60.
    return factorOn ? static_cast<int>(std::nearbyint(tempo * factor / 100.0)) : tempo;
}

void SongDocument::JouerAccordCourant() {
    if (playWhileEntering && listener_) listener_->playBeat();
}

// ---------------------------------------------------------------- refresh

void SongDocument::cursorMoved() {
    song_->BornerCurseur();
    display_->MesureModifiee({song_->Curseur.Mesure, song_->Curseur.Piste});
    // During playback the view follows the cursor only when GarderVisible is set.
    if (display_->GarderVisible || !playing_) {
        if (display_->ScrollingVertical) display_->SuivreCurseurPage();
        else display_->SuivreCurseurLigne();
    }
    notifyScore(false);
    notifyStatus();
}

void SongDocument::settingsChanged(unsigned parts) {
    if (parts & GeneralSettings) display_->TypeScrolling = reglages().Config.TypeScrolling;
    // Only a change of screen settings lays everything out again.
    if (!(parts & ScreenSettings)) return;
    display_->ChangerParametres(reglages().ParamEcran[0]);
    relayoutAll();
}

void SongDocument::relayoutAll() {
    song_->BornerCurseur();
    display_->PisteModifiee(song_->Curseur.Piste);
    if (display_->ScrollingVertical) display_->SuivreCurseurPage();
    else display_->SuivreCurseurLigne();
    display_->ToutRedessiner = true;
    notifyScore(true);
    notifyStatus();
}

void SongDocument::click(int x, int y) {
    const CibleClic cible = display_->CliquerPartition(x, y);
    if (!cible.Valide) return;
    display_->AllerA(*song_, cible);
    // The pending fret digit and the selection are dropped, so typing after a click starts fresh.
    chiffreEnAttente_ = false;
    song_->Selection.Effacer();
    cursorMoved();
}

void SongDocument::scrollVertically(int steps) {
    BarreDefilement& barre = display_->BarreV;
    // Position 3, steps -5, maximum 10 gives 0. When the bar is already at its bound, nothing is
    // repainted.
    const int position = std::clamp(barre.Position + steps, 0, barre.Maximum);
    if (position == barre.Position) return;
    barre.Position = position;
    display_->ToutRedessiner = true;
    notifyScore(true);
}

void SongDocument::followPlayer(int mesure, int accord) {
    if (!playing_) return;
    PositionCurseur& c = song_->Curseur;
    c.Mesure = mesure;
    c.Accord = accord;
    // Marks the notice this move produces as following the player.
    pending_.fromPlayer = true;
    cursorMoved();
}

void SongDocument::playerStopped(const std::optional<PositionCurseur>& cursor) {
    if (cursor) song_->Curseur = *cursor;
    // The bracket makes the stop and the cursor move reach the listener as a single notice.
    beginEdit();
    setPlaying(false);
    cursorMoved();
    editFinished();
}

void SongDocument::CelluleModifiee(int mesure, int piste) {
    noteCell(mesure, piste);
    display_->MesureModifiee({mesure, piste});
    // The cursor's own cell is laid out as well, so that its box is drawn where it now stands.
    if (mesure != song_->Curseur.Mesure || piste != song_->Curseur.Piste) cursorMoved();
    else {
        notifyScore(false);
        notifyStatus();
    }
}

void SongDocument::PartitionRemplacee() {
    display_->Notation().Vider();
    relayoutAll();
}

void SongDocument::PisteModifiee(int) {
    display_->Notation().Vider();
    relayoutAll();
}

void SongDocument::noteCell(int mesure, int piste) {
    const RefCellule cell{mesure, piste};
    // Each cell is listed once, in the order first changed.
    if (std::find(pending_.cells.begin(), pending_.cells.end(), cell) == pending_.cells.end())
        pending_.cells.push_back(cell);
}

void SongDocument::notifyScore(bool everything) {
    pending_.repaint = true;
    // `everything` stays set until the gathered notice is sent.
    pending_.everything = pending_.everything || everything;
    flushChanges();
}

void SongDocument::flushChanges() {
    if (editDepth_ > 0) {
        // Only one wake is posted per batch; sendPendingChanges() allows the next.
        if (wake_ && !wakePosted_ && !pending_.empty()) {
            wakePosted_ = true;
            wake_();
        }
        return;
    }
    DocumentChange change = std::move(pending_);
    // Pending is emptied before the listener runs, so changes caused by the listener start a new
    // batch.
    pending_ = {};
    change.previousCursor = notifiedCursor_;
    // The cursor is compared with where the last sent notice left it, not with where it stood
    // before this edit.
    change.cursorMoved = song_->Curseur != notifiedCursor_;
    // An empty change is not sent and leaves `notifiedCursor_` as it was.
    if (change.empty()) return;
    notifiedCursor_ = song_->Curseur;
    if (!listener_) return;
    if (change.repaint) listener_->scoreChanged(change.everything);
    listener_->documentChanged(change);
}

void SongDocument::sendPendingChanges() {
    wakePosted_ = false;
    const int depth = editDepth_;
    // The depth is zeroed only for this flush, then restored, so the open bracket still closes
    // normally.
    editDepth_ = 0;
    flushChanges();
    editDepth_ = depth;
}

bool DocumentChange::changed(int mesure, int piste) const {
    return std::find(cells.begin(), cells.end(), RefCellule{mesure, piste}) != cells.end();
}

void SongDocument::notifyStatus() {
    // Remembered so editFinished() can tell when the caption's mark is out of date.
    statusShowsUnsaved_ = unsavedChanges();
    if (listener_) listener_->statusChanged();
}

void SongDocument::editFinished() {
    // An extra editFinished() with no bracket open leaves the depth at zero and still flushes.
    if (editDepth_ > 0) --editDepth_;
    if (editDepth_ > 0) return;
    flushChanges();
    if (unsavedChanges() != statusShowsUnsaved_) notifyStatus();
}

bool SongDocument::percussionAssistantShown() const {
    const cPiste* piste = song_->Piste(song_->Curseur.Piste);
    return percussionAssistant && piste && piste->Batterie && !playing_;
}

// ---------------------------------------------------------------- texts

std::string SongDocument::caption(int tempo) const {
    std::string texte = std::string("Tablomatic ") + kVersionProgramme + " - ";
    // The desktop's mark of unsaved changes, before the song's name.
    if (unsavedChanges()) texte += "*";
    texte += song_->NomFichier.empty() ? Translate("Fichier-SansNom") : song_->NomFichier;
    if (playing_) texte += " - t=" + std::to_string(tempo);
    return texte;
}

std::string SongDocument::titleText() const {
    const cInformations& i = song_->Informations;
    const std::string& second = i.Artist.empty() ? i.Author : i.Artist;
    // A title with no artist or author still gives "Title - " with an empty second part.
    if (i.Title.empty() && second.empty()) return " ";
    return i.Title + " - " + second;
}

}  // namespace tablo
