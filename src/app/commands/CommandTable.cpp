/*
 * Holds every command of the program in one constant table. Each row gives a command's name, menu
 * list, caption, hint, shortcut, a tag, the family that carries it out, a family parameter and
 * flags. Ten arrays, grouped roughly by menu, are joined into kTable in a fixed order.
 * commandTable exposes the table, findCommand looks a row up by name, and commandIndex turns a row
 * back into its position. Positions come only from that order, so inserting or moving a row
 * changes the index of every row after it. defaultHint derives hint text from a caption.
 */
#include "app/commands/CommandTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/Effets.h"

namespace tablo {

namespace {

using L = CommandList;
using F = Family;

// One-letter aliases keep each row on a single line. Rows combine them with |, as in R | C on the
// repeat rows or S | R on two tools. A row that passes no flags gets 0, the default of row.
constexpr unsigned R = RefusedWhilePlaying;
constexpr unsigned P = PlaysBeat;
// Rows with C have a checked state to report. For bar commands, barState gives it from the
// cursor's measure.
constexpr unsigned C = Checkable;
constexpr unsigned S = StopsPlayback;
// Commands that change the song: refused while it plays (the player reads it meanwhile).
constexpr unsigned E = RefusedWhilePlaying | PlaysBeat;

// Builds a Command by aggregate initialisation, so the argument order must match the order of
// Command's members. param and flags default to 0, so a row such as Aide_TXOnline stops after its
// family. Being constexpr, it lets the arrays below be built as constants.
constexpr Command row(std::string_view name, L list, std::string_view caption, std::string_view hint,
                      std::string_view shortcut, int tag, F family, int param = 0, unsigned flags = 0) {
    // Every string_view passed here refers to a string literal, which has static storage, so the
    // table's views stay valid for the whole run.
    return Command{name, list, caption, hint, shortcut, tag, family, param, flags};
}

// Beat durations, note durations, tuplets, ties and rests.
constexpr Command kDuree[] = {
    row("Duree_Accord_Ronde", L::Duree, "Whole Note", "Beat Duration (+/-)", "", -2, F::BeatDuration, 0, E | C),
    row("Duree_Accord_Blanche", L::Duree, "Half Note", "Beat Duration (+/-)", "", -1, F::BeatDuration, 0, E | C),
    row("Duree_Accord_Noire", L::Duree, "Quarter Note", "Beat Duration (+/-)", "", 0, F::BeatDuration, 0, E | C),
    row("Duree_Accord_Croche", L::Duree, "Eighth Note", "Beat Duration (+/-)", "", 1, F::BeatDuration, 0, E | C),
    row("Duree_Accord_DCroche", L::Duree, "Sixteenth Note", "Beat Duration (+/-)", "", 2, F::BeatDuration, 0, E | C),
    row("Duree_Accord_TCroche", L::Duree, "Thirty-second Note", "Beat Duration (+/-)", "", 3, F::BeatDuration, 0, E | C),
    row("Duree_Accord_QCroche", L::Duree, "Sixty-fourth Note", "Beat Duration (+/-)", "", 4, F::BeatDuration, 0, E | C),
    row("Duree_Accord_Pointe", L::Duree, "Dotted", "Dotted Beat (*)", "", 0, F::BeatDot, 0, E | C),
    row("Duree_Note_Ronde", L::Duree, "Whole Note", "Note Duration (Ctrl+'+/-')", "", -2, F::NoteDuration, 0, E | C),
    row("Duree_Accord_Triolet_3", L::Duree, "-3-", "X-Tuplet Beat (/)", "", 3, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_5", L::Duree, "-5-", "X-Tuplet Beat (/)", "", 5, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_6", L::Duree, "-6-", "X-Tuplet Beat (/)", "", 6, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_7", L::Duree, "-7-", "X-Tuplet Beat (/)", "", 7, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_9", L::Duree, "-9-", "X-Tuplet Beat (/)", "", 9, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_10", L::Duree, "-10-", "X-Tuplet Beat (/)", "", 10, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_11", L::Duree, "-11-", "X-Tuplet Beat (/)", "", 11, F::BeatTuplet, 0, E | C),
    row("Duree_Accord_Triolet_12", L::Duree, "-12-", "X-Tuplet Beat (/)", "", 12, F::BeatTuplet, 0, E | C),
    row("Duree_Note_Blanche", L::Duree, "Half Note", "Note Duration (Ctrl+'+/-')", "", -1, F::NoteDuration, 0, E | C),
    row("Duree_Note_Noire", L::Duree, "Quarter Note", "Note Duration (Ctrl+'+/-')", "", 0, F::NoteDuration, 0, E | C),
    row("Duree_Note_Croche", L::Duree, "Eighth Note", "Note Duration (Ctrl+'+/-')", "", 1, F::NoteDuration, 0, E | C),
    row("Duree_Note_DCroche", L::Duree, "Sixteenth Note", "Note Duration (Ctrl+'+/-')", "", 2, F::NoteDuration, 0, E | C),
    row("Duree_Note_TCroche", L::Duree, "Thirty-second Note", "Note Duration (Ctrl+'+/-')", "", 3, F::NoteDuration, 0, E | C),
    row("Duree_Note_QCroche", L::Duree, "Sixty-fourth Note", "Note Duration (Ctrl+'+/-')", "", 4, F::NoteDuration, 0, E | C),
    row("Duree_Accord_Triolet_13", L::Duree, "-13-", "X-Tuplet Beat (/)", "", 13, F::BeatTuplet, 0, E | C),
    row("Duree_Note_Pointe", L::Duree, "Dotted", "Dotted Note (Ctrl+*)", "", 0, F::NoteDot, 0, E | C),
    row("Duree_Note_XTuplet", L::Duree, "X-Tuplet", "X-Tuplet Note (Ctrl+/)", "", 0, F::NoteTuplet, 0, E | C),
    row("Duree_Note_Liee", L::Duree, "Link Note", "Link Note", "L", 0, F::BeatEdit, NoteLink, E | C),
    row("Duree_Accord_Silence", L::Duree, "Rest", "Rest", "R", 0, F::BeatEdit, BeatRest, R),
};

// The File list, which also holds preferences, MIDI and volume setup, the help language and about
// rows, because the list field and not the array decides the menu. Fichier_Proprietes runs in the
// bar family as SongInformation, which runBarCommand hands to the measure editor. The three
// help-language rows differ only by tag (2, 1 and 3) and are checkable. Aide_TXOnline belongs to
// the Unbuilt family with no parameter or flags. The Window rows leave the carrying out to the
// window.
constexpr Command kFichier[] = {
    row("Fichier_Nouveau", L::Fichier, "&New...", "New", "Ctrl+N", 0, F::File, FileNew),
    row("Fichier_Ouvrir", L::Fichier, "&Open...", "Open", "Ctrl+O", 0, F::File, FileOpen),
    row("Fichier_Enregistrer", L::Fichier, "&Save", "Save", "Ctrl+S", 0, F::File, FileSave),
    row("Fichier_EnregistrerSous", L::Fichier, "Save &As...", "", "Shift+Ctrl+S", 0, F::File, FileSaveAs),
    row("Fichier_Proprietes", L::Fichier, "&Information...", "Score Information", "F5", 0, F::Bar, SongInformation),
    row("Fichier_Import_MIDI", L::Fichier, "&MIDI...", "", "", 0, F::Window, WindowMidiImport, S),
    row("Fichier_Import_ASCII", L::Fichier, "&ASCII Tab...", "", "", 0, F::File, FileImportAscii, R),
    row("Fichier_Export_MIDI", L::Fichier, "&MIDI...", "", "", 0, F::File, FileExportMidi, S),
    row("Fichier_Export_TX220", L::Fichier, "Tablomatic 3.0 format...", "", "", 0, F::File, FileExportTx3),
    row("Fichier_Export_ASCII", L::Fichier, "&ASCII Tab...", "", "", 0, F::File, FileExportAscii, R),
    row("Fichier_Imp_Config", L::Fichier, "Print Set&up...", "", "", 0, F::Window, WindowPrintSetup, S),
    row("Fichier_Imp_Apercu", L::Fichier, "Print Previe&w...", "Print Preview", "", 0, F::Window, WindowPrintPreview, S),
    row("Fichier_Imprimer", L::Fichier, "&Print...", "Print", "Ctrl+P", 0, F::Window, WindowPrint, S),
    row("Fichier_Quitter", L::Fichier, "E&xit", "", "Ctrl+Q", 0, F::File, FileQuit),
    row("Options_Preferences", L::Fichier, "Preferences...", "Preferences", "F7", 0, F::Window, WindowPreferences, S),
    row("Fichier_Parcourir", L::Fichier, "&Browser...", "", "Ctrl+B", 0, F::Window, WindowBrowser, S),
    row("Fichier_SearchOnTheWeb", L::Fichier, "Search on the Web...", "", "", 0, F::Window, WindowSearchWeb, S),
    row("Fichier_Export_WAVE", L::Fichier, "WAVE File...", "", "", 0, F::File, FileExportWave, R),
    row("Fichier_Export_BMP", L::Fichier, "Image File...", "", "", 0, F::Window, WindowExportImage, R),
    row("Options_MIDISetup", L::Fichier, "MIDI Setup...", "", "", 0, F::Window, WindowMidiSetup, S),
    row("Options_ControlVolume", L::Fichier, "Volume Control...", "", "", 0, F::Window, WindowVolumeControl),
    row("Options_LangueAide_US", L::Fichier, "English", "", "", 2, F::HelpLanguage, 0, C),
    row("Options_LangueAide_FR", L::Fichier, "Français", "", "", 1, F::HelpLanguage, 0, C),
    row("Options_LangueAide_DE", L::Fichier, "Deutsch", "", "", 3, F::HelpLanguage, 0, C),
    row("Aide_Index", L::Fichier, "Index", "", "F1", 0, F::Window, WindowHelp),
    row("Aide_TXOnline", L::Fichier, "Check for Updates", "", "", 0, F::Unbuilt),
    row("Aide_APropos", L::Fichier, "About Tablomatic...", "", "", 0, F::Window, WindowAbout),
};

// The Playback list. The speed rows carry their percentage in the tag: 25 is captioned "x 0.25"
// and 200 is "x 2.00". Tempo_Coef has tag 0 and no own factor. The play rows take tags 1, 2 and 3,
// and Stop takes 0. Tempo_Tempo is a bar-family command (BarTempo), refused while playing, which
// runBarCommand passes to the editor's tempo change. Only the Home and End moves stop playback;
// the stepping and fast moves carry no flags.
constexpr Command kLecture[] = {
    row("Tempo_Coef", L::Lecture, "x 0.50", "Playback Speed", "", 0, F::TempoFactor, 0, C),
    row("Lecture_JouerPosEC", L::Lecture, "&Play from the Current Position", "Play from the Current Position (Spacebar)", "", 1, F::Play, PlayFromCursor),
    row("Lecture_JouerDebut", L::Lecture, "Play from the &Beginning", "Play from the Beginning (Spacebar)", "", 2, F::Play, PlayFromStart),
    row("Lecture_JouerMesureEC", L::Lecture, "Play the Current B&ar", "Play the Current Bar (Spacebar)", "", 3, F::Play, PlayCurrentBar),
    row("Lecture_Stop", L::Lecture, "&Stop", "Stop (Spacebar)", "", 0, F::Play, PlayStop),
    // The cursor moves own Shift+Ctrl+Left/Right (first and last bar); these two take Alt+Home/End.
    row("Lecture_Debut", L::Lecture, "Go to the Beginning", "Go to the Beginning", "Alt+Home", 0, F::Move, PlayHome, S),
    row("Lecture_Fin", L::Lecture, "Go to the End", "Go to the End", "Alt+End", 0, F::Move, PlayEnd, S),
    row("Lecture_PasAPas_Ar", L::Lecture, "Step Back", "Step Back", "", 0, F::Move, StepBack),
    row("Lecture_PasAPas_Av", L::Lecture, "Step Forward", "Step Forward", "", 0, F::Move, StepForward),
    row("Lecture_RetourRapide", L::Lecture, "Fast Back", "Fast Back", "", 0, F::Move, FastBack),
    row("Lecture_AvanceRapide", L::Lecture, "Fast Forward", "Fast Forward", "", 0, F::Move, FastForward),
    row("Lecture_EnBoucle", L::Lecture, "&Loop", "Loop", "", 0, F::Play, PlayLoop, C),
    row("Lecture_Metronome", L::Lecture, "M&etronome", "Metronome", "", 0, F::Play, PlayMetronome, C),
    row("Lecture_CountDown", L::Lecture, "Count Down", "Count Down", "", 0, F::Play, PlayCountDown, C),
    row("Lecture_JouerPendantSaisie", L::Lecture, "Play while Entering", "", "", 0, F::Play, PlayWhileEntering, C),
    row("Tempo_Coef025", L::Lecture, "x 0.25", "", "", 25, F::TempoFactor, 0, C),
    row("Tempo_Coef050", L::Lecture, "x 0.50", "", "", 50, F::TempoFactor, 0, C),
    row("Tempo_Coef075", L::Lecture, "x 0.75", "", "", 75, F::TempoFactor, 0, C),
    row("Tempo_Coef125", L::Lecture, "x 1.25", "", "", 125, F::TempoFactor, 0, C),
    row("Tempo_Coef150", L::Lecture, "x 1.50", "", "", 150, F::TempoFactor, 0, C),
    row("Tempo_Coef175", L::Lecture, "x 1.75", "", "", 175, F::TempoFactor, 0, C),
    row("Tempo_Coef200", L::Lecture, "x 2.00", "", "", 200, F::TempoFactor, 0, C),
    row("Tempo_Tempo", L::Lecture, "120", "Tempo", "", 0, F::Bar, BarTempo, R),
};

// The View list. The eleven single-toolbar rows share the family and param ToolbarOne and differ
// only by tag, 1 for Standard up to 11 for Track Selector, so the tag is what picks the toolbar.
// Customize ToolBars is NoOp. In "Reset Menus && ToolBars Position" the doubled ampersand is a
// literal one, and defaultHint renders it as "Reset Menus & ToolBars Position".
constexpr Command kAffichage[] = {
    row("Affichage_Vue_Multipiste", L::Affichage, "&Multitrack View", "Multitrack View", "", 0, F::View, ViewMultitrack, C),
    row("Affichage_Scrolling_Vertical", L::Affichage, "&Vertical Scrolling", "Vertical Scrolling", "", 0, F::View, ViewVertical, C),
    row("Affichage_Scrolling_Horizontal", L::Affichage, "&Horizontal Scrolling", "Horizontal Scrolling", "", 0, F::View, ViewHorizontal, C),
    row("Affichage_Esp_Regulier", L::Affichage, "Regular Spacing in Edited Bar", "", "", 0, F::View, ViewRegularSpacing, C),
    row("Affichage_Proportions_Strictes", L::Affichage, "Always Strict Proportions", "", "", 0, F::View, ViewStrictProportions, C),
    row("Affichage_PermuterVue", L::Affichage, "Permute View", "Permute View", "", 0, F::Window, WindowSwapPanels),
    row("Affichage_MontrerDynamique", L::Affichage, "Show Dynamics", "", "F12", 0, F::View, ViewDynamics, C),
    row("Affichage_MontrerLetRing", L::Affichage, "Show Let Ring", "", "F11", 0, F::View, ViewLetRing, C),
    row("Affichage_StandardNotation", L::Affichage, "Standard Notation", "", "", 0, F::View, ViewNotation, C),
    row("Affichage_ResetToolBars", L::Affichage, "Reset Menus && ToolBars Position", "", "", 0, F::Toolbar, ToolbarReset),
    row("Affichage_CustomizeToolBars", L::Affichage, "Customize ToolBars...", "", "", 0, F::NoOp),
    row("Affichage_ToolBar_FretBoard", L::Affichage, "Fretboard", "", "", 0, F::Toolbar, ToolbarFretboard, C),
    row("Affichage_ToolBar_KeyBoard", L::Affichage, "Keyboard", "", "", 0, F::Toolbar, ToolbarKeyboard, C),
    row("Affichage_ToolBar_TBStandard", L::Affichage, "Standard", "", "", 1, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBBar", L::Affichage, "Bar", "", "", 2, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBNote", L::Affichage, "Note", "", "", 3, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBBeatDuration", L::Affichage, "Beat Duration", "", "", 4, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBNoteDuration", L::Affichage, "Note Duration", "", "", 5, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBDynamic", L::Affichage, "Dynamic", "", "", 6, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBEffects", L::Affichage, "Effects", "", "", 7, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBMarkers", L::Affichage, "Markers", "", "", 8, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBPlay", L::Affichage, "Play", "", "", 9, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBView", L::Affichage, "View", "", "", 10, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_TBTrackselector", L::Affichage, "Track Selector", "", "", 11, F::Toolbar, ToolbarOne, C),
    row("Affichage_ToolBar_All", L::Affichage, "Show All", "", "", 0, F::Toolbar, ToolbarAll),
    row("Affichage_ToolBar_None", L::Affichage, "Hide All", "", "", 0, F::Toolbar, ToolbarNone),
    row("Affichage_ToolBar_DefaultPosition", L::Affichage, "Default Positions", "", "", 0, F::Toolbar, ToolbarDefault),
    row("Affichage_TX3Buttons", L::Affichage, "Older Toolbar Pictures", "", "", 0, F::View, ViewOldButtons, C),
    row("Affichage_XPStyle", L::Affichage, "Flat Style", "", "", 0, F::View, ViewXpStyle, C),
};

// The Edit list. Undo and Redo share the Undo family and differ by param, 0 and 1. Cut, Copy and
// Paste are bar-family rows, so they go through runBarCommand's copyOrCut and pasteMeasures, and
// all three are refused while playing. Track_GoToP and Track_GoToN reuse TrackPrevious and
// TrackNext without a shortcut, so two rows share each of those params and only their names tell
// them apart. Track_GoTo1 to Track_GoTo8 carry the track number in the tag and are checkable.
constexpr Command kEdition[] = {
    row("Edition_Annuler", L::Edition, "&Undo", "Undo", "Ctrl+Z", 0, F::Undo, 0, R),
    row("Edition_Retablir", L::Edition, "&Redo", "Redo", "Shift+Ctrl+Z", 0, F::Undo, 1, R),
    row("Edition_Couper", L::Edition, "&Cut", "Cut", "Ctrl+X", 0, F::Bar, BarCut, R),
    row("Edition_Copier", L::Edition, "C&opy", "Copy", "Ctrl+C", 0, F::Bar, BarCopy, R),
    row("Edition_Coller", L::Edition, "&Paste", "Paste", "Ctrl+V", 0, F::Bar, BarPaste, R),
    row("Edition_Inserer_MixTableChange", L::Edition, "Mix Table Change Event...", "Insert a Mix Table Change Event", "F10", 0, F::BeatEdit, BeatMixTable, R),
    row("Track_Properties", L::Edition, "Properties...", "Track Properties", "F6", 0, F::Bar, TrackProperties, R),
    row("Track_Insert", L::Edition, "Add...", "New track", "Shift+Ctrl+Ins", 0, F::Bar, TrackAdd, R),
    row("Bar_Insert", L::Edition, "Insert", "", "Ctrl+Ins", 0, F::Bar, BarInsert, R),
    row("Bar_Clear", L::Edition, "Clear...", "", "", 0, F::Bar, BarClear, R),
    row("Track_Remove", L::Edition, "Delete", "", "Shift+Ctrl+Del", 0, F::Bar, TrackRemove, R),
    row("Track_First", L::Edition, "First", "", "Shift+Ctrl+Up", 0, F::Move, TrackFirst),
    row("Track_Previous", L::Edition, "Previous", "", "Ctrl+Up", 0, F::Move, TrackPrevious),
    row("Track_Next", L::Edition, "Next", "", "Ctrl+Down", 0, F::Move, TrackNext),
    row("Track_Last", L::Edition, "Last", "", "Shift+Ctrl+Down", 0, F::Move, TrackLast),
    row("Track_GoToP", L::Edition, "<", "Previous Track", "", 0, F::Move, TrackPrevious),
    row("Track_GoTo1", L::Edition, "1", "Track 1", "", 1, F::Move, TrackGoTo, C),
    row("Track_GoTo2", L::Edition, "2", "Track 2", "", 2, F::Move, TrackGoTo, C),
    row("Track_GoTo3", L::Edition, "3", "Track 3", "", 3, F::Move, TrackGoTo, C),
    row("Track_GoTo4", L::Edition, "4", "Track 4", "", 4, F::Move, TrackGoTo, C),
    row("Track_GoTo5", L::Edition, "5", "Track 5", "", 5, F::Move, TrackGoTo, C),
    row("Track_GoTo6", L::Edition, "6", "Track 6", "", 6, F::Move, TrackGoTo, C),
    row("Track_GoTo7", L::Edition, "7", "Track 7", "", 7, F::Move, TrackGoTo, C),
    row("Track_GoTo8", L::Edition, "8", "Track 8", "", 8, F::Move, TrackGoTo, C),
    row("Track_GoToN", L::Edition, ">", "Next Track", "", 0, F::Move, TrackNext),
};

// The Marker list. Inserting and listing markers run in the bar family and are refused while
// playing. Moving to the previous or next marker carries no flags, and Shift+Left/Right are bound
// here.
constexpr Command kMarker[] = {
    row("Marker_Ajouter", L::Marker, "Insert...", "Insert a Marker", "Shift+Ins", 0, F::Bar, BarMarker, R),
    row("Marker_Liste", L::Marker, "List...", "Marker List", "", 0, F::Bar, MarkerList, R),
    row("Marker_AllerPrec", L::Marker, "Previous", "Go to the Previous Marker", "Shift+Left", 0, F::Move, MarkerPrevious),
    row("Marker_AllerSuiv", L::Marker, "Next", "Go to the Next Marker", "Shift+Right", 0, F::Move, MarkerNext),
    row("Marker_AllerMarker", L::Marker, "Go to Marker", "Go to Marker", "", 2, F::Move, MarkerGoTo),
};

// The Effects list. The dynamic rows carry tags from 1 for ppp up to 8 for fff, rising with
// loudness, although the ppp row stands further down the array. The fingering rows use param 0 for
// the left hand and 1 for the right, with the finger in the tag from 0 to 4. The tremolo-picking
// tags 1, 2 and 3 go with eighth, sixteenth and thirty-second. Dynamic_Accord is checkable without
// being refused while playing, and Dynamic_SetDefault carries no flags. Accord_Texte is only
// refused, while Accord_Diagramme takes E.
constexpr Command kEffets[] = {
    row("Dynamic_fff", L::Effets, "forte fortissimo", "forte fortissimo", "", 8, F::Dynamic, 0, E),
    row("Dynamic_ff", L::Effets, "fortissimo", "fortissimo", "", 7, F::Dynamic, 0, E),
    row("Dynamic_f", L::Effets, "forte", "forte", "", 6, F::Dynamic, 0, E),
    row("Dynamic_mf", L::Effets, "mezzo forte", "mezzo forte", "", 5, F::Dynamic, 0, E),
    row("Dynamic_mp", L::Effets, "mezzo piano", "mezzo piano", "", 4, F::Dynamic, 0, E),
    row("Dynamic_p", L::Effets, "piano", "piano", "", 3, F::Dynamic, 0, E),
    row("Dynamic_pp", L::Effets, "pianissimo", "pianissimo", "", 2, F::Dynamic, 0, E),
    row("EffetAccord_WideVibrato", L::Effets, "Wide Vibrato", "Wide Vibrato", "", 0, F::Effect, EffetWideVibrato, E | C),
    row("EffetNote_BendType", L::Effets, "Bend Type...", "Bend Type Effects", "B", 0, F::Effect, EffetBend, E),
    row("EffetNote_HOPO", L::Effets, "Hammer On / Pull Off", "Hammer On / Pull Off", "H", 0, F::Effect, EffetHOPO, E | C),
    row("EffetNote_ShiftSlide", L::Effets, "Shift Slide", "Shift Slide", "S", 1, F::Effect, EffetSlideShift, E | C),
    row("EffetNote_LegatoSlide", L::Effets, "Legato Slide", "Legato Slide", "", 2, F::Effect, EffetSlideLegato, E | C),
    row("EffetNote_SlideOutDown", L::Effets, "Slide Out of Downwards", "Slide Out of Downwards", "", 3, F::Effect, EffetSlideOutBas, E | C),
    row("EffetNote_SlideOutUp", L::Effets, "Slide Out of Upwards", "Slide Out of Upwards", "", 4, F::Effect, EffetSlideOutHaut, E | C),
    row("EffetNote_SlideIntoBelow", L::Effets, "Slide Into from Below", "Slide Into from Below", "", -1, F::Effect, EffetSlideInBas, E | C),
    row("EffetNote_SlideIntoAbove", L::Effets, "Slide Into from Above", "Slide Into from Above", "", -2, F::Effect, EffetSlideInHaut, E | C),
    row("EffetNote_Sugeree", L::Effets, "Ghost Note", "Ghost Note", "", 0, F::Effect, EffetSugeree, E | C),
    row("EffetNote_Accentued", L::Effets, "Accentuated Note", "Accentuated Note", "", 0, F::Effect, EffetAccentued, E | C),
    row("EffetNote_DeadNote", L::Effets, "Dead Note", "Dead Note", "X", 0, F::DeadNote, 0, E),
    row("EffetNote_Vibrato", L::Effets, "Vibrato", "Vibrato", "V", 0, F::Effect, EffetVibrato, E | C),
    row("EffetNote_Appogiature", L::Effets, "Grace Note...", "Grace Note", "G", 0, F::Effect, EffetAppogiature, E),
    row("Dynamic_ppp", L::Effets, "piano pianissimo", "piano pianissimo", "", 1, F::Dynamic, 0, E),
    row("EffetAccord_BrushUp", L::Effets, "Brush Down...", "Brush Down", "Ctrl+D", 0, F::Effect, EffetBrushDown, E),
    row("EffetAccord_BrushDown", L::Effets, "Brush Up...", "Brush Up", "Ctrl+U", 0, F::Effect, EffetBrushUp, E),
    row("EffetAccord_Tapping", L::Effets, "Tapping", "Tapping", "", 0, F::Effect, EffetTapping, E | C),
    row("EffetAccord_Slap", L::Effets, "Slap", "Slap", "", 0, F::Effect, EffetSlapping, E | C),
    row("EffetAccord_Pop", L::Effets, "Pop", "Pop", "", 0, F::Effect, EffetPopping, E | C),
    row("EffetAccord_HarmN", L::Effets, "Natural Harmonic", "Natural Harmonic", "", 0, F::Effect, EffetHarmNAccord, E | C),
    row("EffetAccord_HarmA", L::Effets, "Artificial Harmonic", "Artificial Harmonic", "", 0, F::Effect, EffetHarmAAccord, E | C),
    row("EffetNote_LetRing", L::Effets, "Let Ring", "Let Ring", "I", 0, F::Effect, EffetLetRing, E | C),
    row("Accord_Texte", L::Effets, "Text...", "Text", "T", 0, F::BeatEdit, BeatText, R),
    row("Accord_Diagramme", L::Effets, "Chord...", "Chord", "A", 0, F::BeatEdit, BeatChord, E),
    row("EffetNote_PM", L::Effets, "Palm Mute", "Palm Mute", "", 0, F::Effect, EffetPalmMute, E | C),
    row("EffetAccord_FadeIn", L::Effets, "Fade In", "Fade In", "F", 0, F::Effect, EffetFadeIn, E | C),
    row("Dynamic_Accord", L::Effets, "Dynamic on the Whole Beat", "", "", 0, F::DynamicOnBeat, 0, C),
    row("Dynamic_SetDefault", L::Effets, "Set as Default Dynamic", "", "", 0, F::DynamicDefault),
    row("EffetAccord_PickStroke_Up", L::Effets, "Pickstroke Up", "Pickstroke Up", "", 0, F::Effect, EffetPickStrokeUp, E | C),
    row("EffetAccord_PickStroke_Down", L::Effets, "Pickstroke Down", "Pickstroke Down", "", 0, F::Effect, EffetPickStrokeDown, E | C),
    row("DoigteMG0", L::Effets, "T", "Left Hand Fingering", "", 0, F::Fingering, 0, E | C),
    row("DoigteMG1", L::Effets, "1", "Left Hand Fingering", "", 1, F::Fingering, 0, E | C),
    row("DoigteMG2", L::Effets, "2", "Left Hand Fingering", "", 2, F::Fingering, 0, E | C),
    row("DoigteMG3", L::Effets, "3", "Left Hand Fingering", "", 3, F::Fingering, 0, E | C),
    row("DoigteMG4", L::Effets, "4", "Left Hand Fingering", "", 4, F::Fingering, 0, E | C),
    row("DoigteMD0", L::Effets, "T", "Right Hand Fingering", "", 0, F::Fingering, 1, E | C),
    row("DoigteMD1", L::Effets, "I", "Right Hand Fingering", "", 1, F::Fingering, 1, E | C),
    row("DoigteMD2", L::Effets, "M", "Right Hand Fingering", "", 2, F::Fingering, 1, E | C),
    row("DoigteMD3", L::Effets, "A", "Right Hand Fingering", "", 3, F::Fingering, 1, E | C),
    row("DoigteMD4", L::Effets, "O", "Right Hand Fingering", "", 4, F::Fingering, 1, E | C),
    row("EffetNote_Staccato", L::Effets, "Staccato", "Staccato", "", 0, F::Effect, EffetStaccato, E | C),
    row("EffetAccord_TremoloBar", L::Effets, "Tremolo Bar...", "Tremolo Bar", "", 0, F::Effect, EffetTremoloBar, E),
    row("EffetNote_Trill", L::Effets, "Trill...", "Trill", "", 0, F::Effect, EffetTrill, E),
    row("Effet_Note_Harmonic_Nat", L::Effets, "Natural Harmonic", "", "", 1, F::Effect, EffetHarmNaturelle, E | C),
    row("Effet_Note_Harmonic_Art5", L::Effets, "Artificial Harmonic (+5)", "", "", 15, F::Effect, EffetHarmArtificielle5, E | C),
    row("Effet_Note_Harmonic_Art7", L::Effets, "Artificial Harmonic (+7)", "", "", 17, F::Effect, EffetHarmArtificielle7, E | C),
    row("Effet_Note_Harmonic_Art12", L::Effets, "Artificial Harmonic (+12)", "", "", 22, F::Effect, EffetHarmArtificielle12, E | C),
    row("Effet_Note_Harmonic_Tap", L::Effets, "Tapped Harmonic", "", "", 3, F::Effect, EffetHarmTapped, E | C),
    row("Effet_Note_Harmonic_Pitch", L::Effets, "Pitch Harmonic", "", "", 4, F::Effect, EffetHarmPinch, E | C),
    row("Effet_Note_Harmonic_Semi", L::Effets, "Semi Harmonic", "", "", 5, F::Effect, EffetHarmSemi, E | C),
    row("EffetNote_TremoloP1", L::Effets, "Eighth", "Tremolo Picking", "", 1, F::Effect, EffetTremoloP8, E | C),
    row("EffetNote_TremoloP2", L::Effets, "Sixteenth", "Tremolo Picking", "", 2, F::Effect, EffetTremoloP16, E | C),
    row("EffetNote_TremoloP3", L::Effets, "Thirty-second", "Tremolo Picking", "", 3, F::Effect, EffetTremoloP32, E | C),
};

// The Tools list. The assistants and transposition stop playback. Redecouper and CompleterReduire
// also refuse to run while playing. The duration check carries no flags. The percussion assistant
// is a checkable window row rather than a tool.
constexpr Command kTools[] = {
    row("Tools_CheckBarDuration", L::Tools, "Check Bar Duration", "Check Bar Duration", "F8", 0, F::Tool, ToolCheckDurations),
    row("Tools_AssistantLetRing", L::Tools, "Let Ring Selector...", "", "", 0, F::Tool, ToolLetRing, S),
    row("Tools_AssistantPalmMute", L::Tools, "Palm Mute Selector...", "", "", 0, F::Tool, ToolPalmMute, S),
    row("Tools_AssistantDynamic", L::Tools, "Dynamics Selector...", "", "", 0, F::Tool, ToolDynamics, S),
    row("Tools_Transposer", L::Tools, "Transpose...", "", "", 0, F::Tool, ToolTranspose, S),
    row("Tools_Redecouper", L::Tools, "Split Beats into Bars Again", "", "", 0, F::Tool, ToolRedecouper, S | R),
    row("Tools_CompleterReduire", L::Tools, "Complete or Shorten Bars", "", "", 0, F::Tool, ToolCompleterReduire, S | R),
    row("Tools_PlacementAuto", L::Tools, "Automatic Fingering...", "", "", 0, F::Tool, ToolFingering, S),
    row("Tools_PercussionAssistant", L::Tools, "Percussion Assistant", "", "", 0, F::Window, WindowPercussionAssistant, C),
    row("Tools_SpeedTrainer", L::Tools, "Speed Trainer...", "", "F9", 0, F::Window, WindowSpeedTrainer, S),
    row("Tools_GuitarTuner", L::Tools, "Digital Guitar Tuner...", "", "", 0, F::Window, WindowTuner, S),
    row("Tools_Scales", L::Tools, "Scales...", "", "", 0, F::Window, WindowScales, S),
};

// The Bar list. The four repeat and double-bar rows are refused while playing and checkable, and
// barState reads their marks from the cursor's measure. The bar moves stop playback. Bar_GoTo
// belongs to the bar family, so it runs goToBar, which moves the cursor and never reports a change
// to the song.
constexpr Command kMesure[] = {
    row("Mesure_KeySignature", L::Mesure, "Key Signature...", "Key Signature", "", 0, F::Bar, BarKeySignature, R),
    row("Mesure_Signature", L::Mesure, "Time Signature...", "Time Signature", "", 0, F::Bar, BarTimeSignature, R),
    row("Mesure_RenvDeb", L::Mesure, "Repeat Open", "Repeat Open", "", 0, F::Bar, BarRepeatOpen, R | C),
    row("Mesure_Repet", L::Mesure, "Alternate Endings...", "Alternate Endings", "", 0, F::Bar, BarEndings, R | C),
    row("Mesure_RenvFin", L::Mesure, "Repeat Close...", "Repeat Close", "", 0, F::Bar, BarRepeatClose, R | C),
    row("Mesure_DoubleBarre", L::Mesure, "Double Bar", "Double Bar", "", 0, F::Bar, BarDouble, R | C),
    row("Bar_First", L::Mesure, "First", "First Bar", "Shift+Ctrl+Left", 0, F::Move, BarFirst, S),
    row("Bar_Previous", L::Mesure, "Previous", "Previous Bar", "Ctrl+Left", 0, F::Move, BarPrevious, S),
    row("Bar_GoTo", L::Mesure, "Go To...", "", "", 0, F::Bar, BarGoTo, S),
    row("Bar_Next", L::Mesure, "Next", "Next Bar", "Ctrl+Right", 0, F::Move, BarNext, S),
    row("Bar_Last", L::Mesure, "Last", "Last Bar", "Shift+Ctrl+Right", 0, F::Move, BarLast, S),
};

// The Beat and note list. Inserting and deleting beats are only refused while playing, while the
// copy, link, string-move and semitone rows take E. Its last two rows belong to the File list and
// sit here only for their position in kTable.
constexpr Command kNote[] = {
    row("Beat_Insert", L::Note, "Insert Beat", "", "Ins", 0, F::BeatEdit, BeatInsert, R),
    row("Beat_Delete", L::Note, "Delete Beat", "", "Ctrl+Del", 0, F::BeatEdit, BeatDelete, R),
    row("Beat_CopyBeatToTheEnd", L::Note, "Copy Beat to the End", "", "C", 0, F::BeatEdit, BeatCopyToEnd, E),
    row("Beat_Link", L::Note, "Link Beat", "", "Ctrl+L", 0, F::BeatEdit, BeatLink, E),
    row("Note_MoveUp", L::Note, "Move Note Up a String", "", "Shift+Up", 0, F::BeatEdit, NoteUp, E),
    row("Note_MoveDown", L::Note, "Move Note Down a String", "", "Shift+Down", 0, F::BeatEdit, NoteDown, E),
    row("Note_NSUp", L::Note, "Up to one semitone", "", "", 0, F::BeatEdit, SemitoneUp, E),
    row("Note_NSDown", L::Note, "Down to one semitone", "", "", 0, F::BeatEdit, SemitoneDown, E),
    // Past the end of the original table: the File menu's MusicXML export.
    row("Fichier_Export_MusicXML", L::Fichier, "MusicXML...", "", "", 0, F::File, FileExportMusicXml),
    // Rows added later stand last, so that the language patches' slots of the others keep their place.
    row("Fichier_Export_PDF", L::Fichier, "&PDF...", "", "", 0, F::File, FileExportPdf, S),
};

// Deduces each array's size N from its reference and returns a std::array holding all of them,
// whose size is the sum of every N.
template <size_t... N>
constexpr auto join(const Command (&... parts)[N]) {
    // Starts value-initialised and is then filled completely by the copies below.
    std::array<Command, (N + ...)> all{};
    size_t i = 0;
    ((std::copy(std::begin(parts), std::end(parts), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
    return all;
}

// The argument order here fixes every row's index. Adding an array anywhere but last would shift
// all the rows after it.
const auto kTable = join(kDuree, kFichier, kLecture, kAffichage, kEdition, kMarker, kEffets, kTools, kMesure, kNote);

}  // namespace

// A view over kTable, which has static storage, so the span stays valid for the whole run.
std::span<const Command> commandTable() { return kTable; }

// A linear scan comparing the whole name, case included. The first match wins. An unknown name
// gives nullptr, so callers must check the result.
const Command* findCommand(std::string_view name) {
    const auto it = std::find_if(kTable.begin(), kTable.end(), [name](const Command& c) { return c.name == name; });
    return it == kTable.end() ? nullptr : &*it;
}

// Pointer subtraction from the table's start. It only makes sense for a reference into kTable,
// such as one from commandTable or findCommand; a copied Command gives a meaningless number.
// Fichier_Nouveau, for example, gives 28.
int commandIndex(const Command& command) { return static_cast<int>(&command - kTable.data()); }

// Drops each single '&' mnemonic marker, keeps one '&' from each "&&", then trims trailing dots.
// "Save &As..." becomes "Save As". A lone '&' at the end is dropped.
std::string defaultHint(std::string_view caption) {
    std::string hint;
    for (size_t i = 0; i < caption.size(); ++i) {
        // The i + 1 bound keeps the look-ahead inside the caption, and ++i skips the second '&' so
        // that it is not dropped as a marker.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') hint += caption[++i];
        else if (caption[i] != '&') hint += caption[i];
    }
    while (!hint.empty() && hint.back() == '.') hint.pop_back();
    // An empty caption, or one made only of dots such as "...", gives an empty hint.
    return hint;
}

}  // namespace tablo
