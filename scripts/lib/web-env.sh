# The browser build's tool set-up, shared by scripts/web and its steps: Debian's packages, a
# writable emscripten cache of our own and the environment emcc needs.
# Usage: source scripts/lib/web-env.sh; skyhop_web_env

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SKYHOP_WEB_PACKAGES=(
  build-essential cmake ninja-build pkg-config python3 dpkg-dev tcl xz-utils gzip
  emscripten node-acorn nodejs chromium
  libglm-dev libstb-dev nlohmann-json3-dev fonts-comfortaa fonts-font-awesome
)

SKYHOP_WEB_BUILD="$SKYHOP_ROOT/build"
SKYHOP_EM_DIR="$SKYHOP_WEB_BUILD/emscripten"
SKYHOP_EM_PACKAGED_CACHE=/usr/share/emscripten/cache
# What outlives a clone (the browser libraries, their sources, the tests' node modules), shared
# by every clone on the machine; removing it costs only the time to make it again.
SKYHOP_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/skyhop"

# Seals a finished cache folder: a checksum of every file in it, written last.
skyhop_cache_seal() {
  (cd "$1" && find . -type f ! -name '.skyhop-sums*' -print0 | sort -z | xargs -0 -r sha1sum) \
    >"$1/.skyhop-sums.tmp" && mv "$1/.skyhop-sums.tmp" "$1/.skyhop-sums"
}

# True when FOLDER is sealed and every file still matches.
skyhop_cache_sound() {
  [ -f "$1/.skyhop-sums" ] && (cd "$1" && sha1sum --check --quiet --strict .skyhop-sums >/dev/null 2>&1)
}

# The same, but (under the lock) a folder that is there and not sound (cut short, edited,
# damaged) is named once and removed, so it is made again.
skyhop_cache_intact() {
  local folder="$1" what="$2"
  [ -e "$folder" ] || return 1
  skyhop_cache_sound "$folder" && return 0
  echo "skyhop: $what in $folder is incomplete or damaged; removing it and making it again" >&2
  rm -rf "$folder"
  return 1
}

# Runs COMMAND... holding the machine-wide lock NAME, so two clones never make one entry at once.
skyhop_cache_locked() {
  local name="$1"
  shift
  mkdir -p "$SKYHOP_CACHE" || return 1
  (
    if ! flock -n 9; then
      echo "skyhop: another run is making $SKYHOP_CACHE/$name; waiting for it"
      flock 9 || exit 1
    fi
    "$@"
  ) 9>"$SKYHOP_CACHE/$name.lock"
}

# Points LINK (a clone's build/ folder) at TARGET, replacing whatever was there.
skyhop_cache_link() {
  local target="$1" link="$2"
  [ "$(readlink "$link" 2>/dev/null)" = "$target" ] && return 0
  rm -rf "$link"
  ln -s "$target" "$link"
}

# Debian's packaged cache is frozen (emcc refuses to add to it), so emcc gets a config of ours
# that points at a writable copy. emcc empties its cache when the config it was used with changes
# (and cannot make Debian's prebuilt libraries again), so a new config gets a fresh copy.
skyhop_web_emscripten_config() {
  local version stamp
  version="$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"')"
  SKYHOP_EM_VERSION="$version"
  mkdir -p "$SKYHOP_EM_DIR"
  cat >"$SKYHOP_EM_DIR/config.tmp" <<CONFIG
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node)'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
FROZEN_CACHE = False
CACHE = '$SKYHOP_EM_DIR/cache'
CONFIG
  stamp="$version $(sha1sum <"$SKYHOP_EM_DIR/config.tmp" | cut -c1-12)"
  if [ ! -f "$SKYHOP_EM_DIR/cache.version" ] ||
    [ "$(cat "$SKYHOP_EM_DIR/cache.version")" != "$stamp" ] ||
    [ ! -f "$SKYHOP_EM_DIR/cache/sysroot/lib/wasm32-emscripten/libc.a" ]; then
    echo "skyhop: copying emscripten $version's cache into $SKYHOP_EM_DIR/cache"
    rm -rf "$SKYHOP_EM_DIR/cache" "$SKYHOP_EM_DIR/cache.version"
    cp -a "$SKYHOP_EM_PACKAGED_CACHE" "$SKYHOP_EM_DIR/cache"
    rm -f "$SKYHOP_EM_DIR/cache/cache.lock"
    printf '%s\n' "$stamp" >"$SKYHOP_EM_DIR/cache.version"
  fi
  if ! cmp -s "$SKYHOP_EM_DIR/config.tmp" "$SKYHOP_EM_DIR/config"; then
    mv "$SKYHOP_EM_DIR/config.tmp" "$SKYHOP_EM_DIR/config"
  else
    rm "$SKYHOP_EM_DIR/config.tmp"
  fi
}

# Debian's node modules (acorn for emcc's optimiser).
skyhop_web_node_path() {
  local acorn
  acorn="$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)"
  if [ -z "$acorn" ]; then
    echo "skyhop: node-acorn is not installed: apt-get install node-acorn" >&2
    return 1
  fi
  dirname "$(dirname "$acorn")"
}

skyhop_web_env() {
  local packages=("${SKYHOP_WEB_PACKAGES[@]}")
  # A node from elsewhere brings its own npm, which Debian's npm package conflicts with.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
  skyhop_install_packages "${packages[@]}" || return 1
  skyhop_web_emscripten_config || return 1
  export EM_CONFIG="$SKYHOP_EM_DIR/config"
  export EM_CACHE="$SKYHOP_EM_DIR/cache"
  NODE_PATH="$(skyhop_web_node_path)" || return 1
  export NODE_PATH
}
