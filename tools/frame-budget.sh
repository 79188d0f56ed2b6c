#!/usr/bin/env bash
# The frame budget of the whole game in a window: the autopilot plays level after level through
# every screen (intro, home, loading, level, result, character shop) in a W × H window on Mesa's
# software rasteriser with two threads, the slowest machine the game must run on, for M minutes.
# Prints the median, 99th percentile and slowest frames with what ran in them, and fails when
# the median is over its limit or any frame over the frame limit.
# Usage: tools/frame-budget.sh [--minutes M] [--window WxH] [--limit-ms MS] [--median-limit-ms MS] [--passes] [SKYHOP_BINARY]
# Defaults: 5 minutes, 540x960, frames up to 16.7 ms (one refresh at 60 Hz), a median up to 8 ms,
# build/ci/skyhop. A phone's pixels at 120 Hz: --window 1080x1920 --limit-ms 8.3 --median-limit-ms 4.2
# --passes: instead, each screen's median cost of each drawing pass, as a table (judges nothing).
# Frame times depend on the machine's load: run it on cores nothing else uses (taskset -c ...).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '7,10p' "$0" | sed 's/^# //' >&2; }

minutes=5
window=540x960
frame_limit_ms=16.7
median_limit_ms=8
binary=build/ci/skyhop
passes=false
while [ $# -gt 0 ]; do
  case $1 in
    --minutes | --window | --limit-ms | --median-limit-ms)
      if [ $# -lt 2 ]; then
        echo "frame-budget: $1 needs a value" >&2
        exit 2
      fi
      case $1 in
        --minutes) minutes=$2 ;;
        --window) window=$2 ;;
        --limit-ms) frame_limit_ms=$2 ;;
        --median-limit-ms) median_limit_ms=$2 ;;
      esac
      shift 2
      ;;
    --passes)
      passes=true
      shift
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
positive() { [[ $1 =~ ^[0-9]+([.][0-9]+)?$ ]] && awk -v v="$1" 'BEGIN { exit !(v > 0) }'; }
if ! positive "$frame_limit_ms"; then
  echo "frame-budget: --limit-ms takes a positive number of milliseconds (got '$frame_limit_ms')" >&2
  exit 2
fi
if ! positive "$median_limit_ms"; then
  echo "frame-budget: --median-limit-ms takes a positive number of milliseconds (got '$median_limit_ms')" >&2
  exit 2
fi
if ! [[ $window =~ ^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$ ]]; then
  echo "frame-budget: --window takes a size WxH such as 1080x1920 (got '$window')" >&2
  exit 2
fi
readonly window_width=${BASH_REMATCH[1]} window_height=${BASH_REMATCH[2]}
if [ ! -x "$binary" ]; then
  echo "frame-budget: no skyhop binary at $binary; build first (cmake --build --preset ci)" >&2
  exit 2
fi

readonly median_limit_ms frame_limit_ms window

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
# A screen the window fits in whole, so every pixel of it is drawn.
screen_width=$((window_width > 1280 ? window_width : 1280))
screen_height=$((window_height > 1024 ? window_height : 1024))
Xvfb -displayfd "$display_fd" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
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
pass_stats=()
if $passes; then
  pass_stats=(--pass-stats "$work/passes.json")
fi
# More levels than the minutes can hold: the run ends on the stop signal, saving as a player's.
"$binary" --autoplay --levels 100000 --seed 1 --window "$window" --data-dir "$work/save" \
  --frame-stats "$stats" "${pass_stats[@]}" --report - >"$work/levels.txt" 2>"$work/errors.txt" &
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

if $passes; then
  echo "pass times: median ms per frame on each screen, $minutes min, $window, LP_NUM_THREADS=2"
  echo "(every pass waits for the GPU to finish, so the frames are slower than in play)"
  python3 - "$work/passes.json" <<'TABLE'
import json, sys
screens = json.load(open(sys.argv[1]))
names = []
for screen in screens.values():
    names += [name for name in screen["passes"] if name not in names]
print("| pass | " + " | ".join(screens) + " |")
print("|---|" + "---|" * len(screens))
for name in names:
    cells = ["%.2f" % s["passes"][name] if name in s["passes"] else "" for s in screens.values()]
    print("| " + name + " | " + " | ".join(cells) + " |")
print("| whole frame | " + " | ".join("%.2f" % s["frame_ms"] for s in screens.values()) + " |")
print("| frames | " + " | ".join(str(s["frames"]) for s in screens.values()) + " |")
TABLE
  exit 0
fi

json=$(cat "$stats")
field() { grep -o "\"$1\":[0-9.]*" <<<"$json" | head -1 | cut -d: -f2; }
frames=$(field frames)
median=$(field median_ms)
p99=$(field p99_ms)
max=$(field max_ms)
levels=$(grep -c '^{"level":' "$work/levels.txt" || true)

echo "frame budget: $frames frames over $minutes min, $levels levels, $window, LP_NUM_THREADS=2"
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
