# Builds the C and C++ libraries the game links for the browser into build/web-deps/ (include/,
# lib/, lib/pkgconfig/), from Debian's own source packages at the desktop's versions. Each
# library is built once and kept until its source version or the flags change.
# Usage (after skyhop_web_env): source scripts/lib/web-deps.sh; skyhop_web_deps

SKYHOP_WEB_DEPS="$SKYHOP_WEB_BUILD/web-deps"
SKYHOP_WEB_SRC="$SKYHOP_WEB_BUILD/web-src"
SKYHOP_WEB_DEPS_WORK="$SKYHOP_WEB_BUILD/web-deps-build"
# Single-threaded; the game's exception model, so a throw crosses gtest and the game alike. It is
# the JavaScript one: with wasm's own, the unwinding emscripten's main loop starts (main never
# returns in a page) runs main's destructors, and the game is gone before its first frame.
SKYHOP_WEB_DEPS_CFLAGS="-O2 -fexceptions"
SKYHOP_WEB_DEPS_JOBS="${SKYHOP_WEB_JOBS:-4}"
SKYHOP_WEB_SOURCES_FILE=/etc/apt/sources.list.d/skyhop-deb-src.sources

skyhop_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt serves source packages once it has a deb-src entry: ours mirrors Debian's binary entries.
skyhop_web_deb_src() {
  if apt-get source --print-uris -qq libogg >/dev/null 2>&1; then
    return 0
  fi
  local binary=/etc/apt/sources.list.d/debian.sources
  if [ ! -f "$binary" ]; then
    echo "skyhop: no $binary to take Debian's mirror from; add a deb-src entry for it to apt's sources and run again" >&2
    return 1
  fi
  echo "skyhop: adding $SKYHOP_WEB_SOURCES_FILE (Debian's source packages) and updating apt"
  sed -e 's/^Types:.*/Types: deb-src/' "$binary" | skyhop_sudo tee "$SKYHOP_WEB_SOURCES_FILE" >/dev/null
  skyhop_sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# Prints the upstream tree of Debian's source package NAME, unpacking it on first use.
skyhop_web_source() {
  local name="$1" dsc dir
  mkdir -p "$SKYHOP_WEB_SRC/debs"
  dsc="$(ls "$SKYHOP_WEB_SRC/debs/${name}_"*.dsc 2>/dev/null | tail -n 1)"
  if [ -z "$dsc" ]; then
    (cd "$SKYHOP_WEB_SRC/debs" && apt-get source --download-only -q "$name" >&2) || {
      echo "skyhop: could not download Debian's source package $name; check the network and apt's deb-src entry" >&2
      return 1
    }
    dsc="$(ls "$SKYHOP_WEB_SRC/debs/${name}_"*.dsc | tail -n 1)"
  fi
  dir="$SKYHOP_WEB_SRC/$(basename "$dsc" .dsc)"
  if [ ! -d "$dir" ]; then
    dpkg-source --no-check -x --skip-debianization "$dsc" "$dir.tmp" >&2 && mv "$dir.tmp" "$dir" || return 1
  fi
  printf '%s\n' "$dir"
}

# Runs BUILD_FUNCTION SOURCE_DIR WORK_DIR unless the stamp says this version and these flags were
# built already.
skyhop_web_dep() {
  local name="$1" build="$2" src key stamp work
  src="$(skyhop_web_source "$name")" || return 1
  key="$(basename "$src") emcc-$(cat "$SKYHOP_EM_DIR/cache.version") $SKYHOP_WEB_DEPS_CFLAGS $(declare -f "$build" | sha1sum | cut -c1-12)"
  stamp="$SKYHOP_WEB_DEPS/stamps/$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
    return 0
  fi
  echo "skyhop: building $(basename "$src") for the browser"
  work="$SKYHOP_WEB_DEPS_WORK/$name"
  rm -rf "$work"
  mkdir -p "$work" "$SKYHOP_WEB_DEPS/stamps"
  if ! (cd "$work" && "$build" "$src" "$work") >"$work.log" 2>&1; then
    tail -n 30 "$work.log" >&2
    echo "skyhop: building $name for the browser failed; the whole log is $work.log" >&2
    return 1
  fi
  printf '%s\n' "$key" >"$stamp"
}

skyhop_web_cmake_dep() {
  local src="$1" work="$2"
  shift 2
  emcmake cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$SKYHOP_WEB_DEPS" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_C_FLAGS="$SKYHOP_WEB_DEPS_CFLAGS" -DCMAKE_CXX_FLAGS="$SKYHOP_WEB_DEPS_CFLAGS" \
    -DCMAKE_C_FLAGS_RELEASE="" -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" \
    -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$work" -j "$SKYHOP_WEB_DEPS_JOBS" &&
    cmake --install "$work"
}

skyhop_web_build_sdl2() {
  # SDL's emscripten video driver gives the canvas, touch fingers and mouse events made from them.
  skyhop_web_cmake_dep "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

skyhop_web_build_bullet() {
  # Only the Bullet 2 collision and dynamics libraries: the game uses nothing else.
  skyhop_web_cmake_dep "$1" "$2" -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_PYBULLET=OFF -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
}

skyhop_web_build_freetype() {
  skyhop_web_cmake_dep "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

skyhop_web_configure() {
  local src="$1" work="$2"
  shift 2
  # configure writes into the tree, so it runs on a copy. These configure scripts predate wasm
  # as a host name: any other host makes them cross-compile (test by compiling, never by running).
  cp -a "$src/." "$work/"
  CFLAGS="$SKYHOP_WEB_DEPS_CFLAGS" emconfigure ./configure --host=i686-pc-linux-gnu \
    --prefix="$SKYHOP_WEB_DEPS" --disable-shared --enable-static "$@"
}

skyhop_web_build_ogg() {
  # Ogg's CMake cannot find a 16-bit type under emscripten; its configure can.
  skyhop_web_configure "$1" "$2" &&
    emmake make -j "$SKYHOP_WEB_DEPS_JOBS" && emmake make install
}

skyhop_web_build_theora() {
  # Only the library, its headers and its pkg-config files (make -C lib, include): the docs and
  # examples need tools, and are never built that way.
  PKG_CONFIG_LIBDIR="$SKYHOP_WEB_DEPS/lib/pkgconfig" skyhop_web_configure "$1" "$2" \
    --disable-asm --disable-encode --disable-examples --disable-oggtest --disable-vorbistest \
    --disable-sdltest --with-ogg="$SKYHOP_WEB_DEPS" &&
    emmake make -C lib -j "$SKYHOP_WEB_DEPS_JOBS" && emmake make -C lib install &&
    emmake make -C include install && emmake make install-pkgconfigDATA
}

skyhop_web_build_googletest() {
  skyhop_web_cmake_dep "$1" "$2" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

skyhop_web_build_sqlite3() {
  local src="$1" work="$2"
  # Debian ships SQLite's full tree; its single-file source is generated (with tclsh) natively.
  cp -a "$src/." "$work/tree"
  (cd "$work/tree" && ./configure --disable-tcl >/dev/null && make sqlite3.c) || return 1
  emcc $SKYHOP_WEB_DEPS_CFLAGS -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/tree/sqlite3.c" -o "$work/sqlite3.o" &&
    emar rcs "$SKYHOP_WEB_DEPS/lib/libsqlite3.a" "$work/sqlite3.o" &&
    mkdir -p "$SKYHOP_WEB_DEPS/include" "$SKYHOP_WEB_DEPS/lib/pkgconfig" &&
    cp "$work/tree/sqlite3.h" "$work/tree/sqlite3ext.h" "$SKYHOP_WEB_DEPS/include/" &&
    skyhop_web_pc sqlite3 "$(cat "$work/tree/VERSION")" "-lsqlite3"
}

# A pkg-config file for a library that ships none.
skyhop_web_pc() {
  cat >"$SKYHOP_WEB_DEPS/lib/pkgconfig/$1.pc" <<PC
prefix=$SKYHOP_WEB_DEPS
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the browser build
Version: $2
Libs: -L\${libdir} $3
Cflags: -I\${includedir}
PC
}

# The header-only libraries come from Debian's -dev packages, copied so the prefix is complete.
skyhop_web_headers() {
  mkdir -p "$SKYHOP_WEB_DEPS/include/stb" "$SKYHOP_WEB_DEPS/lib/pkgconfig"
  rm -rf "$SKYHOP_WEB_DEPS/include/glm" "$SKYHOP_WEB_DEPS/include/nlohmann"
  cp -a /usr/include/glm "$SKYHOP_WEB_DEPS/include/glm"
  cp -a /usr/include/nlohmann "$SKYHOP_WEB_DEPS/include/nlohmann"
  cp -a /usr/include/stb/. "$SKYHOP_WEB_DEPS/include/stb/"
  # emscripten's own OpenAL: nothing to build, only a name for the link.
  skyhop_web_pc openal 1.1 "-lopenal"
}

skyhop_web_deps() {
  skyhop_web_deb_src || return 1
  skyhop_web_headers || return 1
  skyhop_web_dep libogg skyhop_web_build_ogg || return 1
  skyhop_web_dep libtheora skyhop_web_build_theora || return 1
  skyhop_web_dep freetype skyhop_web_build_freetype || return 1
  skyhop_web_dep sqlite3 skyhop_web_build_sqlite3 || return 1
  skyhop_web_dep bullet skyhop_web_build_bullet || return 1
  skyhop_web_dep libsdl2 skyhop_web_build_sdl2 || return 1
  skyhop_web_dep googletest skyhop_web_build_googletest || return 1
}
