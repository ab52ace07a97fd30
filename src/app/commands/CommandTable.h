#pragma once

#include <span>
#include <string_view>

namespace tablo {

// The ten lists the commands are grouped in.
enum class CommandList { Fichier, Edition, Mesure, Note, Duree, Effets, Lecture, Affichage, Marker, Tools };

// Which shared handler runs a command; `Command::param` tells the members of a family apart
// where the tag does not (an effect code, a move, a file operation).
enum class Family {
    Unbuilt,         // its window or dialog does not exist yet: shown, disabled
    NoOp,            // exists with its caption, nothing bound
    File,            // param: FileOp
    Undo,            // param: 0 undo, 1 redo
    BeatDuration,    // tag: duration code
    BeatDot,
    BeatTuplet,      // tag: tuplet
    NoteDuration,    // tag: duration code
    NoteDot,
    NoteTuplet,
    BeatEdit,        // param: BeatOp
    Effect,          // param: effect code
    DeadNote,
    Dynamic,         // tag: 1 ppp .. 8 fff
    DynamicOnBeat,
    DynamicDefault,
    Fingering,       // tag: finger; param: 0 left hand, 1 right hand
    Move,            // param: MoveOp
    Play,            // param: PlayOp
    TempoFactor,     // tag: factor in hundredths; 0 the on/off toggle
    View,            // param: ViewOp
    Toolbar,         // tag: 1..11 one toolbar; param: ToolbarOp for the others
    Window,          // param: WindowOp (handled by the window alone)
    Tool,            // param: ToolOp
    Bar,             // param: BarOp (measures, repeats, markers, tracks, song information)
    HelpLanguage,    // tag: 1 French, 2 English, 3 German
};

enum FileOp { FileNew, FileOpen, FileSave, FileSaveAs, FileExportTx3, FileExportMidi, FileExportWave, FileExportImage, FileQuit, FileExportMusicXml, FileImportAscii, FileExportAscii, FileExportPdf };
enum BeatOp { BeatInsert, BeatDelete, BeatCopyToEnd, BeatLink, NoteLink, BeatRest, NoteUp, NoteDown, SemitoneUp, SemitoneDown, BeatChord, BeatText, BeatMixTable };
enum MoveOp {
    BarFirst, BarPrevious, BarNext, BarLast, PlayHome, PlayEnd, StepBack, StepForward, FastBack, FastForward,
    TrackFirst, TrackPrevious, TrackNext, TrackLast, TrackGoTo, MarkerPrevious, MarkerNext, MarkerGoTo
};
enum PlayOp { PlayFromCursor = 1, PlayFromStart = 2, PlayCurrentBar = 3, PlayStop, PlayLoop, PlayMetronome, PlayCountDown, PlayWhileEntering };
enum ViewOp { ViewMultitrack, ViewVertical, ViewHorizontal, ViewRegularSpacing, ViewStrictProportions, ViewDynamics, ViewLetRing, ViewNotation, ViewOldButtons, ViewXpStyle };
enum ToolbarOp { ToolbarOne, ToolbarAll, ToolbarNone, ToolbarDefault, ToolbarReset, ToolbarFretboard, ToolbarKeyboard };
enum WindowOp {
    WindowSwapPanels, WindowAbout, WindowSpeedTrainer, WindowMidiImport, WindowPrint, WindowPrintPreview,
    WindowPrintSetup, WindowExportImage, WindowPercussionAssistant, WindowScales, WindowTuner,
    WindowPreferences, WindowMidiSetup, WindowHelp, WindowVolumeControl, WindowSearchWeb, WindowBrowser
};
enum ToolOp {
    ToolCheckDurations, ToolRedecouper, ToolCompleterReduire,
    ToolLetRing, ToolPalmMute, ToolDynamics, ToolTranspose, ToolFingering
};
enum BarOp {
    BarInsert, BarClear, BarCut, BarCopy, BarPaste, BarTimeSignature, BarKeySignature, BarRepeatOpen, BarRepeatClose,
    BarEndings, BarDouble, BarMarker, TrackAdd, TrackRemove, BarTempo, MarkerList, BarGoTo, SongInformation, TrackProperties
};

// Bits of `Command::flags`.
enum CommandFlag : unsigned {
    RefusedWhilePlaying = 1u << 0,  // the handler does nothing while the song plays
    PlaysBeat = 1u << 1,            // after a change the cursor's beat sounds (entry playback)
    Checkable = 1u << 2,            // shows a check mark
    StopsPlayback = 1u << 3,        // stops the player before it runs
};

// One row of the command table. Captions and hints are the built-in English texts; the language
// patch replaces them from the block "MN400_000", where the command at table index i (0-based)
// owns slots 2i+1 (caption) and 2i+2 (hint). New commands therefore go at the end of the table.
struct Command {
    std::string_view name;
    CommandList list;
    std::string_view caption;
    std::string_view hint;      // empty: the caption, without its access key and dots
    std::string_view shortcut;  // Qt's portable key text ("Shift+Ctrl+Left", "Ins", "L")
    int tag = 0;
    Family family = Family::Unbuilt;
    int param = 0;
    unsigned flags = 0;

    bool has(CommandFlag f) const { return (flags & f) != 0; }
};

// Every command of the main window, in the order that fixes their language slots.
std::span<const Command> commandTable();
// The command of that name, or null.
const Command* findCommand(std::string_view name);
// Its index in the table.
int commandIndex(const Command& command);

// The language block of the command texts, and the slots of one command's caption and hint.
inline constexpr std::string_view kCommandBlock = "MN400_000";
inline int captionSlot(int index) { return 2 * index + 1; }
inline int hintSlot(int index) { return 2 * index + 2; }

// The hint shown when a row gives none: the caption without "&" marks and trailing dots.
std::string defaultHint(std::string_view caption);

}  // namespace tablo
