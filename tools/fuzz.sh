#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs every fuzz target, or those
# named, from seeds taken from the real files. A crash stops with the input kept under
# build/fuzz/crashes/TARGET/; turn it into a test case before fixing it.
# Usage: tools/fuzz.sh [--parallel] [--runs N | --seconds S] [TARGET...]
# Default: 1000000 executions of each target, one target after the other (--parallel: all at
# once, one core each). CI runs --seconds 30.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-runs=1000000)
parallel=false
if [ "${1:-}" = --parallel ]; then
  parallel=true
  shift
fi
case "${1:-}" in
  --runs) limit=("-runs=$2"); shift 2 ;;
  --seconds) limit=("-max_total_time=$2"); shift 2 ;;
esac
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(LevelDataFuzz PlatformDataFuzz ObstacleDataFuzz CharacterDataFuzz SoundDataFuzz
    MusicDataFuzz SaveFileFuzz CommandLineFuzz ReplayFuzz)
fi

if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz >/dev/null
fi
mkdir -p build/fuzz
if ! cmake --build --preset fuzz -j "$(nproc)" >build/fuzz/build.log 2>&1; then
  echo "fuzz: the fuzz preset does not build (clang); the end of build/fuzz/build.log:" >&2
  tail -n 30 build/fuzz/build.log >&2
  exit 1
fi

# The JSON tables' own field names make the mutations reach past the syntax checks.
dictionary=build/fuzz/json.dict
{
  grep -oh '"[A-Za-z_]*"' data/*.json | sort -u | sed 's/"\(.*\)"/"\\"\1\\""/'
  printf '"%s"\n' '{' '}' '[' ']' ':' ',' 'true' 'false' 'null' '-1' '1e9' '0.5'
} >"$dictionary"

seed() {  # target corpus-dir: the checked-in seeds plus the real file the target reads
  local target=$1 corpus=$2
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  fi
  case "$target" in
    LevelDataFuzz) cp data/levels.json "$corpus/real-levels.json" ;;
    PlatformDataFuzz) cp data/platforms.json "$corpus/real-platforms.json" ;;
    ObstacleDataFuzz) cp data/obstacles.json "$corpus/real-obstacles.json" ;;
    CharacterDataFuzz) cp data/characters.json "$corpus/real-characters.json" ;;
    SoundDataFuzz) cp data/sounds.json "$corpus/real-sounds.json" ;;
    MusicDataFuzz) cp data/music.json "$corpus/real-music.json" ;;
    ReplayFuzz) cp tests/data/replays/*.inputs "$corpus"/ ;;
  esac
}

run_target() {  # target: fuzzes it, prints one line; fails on a crash
  local target=$1 corpus crashes extra log runs
  corpus=build/fuzz/corpus/$target
  crashes=build/fuzz/crashes/$target
  seed "$target" "$corpus"
  mkdir -p "$crashes"
  extra=()
  case "$target" in
    *DataFuzz) extra=(-dict="$dictionary") ;;
  esac
  log=build/fuzz/$target.log
  if build/fuzz/fuzz/"$target" "${limit[@]}" "${extra[@]}" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "fuzz: $target: ${runs:-?} executions, no crash"
  else
    echo "fuzz: $target: CRASH; the input is in $crashes/, the log in $log" >&2
    grep -E 'ERROR|SUMMARY|runtime error' "$log" | head -5 >&2 || true
    return 1
  fi
}

status=0
if $parallel; then
  pids=()
  for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
else
  for target in "${targets[@]}"; do
    run_target "$target" || status=1
  done
fi
exit $status
