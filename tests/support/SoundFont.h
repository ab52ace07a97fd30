#pragma once

// The sound font the sound tests were measured with. Onsets, levels and pitches depend on its
// samples, and the system's default-GM.sf2 may point at another font (FluidR3's first attack
// comes almost 6 ms later), so the tests name theirs by path.
namespace tablo::test {

inline constexpr const char* kSoundFontDesTests = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace tablo::test
