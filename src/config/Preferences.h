#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/Config.h"

namespace tablo {

// The preferences dialog (`TFPref`) without its widgets: the three pages' values as the controls
// show them, the page flags, the defaults and the user styles. Every change happens on copies; the
// settings are touched only by Look and Preview (the current style, shown at once, taken back by
// Cancel) and by OK.
class Preferences {
public:
    // The dialog's pages, in the order of its tabs; also the flag of each.
    enum Page { General, Display, Printing };

    // Opening: copies the settings and brings every value into its control's range. The keys
    // corrected at opening, and those LoadSettings corrected in the file, are in corrected().
    explicit Preferences(Reglages& settings, const std::vector<std::string>& correctedAtLoad = {});

    // The values the controls show.
    cConfig general;
    TParamEcran screen;
    TZoneImpression print;

    // A control of `page` changed.
    void changed(Page page) { flags_[page] = true; }
    bool flag(Page page) const { return flags_[page]; }

    // The "Default" button of a page: the built-in values, and the page's flag.
    void generalDefault();
    void displayDefault();
    void printDefault();
    // "User #k" (1-3) fills the page from a user style; "Save" beside it stores the page into it.
    void displayUser(int k);
    void saveDisplayUser(int k);
    void printUser(int k);
    void savePrintUser(int k);
    const TParamEcran& screenUserStyle(int k) const { return userScreen_[index(k)]; }
    const TZoneImpression& printUserStyle(int k) const { return userPrint_[index(k)]; }

    // "Look": the display page becomes the current screen style at once, without closing.
    void look();
    // "Preview": the print page becomes the current print style at once.
    void previewPrint();
    // OK: every page whose flag is set goes into the settings, the user styles saved meanwhile
    // too; then the change notice, once, with the parts that changed (also returned).
    unsigned ok();
    // Cancel: what Look or Preview showed is taken back; nothing else was ever written.
    void cancel();

    // The general page's keys, as the settings file names them: what OK copies, what the dialog
    // binds. The display and printing pages own every key of their style.
    static const std::vector<std::string_view>& generalKeys();
    // The value an emptied number field takes before the values are applied, 0 when none.
    static int emptyFieldValue(Page page, std::string_view key);
    // The automatic backup's choices; a value between them is taken to the nearest.
    static constexpr std::array<int, 4> kAutoBackupChoices = {5, 10, 25, 50};

    // "Section/Key" of every value found outside its control's range when the dialog opened.
    const std::vector<std::string>& corrected() const { return corrected_; }

private:
    static size_t index(int k) { return static_cast<size_t>(k < 1 ? 0 : k > 3 ? 2 : k - 1); }
    void applyGeneral();

    Reglages& settings_;
    std::array<bool, 3> flags_{};
    std::array<TParamEcran, 3> userScreen_;
    std::array<TZoneImpression, 3> userPrint_;
    bool userScreenSaved_ = false;
    bool userPrintSaved_ = false;
    TParamEcran screenAtOpening_;
    TZoneImpression printAtOpening_;
    bool looked_ = false;
    bool previewed_ = false;
    std::vector<std::string> corrected_;
};

}  // namespace tablo
