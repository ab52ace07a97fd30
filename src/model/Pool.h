#pragma once

#include <cstddef>
#include <new>

namespace tablo {

// Storage for the model's many small objects (note slots, effects, curve points). A song holds
// millions of them; taking each from the general heap made loading and freeing a large song
// several times slower than reading its file. Freed blocks are kept, per thread and per size, for
// the next ones. The memory stays with the program for its whole run.
namespace pool {
void* Allouer(std::size_t taille);
void Liberer(void* p, std::size_t taille) noexcept;
}  // namespace pool

// A standard allocator drawing from the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool::Allouer(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool::Liberer(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tablo
