#pragma once

#include "model/edit/ToolMessages.h"

namespace tablo {

// The whole-track tools' messages through the program's message box and language texts.
class MessagesOutilsBox : public MessagesOutils {
public:
    void Avertir(std::string_view cle, GenreAvis genre, const std::vector<std::string>& valeurs = {}) override;
    bool ConfirmerBloc(std::string_view bloc, int slot) override;
    bool ConfirmerPerte(std::string_view cle, const std::vector<std::string>& valeurs = {}) override;
};

}  // namespace tablo
