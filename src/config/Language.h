#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablo {

// What Translate answers for a key the patch does not give.
inline constexpr std::string_view kTraductionIntrouvable = "[Internal error : Translation not found]";
// The first block of every patch: its slot 1 is the patch's title.
inline constexpr std::string_view kBlocConfiguration = "### PATCH CONFIGURATION ###";

// The texts of one language patch ("txl/<name>.txl"): blocks found by a whole-line identifier,
// each followed by numbered slots whose text stands between the first two double quotes.
class cLangue {
public:
    // Takes the patch's lines (UTF-8, or Windows-1252 converted to UTF-8 on loading) and loads the
    // message table and the configuration block.
    void ChargerLignes(std::vector<std::string> lignes);
    // Reads a patch file; false when it cannot be read.
    bool ChargerFichier(const std::string& chemin);
    // Fills MessageTable from the message slots of every block, and PatchTitle, AutomaticShortcuts.
    void LoadMessages();

    // The text of a message key, or "[Internal error : Translation not found]".
    std::string Translate(std::string_view cle) const;
    // The text of slot `slot` of a block; false when the block or the slot is missing.
    bool Slot(std::string_view bloc, int slot, std::string& texte) const;
    // Adds (or replaces) one entry of the message table, as the main window does for "Gene-NoMarker".
    void AjouterMessage(std::string_view cle, std::string_view texte);
    // The messages the main window adds when it applies its own texts ("Gene-NoMarker", slot 37 of
    // "MN300_000"): they live in a menu block, so LoadMessages leaves them to the window.
    void LoadMainWindowMessages();

    std::vector<std::string> PatchLines;
    std::vector<std::string> MessageTable;  // "key=text" entries
    std::string PatchTitle;
    bool AutomaticShortcuts = false;
};

// The language of the program (empty until a patch is loaded).
cLangue& langue();
std::string Translate(std::string_view cle);

// Puts a value in place of the first "%s" (and of "#1") of a translated text. Texts are never
// used as printf formats.
std::string Remplacer(std::string_view texte, std::string_view valeur);
// Puts a value in place of the first occurrence of `marque` ("#2" ...), literally.
std::string Remplacer(std::string_view texte, std::string_view marque, std::string_view valeur);

// The four built-in language names, in the chooser's order.
const std::vector<std::string>& LanguesIntegrees();
// The language list: the built-in names whose patch the folder holds, in their own order, then
// every other "*.txl" of the folder, sorted; empty when the folder holds no patch at all.
std::vector<std::string> ListeLangues(const std::string& dossierTxl);
// Whether "<dossierTxl>/<nom>.txl" exists.
bool PatchExiste(const std::string& dossierTxl, const std::string& nom);
// Loads the patch `nom` of the folder only when the folder's scan lists that name; false otherwise.
bool ChargerPatchConnu(const std::string& dossierTxl, const std::string& nom);

// Every message key the program asks for, and every block identifier it reads: the shipped
// patches must hold them all.
const std::vector<std::string>& ClesMessages();
const std::vector<std::string>& BlocsLus();

}  // namespace tablo
