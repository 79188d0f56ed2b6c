#!/usr/bin/env bash
# The frame budget of the whole game in a window: the autopilot plays level after level through
# every screen (intro, home, loading, level, result, character shop) at 540 × 960 on Mesa's
# software rasteriser with two threads, the slowest machine the game must run on, for M minutes.
# Prints the median, 99th percentile and slowest frames with what ran in them, and fails when
# the median is over 8 ms or any frame over 16.7 ms (one refresh at 60 Hz).
# Usage: tools/frame-budget.sh [--minutes M] [SKYHOP_BINARY]   (defaults: 5, build/ci/skyhop)
# Frame times depend on the machine's load: run it on cores nothing else uses (taskset -c ...).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '7p' "$0" | sed 's/^# //' >&2; }

minutes=5
binary=build/ci/skyhop
while [ $# -gt 0 ]; do
  case $1 in
    --minutes)
      if [ $# -lt 2 ]; then
        echo "frame-budget: --minutes needs a number of minutes" >&2
        exit 2
      fi
      minutes=$2
      shift 2
      ;;
    --help | -h)
      usage
      exit 0
      ;;
    -*)
      echo "frame-budget: unknown option $1" >&2
      usage
      exit 2
      ;;
    *)
      binary=$1
      shift
      ;;
  esac
done
if ! [[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || awk -v m="$minutes" 'BEGIN { exit !(m <= 0) }'; then
  echo "frame-budget: --minutes takes a positive number of minutes (got '$minutes')" >&2
  exit 2
fi
if [ ! -x "$binary" ]; then
  echo "frame-budget: no skyhop binary at $binary; build first (cmake --build --preset ci)" >&2
  exit 2
fi

readonly median_limit_ms=8
readonly frame_limit_ms=16.7

work=$(mktemp -d)
server=
game=
cleanup() {
  for pid in $game $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
if ! read -r -t 15 -u "$display_fd" number; then
  echo "frame-budget: the X server Xvfb did not start; install xvfb" >&2
  exit 2
fi
export DISPLAY=:$number
export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2
# Without Mesa's shader cache, as on a player's very first start: the figures do not depend on
# what ran on this machine before, and a program first compiled mid-game shows as a slow frame.
export MESA_SHADER_CACHE_DISABLE=true
# No sound card under Xvfb: OpenAL's "no output" device still takes every clip the game plays.
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

stats=$work/frames.json
# More levels than the minutes can hold: the run ends on the stop signal, saving as a player's.
"$binary" --autoplay --levels 100000 --seed 1 --window 540x960 --data-dir "$work/save" \
  --frame-stats "$stats" --report - >"$work/levels.txt" 2>"$work/errors.txt" &
game=$!
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%.0f", m * 60 }')
for _ in $(seq "$seconds"); do
  kill -0 "$game" 2>/dev/null || break
  sleep 1
done
if kill -0 "$game" 2>/dev/null; then
  kill -TERM "$game"
  status=0
  wait "$game" || status=$?
else
  status=0
  wait "$game" || status=$?
  echo "frame-budget: the game stopped by itself before $minutes minutes were up" >&2
fi
game=
if [ "$status" -ne 0 ] || [ ! -s "$stats" ]; then
  echo "frame-budget: the game failed (exit status $status):" >&2
  cat "$work/errors.txt" >&2
  exit 1
fi

json=$(cat "$stats")
field() { grep -o "\"$1\":[0-9.]*" <<<"$json" | head -1 | cut -d: -f2; }
frames=$(field frames)
median=$(field median_ms)
p99=$(field p99_ms)
max=$(field max_ms)
levels=$(grep -c '^{"level":' "$work/levels.txt" || true)

echo "frame budget: $frames frames over $minutes min, $levels levels, 540x960, LP_NUM_THREADS=2"
echo "  median ${median} ms (limit ${median_limit_ms}), p99 ${p99} ms, max ${max} ms (limit ${frame_limit_ms})"
echo "  slowest frames:"
grep -o '{"frame":[^}]*}' <<<"$json" | sed -E \
  's/\{"frame":([0-9]+),"ms":([0-9.]+),"work":\[(.*)\]\}/    frame \1: \2 ms  \3/; s/"//g'

if awk -v m="$median" -v x="$max" -v ml="$median_limit_ms" -v fl="$frame_limit_ms" \
  'BEGIN { exit !(m <= ml && x <= fl) }'; then
  echo "frame budget: kept"
else
  echo "frame budget: OVER (median over ${median_limit_ms} ms or a frame over ${frame_limit_ms} ms)"
  exit 1
fi
