// The values a song reader brought back into their ranges. A stray byte in a value is no reason
// to lose a whole song: only what breaks the file's structure refuses it, every other value is
// corrected and counted, so that the user can be told how many.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tablo {

class Corrections {
public:
    // `v` held within [min, max], counted when it was outside.
    template <class T>
    T Borner(T v, std::int64_t min, std::int64_t max) {
        const auto w = static_cast<std::int64_t>(v);
        if (w >= min && w <= max) return v;
        ++nombre_;
        return static_cast<T>(std::clamp(w, min, max));
    }
    // `v` when it is valid, else `defaut`, counted: for sets of codes where no value lies
    // nearer than another (tuplets, harmonics).
    template <class T>
    T OuDefaut(T v, bool valide, T defaut) {
        if (valide) return v;
        ++nombre_;
        return defaut;
    }
    void Compter() { ++nombre_; }
    int Nombre() const { return nombre_; }

private:
    int nombre_ = 0;
};

}  // namespace tablo
