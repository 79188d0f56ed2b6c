# scripts/web --test: the wasm unit tests under node (CTest), then the browser tests in headless
# Chromium. Also used by scripts/web --figures.

SKYHOP_WEB_HARNESS="$SKYHOP_WEB_BUILD/web-harness"

# puppeteer-core at the version of tests/web/package-lock.json, installed once per lock into the
# machine's cache (SKYHOP_CACHE/web-harness/KEY); build/web-harness links to it.
skyhop_web_harness_locked() {
  local entry="$1" tmp
  skyhop_cache_intact "$entry" "the browser tests' node modules (machine cache)" && return 0
  echo "skyhop: installing the browser tests' node modules (npm ci) into $entry"
  rm -rf "$SKYHOP_CACHE"/web-harness/.tmp.*
  tmp="$(mktemp -d "$SKYHOP_CACHE/web-harness/.tmp.XXXXXX")" || return 1
  cp "$SKYHOP_ROOT/tests/web/package.json" "$SKYHOP_ROOT/tests/web/package-lock.json" "$tmp/"
  (cd "$tmp" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || {
    rm -rf "$tmp"
    echo "skyhop: npm ci failed for the browser tests; check the network to the npm registry" >&2
    return 1
  }
  skyhop_cache_seal "$tmp" && mv -T "$tmp" "$entry" || return 1
  ls -1dt "$SKYHOP_CACHE"/web-harness/*/ | tail -n +4 | xargs -r rm -rf
}

skyhop_web_harness() {
  local key entry
  key="$(cat "$SKYHOP_ROOT/tests/web/package.json" "$SKYHOP_ROOT/tests/web/package-lock.json" | sha1sum | cut -c1-16)"
  entry="$SKYHOP_CACHE/web-harness/$key"
  mkdir -p "$SKYHOP_CACHE/web-harness"
  skyhop_cache_locked web-harness skyhop_web_harness_locked "$entry" || return 1
  skyhop_cache_link "$entry" "$SKYHOP_WEB_HARNESS" || return 1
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
  skyhop_web_browser_tests || failed=1
  return "$failed"
}

# Each test file in a node of its own, as many at once as node would run (one fewer than the
# cores); a file that fails is run once more, alone: a loaded machine can starve a browser
# past a test's wait, and a real fault fails both runs (as the sanitizer suite's rerun does).
# A file has 15 minutes (SKYHOP_WEB_TEST_FILE_SECONDS), its browser and server going with it: a
# browser that died under load once left its file waiting for an answer that never came.
skyhop_web_browser_tests() {
  local logs="$SKYHOP_WEB_BUILD/web-test-logs" file name status failed=0
  local -a files=("$SKYHOP_ROOT"/tests/web/*.test.mjs) again=()
  local -A pid_of=()
  local at_once=$(($(nproc) > 2 ? $(nproc) - 1 : 1)) limit=${SKYHOP_WEB_TEST_FILE_SECONDS:-900}
  rm -rf "$logs"
  mkdir -p "$logs"
  for file in "${files[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do
      wait -n || true
    done
    name="$(basename "$file" .test.mjs)"
    SKYHOP_PAGE="$SKYHOP_WEB_SITE" timeout -k 30 "$limit" node --test "$file" >"$logs/$name.log" 2>&1 &
    pid_of[$name]=$!
  done
  for file in "${files[@]}"; do
    name="$(basename "$file" .test.mjs)"
    status=0
    wait "${pid_of[$name]}" || status=$?
    if [ "$status" -ne 0 ]; then
      again+=("$file")
      [ "$status" -ne 124 ] || echo "skyhop: $name.test.mjs was stopped after $limit s" >>"$logs/$name.log"
    fi
    cat "$logs/$name.log"
  done
  for file in "${again[@]}"; do
    echo "skyhop: $(basename "$file") failed (above); running it once more, alone"
    SKYHOP_PAGE="$SKYHOP_WEB_SITE" timeout -k 30 "$limit" node --test "$file" || failed=1
  done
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
