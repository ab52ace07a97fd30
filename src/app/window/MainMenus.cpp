/*
 * Builds the main window's menu bar, toolbars and score pop-up menu from fixed lists of command
 * names, looking each name up in CommandActions so that a menu entry and a toolbar button share
 * one QAction. The constructor runs in a set order: menus first, then toolbars, the pop-up,
 * default docking, visibility hooks and finally the texts. Menus that need a title are created
 * through newMenu, which records each one with its slot so applyTexts can retitle it later.
 * Placeholder items ("@recent", "@goto", "@play", "@language") record menus that
 * rebuildRecentFiles, rebuildMarkers and rebuildLanguages later empty and refill with actions
 * whose clicks go to the MenuHandlers callbacks.
 */
#include "app/window/MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <charconv>
#include <filesystem>

#include "app/commands/EditCommands.h"
#include "app/dialogs/FormDialog.h"
#include "app/window/CommandActions.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "model/Partition.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Text block passed to dialogText for every titled menu; the number in a ">N:Title" item and the
// titleSlot of newMenu index into it.
constexpr std::string_view kMenuBlock = "MN_000";

// A menu is a list of items: a command name, "-" a separator, ">N:Title" opens a submenu titled
// by slot N of "MN_000" (built-in "Title"), "<" closes it, and "@..." the changing entries.
using Items = std::vector<std::string_view>;

// Each ">N:..." must be closed by a matching "<", because buildMenu pops its stack of open menus
// on "<" and adds every item to the menu on top of that stack. "@recent" here makes the Open
// Recent submenu.
const Items kFile = {"Fichier_Nouveau", "Fichier_Ouvrir", "@recent", "-", "Fichier_Parcourir", "Fichier_SearchOnTheWeb", "-",
                     "Fichier_Enregistrer", "Fichier_EnregistrerSous", "-", "Fichier_Proprietes", "-", ">12:Import",
                     "Fichier_Import_MIDI", "Fichier_Import_ASCII", "<", ">13:Export", "Fichier_Export_MIDI",
                     "Fichier_Export_ASCII", "-", "Fichier_Export_WAVE", "Fichier_Export_BMP", "Fichier_Export_PDF", "Fichier_Export_MusicXML", "-", "Fichier_Export_TX220",
                     "<", "-", "Fichier_Imp_Config", "Fichier_Imprimer", "Fichier_Imp_Apercu", "-", "Fichier_Quitter"};
// Plain command names and separators only; names with no action in CommandActions are skipped by
// buildMenu.
const Items kBar = {"Bar_First", "Bar_Previous", "Bar_Next", "Bar_Last", "-", "Bar_Insert", "Edition_Couper",
                    "Edition_Copier", "Edition_Coller", "-", "Bar_Clear", "-", "Mesure_KeySignature", "Mesure_Signature",
                    "-", "Mesure_RenvDeb", "Mesure_Repet", "Mesure_RenvFin", "-", "Mesure_DoubleBarre"};
const Items kTrack = {"Track_First", "Track_Previous", "Track_Next", "Track_Last", "-", "Track_Properties", "-",
                      "Track_Insert", "Track_Remove"};
// Holds five submenus (slots 14, 15, 27, 16, 17), each closed before the next opens, so the stack
// in buildMenu never goes deeper than one submenu.
const Items kNote = {"Beat_Insert", "Beat_Delete", "Beat_CopyBeatToTheEnd", "-",
                     "Beat_Link", "Duree_Note_Liee", "-", "Duree_Accord_Silence", "-", ">14:Beat Duration",
                     "Duree_Accord_Ronde", "Duree_Accord_Blanche", "Duree_Accord_Noire", "Duree_Accord_Croche",
                     "Duree_Accord_DCroche", "Duree_Accord_TCroche", "Duree_Accord_QCroche", "-", "Duree_Accord_Pointe", "-",
                     "Duree_Accord_Triolet_3", "Duree_Accord_Triolet_5", "Duree_Accord_Triolet_6", "Duree_Accord_Triolet_7",
                     "Duree_Accord_Triolet_9", "Duree_Accord_Triolet_10", "Duree_Accord_Triolet_11",
                     "Duree_Accord_Triolet_12", "Duree_Accord_Triolet_13", "<", ">15:Note Duration", "Duree_Note_Ronde",
                     "Duree_Note_Blanche", "Duree_Note_Noire", "Duree_Note_Croche", "Duree_Note_DCroche",
                     "Duree_Note_TCroche", "Duree_Note_QCroche", "-", "Duree_Note_Pointe", "-", "Duree_Note_XTuplet", "<",
                     "-", ">27:Dynamics", "Dynamic_ppp", "Dynamic_pp", "Dynamic_p", "Dynamic_mp", "Dynamic_mf", "Dynamic_f",
                     "Dynamic_ff", "Dynamic_fff", "-", "Dynamic_Accord", "Dynamic_SetDefault", "<", "-", "Accord_Diagramme",
                     "Accord_Texte", "Edition_Inserer_MixTableChange", "-", ">16:Left Hand Fingering", "DoigteMG0",
                     "DoigteMG1", "DoigteMG2", "DoigteMG3", "DoigteMG4", "<", ">17:Right Hand Fingering", "DoigteMD0",
                     "DoigteMD1", "DoigteMD2", "DoigteMD3", "DoigteMD4", "<", "-", "EffetAccord_BrushUp",
                     "EffetAccord_BrushDown", "-", "EffetAccord_PickStroke_Down", "EffetAccord_PickStroke_Up", "-",
                     "Note_NSUp", "Note_NSDown", "-", "Note_MoveUp", "Note_MoveDown"};
const Items kEffects = {"EffetNote_DeadNote", "EffetNote_Appogiature", "EffetNote_Sugeree", "EffetNote_Accentued",
                        "EffetNote_LetRing", ">18:Harmonic", "Effet_Note_Harmonic_Nat", "Effet_Note_Harmonic_Art5",
                        "Effet_Note_Harmonic_Art7", "Effet_Note_Harmonic_Art12", "Effet_Note_Harmonic_Tap",
                        "Effet_Note_Harmonic_Pitch", "Effet_Note_Harmonic_Semi", "<", "-", "EffetNote_HOPO",
                        "EffetNote_BendType", "EffetAccord_TremoloBar", ">19:Slide", "EffetNote_ShiftSlide",
                        "EffetNote_LegatoSlide", "EffetNote_SlideIntoBelow", "EffetNote_SlideIntoAbove",
                        "EffetNote_SlideOutDown", "EffetNote_SlideOutUp", "<", "EffetNote_Vibrato",
                        "EffetAccord_WideVibrato", "-", "EffetNote_Trill", ">20:Tremolo Picking", "EffetNote_TremoloP1",
                        "EffetNote_TremoloP2", "EffetNote_TremoloP3", "<", "EffetNote_PM", "EffetNote_Staccato", "-",
                        "EffetAccord_Tapping", "EffetAccord_Slap", "EffetAccord_Pop", "-", "EffetAccord_FadeIn"};
// "@goto" is the only entry of the Go To submenu, so that submenu itself becomes a marker menu;
// fillMarkerMenu empties the whole menu it is given, so any other entry placed beside "@goto"
// would be lost on the first rebuild.
const Items kMarkers = {"Marker_Ajouter", "Marker_Liste", "-", "Marker_AllerPrec", ">21:Go To", "@goto", "<", "Marker_AllerSuiv"};
const Items kTools = {"Tools_GuitarTuner", "Tools_Scales", "Tools_Transposer", "Tools_PlacementAuto", "-",
                      "Tools_AssistantLetRing", "Tools_AssistantPalmMute", "Tools_AssistantDynamic", "-",
                      "Tools_CheckBarDuration", "Tools_Redecouper", "Tools_CompleterReduire"};
// "@play" likewise stands alone in its submenu (slot 22), which is refilled with play-from-marker
// entries.
const Items kSound = {"Lecture_JouerPosEC", "Lecture_JouerDebut", "Lecture_JouerMesureEC", ">22:Play from the Marker",
                      "@play", "<", "-", "Tools_SpeedTrainer", "-", "Lecture_Stop", "-", "Lecture_Debut", "Lecture_Fin",
                      "Lecture_PasAPas_Ar", "Lecture_PasAPas_Av", "-", "Lecture_EnBoucle", "Lecture_Metronome",
                      "Lecture_CountDown", "-", "Tempo_Coef", ">28:Speed", "Tempo_Coef025", "Tempo_Coef050",
                      "Tempo_Coef075", "Tempo_Coef125", "Tempo_Coef150", "Tempo_Coef175", "Tempo_Coef200", "<", "Tempo_Tempo",
                      "-", "Lecture_JouerPendantSaisie"};
// Not a menu by itself: viewMenu splices these items into the "Menus && Toolbars" submenu of the
// View menu.
const Items kToolbarToggles = {"Affichage_ToolBar_TBStandard", "Affichage_ToolBar_TBBar", "Affichage_ToolBar_TBNote",
                               "Affichage_ToolBar_TBBeatDuration", "Affichage_ToolBar_TBNoteDuration",
                               "Affichage_ToolBar_TBDynamic", "Affichage_ToolBar_TBEffects", "Affichage_ToolBar_TBMarkers",
                               "Affichage_ToolBar_TBPlay", "Affichage_ToolBar_TBView", "Affichage_ToolBar_TBTrackselector",
                               "-", "Affichage_ToolBar_All", "Affichage_ToolBar_None", "-",
                               "Affichage_ToolBar_DefaultPosition", "Affichage_ResetToolBars", "-", "Affichage_TX3Buttons"};
// "@language" alone in submenu 24 makes that submenu the one rebuildLanguages fills; only the last
// "@language" seen is kept.
const Items kOptions = {"Options_Preferences", "-", "Options_MIDISetup", "Options_ControlVolume", "-", ">24:Language",
                        "@language", "<", ">25:Help Language", "Options_LangueAide_US", "Options_LangueAide_FR",
                        "Options_LangueAide_DE", "<"};
const Items kHelp = {"Aide_Index", "-", "Aide_TXOnline", "-", "Aide_APropos"};

// Built at run time rather than as a constant so that the toolbar toggles can be appended inside
// the open submenu ">23" and then closed with "<".
Items viewMenu() {
    Items items = {"Affichage_Vue_Multipiste", "-", "Affichage_Scrolling_Vertical", "Affichage_Scrolling_Horizontal", "-",
                   "Affichage_PermuterVue", "-", "Affichage_Esp_Regulier", "-", "Affichage_MontrerLetRing",
                   "Affichage_MontrerDynamique", "-", "Affichage_StandardNotation", "Tools_PercussionAssistant", "-",
                   "Affichage_ToolBar_FretBoard", "Affichage_ToolBar_KeyBoard", "-", ">23:Menus && Toolbars"};
    // The list ends with ">23:Menus && Toolbars" still open, so these toggles land in that
    // submenu.
    items.insert(items.end(), kToolbarToggles.begin(), kToolbarToggles.end());
    // Closes submenu 23; without it the stack would still hold the submenu when the list ends.
    items.push_back("<");
    return items;
}

// Toolbar items: a command name, "-", or "name|a,b,c": a button running `name` with a drop-down
// of the commands a, b, c ("@goto" and "@play" stand for the marker entries).
const Items kStandardBar = {"Fichier_Nouveau", "Fichier_Ouvrir|@recent", "Fichier_Enregistrer", "-", "Fichier_Proprietes",
                            "-", "Fichier_Imprimer", "Fichier_Imp_Apercu", "-", "Edition_Annuler", "Edition_Retablir", "-",
                            "Bar_Insert", "Edition_Couper", "Edition_Copier", "Edition_Coller", "-", "Track_Properties",
                            "Track_Insert", "Track_Remove", "-", "Options_Preferences"};
// The play button starts on Lecture_JouerPosEC; its drop-down nests a "Play from the Marker"
// submenu in place of "@play".
const Items kPlayBar = {"Lecture_JouerPosEC|Lecture_JouerPosEC,Lecture_JouerDebut,Lecture_JouerMesureEC,-,@play,-,Tools_SpeedTrainer",
                        "Lecture_Stop", "-", "Lecture_Debut", "Lecture_Fin", "-", "Lecture_PasAPas_Ar",
                        "Lecture_PasAPas_Av", "-", "Lecture_EnBoucle", "-", "Lecture_Metronome", "Lecture_CountDown", "-",
                        "Tempo_Tempo",
                        "Tempo_Coef|Tempo_Coef025,Tempo_Coef050,Tempo_Coef075,Tempo_Coef125,Tempo_Coef150,Tempo_Coef175,Tempo_Coef200"};
const Items kBarBar = {"Mesure_KeySignature", "Mesure_Signature", "-", "Mesure_RenvDeb", "Mesure_Repet", "Mesure_RenvFin",
                       "-", "Mesure_DoubleBarre"};
// The whole drop-down list is the marker entries, so the button gets an InstantPopup menu
// registered in goToMenus_.
const Items kMarkerBar = {"Marker_Ajouter", "Marker_Liste", "-", "Marker_AllerPrec", "Marker_AllerMarker|@goto", "Marker_AllerSuiv"};
const Items kDynamicBar = {"Dynamic_ppp", "Dynamic_pp", "Dynamic_p", "Dynamic_mp", "Dynamic_mf", "Dynamic_f", "Dynamic_ff",
                           "Dynamic_fff", "-", "Dynamic_Accord", "Dynamic_SetDefault"};
const Items kViewBar = {"Affichage_Vue_Multipiste", "-", "Affichage_Scrolling_Vertical", "Affichage_Scrolling_Horizontal",
                        "-", "Affichage_PermuterVue", "-", "Affichage_StandardNotation", "Tools_PercussionAssistant"};
const Items kBeatDurationBar = {"Duree_Accord_Ronde", "Duree_Accord_Blanche", "Duree_Accord_Noire", "Duree_Accord_Croche",
                                "Duree_Accord_DCroche", "Duree_Accord_TCroche", "Duree_Accord_QCroche", "-",
                                "Duree_Accord_Pointe",
                                "Duree_Accord_Triolet_3|Duree_Accord_Triolet_3,Duree_Accord_Triolet_5,Duree_Accord_Triolet_6,"
                                "Duree_Accord_Triolet_7,Duree_Accord_Triolet_9,Duree_Accord_Triolet_10,Duree_Accord_Triolet_11,"
                                "Duree_Accord_Triolet_12,Duree_Accord_Triolet_13",
                                "-", "Duree_Accord_Silence"};
// The button starts on the quarter note (Noire) while its drop-down offers every note duration.
const Items kNoteDurationBar = {"Duree_Note_Noire|Duree_Note_Ronde,Duree_Note_Blanche,Duree_Note_Noire,Duree_Note_Croche,"
                                "Duree_Note_DCroche,Duree_Note_TCroche,Duree_Note_QCroche",
                                "Duree_Note_Pointe", "Duree_Note_XTuplet", "-", "Duree_Note_Liee"};
const Items kNoteBar = {"Accord_Diagramme", "Accord_Texte", "Edition_Inserer_MixTableChange", "-",
                        "DoigteMG1|DoigteMG0,DoigteMG1,DoigteMG2,DoigteMG3,DoigteMG4",
                        "DoigteMD1|DoigteMD0,DoigteMD1,DoigteMD2,DoigteMD3,DoigteMD4", "-", "EffetAccord_BrushUp",
                        "EffetAccord_BrushDown", "-", "EffetAccord_PickStroke_Up", "EffetAccord_PickStroke_Down", "-",
                        "Note_NSUp", "Note_NSDown", "-", "Note_MoveUp", "Note_MoveDown"};
const Items kEffectsBar = {"EffetNote_DeadNote", "EffetNote_Appogiature", "EffetNote_Sugeree", "EffetNote_Accentued",
                           "EffetNote_LetRing",
                           "Effet_Note_Harmonic_Nat|Effet_Note_Harmonic_Nat,Effet_Note_Harmonic_Art5,Effet_Note_Harmonic_Art7,"
                           "Effet_Note_Harmonic_Art12,Effet_Note_Harmonic_Tap,Effet_Note_Harmonic_Pitch,Effet_Note_Harmonic_Semi",
                           "-", "EffetNote_HOPO", "EffetNote_BendType", "EffetAccord_TremoloBar", "EffetNote_ShiftSlide",
                           "EffetNote_LegatoSlide", "EffetNote_SlideIntoBelow", "EffetNote_SlideIntoAbove",
                           "EffetNote_SlideOutDown", "EffetNote_SlideOutUp", "EffetNote_Vibrato", "EffetAccord_WideVibrato",
                           "-", "EffetNote_Trill",
                           "EffetNote_TremoloP3|EffetNote_TremoloP1,EffetNote_TremoloP2,EffetNote_TremoloP3",
                           "EffetNote_PM", "EffetNote_Staccato", "-", "EffetAccord_Tapping", "EffetAccord_Slap",
                           "EffetAccord_Pop", "-", "EffetAccord_FadeIn"};
// Track-selector buttons; this is the eleventh layout in kBars, so it is tag 11 and trackBar().
const Items kTrackBar = {"Track_GoToP", "Track_GoTo1", "Track_GoTo2", "Track_GoTo3", "Track_GoTo4", "Track_GoTo5",
                         "Track_GoTo6", "Track_GoTo7", "Track_GoTo8", "Track_GoToN"};
// Built straight into a window-owned menu without newMenu, so it has no title slot and applyTexts
// leaves it alone.
const Items kScorePopup = {"Bar_Insert", "Edition_Couper", "Edition_Copier", "Edition_Coller", "-", "Marker_Ajouter",
                           "Edition_Inserer_MixTableChange", "Accord_Diagramme", "Accord_Texte", "-", "Lecture_JouerMesureEC"};

// The toolbars in tag order, with the command whose caption names them.
struct ToolbarLayout {
    // Object name given to the QToolBar.
    const char* objectName;
    // Items of the toolbar, in the format read by buildToolbar.
    const Items* items;
};
// Position matters: entry i is tag i + 1 for toolbar(tag), toolbarTitle and defaultPositions, so
// "Effects" at index 6 is tag 7, the one effectsBar() returns. Reordering this array changes which
// toolbar every tag means.
const ToolbarLayout kBars[] = {{"Standard", &kStandardBar}, {"Bar", &kBarBar},           {"Note", &kNoteBar},
                         {"BeatDuration", &kBeatDurationBar}, {"NoteDuration", &kNoteDurationBar},
                         {"Dynamic", &kDynamicBar}, {"Effects", &kEffectsBar},     {"Markers", &kMarkerBar},
                         {"Play", &kPlayBar},       {"View", &kViewBar},           {"TrackSelector", &kTrackBar}};

// Default docking: the row (toolbar break before it) and the order within the top area.
const int kDefaultOrder[] = {1, 9, 2, 8, 6, 10, 4, 5, 3};  // Standard, Play | Bar, Markers, Dynamic, View | ...
// defaultPositions docks the nine tags of kDefaultOrder and adds a break before tags 2 and 4,
// giving three rows: Standard, Play | Bar, Markers, Dynamic, View | Beat Duration, Note Duration,
// Note. Tags 7 and 11 are not in the order and are never docked there.
const int kRowStarts[] = {2, 4};                           // Bar and Beat Duration start a new row

// Splits a drop-down list at commas. Example: "a,b" gives "a" and "b"; "a," gives only "a", since
// the loop stops once the rest is empty; an empty list gives no parts.
std::vector<std::string_view> split(std::string_view list) {
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        parts.push_back(list.substr(0, comma));
        // The last part has no comma; substr(0, npos) has already taken the rest.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return parts;
}

// Scans the whole command table and keeps the last Toolbar/ToolbarOne row with this tag; the
// caption has every '&' removed, and the result is an empty string when no row matches.
QString toolbarTitle(int tag) {
    const Command* c = nullptr;
    for (const Command& row : commandTable())
        if (row.family == Family::Toolbar && row.param == ToolbarOne && row.tag == tag) c = &row;
    return c ? CommandActions::caption(*c).remove('&') : QString();
}

// Empties a menu whose entries are rebuilt: an entry may be the one whose click is being handled,
// so the entries go once the event loop is back, never from under the click.
void clearLater(QMenu* menu) {
    // removeAction only detaches the entry; the shared command actions are owned elsewhere and
    // survive, while entries the menu created and owns itself (addAction with a text) are deleted
    // later.
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        if (a->parent() == menu) a->deleteLater();
    }
}

}  // namespace

// The handlers are moved in and called from the changing entries' clicks; languageFolder_ is kept
// for rebuildLanguages.
MainMenus::MainMenus(QMainWindow& window, CommandActions& actions, MenuHandlers handlers, std::string languageFolder)
    : window_(window), actions_(actions), handlers_(std::move(handlers)),
      languageFolder_(std::move(languageFolder)) {
    QMenuBar* bar = window.menuBar();
    // Slots 1 to 8 double as indexes into titles through slot - 1, so each pair's slot must match
    // the order of titles.
    const std::pair<int, const Items*> menus[] = {{1, &kFile},  {2, &kBar},    {3, &kTrack},   {4, &kNote},
                                                  {5, &kEffects}, {6, &kMarkers}, {7, &kTools}, {8, &kSound}};
    // Built-in titles given to newMenu, which reads slot N of "MN_000" with this text.
    static const char* const titles[] = {"&File", "&Bar", "&Track", "&Note", "&Effects", "&Markers", "T&ools", "&Sound"};
    // newMenu registers the menu's title slot before buildMenu fills it, so applyTexts later
    // reaches these top menus too.
    for (const auto& [slot, items] : menus) bar->addMenu(buildMenu(*items, newMenu(slot, titles[slot - 1], nullptr)));
    const Items view = viewMenu();
    // The view list is built by viewMenu; buildMenu keeps no reference to the vector, only the
    // menus and actions it creates.
    bar->addMenu(buildMenu(view, newMenu(9, "&View", nullptr)));
    bar->addMenu(buildMenu(kOptions, newMenu(10, "O&ptions", nullptr)));
    bar->addMenu(buildMenu(kHelp, newMenu(11, "&Help", nullptr)));

    // toolbars_ gets one bar per kBars entry in the same order, which is what makes toolbar(tag)
    // index tag - 1.
    for (const ToolbarLayout& bar : kBars) toolbars_.push_back(buildToolbar(bar.objectName, *bar.items));
    // The score's pop-up is parented to the window and given no title.
    scorePopup_ = buildMenu(kScorePopup, ParentOwned<QMenu>(&window));
    // Must follow the toolbar loop, since defaultPositions reaches bars through toolbar(tag),
    // which uses at() on toolbars_.
    defaultPositions();
    // Any toolbar shown or hidden, by a command or by Qt's own toolbar controls, refreshes every
    // toolbar command's check mark.
    for (QToolBar* t : toolbars_)
        connect(t, &QToolBar::visibilityChanged, this, [this] { syncToolbarChecks(); });
    // Last, because it sets the toolbars' window titles and needs toolbars_ filled.
    applyTexts();
}

// Top-level menus are owned by the window, submenus by their parent menu, so deleting a parent
// also deletes its submenus.
QMenu* MainMenus::newMenu(int titleSlot, std::string_view title, QMenu* parent) {
    QMenu* menu = parent ? ParentOwned<QMenu>(parent) : ParentOwned<QMenu>(&window_);
    menu->setTitle(dialogText(kMenuBlock, titleSlot, title));
    // Lets the commands' tooltips show while hovering menu entries.
    menu->setToolTipsVisible(true);
    // The slot must lie within applyTexts' builtIn table (0 to 28), since applyTexts indexes it
    // with this slot.
    titled_.push_back({menu, titleSlot});
    return menu;
}

// Keeps a stack of open menus, starting with `into`; ">" pushes a new submenu, "<" pops, and every
// other item goes to the menu on top.
QMenu* MainMenus::buildMenu(const std::vector<std::string_view>& items, QMenu* into) {
    std::vector<QMenu*> stack{into};
    for (std::string_view item : items) {
        QMenu* menu = stack.back();
        if (item == "-") {
            menu->addSeparator();
        } else if (item == "<") {
            stack.pop_back();
        } else if (item.starts_with('>')) {
            // Reads the slot digits between '>' and ':'. Example: ">14:Beat Duration" gives slot
            // 14 and title "Beat Duration".
            const size_t colon = item.find(':');
            int slot = 0;
            // If no digits parse, from_chars leaves slot at 0, which applyTexts maps to the first,
            // empty builtIn entry.
            std::from_chars(item.data() + 1, item.data() + colon, slot);
            QMenu* sub = newMenu(slot, item.substr(colon + 1), menu);
            menu->addMenu(sub);
            stack.push_back(sub);
        } else if (item == "@recent") {
            // Open Recent is a fresh submenu (slot 26) registered for rebuildRecentFiles; it stays
            // empty until that runs.
            QMenu* sub = newMenu(26, "Open &Recent", menu);
            menu->addMenu(sub);
            recentMenus_.push_back(sub);
        } else if (item == "@goto") {
            // Registers the enclosing submenu itself rather than adding anything to it.
            goToMenus_.push_back(menu);
        } else if (item == "@play") {
            playMenus_.push_back(menu);
        } else if (item == "@language") {
            // Overwrites any earlier language menu; rebuildLanguages fills only this one.
            languageMenu_ = menu;
        } else if (QAction* a = actions_.action(item)) {
            menu->addAction(a);
        }
    }
    // Returns the root menu given, not the stack top, so a list that leaves a submenu open still
    // yields its top menu.
    return into;
}

// `item` has the form "name|list"; the part before the pipe becomes the button's default action.
void MainMenus::addDropDown(QToolBar* bar, std::string_view item) {
    const size_t pipe = item.find('|');
    auto* button = ParentOwned<QToolButton>(bar);
    button->setDefaultAction(actions_.action(item.substr(0, pipe)));
    const std::string_view list = item.substr(pipe + 1);
    // For these two lists the drop-down is an empty menu filled later by the rebuild calls,
    // registered just like the menu-bar ones.
    if (list == "@recent" || list == "@goto") {
        // The button keeps its own command; the drop-down lists the changing entries.
        auto* menu = ParentOwned<QMenu>(button);
        (list == "@recent" ? recentMenus_ : goToMenus_).push_back(menu);
        button->setMenu(menu);
        // Go-to shows the marker list on any click; the recent-files button runs its own command
        // and shows the list only from its arrow.
        button->setPopupMode(list == "@goto" ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
    } else {
        auto* menu = ParentOwned<QMenu>(button);
        // A "@play" inside the list becomes a submenu titled from slot 22 and registered in
        // playMenus_; this submenu does not go through newMenu, so applyTexts does not retitle it.
        for (std::string_view name : split(list)) {
            if (name == "-") menu->addSeparator();
            else if (name == "@play") playMenus_.push_back(menu->addMenu(dialogText(kMenuBlock, 22, "Play from the Marker")));
            else if (QAction* a = actions_.action(name)) menu->addAction(a);
        }
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // The button runs the entry chosen last, as the main play button does.
        connect(menu, &QMenu::triggered, button, [button](QAction* a) {
            // Only entries whose object name starts with "Lecture_", "Duree_" or "Effet" become
            // the button's action; any other entry runs once and the button keeps its previous
            // command. The marker entries that fillMarkerMenu adds get no object name, so they
            // never replace it.
            if (a->objectName().startsWith("Lecture_") || a->objectName().startsWith("Duree_") ||
                a->objectName().startsWith("Effet"))
                button->setDefaultAction(a);
        });
    }
    // No focus on click, so pressing the button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
}

QToolBar* MainMenus::buildToolbar(const char* objectName, const std::vector<std::string_view>& items) {
    // Owned by the window; it is placed in a dock area later, by defaultPositions.
    auto* bar = ParentOwned<QToolBar>(&window_);
    bar->setObjectName(objectName);
    bar->setIconSize(QSize(22, 22));
    bar->setFocusPolicy(Qt::NoFocus);
    // Toolbar-wide default; the loop below decides per button.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (std::string_view item : items) {
        if (item == "-") bar->addSeparator();
        else if (item.find('|') != std::string_view::npos) addDropDown(bar, item);
        else if (QAction* a = actions_.action(item)) bar->addAction(a);
    }
    // Commands without a picture show their caption.
    for (QToolButton* b : bar->findChildren<QToolButton*>()) {
        // Skips tool buttons without a default action, such as ones Qt adds to the toolbar itself.
        const QAction* a = b->defaultAction();
        if (!a) continue;
        // A 16-pixel probe: a command with a null icon gives a null pixmap, so its button shows
        // its caption instead of a blank.
        const bool picture = !a->icon().pixmap(16).isNull();
        b->setToolButtonStyle(picture ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    }
    return bar;
}

void MainMenus::defaultPositions() {
    // 9 is the length of kDefaultOrder; tags 7 and 11 are handled after the loop.
    for (int i = 0; i < 9; ++i) {
        const int tag = kDefaultOrder[i];
        QToolBar* t = toolbar(tag);
        // A break before tags 2 and 4 starts the second and third rows.
        if (std::find(std::begin(kRowStarts), std::end(kRowStarts), tag) != std::end(kRowStarts))
            window_.addToolBarBreak(Qt::TopToolBarArea);
        // Qt moves a toolbar it already manages, so running this again brings each docked bar back
        // to its default place.
        window_.addToolBar(Qt::TopToolBarArea, t);
        t->show();
    }
    // The effects and track bars are only made visible here; they are not added to a dock area.
    effectsBar()->show();
    trackBar()->show();
}

void MainMenus::showAll(bool visible) {
    // Includes the undocked effects and track bars; the menu bar is not touched.
    for (QToolBar* t : toolbars_) t->setVisible(visible);
    // Check marks follow the new visibility right away.
    syncToolbarChecks();
}

// Every Toolbar/ToolbarOne command must have an action and a tag from 1 to 11, since the action is
// used without a null check and toolbar() uses at().
void MainMenus::syncToolbarChecks() {
    for (const Command& c : commandTable())
        if (c.family == Family::Toolbar && c.param == ToolbarOne)
            actions_.action(c.name)->setChecked(!toolbar(c.tag)->isHidden());
}

void MainMenus::applyTexts() {
    for (const auto& [menu, slot] : titled_) {
        static const char* const builtIn[] = {"", "&File", "&Bar", "&Track", "&Note", "&Effects", "&Markers", "T&ools",
                                              "&Sound", "&View", "O&ptions", "&Help", "Import", "Export",
                                              "Beat Duration", "Note Duration", "Left Hand Fingering",
                                              "Right Hand Fingering", "Harmonic", "Slide", "Tremolo Picking", "Go To",
                                              "Play from the Marker", "Menus && Toolbars", "Language", "Help Language",
                                              "Open &Recent", "Dynamics", "Speed"};
        // Falls back to the built-in English title for the slot; slots above 28 would go past this
        // table.
        menu->setTitle(dialogText(kMenuBlock, slot, builtIn[slot]));
    }
    // Toolbar index i takes its title from the command with tag i + 1; for example toolbars_[6] is
    // titled by tag 7's caption.
    for (size_t i = 0; i < toolbars_.size(); ++i) toolbars_[i]->setWindowTitle(toolbarTitle(static_cast<int>(i + 1)));
}

void MainMenus::rebuildRecentFiles(const std::vector<std::string>& files) {
    // Every registered recent menu, whether in the File menu or behind the Open button, gets the
    // same list.
    for (QMenu* menu : recentMenus_) {
        clearLater(menu);
        int n = 0;
        for (const std::string& path : files) {
            // Mnemonic digits run 1 to 9, then 0 for the tenth file, then 1 again: n = 10 gives
            // "&0" and n = 11 gives "&1".
            const QString text = QString("&%1 %2").arg(++n % 10).arg(QString::fromStdString(path));
            QAction* a = menu->addAction(text);
            // The path is captured by value, so the click still opens it after the files vector is
            // gone.
            connect(a, &QAction::triggered, this, [this, path] { handlers_.openRecent(path); });
        }
        // An empty list leaves the menu disabled instead of showing an empty pop-up.
        menu->setEnabled(!files.empty());
    }
}

void MainMenus::fillMarkerMenu(QMenu* menu, const cPartition& song, bool play) {
    // Empties the old entries later, since the click being handled may be one of them.
    clearLater(menu);
    int n = 0;
    // Bars are numbered from 1 to NbMesures inclusive.
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesure* header = song.Mesure(m);
        if (!header->Marker) continue;
        // Marker numbers count only bars that carry a marker: markers on bars 5 and 12 become
        // markers 1 and 2.
        const int marker = ++n;
        // The stored name is converted from CP-1252 to UTF-8 before display.
        const QString name = QString::fromStdString(Cp1252VersUtf8(header->Marker->Nom));
        // The go-to and play menus use different translated texts, each with the marker's name
        // filled in by Remplacer.
        const std::string key = play ? "Gene-JouerDepuis" : "Gene-AllerA";
        QAction* a = menu->addAction(QString::fromStdString(Remplacer(Translate(key), name.toStdString())));
        // Captures the marker number and mode, not the action or the menu, so the handler needs
        // neither.
        connect(a, &QAction::triggered, this, [this, marker, play] {
            if (play) handlers_.playFromMarker(marker);
            else handlers_.goToMarker(marker);
        });
    }
    // With no markers the menu shows one disabled entry rather than being empty.
    if (n == 0) menu->addAction(QString::fromStdString(Translate("Gene-NoMarker")))->setEnabled(false);
}

// Refills both the Go To and the Play-from menus, wherever they were registered.
void MainMenus::rebuildMarkers(const cPartition& song) {
    for (QMenu* menu : goToMenus_) fillMarkerMenu(menu, song, false);
    for (QMenu* menu : playMenus_) fillMarkerMenu(menu, song, true);
}

void MainMenus::rebuildLanguages(const std::string& current) {
    // No "@language" item was built, so there is nothing to fill.
    if (!languageMenu_) return;
    clearLater(languageMenu_);
    // Groups from earlier rebuilds go too, so only one exclusive group stays a direct child of the
    // menu.
    for (QActionGroup* old : languageMenu_->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    // One tick at a time: the group unticks the others, and a language that failed to load is
    // untouched by its own click since the window rebuilds this menu from the language in use.
    auto* group = ParentOwned<QActionGroup>(languageMenu_);
    // Exclusive: ticking one language unticks the others.
    group->setExclusive(true);
    for (const std::string& name : ListeLangues(languageFolder_)) {
        QAction* a = languageMenu_->addAction(QString::fromStdString(name));
        a->setCheckable(true);
        // Only the language equal to `current` starts ticked; if none matches, no entry is ticked.
        a->setChecked(name == current);
        group->addAction(a);
        // The name is captured by value; what happens after the click is up to switchLanguage.
        connect(a, &QAction::triggered, this, [this, name] { handlers_.switchLanguage(name); });
    }
}

}  // namespace tablo
