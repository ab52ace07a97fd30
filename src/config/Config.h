#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/Diagramme.h"
#include "model/Informations.h"
#include "model/Limits.h"

namespace tablo {

class IniFile;

// The user's preferences of the [Config] section, one field per key, named as the key.
// Strings are UTF-8, except DefaultInfo, which holds song text (Windows-1252 bytes, as every
// cInformations) so that it can be given to a new song as it is.
struct cConfig {
    std::int32_t Version = 0;  // [General] "Version" as read; 400 is always written

    std::array<std::string, NbPorts> MidiOutNames;  // "MidiOut1".."MidiOut4"
    std::array<std::string, NbPorts> PatchFiles;    // "PatchInstr1".."PatchInstr4"
    std::string PatcheLangue;                       // chosen language patch, "" = none yet
    std::string Repertoire;                         // "Répertoire": songs folder, "" = the program's folder

    std::int32_t BrushDuration = 4;
    bool EcouterGraceNote = true;
    bool EcouterBrush = true;
    bool EcouterDiagramme = true;
    bool EcouterGamme = true;
    bool ShowLetRingNotes = false;
    bool ShowDynamic = false;
    bool CleSol = true;
    bool CleFA = true;
    std::int32_t GraceNoteDuration = 1;
    std::int32_t NbColASCII = 80;
    std::int32_t TypeImport = 0;
    std::int32_t NbTirets = 3;
    std::int32_t SignImpNum = 3;
    std::int32_t SignImpDen = 2;
    bool JouerPendantSaisie = true;
    bool Metronome = false;
    bool CountDown = false;
    bool AddDiag = true;
    bool ShowDiagFingering = true;
    std::int32_t HelpFile = 0;
    bool VerifyRepeats = false;
    bool CheckDuration = false;
    std::int32_t StartingMusic = 1;
    std::string StartingFile;
    std::int32_t TypeScrolling = 1;
    std::int32_t MetronomeVolume = 16;
    bool DifferentMetronomeFirstSound = true;
    bool PlayEffects = true;
    bool PlayRepeats = true;
    bool ExportEffects = true;
    bool ExportRepeats = true;
    bool UseRMTF = true;
    bool AlwaysAddBass = false;
    bool NoteFollowingRectangle = true;
    bool NoteFollowingTriangle = true;
    bool NoteFollowingColor = true;
    std::int32_t TXOnlinePeriod = 3;
    bool TXOnlineAuto = false;
    bool NoUndoRedo = false;
    std::int32_t UndoLevels = 5;  // snapshots the undo store keeps, 2..1000
    std::string DateLastTXOnline = "20030129";
    std::array<bool, NbPorts> LimitBend{};  // "LimitBend1".."LimitBend4"
    bool PremMidiSetup = true;
    std::int32_t DiagSimpleMoyenTout = 1;
    bool AutoBackup = true;
    std::int32_t AutoBackupEvery = 10;
    bool AutoApplyLyrics = true;
    // "Def_Info_Artiste", "_Album", "_Auteur", "_Copyright", "_Tab", "_Instructions",
    // "_NbLNotice" and "_Notice<n>", "_TripletFeel". The other fields are not stored.
    cInformations DefaultInfo;
    std::int32_t BTLectureSur = 1;
    std::int32_t FretBoard_DisplayMode = 2;
    std::int32_t FretBoard_DisplayGammeMode = 1;
    std::int32_t FretBoard_DisplayNom = 2;
    std::int32_t FretBoard_DisplayManche = 1;
    std::int32_t FretBoard_DisplaySens = 1;
    std::int32_t KeyBoard_DisplayMode = 2;
    std::int32_t WAVEExportQuality = 0;
    bool StandardNotation = true;
    bool TX3Buttons = false;
    bool XPStyle = true;
    // Splitter sizes of the main window; 0 = never saved, the window keeps its own layout.
    std::int32_t RzSizePanel_V_Width = 0;
    std::int32_t RzSizePanel_H_Height = 0;
    // The built-in synthesizer: its sound font and how many voices it sounds at once.
    std::string SoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
    std::int32_t SynthPolyphony = 64;

    // "MRUFiles1".."MRUFiles10": recently opened or saved songs, newest first (UTF-8 paths).
    std::vector<std::string> MRUFiles;

    // Dynamic given to new notes; 6 at every start, never stored.
    std::int32_t DynamiqueDefaut = 6;

    bool operator==(const cConfig&) const = default;
};

// A font setting: stored as "<role>_Name", "_Size" (points), "_Bold", "_Italic", "_Col".
struct TMyFont {
    std::string Name;
    std::int32_t Size = 0;
    bool Bold = false;
    bool Italic = false;
    std::int32_t Col = 0;  // 0x00BBGGRR

    bool operator==(const TMyFont&) const = default;
};

// Screen display parameters. The member defaults are the current style's; a user style starts
// from UserStyle(), which differs in the margins and the line colour.
struct TParamEcran {
    std::int32_t MargeGaucheLignes = 15;
    std::int32_t MargeDroiteLignes = 15;
    std::int32_t EspLignes = 10;
    std::int32_t EspPortees = 100;
    std::int32_t EspDiagAc = 25;
    std::int32_t EspNomAc = 18;
    std::int32_t EspTexte = 31;
    std::int32_t EpCroches = 2;
    bool AffDiag = true;
    bool AffChordsName = true;
    bool AffTxt = true;
    bool AffEff = true;
    bool AffRyt = true;
    bool AffNum = true;
    bool AffListChord = true;
    std::int32_t ColDiag = 0;
    std::int32_t ColLines = 8421504;
    std::int32_t ColRythm = 0;
    std::int32_t ColEff = 0;
    std::int32_t ColBackG = 16777215;
    std::int32_t ColBadBar = 255;
    std::int32_t ColSelect = 8421504;
    std::int32_t CoefPImp = 15;
    std::int32_t CoefEspAff = 5;
    std::int32_t TypeDiag = 3;

    TMyFont FontNotes{"Arial", 8, true, false, 0};
    TMyFont FontAcc{"Arial", 8, true, false, 0};
    TMyFont FontTxt{"Arial", 8, false, true, 0};
    TMyFont FontSign{"Arial", 12, true, false, 0};
    TMyFont FontNum{"Small Fonts", 7, false, false, 255};
    TMyFont FontRenv{"Arial", 9, true, true, 0};
    TMyFont FontLyrics{"Small Fonts", 7, false, false, 0};

    static TParamEcran UserStyle();

    bool operator==(const TParamEcran&) const = default;
};

// Print parameters; the same defaults for the current style and the user styles.
struct TZoneImpression {
    std::int32_t MargeHautePart = 15;
    std::int32_t MargeBassePart = 10;
    std::int32_t MargeGaucheLignes = 10;
    std::int32_t MargeDroiteLignes = 10;
    bool FullPage = true;
    std::int32_t Largeur_Prt = 100;
    std::int32_t Hauteur_Prt = 100;
    bool Center_Prt = true;
    bool TracerCadre_Prt = true;
    std::int32_t GlobalProportions_Prt = 0;
    std::int32_t ChordSize_Prt = 0;
    std::int32_t EspPortees_Prt = 0;
    std::int32_t EspDiagAc_Prt = 0;
    std::int32_t EspNomAc_Prt = 0;
    std::int32_t EspTexte_Prt = 0;
    std::int32_t Esp_Titre_Auteur_Prt = 0;
    std::int32_t Esp_Auteur_Tab_Prt = 0;
    std::int32_t CoefEspAff_Prt = 5;
    std::int32_t CoefPImp = 15;
    bool AffTitre_Prt = true;
    bool AffAuteur_Prt = true;
    bool AffComment_Prt = true;
    bool AffTriplet_Prt = true;
    bool AffNumP_Prt = true;
    bool AffNum_Prt = true;
    bool AffDiag_Prt = true;
    bool AffChordsName_Prt = true;
    bool AffListChord_Prt = true;
    bool AffTxt_Prt = true;
    bool AffEff_Prt = true;
    bool AffRyt_Prt = true;
    bool BlackBlocks = false;

    TMyFont FontTitle_Prt{"Arial", 20, true, false, 0};
    TMyFont FontAuteur_Prt{"Arial", 10, true, false, 0};
    TMyFont FontComment_Prt{"Arial", 10, false, true, 0};
    TMyFont FontNumPage_Prt{"Arial", 8, true, true, 0};
    TMyFont FontNotes_Prt{"Arial", 9, true, false, 0};
    TMyFont FontAcc_Prt{"Arial", 8, true, false, 0};
    TMyFont FontTxt_Prt{"Arial", 8, false, true, 0};
    TMyFont FontSign_Prt{"Arial", 12, true, false, 0};
    TMyFont FontAccDiag_Prt{"Arial", 7, false, false, 0};
    TMyFont FontRenv_Prt{"Arial", 9, true, true, 0};
    TMyFont FontLyrics_Prt{"Arial", 8, false, false, 0};

    bool operator==(const TZoneImpression&) const = default;
};

// Number of copies of each style: the current one, then the user styles 1 to 3.
inline constexpr int NbStyles = 4;

// Everything the settings file holds for the program (the main window's own entries excepted).
struct Reglages {
    cConfig Config;
    // [0] = [ParamEcran] / [ParamImp], the style in use; [k] = [ParamEcran_USk] / [ParamImp_USk].
    std::array<TParamEcran, NbStyles> ParamEcran;
    std::array<TZoneImpression, NbStyles> ParamImp;
    std::vector<cDiagramme> ChordsLib;  // the user's chord library, at most MaxChordsLib

    Reglages();  // every default

    bool operator==(const Reglages&) const = default;
};

// Section names of a style copy: "ParamEcran", "ParamEcran_US1", ...; "ParamImp", ...
std::string SectionEcran(int style);
std::string SectionImp(int style);

// Fills `r` from a settings file: `r` is first reset, so a missing key or file yields its default.
// Every number is brought into its range as it is read (see BornerReglages); the key of each
// value so corrected is appended to `corrected` as "Section/Key" when it is given.
void LireReglages(const IniFile& ini, Reglages& r, std::vector<std::string>* corrected = nullptr);
// Brings every number of the settings into the range the program can use it in: a damaged or
// hand-edited file must not make layout overflow or drawing loop. Colours are any value.
void BornerReglages(Reglages& r);
// Writes every setting into `ini` in the order of the file's tables: "Version" = 400 under
// [General] first, then [Config], the four screen styles, the four print styles, [ChordsLib].
// Keys the program does not own are left in place.
void EcrireReglages(const Reglages& r, IniFile& ini);

// One setting reached by its key in the settings file ("EspLignes", "FontNotes_Size", "ColBackG"):
// the preferences dialog binds each control to a key, and tests walk every key.
using SettingValue = std::variant<bool, std::int32_t, std::string>;
std::optional<SettingValue> GetSetting(const cConfig& c, std::string_view key);
std::optional<SettingValue> GetSetting(const TParamEcran& p, std::string_view key);
std::optional<SettingValue> GetSetting(const TZoneImpression& p, std::string_view key);
// False when the key is unknown or the value of another type; a number is brought into its range.
bool SetSetting(cConfig& c, std::string_view key, const SettingValue& value);
bool SetSetting(TParamEcran& p, std::string_view key, const SettingValue& value);
bool SetSetting(TZoneImpression& p, std::string_view key, const SettingValue& value);
// The range a number key is kept in (colours, booleans and texts have none).
std::optional<std::pair<std::int32_t, std::int32_t>> SettingRange(const cConfig&, std::string_view key);
std::optional<std::pair<std::int32_t, std::int32_t>> SettingRange(const TParamEcran&, std::string_view key);
std::optional<std::pair<std::int32_t, std::int32_t>> SettingRange(const TZoneImpression&, std::string_view key);
// Brings each number into its range and appends the key of every value that had to change.
void BornerValeurs(cConfig& c, std::vector<std::string>& corrected);
void BornerValeurs(TParamEcran& p, std::vector<std::string>& corrected);
void BornerValeurs(TZoneImpression& p, std::vector<std::string>& corrected);

// The help language "HelpFile" stands for: 1 French, 2 English, 3 German; 0 chooses by the
// language patch.
int HelpLanguage(std::int32_t helpFile, const std::string& patch);
// The help file of a help language, relative to the base folder: "hlp/TX_fr.hlp", "hlp/TX_en.hlp"
// or "hlp/TX_de.hlp" for 1, 2, 3.
std::string HelpFilePath(int language);

}  // namespace tablo
