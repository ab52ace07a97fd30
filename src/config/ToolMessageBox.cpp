/*
 * Shows the whole-track tools' warnings and questions in the program's message box. Each text
 * comes from a translated message with values put in, or from a block slot.
 */
#include "config/ToolMessageBox.h"

#include "config/Language.h"
#include "config/MessageBox.h"

namespace tablo {

namespace {

// What a question shows when the patch lacks its block.
constexpr std::string_view kSansTraduction = "[no translation]";

// Values replace markers in order: the first value replaces "#1", the second "#2", and so on, each
// at its first occurrence only.
std::string Texte(std::string_view cle, const std::vector<std::string>& valeurs) {
    std::string texte = Translate(cle);
    for (size_t i = 0; i < valeurs.size(); ++i) texte = Remplacer(texte, "#" + std::to_string(i + 1), valeurs[i]);
    return texte;
}

}  // namespace

void MessagesOutilsBox::Avertir(std::string_view cle, GenreAvis genre, const std::vector<std::string>& valeurs) {
    ShowMessageBox(Texte(cle, valeurs), genre == GenreAvis::Information ? TypeMessage::Information : TypeMessage::Attention);
}

bool MessagesOutilsBox::ConfirmerBloc(std::string_view bloc, int slot) {
    std::string texte;
    if (!langue().Slot(bloc, slot, texte)) texte = kSansTraduction;
    return ShowMessageBox(texte, TypeMessage::Confirmation, Boutons::OuiNon, Bouton::Oui) == Bouton::Oui;
}

bool MessagesOutilsBox::ConfirmerPerte(std::string_view cle, const std::vector<std::string>& valeurs) {
    // Unlike ConfirmerBloc, the default answer here is No, so a box that cannot ask, such as the
    // console one, refuses the loss.
    return ShowMessageBox(Texte(cle, valeurs), TypeMessage::Confirmation, Boutons::OuiNon, Bouton::Non) == Bouton::Oui;
}

}  // namespace tablo
