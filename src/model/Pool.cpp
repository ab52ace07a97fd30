#include "Pool.h"

#include <cstdlib>

namespace tablo::pool {

namespace {

constexpr std::size_t kPas = 16;           // size classes are multiples of 16 bytes
constexpr std::size_t kMax = 1024;         // larger blocks come from the general heap
constexpr std::size_t kClasses = kMax / kPas;
constexpr std::size_t kTailleBloc = 64 * 1024;

struct Libre {
    Libre* suivant;
};

// One thread's free lists. Never destroyed: blocks handed out may still be released while the
// program ends, by objects destroyed after this thread's own storage would be.
struct Reserve {
    Libre* libres[kClasses] = {};
    char* courant = nullptr;   // the rest of the last block taken from the heap
    std::size_t reste = 0;
};

Reserve& reserve() {
    thread_local Reserve* r = new Reserve;  // intentionally kept until the process ends
    return *r;
}

std::size_t Classe(std::size_t taille) { return (taille + kPas - 1) / kPas - 1; }

}  // namespace

#if defined(TABLOMATIC_SANITIZE)
// Under the sanitizers every block comes from the heap, so that misuse is still caught.
void* Allouer(std::size_t taille) { return ::operator new(taille); }
void Liberer(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
void* Allouer(std::size_t taille) {
    if (taille == 0) taille = 1;
    if (taille > kMax) return ::operator new(taille);
    Reserve& r = reserve();
    const std::size_t c = Classe(taille);
    if (Libre* l = r.libres[c]) {
        r.libres[c] = l->suivant;
        // Freed blocks lie scattered: fetch the next one while this one is being filled.
        __builtin_prefetch(l->suivant, 1);
        return l;
    }
    const std::size_t arrondie = (c + 1) * kPas;
    if (r.reste < arrondie) {
        r.courant = static_cast<char*>(::operator new(kTailleBloc));
        r.reste = kTailleBloc;
    }
    void* p = r.courant;
    r.courant += arrondie;
    r.reste -= arrondie;
    return p;
}

void Liberer(void* p, std::size_t taille) noexcept {
    if (!p) return;
    if (taille == 0) taille = 1;
    if (taille > kMax) {
        ::operator delete(p);
        return;
    }
    Reserve& r = reserve();
    const std::size_t c = Classe(taille);
    auto* l = static_cast<Libre*>(p);
    l->suivant = r.libres[c];
    r.libres[c] = l;
}
#endif

}  // namespace tablo::pool
