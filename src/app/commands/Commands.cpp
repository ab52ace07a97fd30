/*
 * Runs main-window commands and reports what their menu entries and buttons show. `runCommand`
 * checks `commandState` for the enabled flag, applies the playback flags of the row, and hands the
 * command to `dispatch`. `dispatch` picks a runner by `Family`, then by `param` or `tag`.
 * `commandState` reads the same document, display and config fields that the runners flip, so a
 * toggle and its check mark always follow one value. Families without a case here go to `runEdit`
 * and `editState`, bars go to `runBarCommand` and `barState`, and moves go to `runMove` and
 * `moveState`.
 */
#include "app/commands/Commands.h"

#include "app/commands/BarCommands.h"
#include "app/commands/CursorMoves.h"
#include "app/commands/EditCommands.h"
#include "app/commands/FileCommands.h"
#include "app/commands/ToolCommands.h"
#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "config/ToolMessageBox.h"

namespace tablo {

namespace {

// Maps the `FileOp` in `param` to its file command and returns that command's result. The ASCII
// export only opens the host's dialog for the cursor's track and reports false. Quit is left to
// the host window and reports true.
bool runFile(SongDocument& doc, CommandHost& host, const Command& c) {
    switch (static_cast<FileOp>(c.param)) {
    case FileNew: return newSongCommand(doc, host);
    case FileOpen: return openSongCommand(doc, host);
    case FileSave: return saveCommand(doc, host);
    case FileSaveAs: return saveAsCommand(doc, host);
    case FileExportTx3: return exportCommand(doc, host, FileKind::SongVersion3);
    case FileExportMidi: return exportCommand(doc, host, FileKind::Midi);
    case FileExportWave: return exportCommand(doc, host, FileKind::Wave);
    case FileExportImage: return exportCommand(doc, host, FileKind::Image);
    case FileExportMusicXml: return exportCommand(doc, host, FileKind::MusicXml);
    case FileImportAscii: return importAsciiCommand(doc, host);
    case FileExportAscii: host.asciiExportDialog(doc.song(), doc.song().Curseur.Piste); return false;
    case FileExportPdf: return exportCommand(doc, host, FileKind::Pdf);
    case FileQuit: host.windowCommand(c); return true;
    }
    return false;
}

// The three play-from commands share one path. The toggles flip a flag and break out of the switch
// rather than returning, so each of them reaches `playOptionsChanged` below.
bool runPlay(SongDocument& doc, const Command& c) {
    cConfig& config = reglages().Config;
    switch (static_cast<PlayOp>(c.param)) {
    case PlayFromCursor:
    case PlayFromStart:
    case PlayCurrentBar:
        // The main play button (and Space) runs the command used last.
        config.BTLectureSur = c.param;
        // Stopping first makes a command issued during playback restart from its own starting
        // point instead of being ignored.
        doc.stopPlayback();
        doc.startPlayback();
        return true;
    case PlayStop: doc.stopPlayback(); return true;
    case PlayLoop: doc.playOptions.loop = !doc.playOptions.loop; break;
    case PlayMetronome: config.Metronome = !config.Metronome; break;
    case PlayCountDown: config.CountDown = !config.CountDown; break;
    case PlayWhileEntering:
        config.JouerPendantSaisie = !config.JouerPendantSaisie;
        // The document's copy is kept equal to the config value, which `commandState` reads for
        // the check mark.
        doc.playWhileEntering = config.JouerPendantSaisie;
        break;
    }
    doc.playOptionsChanged();
    return true;
}

// Tag 0 toggles the factor and keeps its value; any other tag sets the factor and turns it on.
// Example: tag 75 gives factor 75, on. A later tag 0 turns it off but keeps 75, so the next tag 0
// plays at 75 again.
bool runTempoFactor(SongDocument& doc, const Command& c) {
    PlayOptions& o = doc.playOptions;
    if (c.tag == 0) {
        o.factorOn = !o.factorOn;
    } else {
        o.factor = c.tag;
        o.factorOn = true;
    }
    doc.playOptionsChanged();
    return true;
}

bool runView(SongDocument& doc, const Command& c) {
    cAffichage& d = doc.display();
    cConfig& config = reglages().Config;
    switch (static_cast<ViewOp>(c.param)) {
    case ViewMultitrack: {
        // Turning multitrack view on also shows the cursor's track if it was hidden.
        d.VueMultipiste = !d.VueMultipiste;
        cPiste* t = doc.song().Piste(doc.song().Curseur.Piste);
        if (d.VueMultipiste && t && !t->Visible) t->Visible = true;
        break;
    }
    // Vertical and horizontal set the flag rather than toggle it, so they act as a pair in which
    // `commandState` ticks exactly one.
    case ViewVertical: d.ScrollingVertical = true; break;
    case ViewHorizontal: d.ScrollingVertical = false; break;
    case ViewRegularSpacing: d.EspRegulier = !d.EspRegulier; break;
    case ViewStrictProportions: d.ProportionsStrictes = !d.ProportionsStrictes; break;
    case ViewDynamics:
        config.ShowDynamic = !config.ShowDynamic;
        d.MontrerDynamique(config.ShowDynamic);
        break;
    case ViewLetRing:
        config.ShowLetRingNotes = !config.ShowLetRingNotes;
        d.MontrerLetRing(config.ShowLetRingNotes);
        break;
    case ViewNotation:
        config.StandardNotation = !config.StandardNotation;
        d.NotationStandard = config.StandardNotation;
        // The cursor cannot stay on a staff that is no longer shown.
        if (!d.NotationStandard && doc.song().Curseur.Corde < 1) doc.song().Curseur.Corde = 1;
        break;
    // These two settings return before `relayoutAll`; only config changes.
    case ViewOldButtons: config.TX3Buttons = !config.TX3Buttons; return true;
    case ViewXpStyle: config.XPStyle = !config.XPStyle; return true;
    }
    doc.relayoutAll();
    return true;
}

bool runTool(SongDocument& doc, CommandHost& host, const Command& c) {
    // Collects the messages the duration checks produce.
    MessagesOutilsBox messages;
    switch (static_cast<ToolOp>(c.param)) {
    case ToolCheckDurations:
        // The result of the check is not used: the command always counts as done, and
        // `cursorMoved` refreshes the view.
        doc.editor().VerifierDurees(messages);
        doc.cursorMoved();
        return true;
    case ToolRedecouper: return doc.editor().Redecouper(messages);
    case ToolCompleterReduire: return doc.editor().CompleterReduire();
    case ToolLetRing: return assistantCommand(doc, host, GenreAssistant::LetRing);
    case ToolPalmMute: return assistantCommand(doc, host, GenreAssistant::PalmMute);
    case ToolDynamics: return assistantCommand(doc, host, GenreAssistant::Dynamique);
    case ToolTranspose: return transposeCommand(doc, host);
    case ToolFingering: return fingeringCommand(doc, host);
    }
    return false;
}

// Unbuilt and NoOp rows do nothing. Toolbar and Window rows are passed to the host and always
// count as done. Every family without its own case (durations, dots, tuplets, effects, dynamics,
// fingering, beat edits, dead notes) goes to `runEdit`.
bool dispatch(SongDocument& doc, CommandHost& host, const Command& c) {
    switch (c.family) {
    case Family::Unbuilt:
    case Family::NoOp: return false;
    case Family::File: return runFile(doc, host, c);
    // `param` 0 undoes; any other value redoes.
    case Family::Undo: return c.param == 0 ? doc.editor().Annuler() : doc.editor().Retablir();
    case Family::Move: return runMove(doc, c);
    case Family::Play: return runPlay(doc, c);
    case Family::TempoFactor: return runTempoFactor(doc, c);
    case Family::View: return runView(doc, c);
    case Family::Tool: return runTool(doc, host, c);
    case Family::Bar: return runBarCommand(doc, host, c);
    case Family::HelpLanguage: reglages().Config.HelpFile = c.tag; return true;
    case Family::DynamicOnBeat: doc.dynamicOnBeat = !doc.dynamicOnBeat; return true;
    case Family::Toolbar:
    case Family::Window: host.windowCommand(c); return true;
    default: return runEdit(doc, c);
    }
}

}  // namespace

// The order of these checks matters. A disabled command never runs. A command marked both
// RefusedWhilePlaying and StopsPlayback is refused while the song plays, so it never stops the
// player. The beat is played only when the runner reports a change.
bool runCommand(SongDocument& doc, CommandHost& host, const Command& command) {
    if (!commandState(doc, command).enabled) return false;
    if (command.has(RefusedWhilePlaying) && doc.playing()) return false;
    if (command.has(StopsPlayback)) doc.stopPlayback();
    const bool done = dispatch(doc, host, command);
    if (done && command.has(PlaysBeat)) doc.JouerAccordCourant();
    return done;
}

// An unknown name gives false without running anything.
bool runCommand(SongDocument& doc, CommandHost& host, std::string_view name) {
    const Command* c = findCommand(name);
    return c && runCommand(doc, host, *c);
}

// `{}` means enabled and unchecked. Of the file commands, only Save depends on the song: it is
// enabled only while `Modifiee` is set.
CommandState commandState(const SongDocument& doc, const Command& c) {
    const cConfig& config = reglages().Config;
    const cAffichage& d = doc.display();
    switch (c.family) {
    case Family::Unbuilt: return {false, false};
    case Family::File:
        if (c.param == FileSave) return {doc.song().Modifiee, false};
        return {};
    case Family::Undo: return {c.param == 0 ? doc.undoPossible() : doc.redoPossible(), false};
    case Family::Play:
        switch (static_cast<PlayOp>(c.param)) {
        case PlayLoop: return {true, doc.playOptions.loop};
        case PlayMetronome: return {true, config.Metronome};
        case PlayCountDown: return {true, config.CountDown};
        case PlayWhileEntering: return {true, config.JouerPendantSaisie};
        default: return {};
        }
    case Family::TempoFactor:
        // The kept factor is ticked only while it is on: a tick says the song plays at that speed.
        return {true, doc.playOptions.factorOn && (c.tag == 0 || doc.playOptions.factor == c.tag)};
    case Family::View:
        switch (static_cast<ViewOp>(c.param)) {
        case ViewMultitrack: return {true, d.VueMultipiste};
        case ViewVertical: return {true, d.ScrollingVertical};
        case ViewHorizontal: return {true, !d.ScrollingVertical};
        case ViewRegularSpacing: return {true, d.EspRegulier};
        case ViewStrictProportions: return {true, d.ProportionsStrictes};
        case ViewDynamics: return {true, config.ShowDynamic};
        case ViewLetRing: return {true, config.ShowLetRingNotes};
        case ViewNotation: return {true, d.NotationStandard};
        case ViewOldButtons: return {true, config.TX3Buttons};
        case ViewXpStyle: return {true, config.XPStyle};
        }
        return {};
    case Family::HelpLanguage: return {true, config.HelpFile == c.tag};
    case Family::DynamicOnBeat: return {true, doc.dynamicOnBeat};
    case Family::Move: return moveState(doc, c);
    case Family::Bar: return barState(doc, c);
    case Family::Window:
        // Only the percussion assistant shows a check, taken from the document's flag; the other
        // window commands are plain entries.
        if (c.param == WindowPercussionAssistant) return {true, doc.percussionAssistant};
        return {};
    case Family::Toolbar:
    case Family::NoOp:
    case Family::Tool: return {};
    default: return editState(doc, c);
    }
}

}  // namespace tablo
