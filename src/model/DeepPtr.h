/*
 * Holds at most one object placed in a pool block of sizeof(T), and gives it value semantics:
 * copying the holder copies the object, moving transfers it, and equality compares contents.
 * Objects are built by placement new, and the deleter runs the destructor and returns the same
 * size to the pool. Allocation and release therefore always pass matching sizes.
 */
#pragma once

#include <memory>
#include <new>
#include <utility>

#include "Pool.h"

namespace tablo {

// An optional owned object that is copied deeply with its owner, so that an absent one costs a
// single pointer. Its storage comes from the model's pool.
template <class T>
class DeepPtr {
    // The destructor is called explicitly because the object was placement-constructed.
    struct Liberation {
        void operator()(T* p) const noexcept {
            p->~T();
            pool::Liberer(p, sizeof(T));
        }
    };
    using Ptr = std::unique_ptr<T, Liberation>;

    // If T's constructor throws, no unique_ptr owns the block yet, so it is returned to the pool
    // before rethrowing.
    template <class... Args>
    static Ptr Creer(Args&&... args) {
        static_assert(alignof(T) <= 16, "pool blocks are aligned on 16 bytes");
        void* memoire = pool::Allouer(sizeof(T));
        try {
            return Ptr(::new (memoire) T(std::forward<Args>(args)...));
        } catch (...) {
            pool::Liberer(memoire, sizeof(T));
            throw;
        }
    }

public:
    DeepPtr() = default;
    DeepPtr(std::nullptr_t) {}
    DeepPtr(const DeepPtr& other) : p_(other.p_ ? Creer(*other.p_) : nullptr) {}
    DeepPtr(DeepPtr&&) noexcept = default;
    // The copy is built before the assignment to p_ frees the old object.
    DeepPtr& operator=(const DeepPtr& other) {
        if (this != &other) p_ = other.p_ ? Creer(*other.p_) : nullptr;
        return *this;
    }
    DeepPtr& operator=(DeepPtr&&) noexcept = default;
    DeepPtr& operator=(T value) {
        p_ = Creer(std::move(value));
        return *this;
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        p_ = Creer(std::forward<Args>(args)...);
        return *p_;
    }
    void reset() { p_.reset(); }

    explicit operator bool() const { return p_ != nullptr; }
    T* get() { return p_.get(); }
    const T* get() const { return p_.get(); }
    T* operator->() { return p_.get(); }
    const T* operator->() const { return p_.get(); }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }

    // Two empty holders are equal, and an empty and a full one differ. Two full ones compare their
    // objects, so separately allocated copies compare equal.
    bool operator==(const DeepPtr& other) const {
        if (!p_ || !other.p_) return !p_ && !other.p_;
        return *p_ == *other.p_;
    }

private:
    Ptr p_;
};

}  // namespace tablo
