#pragma once

namespace tablo {

// The program's heap policy: freed memory stays with the process instead of going back to the
// system at once. Replacing a large song frees and then allocates hundreds of megabytes; given back
// and faulted in again page by page, that memory costs several times the work of reading the file.
void ReglerMemoire();

}  // namespace tablo
