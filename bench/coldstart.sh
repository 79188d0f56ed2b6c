#!/usr/bin/env bash
# Cold start to the first drawn in-game frame, against the floor: a bare SDL2 + OpenGL program
# that opens the same window, builds one trivial shader program and draws two frames. Both run
# under one Xvfb, interleaved, ROUNDS times; prints the median wall time of each, their ratio,
# the peak RSS of each (most of the floor's is the GL driver's) and the machine's load.
# Usage: bench/coldstart.sh [SKYHOP_BINARY] [ROUNDS]   (defaults: build/ci/skyhop, 5)
# Pin it to cores nothing else uses: taskset -c 7-10 bench/coldstart.sh
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-build/ci/skyhop}
rounds=${2:-5}
if [ ! -x "$binary" ]; then
  echo "coldstart: no skyhop binary at $binary; build first (cmake --build --preset ci)" >&2
  exit 2
fi
floor_source=
for candidate in ../shared/tools/floor/firstframe.cpp /work/shared/tools/floor/firstframe.cpp; do
  if [ -f "$candidate" ]; then
    floor_source=$candidate
    break
  fi
done
if [ -z "$floor_source" ]; then
  echo "coldstart: the floor program firstframe.cpp is not in ../shared/tools/floor/" >&2
  exit 2
fi

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

floor=$work/firstframe
# shellcheck disable=SC2046 # pkg-config's words are separate flags
c++ -O2 -o "$floor" "$floor_source" $(pkg-config --cflags --libs sdl2 epoxy)

# One server for both, so neither pays for starting it.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
read -r -t 15 -u "$display_fd" number
export DISPLAY=:$number

# Wall milliseconds, peak RSS (kB) and CPU milliseconds (user + system; steadier than wall
# time on a busy machine) of one run: "MS KB CPU".
measure() {
  local start end rss user system
  start=$(date +%s%N)
  read -r rss user system < <(/usr/bin/time -f '%M %U %S' "$@" 2>&1 >/dev/null | tail -1)
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $rss $(awk -v u="$user" -v s="$system" 'BEGIN { printf "%d", (u + s) * 1000 }')"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

game_ms=() floor_ms=() game_rss=() floor_rss=() game_cpu=() floor_cpu=()
measure "$floor" >/dev/null  # the first run of anything warms the disk cache
measure "$binary" --scene Ingame --frames 2 --data-dir "$work/save" >/dev/null
for _ in $(seq "$rounds"); do
  read -r ms rss cpu < <(measure "$floor")
  floor_ms+=("$ms")
  floor_rss+=("$rss")
  floor_cpu+=("$cpu")
  read -r ms rss cpu < <(measure "$binary" --scene Ingame --frames 2 --data-dir "$work/save")
  game_ms+=("$ms")
  game_rss+=("$rss")
  game_cpu+=("$cpu")
done

floor_median=$(printf '%s\n' "${floor_ms[@]}" | median)
game_median=$(printf '%s\n' "${game_ms[@]}" | median)
rss_peak=$(printf '%s\n' "${game_rss[@]}" | sort -n | tail -1)
floor_rss_peak=$(printf '%s\n' "${floor_rss[@]}" | sort -n | tail -1)
floor_cpu_median=$(printf '%s\n' "${floor_cpu[@]}" | median)
game_cpu_median=$(printf '%s\n' "${game_cpu[@]}" | median)
echo "floor (firstframe.cpp):             median ${floor_median} ms   (${floor_ms[*]}), CPU ${floor_cpu_median} ms"
echo "skyhop --scene Ingame --frames 2:   median ${game_median} ms   (${game_ms[*]}), CPU ${game_cpu_median} ms"
awk -v g="$game_median" -v f="$floor_median" -v r="$rss_peak" -v fr="$floor_rss_peak" 'BEGIN {
  printf "ratio %.2fx the floor (goal 1.25x); peak RSS %.1f MB (goal 100 MB); the floor peaks at %.1f MB\n",
    g / f, r / 1024, fr / 1024 }'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
