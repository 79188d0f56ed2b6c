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

# Debian's packaged cache is frozen (emcc refuses to add to it), so emcc gets a config of ours
# that points at a writable copy.
skyhop_web_emscripten_config() {
  local version
  version="$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"')"
  mkdir -p "$SKYHOP_EM_DIR"
  if [ ! -f "$SKYHOP_EM_DIR/cache.version" ] ||
    [ "$(cat "$SKYHOP_EM_DIR/cache.version")" != "$version" ]; then
    echo "skyhop: copying emscripten $version's cache into $SKYHOP_EM_DIR/cache (once)"
    rm -rf "$SKYHOP_EM_DIR/cache"
    cp -a "$SKYHOP_EM_PACKAGED_CACHE" "$SKYHOP_EM_DIR/cache"
    rm -f "$SKYHOP_EM_DIR/cache/cache.lock"
    printf '%s\n' "$version" >"$SKYHOP_EM_DIR/cache.version"
  fi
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
