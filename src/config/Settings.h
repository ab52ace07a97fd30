#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tablo {

// Asks the user for a language at the first start (the Qt dialog TFWelcome; a fake in tests).
class LanguageChooser {
public:
    virtual ~LanguageChooser() = default;
    // Returns the chosen name among `langues`.
    virtual std::string Choisir(const std::vector<std::string>& langues, const std::string& dossierTxl) = 0;
};

// Reads "data/Tabl400.ini" below the base folder into the program's settings and loads the chosen
// language patch, asking for one when none is chosen. False when no language patch is installed:
// the start must then be abandoned.
bool LoadSettings(const std::string& base, LanguageChooser& chooser);
// Writes every setting back to "data/Tabl400.ini", keeping the keys other parts of the program own.
bool SaveSettings(const std::string& base);

// The settings file of a base folder.
std::string CheminReglages(const std::string& base);
// The language chosen in a base folder's settings file ("" when none), read without side effects.
std::string LangueChoisie(const std::string& base);

struct Reglages;
class IniFile;
// The program's settings, and the settings file they were read from (keys that other parts of the
// program own live there until the file is written back).
Reglages& reglages();
IniFile& fichierReglages();

// The parts of the settings a change touched, as bits: a listener refreshes only what depends on
// them (the layout on the screen style, the print preview on the print style, the player on the
// general options).
enum SettingsPart : unsigned {
    GeneralSettings = 1u << 0,  // [Config]
    ScreenSettings = 1u << 1,   // the current screen style
    PrintSettings = 1u << 2,    // the current print style
};

// Listens to the settings' change notice for as long as it lives.
class SettingsSubscription {
public:
    explicit SettingsSubscription(std::function<void(unsigned parts)> listener);
    ~SettingsSubscription();
    SettingsSubscription(const SettingsSubscription&) = delete;
    SettingsSubscription& operator=(const SettingsSubscription&) = delete;

private:
    friend void notifySettingsChanged(unsigned parts);
    std::function<void(unsigned)> listener_;
};

// Tells every subscription that `parts` of reglages() changed. Whoever changes the settings
// calls it once the change is complete.
void notifySettingsChanged(unsigned parts);

// The keys that LoadSettings found outside their range and brought into it, "Section/Key".
const std::vector<std::string>& correctedSettings();

}  // namespace tablo
