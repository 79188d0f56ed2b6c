# Builds the C and C++ libraries the game links for the browser into build/web-deps/ (include/,
# lib/, lib/pkgconfig/), from Debian's own source packages at the desktop's versions. Each
# library is built once and kept until its source version or the flags change. The finished set
# is kept in the machine's cache too (SKYHOP_CACHE/web-deps/KEY, KEY naming every version, flag
# and build step), so another clone, or this one after a clean, copies it instead.
# Usage (after skyhop_web_env): source scripts/lib/web-deps.sh; skyhop_web_deps

SKYHOP_WEB_DEPS="$SKYHOP_WEB_BUILD/web-deps"
SKYHOP_WEB_SRC="$SKYHOP_CACHE/web-src"
SKYHOP_WEB_DEPS_WORK="$SKYHOP_WEB_BUILD/web-deps-build"
# Single-threaded; the game's exception model, so a throw crosses gtest and the game alike. It is
# the JavaScript one: with wasm's own, the unwinding emscripten's main loop starts (main never
# returns in a page) runs main's destructors, and the game is gone before its first frame.
SKYHOP_WEB_DEPS_CFLAGS="-O2 -fexceptions"
SKYHOP_WEB_DEPS_JOBS="${SKYHOP_WEB_JOBS:-$(nproc)}"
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

# The libraries in build order (Theora needs Ogg), each as SOURCE-PACKAGE:BUILD-FUNCTION.
SKYHOP_WEB_LIBRARIES=(
  libogg:skyhop_web_build_ogg libtheora:skyhop_web_build_theora
  freetype:skyhop_web_build_freetype sqlite3:skyhop_web_build_sqlite3
  bullet:skyhop_web_build_bullet libsdl2:skyhop_web_build_sdl2
  googletest:skyhop_web_build_googletest
)
declare -A SKYHOP_WEB_DSC

# The .dsc file apt serves now for each source package, asked once: it names the version.
skyhop_web_versions() {
  local names=("${SKYHOP_WEB_LIBRARIES[@]%%:*}") name dsc
  while read -r dsc; do
    for name in "${names[@]}"; do
      [[ "$dsc" == "${name}_"* ]] && SKYHOP_WEB_DSC[$name]="$dsc"
    done
  done < <(apt-get source --print-uris -qq "${names[@]}" 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2 }')
  for name in "${names[@]}"; do
    if [ -z "${SKYHOP_WEB_DSC[$name]:-}" ]; then
      echo "skyhop: apt offers no source package $name; check apt's deb-src entry ($SKYHOP_WEB_SOURCES_FILE) and run apt-get update" >&2
      return 1
    fi
  done
}

# Prints the upstream tree of Debian's source package NAME at the version apt serves, downloading
# and unpacking it on first use (each into a folder of its own, moved into place when whole).
skyhop_web_source() {
  local name="$1" dsc="${SKYHOP_WEB_DSC[$1]}" dir tmp
  mkdir -p "$SKYHOP_WEB_SRC/debs"
  if [ ! -f "$SKYHOP_WEB_SRC/debs/$dsc" ]; then
    tmp="$(mktemp -d "$SKYHOP_WEB_SRC/debs/.download.XXXXXX")" || return 1
    (cd "$tmp" && apt-get source --download-only -q "$name" >&2 && [ -f "$dsc" ]) || {
      rm -rf "$tmp"
      echo "skyhop: could not download Debian's source package $name; check the network and apt's deb-src entry" >&2
      return 1
    }
    # The .dsc last: it is what says the download is there.
    find "$tmp" -maxdepth 1 -type f ! -name '*.dsc' -exec mv -f {} "$SKYHOP_WEB_SRC/debs/" \;
    mv -f "$tmp/$dsc" "$SKYHOP_WEB_SRC/debs/" && rm -rf "$tmp"
  fi
  dir="$SKYHOP_WEB_SRC/${dsc%.dsc}"
  if [ ! -d "$dir" ]; then
    rm -rf "$dir.tmp"
    dpkg-source --no-check -x --skip-debianization "$SKYHOP_WEB_SRC/debs/$dsc" "$dir.tmp" >&2 &&
      mv "$dir.tmp" "$dir" || return 1
  fi
  printf '%s\n' "$dir"
}

# What a library's build depends on: its source version, emscripten's, the flags, and the text of
# its build function and of the helpers every build goes through.
skyhop_web_dep_key() {
  local name="$1" build="$2"
  printf '%s emcc-%s %s %s\n' "${SKYHOP_WEB_DSC[$name]%.dsc}" "$SKYHOP_EM_VERSION" \
    "$SKYHOP_WEB_DEPS_CFLAGS" \
    "$(declare -f "$build" skyhop_web_cmake_dep skyhop_web_configure skyhop_web_pc | sha1sum | cut -c1-12)"
}

# Runs BUILD_FUNCTION SOURCE_DIR WORK_DIR unless the stamp says this version and these flags were
# built already.
skyhop_web_dep() {
  local name="$1" build="$2" src key stamp work
  key="$(skyhop_web_dep_key "$name" "$build")"
  stamp="$SKYHOP_WEB_DEPS/stamps/$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
    return 0
  fi
  src="$(skyhop_web_source "$name")" || return 1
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
prefix=\${pcfiledir}/../..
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

# The prefix is copied between clones and the machine's cache: pkg-config finds it from where its
# files are, and libtool's archives (absolute paths, read by nothing here) go.
skyhop_web_relocatable() {
  local pc
  for pc in "$SKYHOP_WEB_DEPS"/lib/pkgconfig/*.pc; do
    sed -i 's|^prefix=.*|prefix=${pcfiledir}/../..|' "$pc" || return 1
  done
  rm -f "$SKYHOP_WEB_DEPS"/lib/*.la
}

# Under the machine-wide lock: the cache's entry KEY copied into build/web-deps, or, when there
# is none, the libraries built (only those whose stamps are out of date) and the result sealed
# and put into the cache.
skyhop_web_deps_locked() {
  local key="$1" entry="$SKYHOP_CACHE/web-deps/$1" library tmp
  mkdir -p "$SKYHOP_CACHE/web-deps"
  # Left by a run that was stopped: no other run can be using them while we hold the lock.
  rm -rf "$SKYHOP_CACHE"/web-deps/.tmp.* "$SKYHOP_WEB_SRC"/debs/.download.*
  if skyhop_cache_intact "$entry" "the browser libraries (machine cache)"; then
    echo "skyhop: the browser libraries from the machine cache ($entry)"
    rm -rf "$SKYHOP_WEB_DEPS" "$SKYHOP_WEB_DEPS.tmp"
    mkdir -p "$SKYHOP_WEB_BUILD"
    cp -a "$entry" "$SKYHOP_WEB_DEPS.tmp" && mv "$SKYHOP_WEB_DEPS.tmp" "$SKYHOP_WEB_DEPS" || return 1
    touch "$entry"
    return 0
  fi
  if [ -f "$SKYHOP_WEB_DEPS/.skyhop-sums" ]; then
    skyhop_cache_intact "$SKYHOP_WEB_DEPS" "the browser libraries" || true
  fi
  rm -f "$SKYHOP_WEB_DEPS/.skyhop-sums" "$SKYHOP_WEB_DEPS/.skyhop-key"
  skyhop_web_headers || return 1
  for library in "${SKYHOP_WEB_LIBRARIES[@]}"; do
    skyhop_web_dep "${library%%:*}" "${library#*:}" || return 1
  done
  skyhop_web_relocatable || return 1
  printf '%s\n' "$key" >"$SKYHOP_WEB_DEPS/.skyhop-key"
  skyhop_cache_seal "$SKYHOP_WEB_DEPS" || return 1
  tmp="$(mktemp -d "$SKYHOP_CACHE/web-deps/.tmp.XXXXXX")" || return 1
  cp -a "$SKYHOP_WEB_DEPS/." "$tmp/" && mv -T "$tmp" "$entry" || return 1
  echo "skyhop: the browser libraries are kept in the machine cache ($entry)"
  # The three sets used last stay; older keys are other checkouts' past.
  ls -1dt "$SKYHOP_CACHE"/web-deps/*/ | tail -n +4 | xargs -r rm -rf
}

skyhop_web_deps() {
  local keys=() library key
  skyhop_web_deb_src || return 1
  skyhop_web_versions || return 1
  for library in "${SKYHOP_WEB_LIBRARIES[@]}"; do
    keys+=("$(skyhop_web_dep_key "${library%%:*}" "${library#*:}")")
  done
  keys+=("$(declare -f skyhop_web_headers skyhop_web_relocatable | sha1sum | cut -c1-12)"
    "$(dpkg-query -W -f='${Package} ${Version}\n' libglm-dev libstb-dev nlohmann-json3-dev)")
  key="$(printf '%s\n' "${keys[@]}" | sha1sum | cut -c1-16)"
  if [ "$(cat "$SKYHOP_WEB_DEPS/.skyhop-key" 2>/dev/null)" = "$key" ] &&
    skyhop_cache_sound "$SKYHOP_WEB_DEPS"; then
    return 0
  fi
  skyhop_cache_locked web-deps skyhop_web_deps_locked "$key"
}
