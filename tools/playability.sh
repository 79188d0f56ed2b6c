#!/usr/bin/env bash
# Completion rate of the autopilot, perfect and human, over a set of seeds at chosen levels.
# Usage: tools/playability.sh [SKYHOP_BINARY] [SEEDS] [LEVEL...]
# Defaults: build/ci/skyhop, 20 seeds, levels 1 2 3 10 50 300. Prints a Markdown table, and
# for human runs that fail, the level, seed and frame they failed at (to replay with
# skyhop --autoplay --autoplay-skill human --level L --seed S).
set -euo pipefail

binary=${1:-build/ci/skyhop}
seeds=${2:-20}
shift $(($# > 2 ? 2 : $#))
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  levels=(1 2 3 10 50 300)
fi
if [ ! -x "$binary" ]; then
  echo "playability: no skyhop binary at $binary; build first (cmake --build --preset ci)" >&2
  exit 2
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures="$data/failures.txt"
: >"$failures"

completed() {  # level skill -> number of completed runs over the seeds
  local level=$1 skill=$2 count=0 seed line
  for seed in $(seq 1 "$seeds"); do
    line=$("$binary" --headless --autoplay --autoplay-skill "$skill" --level "$level" \
      --seed "$seed" --report - --data-dir "$data" 2>/dev/null)
    if [[ $line == *'"result":"completed"'* ]]; then
      count=$((count + 1))
    elif [ "$skill" = human ]; then
      echo "level $level seed $seed: $line" >>"$failures"
    fi
  done
  echo "$count"
}

echo "| level | perfect | human |"
echo "|---:|---:|---:|"
for level in "${levels[@]}"; do
  perfect=$(completed "$level" perfect)
  human=$(completed "$level" human)
  printf '| %s | %d/%d (%d%%) | %d/%d (%d%%) |\n' "$level" "$perfect" "$seeds" \
    $((100 * perfect / seeds)) "$human" "$seeds" $((100 * human / seeds))
done
if [ -s "$failures" ]; then
  echo
  echo "Human runs that failed:"
  cat "$failures"
fi
