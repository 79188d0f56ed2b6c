# The browser build as a static site: the icons the game's own renderer draws for phones, the
# page, the manifest and the offline worker in build/web-site/ (what scripts/web serves), and
# scripts/web --release DIR, the same site with compressed copies beside its files.

SKYHOP_WEB_ICONS="$SKYHOP_WEB_BUILD/web-icons"
SKYHOP_WEB_SITE="$SKYHOP_WEB_BUILD/web-site"

# The icon renderer is a desktop program (the game's renderer in a real window, under Xvfb):
# built in the ci build when there is one, else in the release build. The icons are drawn again
# whenever it was rebuilt.
skyhop_web_icons() {
  local build="$SKYHOP_WEB_BUILD/ci" preset=ci
  if [ ! -f "$build/build.ninja" ]; then
    build="$SKYHOP_WEB_BUILD/release"
    preset=release
  fi
  skyhop_install_packages "${SKYHOP_PACKAGES[@]}" xvfb xauth || return 1
  if [ ! -f "$build/build.ninja" ]; then
    (cd "$SKYHOP_ROOT" && cmake --preset "$preset" >/dev/null) || return 1
  fi
  cmake --build "$build" --target skyhop_render_icon -j "$SKYHOP_WEB_DEPS_JOBS" >/dev/null || {
    echo "skyhop: building the icon renderer in $build failed; run cmake --build $build --target skyhop_render_icon to see why" >&2
    return 1
  }
  local tool="$build/tools/icon/skyhop_render_icon"
  if [ -f "$SKYHOP_WEB_ICONS/icon-512.png" ] && [ ! "$tool" -nt "$SKYHOP_WEB_ICONS/icon-512.png" ]; then
    return 0
  fi
  mkdir -p "$SKYHOP_WEB_ICONS"
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1280x24" "$tool" --web "$SKYHOP_WEB_ICONS" >/dev/null || {
    echo "skyhop: the icon renderer could not draw the web icons into $SKYHOP_WEB_ICONS" >&2
    return 1
  }
}

# build/web/page (CMake's output) and the icons as the site, into $1.
skyhop_web_site() {
  skyhop_web_icons || return 1
  node "$SKYHOP_ROOT/scripts/lib/web-site.mjs" "$SKYHOP_WEB_BUILD/web/page" "$SKYHOP_WEB_ICONS" "$1"
}

# The site's files (relative names), the ones compressed copies are made of.
SKYHOP_WEB_SITE_FILES=(index.html skyhop.js skyhop.wasm skyhop.data manifest.json sw.js)
SKYHOP_WEB_SITE_ICONS=(icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png icons/apple-touch-icon.png)

# A copy compressed with $1 (gzip or brotli, extension $2) beside each of the site's files in
# $3 where it saves at least a tenth (the icons are PNGs, compressed already). A copy that no
# longer helps is removed.
skyhop_web_compress() {
  local tool="$1" extension="$2" dir="$3" name file size packed
  for name in "${SKYHOP_WEB_SITE_FILES[@]}"; do
    file="$dir/$name"
    rm -f "$file.$extension"
    if [ "$tool" = gzip ]; then
      gzip -9 -n -c "$file" >"$file.$extension.part" || return 1
    else
      brotli -q 11 -c "$file" >"$file.$extension.part" || return 1
    fi
    size=$(stat -c %s "$file")
    packed=$(stat -c %s "$file.$extension.part")
    if [ "$((packed * 10))" -le "$((size * 9))" ]; then
      touch -r "$file" "$file.$extension.part"
      mv "$file.$extension.part" "$file.$extension"
    else
      rm "$file.$extension.part"
    fi
  done
}

skyhop_web_release() {
  local dir="$1"
  if [ -e "$dir" ] && [ ! -d "$dir" ]; then
    echo "skyhop: --release '$dir' is a file, not a folder; give a folder for the site" >&2
    return 2
  fi
  mkdir -p "$dir" || return 1
  skyhop_web_site "$dir" || return 1
  skyhop_web_compress gzip gz "$dir"
  # Brotli copies only where Debian has the tool; gzip ones serve every browser anyway.
  if command -v brotli >/dev/null 2>&1 || skyhop_install_packages brotli; then
    skyhop_web_compress brotli br "$dir"
  else
    echo "skyhop: no brotli (apt-get install brotli); the site has gzip copies only"
  fi
  local raw=0 packed=0 name file
  for name in "${SKYHOP_WEB_SITE_FILES[@]}" "${SKYHOP_WEB_SITE_ICONS[@]}"; do
    file="$dir/$name"
    [ -f "$file" ] || continue
    raw=$((raw + $(stat -c %s "$file")))
    if [ -f "$file.gz" ]; then file="$file.gz"; fi
    packed=$((packed + $(stat -c %s "$file")))
  done
  echo "skyhop: the site is in $dir: $raw bytes, $packed as gzip; a static host serves the folder as it is"
}
