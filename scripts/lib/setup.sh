# Shared by scripts/play and scripts/test: installs the Debian packages that are missing
# (nothing when all are there), then configures and builds one CMake preset.
# Usage: source scripts/lib/setup.sh; skyhop_setup PRESET [extra packages...]

SKYHOP_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Everything the game builds and runs with; scripts/test adds what only the tests need.
SKYHOP_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev
  libtheora-dev libogg-dev libsqlite3-dev libfreetype-dev libstb-dev nlohmann-json3-dev
  fonts-comfortaa fonts-font-awesome
  libgl1-mesa-dri
)

skyhop_missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

skyhop_install_packages() {
  local missing
  mapfile -t missing < <(skyhop_missing_packages "$@")
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "skyhop: installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "skyhop: these packages are missing and there is no sudo; install them as root: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

skyhop_setup() {
  local preset="$1"
  shift
  skyhop_install_packages "${SKYHOP_PACKAGES[@]}" "$@" || return 1
  cd "$SKYHOP_ROOT" || return 1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  cmake --build --preset "$preset" -j "$(nproc)"
}
