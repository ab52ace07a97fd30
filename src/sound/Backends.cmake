# The libraries behind the MIDI outputs and the synthesizer, and the atomic file writer that MIDI
# and wave files go through.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
find_package(Threads REQUIRED)
target_link_libraries(tablo_sound PUBLIC tablo_files PRIVATE PkgConfig::FLUIDSYNTH PkgConfig::RTMIDI PkgConfig::ALSA Threads::Threads)
