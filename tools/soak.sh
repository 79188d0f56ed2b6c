#!/usr/bin/env bash
# A long session through every screen, judged. The game plays N levels through the menus from
# an empty save (buying a character every 5 levels) and must end by itself with status 0. From
# level 20 on (the first level of a shorter run):
# - its resident memory stays within 5 % of what it was then;
# - the components on the objects kept across scene loads, which no load resets, never grow;
# - the level's pools and all live components stay bounded. The pools belong to the level and
#   are made anew with it, so their sizes follow its content (later bands place more obstacles):
#   a size is bounded when no level of the second half needs more than 1.5 times (plus 2) the
#   most a level of the first half needed (judged from 40 levels on: the first bands add
#   obstacles quickly). Elements that never came back would grow a pool with the length of a
#   level or of the session, far past that.
# Prints one summary line and exits 1 when a bound is broken (2 on a bad command line).
# Usage: tools/soak.sh [--levels N] [--preset ci|asan] [--seed S] [BINARY]
# Defaults: 1000 levels, the ci preset, seed 1, BINARY build/PRESET/skyhop. Under asan, and in
# 20 levels or fewer, the memory bound is reported but not judged: the sanitizer holds freed
# memory back on purpose, and memory still grows through the first levels.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

levels=1000
preset=ci
seed=1
binary=
usage() {
  echo "soak: $1" >&2
  echo "usage: tools/soak.sh [--levels N] [--preset ci|asan] [--seed S] [BINARY]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --levels) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage "--levels takes a number of levels, 1 or more"
      levels=$2; shift 2 ;;
    --preset) [[ ${2:-} =~ ^(ci|asan)$ ]] || usage "--preset takes ci or asan"
      preset=$2; shift 2 ;;
    --seed) [[ ${2:-} =~ ^[0-9]+$ ]] || usage "--seed takes a whole number"
      seed=$2; shift 2 ;;
    -*) usage "unknown option '$1'" ;;
    *) binary=$1; shift ;;
  esac
done
binary=${binary:-$root/build/$preset/skyhop}
if [ ! -x "$binary" ]; then
  echo "soak: no skyhop binary at $binary; build first (cmake --build --preset $preset)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
"$binary" --headless --autoplay --levels "$levels" --seed "$seed" --data-dir "$work/save" \
  --report "$work/report.jsonl" --soak-stats "$work/soak.jsonl" >"$work/out.txt" 2>&1 ||
  status=$?

fail() {
  local noted=0
  if [ -f "$work/soak.jsonl" ]; then
    noted=$(wc -l <"$work/soak.jsonl")
  fi
  echo "soak: FAILED after $noted of $levels levels (seed $seed): $1" >&2
  tail -n 20 "$work/out.txt" >&2
  exit 1
}
if [ "$status" -ne 0 ]; then
  fail "the game exited with status $status"
fi
if ! grep -q "^{\"levels\":$levels," "$work/report.jsonl"; then
  fail "the game ended without its summary of $levels levels"
fi

# One judgement over the per-level lines: {"level":L,"rss_kb":R,"components":C,
# "kept_components":K,"pooled":P,"pools":{"platforms":n,...}}; all live components are judged
# like a pool.
# Memory grows while the first levels bring in their meshes, glyphs and sounds.
judge_memory=1
unjudged=
if [ "$preset" = asan ]; then
  judge_memory=0
  unjudged=" (not judged under asan)"
elif [ "$levels" -le 20 ]; then
  judge_memory=0
  unjudged=" (not judged in 20 levels or fewer)"
fi
awk -v judgeMemory="$judge_memory" -v unjudged="$unjudged" -v levels="$levels" '
  function field(name,   m) {
    if (match($0, "\"" name "\":[0-9]+")) {
      m = substr($0, RSTART, RLENGTH)
      sub(/.*:/, "", m)
      return m + 0
    }
    return -1
  }
  function note(name, size) {
    if (!(name in seen)) { seen[name] = 1; names[++count] = name }
    if (level <= middle) {
      if (size > early[name]) early[name] = size
    } else if (size > late[name]) {
      late[name] = size
      lateLevel[name] = level
    }
  }
  BEGIN { from = levels < 20 ? 1 : 20; middle = from + int((levels - from) / 2) }
  {
    level = field("level"); rss = field("rss_kb"); kept = field("kept_components")
    if (level == from) { rssFrom = rss; keptFrom = kept }
    if (level >= from) {
      if (kept > keptFrom && keptLevel == 0) { keptGrown = kept; keptLevel = level }
      if (rssFrom > 0) {
        drift = 100.0 * (rss - rssFrom) / rssFrom
        if (drift < 0) drift = -drift
        if (drift > maxDrift) { maxDrift = drift; driftLevel = level }
      }
      note("components", field("components"))
      pools = $0
      sub(/.*"pools":\{/, "", pools)
      sub(/\}.*/, "", pools)
      n = split(pools, entries, ",")
      for (i = 1; i <= n; i++) {
        split(entries[i], pair, ":")
        name = pair[1]; gsub(/"/, "", name)
        note(name, pair[2] + 0)
      }
    }
    rssEnd = rss; lastLevel = level
  }
  END {
    if (lastLevel != levels) {
      printf "soak: FAILED: %d levels noted, %d played\n", lastLevel, levels
      exit 1
    }
    broken = ""
    if (judgeMemory && maxDrift > 5.0) {
      broken = broken sprintf("; resident memory drifted %.1f %% from level %d by level %d",
                              maxDrift, from, driftLevel)
    }
    if (keptLevel > 0) {
      broken = broken sprintf("; the components kept across loads grew from %d at level %d to %d" \
                              " at level %d", keptFrom, from, keptGrown, keptLevel)
    }
    sizes = ""
    for (i = 1; i <= count; i++) {
      name = names[i]
      most = early[name] > late[name] ? early[name] : late[name]
      if (name != "components") sizes = sizes sprintf("%s %s %d", sizes == "" ? "" : ",", name, most)
      if (levels >= 40 && late[name] > 1.5 * early[name] + 2) {
        broken = broken sprintf("; the %s grew to %d at level %d (at most %d up to level %d)",
                                name == "components" ? "live components" : name " pool",
                                late[name], lateLevel[name], early[name], middle)
      }
    }
    components = early["components"] > late["components"] ? early["components"] : late["components"]
    if (levels < 40) sizes = sizes " (not judged in fewer than 40 levels)"
    printf("soak: %d levels (seed %s): rss %d KiB at level %d, %d KiB at the end, drift at most" \
           " %.1f %%%s; kept components %d at level %d, %d at the end; live components at" \
           " most %d; largest pools:%s\n",
           levels, seed, rssFrom, from, rssEnd, maxDrift, unjudged, keptFrom, from, kept,
           components, sizes)
    if (broken != "") {
      printf "soak: FAILED%s\n", broken
      exit 1
    }
  }' seed="$seed" "$work/soak.jsonl" || fail "a bound was broken (above)"
