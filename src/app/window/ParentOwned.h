#pragma once

#include <memory>
#include <utility>

namespace tablo {

// Makes a Qt object whose parent owns it: Qt deletes children with their parent, so the pointer
// returned is an observer, never to be deleted by hand.
template <class T, class Parent, class... Args>
T* ParentOwned(Parent* parent, Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)..., parent).release();
}

}  // namespace tablo
