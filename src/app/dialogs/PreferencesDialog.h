#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/Preferences.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QGridLayout;
class QWidget;

namespace tablo {

class SpinField;

// `TFPref`, the preferences dialog: the pages "General", "Display" and "Printing" over a
// Preferences model. Each control is named after the setting it edits and bound to that key;
// a change of a control sets its page's flag. OK writes the flagged pages to the settings, which
// tell their listeners (layout, player, views, print preview).
class TFPref : public QDialog {
    Q_OBJECT
public:
    // `page`: the tab shown first (Preferences::Page).
    TFPref(Reglages& settings, int page = Preferences::General, QWidget* parent = nullptr);
    ~TFPref() override;

    // One control and the key it edits. A font row binds the role ("FontNotes"): its five keys.
    struct Binding {
        Preferences::Page page;
        std::string key;
        QWidget* widget;
        std::function<void()> load;  // the model's value into the control
    };
    const std::vector<Binding>& bindings() const { return bindings_; }
    Preferences& model() { return prefs_; }
    QTabWidget* pages() const { return pages_; }
    QLabel* statusLine() const { return status_; }

    // The platform's choosers, replaceable in tests: nothing means cancelled.
    std::function<std::optional<TMyFont>(const TMyFont&)> chooseFont;
    std::function<std::optional<std::int32_t>(std::int32_t)> chooseColour;
    std::function<std::string(const QString& filter, const std::string& from)> chooseFile;
    // Shows the print preview ("Preview" of the printing page); none when opened from it.
    std::function<void()> showPrintPreview;

    // The controls into the model after the empty-field rule; false (message shown, focus on the
    // field) when a number is outside its range.
    bool takeNumbers(Preferences::Page page);

protected:
    void accept() override;
    void reject() override;

private:
    QWidget* generalPage();
    QWidget* displayPage();
    QWidget* printingPage();
    void loadPage(Preferences::Page page);

    // Control makers: each names the control, binds it and sets the page's flag on a change.
    QWidget* check(Preferences::Page page, const char* key, const char* name, const QString& text);
    SpinField* number(Preferences::Page page, const char* key, const char* name);
    QWidget* slider(Preferences::Page page, const char* key, const char* name);
    QWidget* radios(Preferences::Page page, const char* key, const char* name,
                    const std::vector<std::pair<QString, int>>& choices, const std::vector<const char*>& names);
    QWidget* fontRow(Preferences::Page page, const char* role, const QString& caption);
    QWidget* colourRow(Preferences::Page page, const char* key, const QString& caption);
    QWidget* fileRow(Preferences::Page page, const char* key, const char* name, const char* browseName,
                     const QString& filter);
    QWidget* styleButtons(Preferences::Page page);

    std::optional<SettingValue> get(Preferences::Page page, const std::string& key) const;
    void set(Preferences::Page page, const std::string& key, const SettingValue& value);

    Preferences prefs_;
    QTabWidget* pages_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<Binding> bindings_;
    struct NumberField {
        Preferences::Page page;
        std::string key;
        SpinField* field;
    };
    std::vector<NumberField> numbers_;
    bool loading_ = false;
};

// Runs the preferences dialog; on OK the settings are written to the base folder's file at once,
// so a crash afterwards loses none of them. True on OK.
bool openPreferences(QWidget* parent, const std::string& base, int page = Preferences::General,
                     std::function<void()> showPrintPreview = {});

}  // namespace tablo
