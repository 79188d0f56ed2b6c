#!/usr/bin/env bash
# Plays the game under virtual X displays and writes a picture of every screen at four sizes
# (two phones held upright, a large one, a landscape window), each from a fresh save, into docs/
# (then removes the docs/ pictures it no longer makes) or into another folder. Builds nothing.
#
#   tools/screenshots.sh [--out DIR] [--jobs N] [BINARY]     (default build/ci/skyhop, 3 jobs)
#
# The screens are reached the way a player reaches them: taps on named buttons, keys and swipes
# (--press), the autopilot for a whole run. Every frame counts 1/60 s of game time however long
# it takes to draw (--fixed-step), so frame N is the same moment of a timed screen (the revive
# offer's countdown, the power bars) on a large window as on a small one. The games run side by
# side, N at a time, each on a display of its own.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
docs=$root/docs
out=$docs
parallel=3
binary=$root/build/ci/skyhop
while [[ $# -gt 0 ]]; do
  case $1 in
    --out) out=${2:?--out needs a folder}; shift 2 ;;
    --jobs) parallel=${2:?--jobs needs a number}; shift 2 ;;
    -*) echo "screenshots.sh: unknown option $1; see the top of tools/screenshots.sh" >&2; exit 2 ;;
    *) binary=$1; shift ;;
  esac
done
if ! [[ $parallel =~ ^[1-9][0-9]*$ ]]; then
  echo "screenshots.sh: --jobs takes a whole number from 1, not '$parallel'" >&2
  exit 2
fi
if [[ ! -x $binary ]]; then
  echo "screenshots.sh: no game binary at $binary; build it first (cmake --build --preset ci)" >&2
  exit 1
fi
if ! command -v Xvfb >/dev/null; then
  echo "screenshots.sh: Xvfb is missing; install the Debian package xvfb" >&2
  exit 1
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sizes=(360x640 540x960 1280x720 1440x2560)
# NAME|ARGS: every screen, taken at every size.
screens=(
  # The logo clip, part-way through.
  "intro|--frames 45"
  # Home, settled: the title, the level, the bank, the turning character, play.
  "home|--scene Home --frames 150"
  # The setting button slides out the sound, music and quick-swipe switches.
  "home-settings|--scene Home --press SettingButton@90 --frames 180"
  # The trophy button opens the records.
  "records|--scene Home --press LeaderboardButton@90 --frames 180"
  # The gift button opens the daily reward, on a fixed day so the picture stays the same.
  "daily-reward|--scene Home --today 2026-03-14 --press RewardButton@90 --frames 200"
  # The carousel on the character a fresh save has, then one to the right, still locked.
  "character|--scene Character --frames 150"
  "character-locked|--scene Character --press SwipeLeft@90 --frames 220"
  # The loading screen between two scenes, its bar part-way.
  "loading|--scene Loading --frames 30"
  # The autopilot well into level 1, a magnet and a shield running: the level pill and their bars.
  "hud|--level 1 --autoplay --frames 1350"
  # Esc in the middle of the run.
  "pause|--level 1 --autoplay --press Pause@1300 --frames 1340"
  # Nobody swipes, so the first platform ends under the character: the revive offer.
  "revive|--scene Ingame --level 1 --frames 420"
  # The autopilot finishes level 1 and quits on the result, its coins still to claim.
  "result|--level 1 --autoplay --autoplay-claim no"
  # The revive offer closed: the run is over.
  "game-over|--scene Ingame --level 1 --press CloseButton@1 --frames 420"
)

# shot NAME WxH ARGS...: one picture, screen-NAME-WxH.png, from a save of its own, on a display of
# its own (a window that loses the focus to another pauses, as a player's does); a failure leaves
# its reason in the scratch folder.
shot() {
  local name=$1 size=$2
  shift 2
  local file=screen-$name-$size.png
  local save=$scratch/$name-$size
  mkdir -p "$save"
  rm -f "$out/$file"
  # The display writes its number once it takes connections.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$save/display" 2>"$save/xvfb.log" &
  local xvfb=$!
  local tries=0
  while [[ ! -s $save/display && $tries -lt 100 ]]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  if [[ ! -s $save/display ]]; then
    cp "$save/xvfb.log" "$save/stderr"
    echo "the virtual display for $file did not start" >"$save/failed"
  elif ! DISPLAY=:$(cat "$save/display") LP_NUM_THREADS=2 "$binary" --data-dir "$save" \
      --window "$size" --mute --seed 7 --fixed-step --screenshot "$out/$file" "$@" \
      2>"$save/stderr"; then
    echo "the game failed on $file" >"$save/failed"
  # A press that never happened means the picture shows the wrong screen.
  elif grep -q "was never made" "$save/stderr" || [[ ! -s $out/$file ]]; then
    echo "$file did not reach its screen" >"$save/failed"
  else
    echo "${out#"$root"/}/$file"
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}

started=$SECONDS
made=()
for entry in "${screens[@]}"; do
  name=${entry%%|*}
  read -r -a args <<<"${entry#*|}"
  for size in "${sizes[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do
      wait -n || true
    done
    shot "$name" "$size" "${args[@]}" &
    made+=("screen-$name-$size.png")
  done
done
wait

failed=0
for reason in "$scratch"/*/failed; do
  [[ -e $reason ]] || continue
  failed=1
  echo "screenshots.sh: $(cat "$reason"):" >&2
  cat "$(dirname "$reason")/stderr" >&2
done
[[ $failed == 0 ]] || exit 1
echo "${#made[@]} pictures in $((SECONDS - started)) s"

# What the list above no longer makes goes, so docs/ holds exactly these pictures (and the
# browser's, which scripts/web --screenshots takes).
if [[ $out == "$docs" ]]; then
  for picture in "$docs"/*.png; do
    [[ -e $picture ]] || continue
    [[ ${picture##*/} == screen-web-* ]] && continue
    keep=no
    for file in "${made[@]}"; do
      [[ ${picture##*/} == "$file" ]] && keep=yes
    done
    if [[ $keep == no ]]; then
      rm -f "$picture"
      echo "removed docs/${picture##*/}"
    fi
  done
fi
