# The browser build (the web preset): emscripten's platform, the libraries scripts/web builds
# into build/web-deps/, and node to run the test binaries.
set(SKYHOP_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps")
get_filename_component(SKYHOP_WEB_DEPS "${SKYHOP_WEB_DEPS}" ABSOLUTE)

# emscripten's default line passes node a threads flag it refuses, and node's own fetch cannot
# load a wasm file by path.
find_program(SKYHOP_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${SKYHOP_NODE};--no-experimental-fetch")

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

list(APPEND CMAKE_FIND_ROOT_PATH "${SKYHOP_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${SKYHOP_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${SKYHOP_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
