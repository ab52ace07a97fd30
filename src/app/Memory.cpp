#include "app/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tablo {

void ReglerMemoire() {
#if defined(__GLIBC__)
    // Keep up to 512 MiB of free heap, about what two of the largest songs occupy.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

}  // namespace tablo
