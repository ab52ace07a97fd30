#pragma once

namespace tablo {

// The program's version, as --version prints it and the window's caption shows it. Kept equal to
// the project's version in the top CMakeLists.txt (a test compares them).
inline constexpr const char* kVersionProgramme = "0.1.0";

}  // namespace tablo
