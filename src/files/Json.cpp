/*
 * Builds compact JSON by appending to one string. apresValeur_ records whether a finished value
 * came just before, so a value or container opener adds a comma only after a sibling.
 */
#include "files/Json.h"

#include <cstdio>

namespace tablo {

void JsonWriter::Separateur() {
    // Example: DebutObjet, Cle("a"), Entier(1), Cle("b"), Entier(2), FinObjet gives {"a":1,"b":2}.
    if (apresValeur_) out_ += ',';
    apresValeur_ = false;
}

JsonWriter& JsonWriter::DebutObjet() {
    Separateur();
    out_ += '{';
    return *this;
}

JsonWriter& JsonWriter::FinObjet() {
    out_ += '}';
    apresValeur_ = true;
    return *this;
}

JsonWriter& JsonWriter::DebutTableau() {
    Separateur();
    out_ += '[';
    return *this;
}

JsonWriter& JsonWriter::FinTableau() {
    out_ += ']';
    apresValeur_ = true;
    return *this;
}

JsonWriter& JsonWriter::Cle(std::string_view cle) {
    Texte(cle);
    out_ += ':';
    // The flag is cleared so that the value after the colon gets no comma.
    apresValeur_ = false;
    return *this;
}

JsonWriter& JsonWriter::Entier(std::int64_t v) {
    Separateur();
    out_ += std::to_string(v);
    apresValeur_ = true;
    return *this;
}

JsonWriter& JsonWriter::Booleen(bool v) {
    Separateur();
    out_ += v ? "true" : "false";
    apresValeur_ = true;
    return *this;
}

JsonWriter& JsonWriter::Nul() {
    Separateur();
    out_ += "null";
    apresValeur_ = true;
    return *this;
}

JsonWriter& JsonWriter::Texte(std::string_view s) {
    Separateur();
    out_ += '"';
    for (char c : s) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out_ += buf;
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
    apresValeur_ = true;
    return *this;
}

}  // namespace tablo
