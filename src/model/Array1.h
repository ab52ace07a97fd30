#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tablo {

// A fixed array indexed from 1, as the song's tables are numbered (strings, ports,
// channels, lyric lines). Index 0 and indexes past N are programming errors.
template <class T, std::size_t N>
struct Array1 {
    std::array<T, N> v{};

    T& operator[](int i) {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return v[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return v[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return static_cast<int>(N); }
    void fill(const T& value) { v.fill(value); }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }
    bool operator==(const Array1&) const = default;
};

}  // namespace tablo
