#!/usr/bin/env bash
# Re-records the golden replays in tests/data/replays/ and their expected report lines, on
# purpose: after a change of behaviour that is meant (or of the data files, whose checksum every
# replay carries). Review the diff of the .expected files before committing.
# Usage: tools/record-golden-replays.sh [SKYHOP_BINARY [NAME...]]
#   SKYHOP_BINARY defaults to build/ci/skyhop; with names, only those runs are recorded again.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-build/ci/skyhop}
only=("${@:2}")
if [ ! -x "$binary" ]; then
  echo "record-golden-replays: no skyhop binary at $binary; build first" >&2
  exit 2
fi
folder=tests/data/replays
mkdir -p "$folder"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# name, then the run's arguments; each starts from an empty save, as its replay will.
runs=(
  "completed-level|--autoplay --level 2 --seed 5"
  "shield-run|--autoplay --autoplay-skill human --level 1 --seed 8"
  "human-run|--autoplay --autoplay-skill human --level 12 --seed 21"
  # Dies, takes the revive offer, dies again: game over.
  "revive-game-over|--autoplay --autoplay-skill human --level 120 --seed 2"
  # Six levels through the menus: the character screen after the fifth, where the cheapest
  # character is bought and selected, and the sixth played with it.
  "character-purchase|--autoplay --levels 6 --seed 7"
)
for run in "${runs[@]}"; do
  name=${run%%|*}
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $name "* ]]; then
    continue
  fi
  read -r -a arguments <<<"${run#*|}"
  rm -rf "${save:?}"/*
  # shellcheck disable=SC2068 # the arguments are words on purpose
  "$binary" --headless ${arguments[@]} --data-dir "$save" --report - \
    --record "$folder/$name.inputs" >"$folder/$name.expected"
  # The recording must give back what the run printed, or it is no golden replay.
  if ! diff -u "$folder/$name.expected" <("$binary" --replay "$folder/$name.inputs"); then
    echo "record-golden-replays: $name does not replay to its own report" >&2
    exit 1
  fi
  echo "$name: $(cat "$folder/$name.expected")"
done
