# Back ends of the display library: the Qt canvas and the symbol font drawn through FreeType and
# Qt. Included by src/display/CMakeLists.txt once tablo_display exists.
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_package(Freetype REQUIRED)
# QtCanvas.h is public and includes Qt; FreeType stays inside the symbol font.
target_link_libraries(tablo_display PUBLIC Qt6::Gui PRIVATE Freetype::Freetype)

# The score's symbols come from Emmentaler (Debian package lilypond-fonts). It is found here,
# copied beside the program and never kept in the sources.
set(TABLO_SYMBOL_FONT "" CACHE FILEPATH "emmentaler-20.otf, the music font of the score's symbols")
if(NOT TABLO_SYMBOL_FONT OR NOT EXISTS "${TABLO_SYMBOL_FONT}")
  file(GLOB tablo_symbol_font_candidates /usr/share/lilypond/*/fonts/otf/emmentaler-20.otf)
  if(NOT tablo_symbol_font_candidates)
    message(FATAL_ERROR
      "The score's symbol font emmentaler-20.otf was not found under /usr/share/lilypond/*/fonts/otf/. "
      "Install the Debian package lilypond-fonts (scripts/setup does) or set TABLO_SYMBOL_FONT to the file.")
  endif()
  # The newest LilyPond's font when several are installed.
  list(SORT tablo_symbol_font_candidates COMPARE NATURAL ORDER DESCENDING)
  list(GET tablo_symbol_font_candidates 0 tablo_symbol_font)
  set(TABLO_SYMBOL_FONT "${tablo_symbol_font}" CACHE FILEPATH
      "emmentaler-20.otf, the music font of the score's symbols" FORCE)
endif()
message(STATUS "Symbol font: ${TABLO_SYMBOL_FONT}")
configure_file("${TABLO_SYMBOL_FONT}" "${CMAKE_BINARY_DIR}/emmentaler-20.otf" COPYONLY)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/Symbols.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TABLO_SYMBOL_FONT_PATH="${TABLO_SYMBOL_FONT}")

# An installed program finds the font in its shared folder (see SymbolFont::FindFontFileFor).
include(GNUInstallDirs)
install(FILES "${CMAKE_BINARY_DIR}/emmentaler-20.otf" DESTINATION ${CMAKE_INSTALL_DATADIR}/tablomatic/fonts)
