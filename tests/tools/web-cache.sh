#!/usr/bin/env bash
# The browser build's machine cache (scripts/lib/web-*.sh) with a stand-in library whose build
# only writes a few files and counts itself, so a case takes a second, not the real build's
# minutes. Usage: tests/tools/web-cache.sh CASE; exits 1 naming what did not hold.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME="$scratch/cache"
builds="$scratch/builds"
: >"$builds"

fail() {
  echo "web-cache: $1" >&2
  exit 1
}

# The libraries step of a clone in $scratch/CLONE, its output in $scratch/CLONE.out.
# STUB_VERSION is the stand-in's source version, STUB_SECONDS how long its build takes.
deps() {
  local clone="$scratch/$1"
  mkdir -p "$clone"
  (
    source "$root/scripts/lib/web-env.sh"
    SKYHOP_WEB_BUILD="$clone/build"
    SKYHOP_EM_DIR="$clone/build/emscripten"
    SKYHOP_EM_VERSION=test
    source "$root/scripts/lib/web-deps.sh"
    SKYHOP_WEB_LIBRARIES=(stub:stub_build)
    skyhop_web_deb_src() { :; }
    skyhop_web_versions() { SKYHOP_WEB_DSC[stub]="stub_${STUB_VERSION:-1}.dsc"; }
    skyhop_web_source() { printf '%s\n' "$scratch"; }
    skyhop_web_headers() { mkdir -p "$SKYHOP_WEB_DEPS/include"; }
    stub_build() {
      sleep "${STUB_SECONDS:-0}"
      mkdir -p "$SKYHOP_WEB_DEPS/lib/pkgconfig"
      printf 'prefix=%s\nlibdir=${prefix}/lib\n' "$SKYHOP_WEB_DEPS" >"$SKYHOP_WEB_DEPS/lib/pkgconfig/stub.pc"
      printf 'archive\n' >"$SKYHOP_WEB_DEPS/lib/libstub.a"
      printf 'libdir=%s\n' "$SKYHOP_WEB_DEPS/lib" >"$SKYHOP_WEB_DEPS/lib/libstub.la"
      echo "$clone" >>"$builds"
    }
    skyhop_web_deps
  ) >"$clone.out" 2>&1 || fail "the libraries step of $1 failed: $(cat "$clone.out")"
  [ -f "$clone/build/web-deps/lib/libstub.a" ] || fail "$1 has no libraries after the step"
}

expect_builds() {
  [ "$(wc -l <"$builds")" -eq "$1" ] || fail "$2: expected $1 builds, saw $(wc -l <"$builds")"
}

entries() {
  find "$XDG_CACHE_HOME/skyhop/web-deps" -mindepth 1 -maxdepth 1 -type d ! -name '.*' | sort
}

case "${1:-}" in
  AnotherCloneCopiesWhatOneBuilt)
    deps a
    deps b
    expect_builds 1 "a second clone with the same versions"
    grep -q "from the machine cache" "$scratch/b.out" || fail "b did not say it used the cache"
    # The copy works from where it is: pkg-config's own folder, no libtool archives.
    grep -qx 'prefix=${pcfiledir}/../..' "$scratch/b/build/web-deps/lib/pkgconfig/stub.pc" ||
      fail "b's pkg-config file is not relocatable: $(cat "$scratch/b/build/web-deps/lib/pkgconfig/stub.pc")"
    [ ! -e "$scratch/b/build/web-deps/lib/libstub.la" ] || fail "b kept a libtool archive"
    deps b
    expect_builds 1 "a clone that is up to date"
    [ ! -s "$scratch/b.out" ] || fail "an up-to-date clone said something: $(cat "$scratch/b.out")"
    ;;
  ANewVersionBuildsAgainAndKeepsTheOld)
    deps a
    STUB_VERSION=2 deps b
    expect_builds 2 "a new source version"
    [ "$(entries | wc -l)" -eq 2 ] || fail "expected two entries: $(entries)"
    deps c
    expect_builds 2 "the first version again"
    ;;
  ADamagedOrHalfWrittenEntryIsNamedAndMadeAgain)
    deps a
    entry="$(entries)"
    printf 'cut short' >"$entry/lib/libstub.a"
    deps b
    expect_builds 2 "a damaged entry"
    [ "$(grep -c "incomplete or damaged" "$scratch/b.out")" -eq 1 ] ||
      fail "expected one line naming the damaged entry: $(cat "$scratch/b.out")"
    grep -q "$entry" "$scratch/b.out" || fail "the line does not name $entry"
    # An entry without its checksums (a copy that never finished sealing) is no entry either.
    rm "$entry/.skyhop-sums"
    deps c
    expect_builds 3 "an entry without checksums"
    grep -q "incomplete or damaged" "$scratch/c.out" || fail "c did not name the unsealed entry"
    [ "$(cat "$scratch/c/build/web-deps/lib/libstub.a")" = archive ] || fail "c has the damaged archive"
    ;;
  TwoClonesAtOnceBuildOnce)
    STUB_SECONDS=2 deps a &
    first=$!
    STUB_SECONDS=2 deps b &
    second=$!
    wait "$first" || fail "clone a failed"
    wait "$second" || fail "clone b failed"
    expect_builds 1 "two clones at once"
    grep -q "waiting for it" "$scratch/a.out" "$scratch/b.out" || fail "neither clone waited"
    [ "$(entries | wc -l)" -eq 1 ] || fail "expected one entry: $(entries)"
    ;;
  ANewEmscriptenConfigGetsAFreshCacheCopy)
    # emcc empties its cache when its config changes; the copy must not be kept past that.
    packaged="$scratch/packaged"
    mkdir -p "$packaged/sysroot/lib/wasm32-emscripten" "$scratch/bin"
    printf 'lib\n' >"$packaged/sysroot/lib/wasm32-emscripten/libc.a"
    printf '#!/bin/sh\n' >"$scratch/bin/node"
    chmod +x "$scratch/bin/node"
    config() (
      source "$root/scripts/lib/web-env.sh"
      SKYHOP_EM_DIR="$scratch/em"
      SKYHOP_EM_PACKAGED_CACHE="$packaged"
      skyhop_web_emscripten_config >/dev/null
    )
    config
    printf 'added by emcc\n' >"$scratch/em/cache/added"
    config
    [ -f "$scratch/em/cache/added" ] || fail "an unchanged config copied the cache again"
    PATH="$scratch/bin:$PATH" config
    [ ! -e "$scratch/em/cache/added" ] || fail "a new config (another node) kept the old cache copy"
    rm -rf "$scratch/em/cache/sysroot"
    PATH="$scratch/bin:$PATH" config
    [ -f "$scratch/em/cache/sysroot/lib/wasm32-emscripten/libc.a" ] ||
      fail "an emptied cache copy was not made again"
    ;;
  *)
    echo "usage: tests/tools/web-cache.sh CASE" >&2
    exit 2
    ;;
esac
echo "web-cache: $1 holds"
