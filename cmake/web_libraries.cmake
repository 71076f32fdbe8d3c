# The libraries of the browser's build: SDL2, SDL2_ttf with FreeType and HarfBuzz, libpng
# with zlib and SQLite, each built with Emscripten from Debian's sources by scripts/web.sh
# into BRUKHOLD_WEB_LIBS; the header-only JSON and command-line libraries are the system's.
# Each stands under the name the desktop's build finds it by, so that the layers link the
# same way in both.
set(BRUKHOLD_WEB_LIBS "${PROJECT_SOURCE_DIR}/build-web/libs" CACHE PATH
  "Where scripts/web.sh installed the libraries it built with Emscripten")
if(NOT EXISTS ${BRUKHOLD_WEB_LIBS}/lib/libSDL2.a)
  message(FATAL_ERROR "No libraries built for the browser in ${BRUKHOLD_WEB_LIBS}: "
    "scripts/web.sh builds them")
endif()

# What Emscripten's C++ library (3.1.6) lacks of C++20 that the game uses, before its own
# headers.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web_compat)

# The game throws and catches (reading JSON among others): the browser build unwinds too.
add_compile_options(-fexceptions -Wno-unused-command-line-argument
  -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

function(brukhold_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "INCLUDES;ARCHIVES")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM LIB_ARCHIVES PREPEND ${BRUKHOLD_WEB_LIBS}/lib/)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LIB_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${LIB_ARCHIVES}")
endfunction()

set(inc ${BRUKHOLD_WEB_LIBS}/include)
brukhold_web_library(PkgConfig::SDL2 INCLUDES ${inc}/SDL2 ${inc}
  ARCHIVES libSDL2_ttf.a libharfbuzz.a libfreetype.a libSDL2.a)
brukhold_web_library(PNG::PNG INCLUDES ${inc} ARCHIVES libpng16.a libz.a)
brukhold_web_library(SQLite::SQLite3 INCLUDES ${inc} ARCHIVES libsqlite3.a)
set(SQLITE3_ARCHIVE ${BRUKHOLD_WEB_LIBS}/lib/libsqlite3.a)
# The browser's text comes from the page's own font files, not a font configuration; no
# thread is started, so none needs the browser's cross-origin isolation.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
set(SDL2_MIXER_INCLUDE_DIR ${inc})

# The header-only libraries from the system, seen through a folder of their own: the whole
# of /usr/include would put the system's C library before Emscripten's.
set(host ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host})
foreach(folder nlohmann CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/web.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${host}/${folder} SYMBOLIC)
endforeach()
brukhold_web_library(nlohmann_json::nlohmann_json INCLUDES ${host})
brukhold_web_library(CLI11::CLI11 INCLUDES ${host})
