# Debian's libraries; scripts/setup.sh installs the packages named beside each. The browser
# build takes the same libraries built for WebAssembly.
if(EMSCRIPTEN)
  include(WebDependencies)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(SDL2 REQUIRED)                                # libsdl2-dev
find_package(glm REQUIRED)                                 # libglm-dev
find_package(nlohmann_json 3 REQUIRED)                     # nlohmann-json3-dev
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)    # libepoxy-dev
add_library(skyhop_gl INTERFACE IMPORTED)
set_target_properties(skyhop_gl PROPERTIES INTERFACE_LINK_LIBRARIES PkgConfig::EPOXY)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)  # libbullet-dev (single precision)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)  # libopenal-dev
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec ogg)  # libtheora-dev libogg-dev
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)       # libsqlite3-dev
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)    # libfreetype-dev
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)  # libstb-dev

if(SKYHOP_BUILD_TESTS)
  find_package(GTest REQUIRED)      # googletest, libgtest-dev, libgmock-dev
endif()
if(SKYHOP_BUILD_BENCH)
  find_package(benchmark REQUIRED)  # libbenchmark-dev
endif()
