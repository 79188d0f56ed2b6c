# scripts/web --test: the wasm unit tests under node (CTest), then the browser tests in headless
# Chromium. Also used by scripts/web --figures.

SKYHOP_WEB_HARNESS="$SKYHOP_WEB_BUILD/web-harness"

# puppeteer-core at the version of tests/web/package-lock.json, installed again only when the
# lock changes.
skyhop_web_harness() {
  local lock="$SKYHOP_ROOT/tests/web/package-lock.json"
  mkdir -p "$SKYHOP_WEB_HARNESS"
  if ! cmp -s "$lock" "$SKYHOP_WEB_HARNESS/package-lock.json" ||
    [ ! -d "$SKYHOP_WEB_HARNESS/node_modules/puppeteer-core" ]; then
    echo "skyhop: installing the browser tests' node modules (npm ci)"
    cp "$SKYHOP_ROOT/tests/web/package.json" "$lock" "$SKYHOP_WEB_HARNESS/"
    (cd "$SKYHOP_WEB_HARNESS" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || {
      echo "skyhop: npm ci failed in $SKYHOP_WEB_HARNESS; check the network to the npm registry" >&2
      return 1
    }
  fi
  export SKYHOP_HARNESS_MODULES="$SKYHOP_WEB_HARNESS/node_modules"
}

# The floor page the start-up time is held against: one WebGL 2 triangle.
skyhop_web_floor() {
  local out="$SKYHOP_WEB_BUILD/web-floor" src="$SKYHOP_ROOT/tests/web/floor"
  mkdir -p "$out"
  if [ ! -f "$out/floor.wasm" ] || [ "$src/floor.c" -nt "$out/floor.wasm" ]; then
    emcc -O2 -Wall -Werror -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sENVIRONMENT=web \
      "$src/floor.c" -o "$out/floor.js" || return 1
  fi
  cp "$src/index.html" "$out/index.html"
}

# The desktop game the browser's report line and recorded swipes come from: the release build,
# brought up to date here as scripts/play does (or SKYHOP_DESKTOP_BINARY when it is set).
skyhop_web_desktop() {
  if [ -n "${SKYHOP_DESKTOP_BINARY:-}" ]; then
    return 0
  fi
  echo "skyhop: bringing the desktop game (release) up to date to compare the browser with"
  (skyhop_setup release >/dev/null) || return 1
  export SKYHOP_DESKTOP_BINARY="$SKYHOP_WEB_BUILD/release/skyhop"
}

skyhop_web_test() {
  local failed=0
  skyhop_web_harness || return 1
  skyhop_web_floor || return 1
  skyhop_web_desktop || return 1
  echo "skyhop: the unit tests as wasm under node"
  ctest --preset web --parallel "$SKYHOP_WEB_DEPS_JOBS" || failed=1
  echo "skyhop: the browser tests in headless chromium"
  SKYHOP_PAGE="$SKYHOP_WEB_SITE" node --test "$SKYHOP_ROOT"/tests/web/*.test.mjs || failed=1
  return "$failed"
}

skyhop_web_figures() {
  skyhop_web_harness || return 1
  skyhop_web_floor || return 1
  SKYHOP_PAGE="$SKYHOP_WEB_SITE" SKYHOP_FLOOR="$SKYHOP_WEB_BUILD/web-floor" \
    node "$SKYHOP_ROOT/tests/web/figures.mjs" "$@"
}

skyhop_web_screenshots() {
  skyhop_web_harness || return 1
  SKYHOP_PAGE="$SKYHOP_WEB_SITE" node "$SKYHOP_ROOT/tests/web/screenshots.mjs" "$SKYHOP_ROOT/docs"
}
