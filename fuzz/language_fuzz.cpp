// Language patches: the file's bytes split into lines as loading does, then every message looked up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/Language.h"
#include "model/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string texte = tablo::TexteFichierEnUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    tablo::cLangue l;
    l.ChargerLignes(std::move(lignes));
    l.LoadMainWindowMessages();
    // A few lookups: loading already visits every message slot, and a full pass per input
    // would leave the fuzzer little time for new inputs.
    for (const char* cle : {"Fichier-Incorrect", "Gene-NoMarker", "Dlg-Erreur"}) (void)l.Translate(cle);
    std::string slot;
    for (int s = 0; s < 40; ++s) (void)l.Slot(tablo::kBlocConfiguration, s, slot);
    return 0;
}
