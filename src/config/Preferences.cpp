/*
 * Holds the preferences dialog's working copies. The constructor copies the current styles and the
 * three user styles out of the settings, clamps each into range and records the corrected keys.
 * Controls and page buttons change only the copies and raise page flags. look and previewPrint
 * write the current style into the settings at once and remember doing so, so that ok or cancel
 * can put the opening style back. ok copies the flagged pages and the saved user styles back, then
 * sends one change notice.
 */
#include "config/Preferences.h"

#include <algorithm>
#include <cstdlib>

#include "config/Settings.h"

namespace tablo {

namespace {

// Appends each key from index `from` on as "section/key": "Config" and "MetronomeVolume" give
// "Config/MetronomeVolume".
void Prefixer(const std::string& section, std::vector<std::string>& keys, size_t from, std::vector<std::string>& out) {
    for (size_t i = from; i < keys.size(); ++i) out.push_back(section + "/" + keys[i]);
}

// Brings a copy into its controls' ranges, naming each key corrected under `section`.
template <class R>
bool Borner(R& r, const std::string& section, std::vector<std::string>& corrected) {
    std::vector<std::string> keys;
    BornerValeurs(r, keys);
    Prefixer(section, keys, 0, corrected);
    // True when any value of the copy was moved; the constructor turns this into the page's flag,
    // so OK writes the corrected values.
    return !keys.empty();
}

// Returns the listed choice closest to value: 7 gives 5 (distance 2 against 3), 30 gives 25 and
// 200 gives 50.
int NearestBackupChoice(int value) {
    int best = Preferences::kAutoBackupChoices[0];
    for (int choice : Preferences::kAutoBackupChoices)
        if (std::abs(choice - value) < std::abs(best - value)) best = choice;
    return best;
}

}  // namespace

const std::vector<std::string_view>& Preferences::generalKeys() {
    static const std::vector<std::string_view> keys = {
        "AlwaysAddBass",  "DifferentMetronomeFirstSound", "MetronomeVolume",        "PlayEffects",
        "PlayRepeats",    "StartingMusic",                "StartingFile",           "ExportEffects",
        "ExportRepeats",  "UseRMTF",                      "TypeScrolling",          "NoteFollowingRectangle",
        "NoteFollowingTriangle", "NoteFollowingColor",    "AutoBackup",             "AutoBackupEvery",
        "NoUndoRedo",     "SoundFont",                    "SynthPolyphony",
    };
    return keys;
}

int Preferences::emptyFieldValue(Page page, std::string_view key) {
    struct Fixed {
        Page page;
        std::string_view key;
        int value;
    };
    // An emptied field is not the built-in default: these are the values the dialog has always
    // given a field left blank.
    static constexpr Fixed kFixed[] = {
        {Display, "MargeGaucheLignes", 25}, {Display, "MargeDroiteLignes", 25}, {Display, "EspLignes", 10},
        {Display, "EspPortees", 102},       {Display, "EspDiagAc", 25},         {Display, "EspNomAc", 18},
        {Display, "EspTexte", 31},          {Display, "EpCroches", 3},          {Printing, "MargeHautePart", 15},
        {Printing, "MargeBassePart", 10},   {Printing, "MargeGaucheLignes", 10}, {Printing, "MargeDroiteLignes", 10},
        {Printing, "Largeur_Prt", 100},     {Printing, "Hauteur_Prt", 100},
    };
    // Linear search over the table. A key not listed for that page gives 0, and the same key can
    // differ by page: "MargeGaucheLignes" gives 25 on Display but 10 on Printing.
    for (const Fixed& f : kFixed)
        if (f.page == page && f.key == key) return f.value;
    return 0;
}

Preferences::Preferences(Reglages& settings, const std::vector<std::string>& correctedAtLoad)
    : general(settings.Config), screen(settings.ParamEcran[0]), print(settings.ParamImp[0]), settings_(settings),
      screenAtOpening_(settings.ParamEcran[0]), printAtOpening_(settings.ParamImp[0]) {
    // Slots 1 to 3 of the settings' style arrays are the user styles; index maps k to 0..2 of the
    // local copies.
    for (int k = 1; k <= 3; ++k) {
        userScreen_[index(k)] = settings.ParamEcran[size_t(k)];
        userPrint_[index(k)] = settings.ParamImp[size_t(k)];
    }
    corrected_ = correctedAtLoad;
    // Values set in memory since (or a file read by an older version) are checked again here, so
    // no control is ever handed a value outside its range.
    if (Borner(general, "Config", corrected_)) flags_[General] = true;
    // The backup interval must also be one of the four choices: a file holding 12 becomes 10,
    // which is recorded and flags the general page.
    if (const int nearest = NearestBackupChoice(general.AutoBackupEvery); nearest != general.AutoBackupEvery) {
        general.AutoBackupEvery = nearest;
        corrected_.push_back("Config/AutoBackupEvery");
        flags_[General] = true;
    }
    if (Borner(screen, SectionEcran(0), corrected_)) flags_[Display] = true;
    if (Borner(print, SectionImp(0), corrected_)) flags_[Printing] = true;
    // A corrected user style counts as saved, so OK writes its corrected values back even if the
    // user never touched it.
    for (int k = 1; k <= 3; ++k) {
        userScreenSaved_ |= Borner(userScreen_[index(k)], SectionEcran(k), corrected_);
        userPrintSaved_ |= Borner(userPrint_[index(k)], SectionImp(k), corrected_);
    }
}

void Preferences::generalDefault() {
    const cConfig d;
    general.StartingMusic = 1;
    general.TypeScrolling = 1;
    general.MetronomeVolume = 16;
    general.DifferentMetronomeFirstSound = true;
    general.PlayEffects = general.PlayRepeats = true;
    general.ExportEffects = general.ExportRepeats = true;
    general.UseRMTF = true;
    general.AlwaysAddBass = false;
    general.NoUndoRedo = false;
    general.NoteFollowingRectangle = general.NoteFollowingTriangle = general.NoteFollowingColor = true;
    general.AutoBackup = true;
    general.AutoBackupEvery = 10;
    general.SoundFont = d.SoundFont;
    general.SynthPolyphony = d.SynthPolyphony;
    flags_[General] = true;
}

void Preferences::displayDefault() {
    screen = TParamEcran{};
    flags_[Display] = true;
}

void Preferences::printDefault() {
    print = TZoneImpression{};
    flags_[Printing] = true;
}

void Preferences::displayUser(int k) {
    screen = userScreen_[index(k)];
    flags_[Display] = true;
}

// Only the copy changes. One saved flag covers all three screen styles, so OK writes back every
// one of them.
void Preferences::saveDisplayUser(int k) {
    userScreen_[index(k)] = screen;
    userScreenSaved_ = true;
}

void Preferences::printUser(int k) {
    print = userPrint_[index(k)];
    flags_[Printing] = true;
}

void Preferences::savePrintUser(int k) {
    userPrint_[index(k)] = print;
    userPrintSaved_ = true;
}

// The style is written to the settings and announced at once; looked_ lets ok or cancel restore
// the opening style.
void Preferences::look() {
    settings_.ParamEcran[0] = screen;
    looked_ = true;
    notifySettingsChanged(ScreenSettings);
}

void Preferences::previewPrint() {
    settings_.ParamImp[0] = print;
    previewed_ = true;
    notifySettingsChanged(PrintSettings);
}

// Copies only the keys of generalKeys, one at a time through the key accessors; a key for which
// GetSetting yields nothing is skipped.
void Preferences::applyGeneral() {
    for (std::string_view key : generalKeys())
        if (auto v = GetSetting(general, key)) SetSetting(settings_.Config, key, *v);
    // The update check is not part of this program: its reminder stays off.
    settings_.Config.TXOnlinePeriod = 0;
    settings_.Config.TXOnlineAuto = false;
}

// parts collects one bit for each settings part written: a changed display page with an untouched
// general page gives ScreenSettings alone. The notice goes out once, after every write.
unsigned Preferences::ok() {
    unsigned parts = 0;
    if (flags_[General]) {
        applyGeneral();
        parts |= GeneralSettings;
    }
    if (flags_[Display]) {
        settings_.ParamEcran[0] = screen;
        parts |= ScreenSettings;
    } else if (looked_) {
        // Look showed a style that OK without a display change does not keep.
        settings_.ParamEcran[0] = screenAtOpening_;
        parts |= ScreenSettings;
    }
    if (flags_[Printing]) {
        settings_.ParamImp[0] = print;
        parts |= PrintSettings;
    } else if (previewed_) {
        settings_.ParamImp[0] = printAtOpening_;
        parts |= PrintSettings;
    }
    // User styles are written only when one was saved or corrected since opening, and then all
    // three of that kind. They add no bit to parts.
    for (int k = 1; k <= 3; ++k) {
        if (userScreenSaved_) settings_.ParamEcran[size_t(k)] = userScreen_[index(k)];
        if (userPrintSaved_) settings_.ParamImp[size_t(k)] = userPrint_[index(k)];
    }
    notifySettingsChanged(parts);
    return parts;
}

// Only Look and Preview ever wrote to the settings, so only those parts are restored. With
// neither, parts stays 0 and notifySettingsChanged tells no one.
void Preferences::cancel() {
    unsigned parts = 0;
    if (looked_) {
        settings_.ParamEcran[0] = screenAtOpening_;
        parts |= ScreenSettings;
    }
    if (previewed_) {
        settings_.ParamImp[0] = printAtOpening_;
        parts |= PrintSettings;
    }
    looked_ = previewed_ = false;
    notifySettingsChanged(parts);
}

}  // namespace tablo
