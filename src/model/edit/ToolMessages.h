#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tablo {

// Reports how far a long run over a track has gone: `fait` of `total` steps. Answering false
// cancels the run, which then leaves the song exactly as it found it. An empty function is never
// called.
using Progression = std::function<bool(int fait, int total)>;

// Kinds of notice a whole-track tool gives.
enum class GenreAvis { Information, Attention };

// The messages of the whole-track tools, by language key. The window answers with its message
// box (see config/ToolMessageBox.h); tests with a scripted fake.
class MessagesOutils {
public:
    virtual ~MessagesOutils() = default;
    // Shows the text of `cle` with "#1", "#2"... replaced by `valeurs` in order, with an OK button.
    virtual void Avertir(std::string_view cle, GenreAvis genre, const std::vector<std::string>& valeurs = {}) = 0;
    // A Yes/No question whose text is slot `slot` of the language block `bloc`, Yes by default;
    // true on Yes.
    virtual bool ConfirmerBloc(std::string_view bloc, int slot) = 0;
    // A Yes/No question whose text is the message `cle` (marks replaced as for Avertir), No by
    // default: the change it asks about loses part of the song. True on Yes.
    virtual bool ConfirmerPerte(std::string_view cle, const std::vector<std::string>& valeurs = {}) = 0;
};

}  // namespace tablo
