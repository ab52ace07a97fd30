#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/document/DocumentContext.h"
#include "config/Settings.h"
#include "display/Affichage.h"
#include "files/SongFile.h"
#include "model/Partition.h"
#include "model/edit/EditDialogs.h"
#include "model/edit/EditView.h"
#include "model/edit/MeasureDialogs.h"
#include "model/edit/Editor.h"
#include "model/edit/UndoRedo.h"

namespace tablo {

// What one finished change did to the song and the cursor: sent once per key, command or player
// step, after the undo step is recorded and the song marked changed, so that a view reads the song
// as it will stay and redraws only what changed.
struct DocumentChange {
    // Cells whose content changed, each once, in the order they were changed.
    std::vector<RefCellule> cells;
    // The whole song may look different (tracks, headers, undo, another song, a new layout): views
    // redraw everything.
    bool everything = false;
    // The score must be repainted (the systems the layout marked, or all with `everything`).
    bool repaint = false;
    bool cursorMoved = false;
    PositionCurseur previousCursor;  // where the cursor stood at the previous notice
    bool fromPlayer = false;         // the cursor follows playback
    bool empty() const { return cells.empty() && !everything && !repaint && !cursorMoved; }
    bool changed(int mesure, int piste) const;
};

// What the window shows of a document and must refresh when it changes. Every call has a default
// that does nothing, so a document works headless.
class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    // An edit, a cursor move or a player step has finished: every view redraws from this.
    virtual void documentChanged(const DocumentChange& /*change*/) {}
    // The score must be repainted: only the systems the layout marked, or all of them. Sent just
    // before documentChanged, which carries the same and more.
    virtual void scoreChanged(bool /*everything*/) {}
    // The status bar, the caption and the command states may read differently.
    virtual void statusChanged() {}
    // The cursor's beat should sound (entry playback is on and the edit changed sounding notes).
    virtual void playBeat() {}
    // Playback must stop (Esc, Space while playing).
    virtual void stopPlayback() {}
    // Playback should start from the main play button's command.
    virtual void startPlayback() {}
    // The loop, metronome, count-down or tempo factor changed: the player must follow.
    virtual void playOptionsChanged() {}
    // A different song is shown (new, opened): panels sized to it, marker menus rebuilt.
    virtual void songReplaced() {}
    // The song's tempo changed: the player and the caption follow.
    virtual void tempoChanged() {}
    // The song just opened had `count` values outside their ranges, brought into them.
    virtual void valuesCorrected(int /*count*/) {}
};

// How the song is played, as the play commands set it.
struct PlayOptions {
    bool loop = false;
    bool factorOn = false;  // `Tempo_Coef`
    int factor = 50;        // hundredths, the last factor chosen
    // The tempo the player plays at, for the song's own tempo.
    int effectiveTempo(int tempo) const;
};

// Dialogs that answer Cancel to everything: the document before a window gives it real ones.
class CancelledDialogs : public EditDialogs {
public:
    std::optional<cEffet_Bend> Bend(const cEffet_Bend*, double) override { return {}; }
    std::optional<cEffet_Bend> TremoloBar(const cEffet_Bend*, double) override { return {}; }
    std::optional<ChoixAppogiature> Appogiature(const cEffet_Appogiature&) override { return {}; }
    std::optional<ChoixTrille> Trille(const ChoixTrille&) override { return {}; }
    std::optional<ChoixBrush> Brush(const ChoixBrush&) override { return {}; }
    std::optional<std::string> Texte(const std::string&) override { return {}; }
    std::optional<ChoixDiagramme> Diagramme(const cDiagramme*) override { return {}; }
    std::optional<cTableMixEvent> TableMix(const cTableMixEvent*) override { return {}; }
};

// The open song and everything that edits, lays out and plays it: the song, its undo store, the
// edit protocol, the display state, the clipboard and work songs, and the one "playing" flag.
// The window is a view over it; commands and keys are plain functions over it, so they are tested
// without a window.
class SongDocument : public EditView {
public:
    explicit SongDocument(EditDialogs* dialogs = nullptr);
    ~SongDocument() override;
    SongDocument(const SongDocument&) = delete;
    SongDocument& operator=(const SongDocument&) = delete;

    cPartition& song() { return *song_; }
    const cPartition& song() const { return *song_; }
    cAffichage& display() { return *display_; }
    const cAffichage& display() const { return *display_; }
    Editor& editor() { return *editor_; }
    cUndoRedo& undo() { return undo_; }
    bool undoPossible() const { return editor_->UndoActif(); }
    bool redoPossible() const { return editor_->RedoActif(); }
    cPartition& clipboardSong() { return clipboard_; }
    cPartition& workSong() { return work_; }

    void setListener(DocumentListener* listener) { listener_ = listener; }
    void setDialogs(EditDialogs* dialogs);

    // --- the song as a whole ---
    // A new empty song, with a fresh undo store.
    void newSong();
    // A song built by an import replaces the current one: unnamed, changed, with a fresh undo store.
    void replaceWithImported(std::unique_ptr<cPartition> song);
    // Reads a file into a fresh song; on success it replaces the current one (cursor home, lyrics
    // laid out, a fresh undo store). On failure the current song stays as it was.
    ResultatFichier open(const std::string& path);
    // Loads the automatic backup as an unnamed, modified song.
    ResultatFichier recoverBackup(const std::string& path);
    // Saves to the song's own file; fails with "Fichier-SansNom" when it has none.
    ResultatFichier save();
    ResultatFichier saveAs(const std::string& path);
    // The file the song was read from or last written to; empty for a new song. Saving to another
    // file (an older version's song renamed to ".tx4") must ask before replacing it.
    const std::string& openedPath() const { return openedPath_; }
    // Whether closing must ask to save: changed, and touched since it was created or loaded.
    bool unsavedChanges() const { return song_->Modifiee && !song_->Vierge; }
    // The user answered "No" to saving the changes as they stand now. A second way out of the song
    // opened from the first (File > Open of a MIDI file, then the quick importation) need not ask
    // again until the song changes.
    void agreeToDropChanges() { dropAgreedAt_ = undo_.Version(); }
    bool dropAgreed() const { return dropAgreedAt_ == undo_.Version(); }
    // After a key or a command: an edit marks the song changed only after it has redrawn it, so
    // the status (the caption's mark of unsaved changes) is refreshed when that mark is out of date.
    void editFinished();
    // Opens a key's or a command's change: the notices it causes are gathered and sent once, by the
    // editFinished() that closes it. Changes made outside such a bracket are told at once.
    void beginEdit() { ++editDepth_; }
    // Called once when changes are gathered inside a bracket; the window answers by calling
    // sendPendingChanges() from its event loop, so that a modal dialog opened by a command (whose
    // own event loop runs inside the bracket) still shows its changes as they are made.
    void setWake(std::function<void()> wake) { wake_ = std::move(wake); }
    void sendPendingChanges();
    // Brackets a change with beginEdit() and editFinished().
    class EditScope {
    public:
        explicit EditScope(SongDocument& doc) : doc_(doc) { doc_.beginEdit(); }
        ~EditScope() { doc_.editFinished(); }
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        SongDocument& doc_;
    };

    // --- entry state ---
    // One fret digit typed that a second one may complete.
    bool pendingDigit() const { return chiffreEnAttente_; }
    void setPendingDigit(bool pending) { chiffreEnAttente_ = pending; }
    // The digit that is waiting, while pendingDigit() holds.
    int firstDigit = 0;
    // The "dynamic applies to the whole beat" command.
    bool dynamicOnBeat = false;
    // Set by the "Play while Entering" command.
    bool playWhileEntering = false;
    // The percussion assistant's toggle: its window shows while this is on, the cursor is on a
    // drum track and nothing plays.
    bool percussionAssistant = false;
    bool percussionAssistantShown() const;
    // The measures (and whether one track) the next copy proposes: a range dragged in the track
    // overview. The copy takes it and clears it; a click in the overview clears it too.
    std::optional<ChoixPlage> proposedRange;
    // The beat duration the next new dynamic starts from ("Dynamic_SetDefault").
    int defaultDynamic = DynamiqueDefaut;
    PlayOptions playOptions;
    // Tells the listener that playOptions changed.
    void playOptionsChanged();

    // --- playback flag: the document owns it, the display and the model read it ---
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    void stopPlayback();
    void startPlayback();
    // The player reached a beat: the cursor follows it (while playing only).
    void followPlayer(int mesure, int accord);
    // The player stopped, leaving the cursor where it says (or where it stands).
    void playerStopped(const std::optional<PositionCurseur>& cursor);

    // --- refresh after a change ---
    // The cursor moved or one cell changed: lay out the cursor's cell (and the one shown before)
    // again, and repaint what moved.
    void cursorMoved();
    // Everything must be laid out again (a track change, a resize, a mode switch).
    void relayoutAll();
    // The refresh that follows a paint: the cursor's cell becomes the displayed one.
    void painted() { display_->Affiche(); }
    // A click on the score at (x, y): the cursor goes where the layout says the point lies.
    void click(int x, int y);
    // Moves the vertical scroll bar by `steps`, within its range.
    void scrollVertically(int steps);

    // --- texts of the window ---
    // "Tablomatic 4.0 - name", with the tempo while playing.
    std::string caption(int tempo = 0) const;
    // The title pane: title - artist, else title - author, else a blank.
    std::string titleText() const;

    // --- EditView ---
    void CelluleModifiee(int mesure, int piste) override;
    void PartitionRemplacee() override;
    void PisteModifiee(int piste) override;
    void EffacerSaisieEnAttente() override { chiffreEnAttente_ = false; }
    void JouerAccordCourant() override;
    bool DynamiqueSurAccord() const override { return dynamicOnBeat; }
    bool LectureEnCours() const override { return playing_; }
    void ActiverEnregistrer(bool) override { notifyStatus(); }
    void TempoModifie() override {
        if (listener_) listener_->tempoChanged();
    }
    void ArreterLecture() override { stopPlayback(); }
    void DemarrerLecture() override { startPlayback(); }

private:
    // The layout takes the current screen style and scrolling when the settings change.
    void settingsChanged(unsigned parts);
    void replaceSong(std::unique_ptr<cPartition> song);
    void notifyScore(bool everything);
    void notifyStatus();
    void noteCell(int mesure, int piste);
    // Sends what was gathered, unless a bracket is still open.
    void flushChanges();

    std::unique_ptr<cPartition> song_;
    cUndoRedo undo_;
    std::unique_ptr<cAffichage> display_;
    cPartition clipboard_;
    cPartition work_;
    CancelledDialogs cancelled_;
    EditDialogs* dialogs_ = nullptr;
    std::unique_ptr<Editor> editor_;
    std::unique_ptr<DocumentContext> context_;  // the model asks it what only the document knows
    DocumentListener* listener_ = nullptr;
    std::string openedPath_;
    bool chiffreEnAttente_ = false;
    bool playing_ = false;
    bool statusShowsUnsaved_ = false;  // what the last status refresh showed
    std::uint64_t dropAgreedAt_ = UINT64_MAX;
    int editDepth_ = 0;
    bool wakePosted_ = false;
    std::function<void()> wake_;
    DocumentChange pending_;
    PositionCurseur notifiedCursor_;  // the cursor as the last notice left it
    SettingsSubscription settings_{[this](unsigned parts) { settingsChanged(parts); }};
};

}  // namespace tablo
