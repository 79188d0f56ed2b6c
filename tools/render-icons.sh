#!/usr/bin/env bash
# Renders the desktop icon in every hicolor size with the game's own renderer (under a virtual X
# display) into packaging/linux/icons/, where the install picks it up. Run after changing the
# character's or the platforms' art, and commit the PNGs.
# Usage: tools/render-icons.sh [BUILD_DIR]   (default build/ci)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/ci}"
cmake --build "$build" --target skyhop_render_icon
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1280x24" \
  "$build/tools/icon/skyhop_render_icon" "$root/packaging/linux/icons" org.skyhop.Skyhop
