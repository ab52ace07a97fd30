#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tablo {

// A minimal streaming writer of compact JSON. Keys and strings are UTF-8.
class JsonWriter {
public:
    JsonWriter& DebutObjet();
    JsonWriter& FinObjet();
    JsonWriter& DebutTableau();
    JsonWriter& FinTableau();
    JsonWriter& Cle(std::string_view cle);
    JsonWriter& Entier(std::int64_t v);
    JsonWriter& Booleen(bool v);
    JsonWriter& Texte(std::string_view utf8);
    JsonWriter& Nul();

    const std::string& Resultat() const { return out_; }

private:
    void Separateur();

    std::string out_;
    bool apresValeur_ = false;
};

}  // namespace tablo
