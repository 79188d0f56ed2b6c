# The browser build's libraries: scripts/web builds them from Debian's source packages into
# build/web-deps/ (cmake/WebToolchain.cmake points every find there). The names are the
# desktop's, so src/ links the same targets.
if(NOT EXISTS "${SKYHOP_WEB_DEPS}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "The browser build's libraries are missing from ${SKYHOP_WEB_DEPS}: "
                      "run scripts/web --deps, then configure again.")
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)  # the build is single-threaded: these are the C library's stubs

# Ours, never the config emscripten's sysroot carries (it asks for a port, a download).
find_package(SDL2 CONFIG REQUIRED PATHS "${SKYHOP_WEB_DEPS}/lib/cmake/SDL2" NO_DEFAULT_PATH)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec ogg)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)

# emscripten's own OpenAL and WebGL 2: nothing to find, only how to link them.
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")
# No extension switched on unasked: the game uses none, and emscripten's default asks the
# browser for every one it offers as the context is made, a good part of the page's start.
add_library(skyhop_gl INTERFACE IMPORTED)
set_target_properties(skyhop_gl PROPERTIES
  INTERFACE_LINK_OPTIONS
    "-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2;-sFULL_ES3;-sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0")

# The header-only libraries, copied from Debian's -dev packages.
foreach(header_library glm::glm nlohmann_json::nlohmann_json)
  add_library(${header_library} INTERFACE IMPORTED)
  set_target_properties(${header_library} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SKYHOP_WEB_DEPS}/include")
endforeach()

if(SKYHOP_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED PATHS "${SKYHOP_WEB_DEPS}/lib/cmake/GTest" NO_DEFAULT_PATH)
endif()
