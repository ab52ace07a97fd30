#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace tablo {

// A vector of at most N elements kept inside its owner, with no storage of its own elsewhere.
// The note slots of a beat live in one: a song holds millions of them, and a separate block per
// beat made loading and freeing a large song chase pointers all over memory.
template <class T, std::size_t N>
class PetitVecteur {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    T& operator[](std::size_t i) { return v_[i]; }
    const T& operator[](std::size_t i) const { return v_[i]; }
    iterator begin() { return v_.data(); }
    iterator end() { return v_.data() + n_; }
    const_iterator begin() const { return v_.data(); }
    const_iterator end() const { return v_.data() + n_; }

    // Inserts before `pos`; the caller has checked that there is room.
    iterator insert(const_iterator pos, T value) {
        assert(n_ < N);
        const std::size_t i = static_cast<std::size_t>(pos - begin());
        std::move_backward(begin() + i, end(), end() + 1);
        v_[i] = std::move(value);
        ++n_;
        return begin() + i;
    }
    iterator erase(const_iterator pos) {
        const std::size_t i = static_cast<std::size_t>(pos - begin());
        std::move(begin() + i + 1, end(), begin() + i);
        v_[--n_] = T{};
        return begin() + i;
    }
    void clear() { resize(0); }
    void resize(std::size_t n) {
        assert(n <= N);
        for (std::size_t i = n; i < n_; ++i) v_[i] = T{};
        n_ = static_cast<std::uint8_t>(n);
    }
    void assign(std::size_t n, const T& value) {
        assert(n <= N);
        clear();
        std::fill_n(v_.begin(), n, value);
        n_ = static_cast<std::uint8_t>(n);
    }

    bool operator==(const PetitVecteur& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    std::array<T, N> v_{};
    std::uint8_t n_ = 0;
};

}  // namespace tablo
