#pragma once

#include <memory>
#include <utility>

namespace tablo {

// An optional owned object that is copied deeply with its owner. Used for the larger
// attachments of beats and notes so that an absent one costs a single pointer.
template <class T>
class DeepPtr {
public:
    DeepPtr() = default;
    DeepPtr(std::nullptr_t) {}
    DeepPtr(const DeepPtr& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
    DeepPtr(DeepPtr&&) noexcept = default;
    DeepPtr& operator=(const DeepPtr& other) {
        if (this != &other) p_ = other.p_ ? std::make_unique<T>(*other.p_) : nullptr;
        return *this;
    }
    DeepPtr& operator=(DeepPtr&&) noexcept = default;
    DeepPtr& operator=(T value) {
        p_ = std::make_unique<T>(std::move(value));
        return *this;
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        p_ = std::make_unique<T>(std::forward<Args>(args)...);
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

    bool operator==(const DeepPtr& other) const {
        if (!p_ || !other.p_) return !p_ && !other.p_;
        return *p_ == *other.p_;
    }

private:
    std::unique_ptr<T> p_;
};

}  // namespace tablo
