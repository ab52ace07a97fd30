#include "config/Settings.h"

#include <algorithm>
#include <filesystem>

#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/MessageBox.h"

namespace tablo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAucunPatch =
    "No language patch installed (files txl/*.txl).\r\rPlease install at least one patch to start correctly the "
    "software.";

std::string DossierTxl(const std::string& base) { return (fs::path(base) / "txl").string(); }

// The chosen language, or the first installed one when the choice names no installed patch.
std::string LangueInstallee(const std::string& choix, const std::vector<std::string>& langues,
                            const std::string& txl) {
    if (PatchExiste(txl, choix)) return choix;
    for (const std::string& nom : langues)
        if (PatchExiste(txl, nom)) return nom;
    return {};
}

// Writes the language choice into the settings file as it stands on disk, so that no other
// setting of this run is written before its time.
void EcrireLangueChoisie(const std::string& base, const std::string& choix) {
    IniFile surDisque;
    surDisque.Load(CheminReglages(base));
    surDisque.SetString("Config", "PatcheLangue", choix);
    std::error_code ec;
    fs::create_directories(fs::path(CheminReglages(base)).parent_path(), ec);
    surDisque.Save(CheminReglages(base));
    fichierReglages().SetString("Config", "PatcheLangue", choix);
}

}  // namespace

Reglages& reglages() {
    static Reglages r;
    return r;
}

IniFile& fichierReglages() {
    static IniFile ini;
    return ini;
}

namespace {

std::vector<SettingsSubscription*>& subscriptions() {
    static std::vector<SettingsSubscription*> list;
    return list;
}

std::vector<std::string>& corrections() {
    static std::vector<std::string> keys;
    return keys;
}

}  // namespace

SettingsSubscription::SettingsSubscription(std::function<void(unsigned)> listener) : listener_(std::move(listener)) {
    subscriptions().push_back(this);
}

SettingsSubscription::~SettingsSubscription() { std::erase(subscriptions(), this); }

void notifySettingsChanged(unsigned parts) {
    if (parts == 0) return;
    // A listener may subscribe or leave while it is told (a preview that closes): tell a copy,
    // and only those still subscribed.
    const std::vector<SettingsSubscription*> list = subscriptions();
    for (SettingsSubscription* s : list)
        if (std::find(subscriptions().begin(), subscriptions().end(), s) != subscriptions().end() && s->listener_)
            s->listener_(parts);
}

const std::vector<std::string>& correctedSettings() { return corrections(); }

std::string CheminReglages(const std::string& base) { return (fs::path(base) / "data" / "Tabl400.ini").string(); }

std::string LangueChoisie(const std::string& base) {
    IniFile ini;
    if (!ini.Load(CheminReglages(base))) return {};
    Reglages r;
    LireReglages(ini, r);
    return r.Config.PatcheLangue;
}

bool LoadSettings(const std::string& base, LanguageChooser& chooser) {
    IniFile& ini = fichierReglages();
    ini = IniFile{};
    ini.Load(CheminReglages(base));  // a missing file gives every default
    Reglages& r = reglages();
    corrections().clear();
    LireReglages(ini, r, &corrections());

    const std::string txl = DossierTxl(base);
    std::string& choix = r.Config.PatcheLangue;
    // Only a name the scan of txl/ finds may be used: the setting never becomes a path.
    const std::vector<std::string> langues = ListeLangues(txl);
    if (!choix.empty() && (!PatchExiste(txl, choix) ||
                           std::find(langues.begin(), langues.end(), choix) == langues.end()))
        choix.clear();
    if (langues.empty()) {
        messageBox().Afficher("Tablomatic", kAucunPatch, TypeMessage::Erreur, Boutons::Ok, Bouton::Ok);
        return false;
    }
    if (choix.empty()) {
        choix = LangueInstallee(chooser.Choisir(langues, txl), langues, txl);
        // Written at once: a run that ends without closing its window must not ask again.
        if (!choix.empty()) EcrireLangueChoisie(base, choix);
    }
    if (!ChargerPatchConnu(txl, choix)) {
        messageBox().Afficher("Tablomatic", kAucunPatch, TypeMessage::Erreur, Boutons::Ok, Bouton::Ok);
        return false;
    }
    return true;
}

bool SaveSettings(const std::string& base) {
    IniFile& ini = fichierReglages();
    EcrireReglages(reglages(), ini);
    std::error_code ec;
    fs::create_directories(fs::path(CheminReglages(base)).parent_path(), ec);
    return ini.Save(CheminReglages(base));
}

}  // namespace tablo
