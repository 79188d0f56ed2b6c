#!/usr/bin/env bash
# Plays the game under a virtual X display and writes a picture of every screen into docs/,
# each from a fresh save, then removes the docs/ pictures it no longer makes. Builds nothing.
#
#   tools/screenshots.sh [BINARY]     (default build/ci/skyhop)
#
# The screens are reached the way a player reaches them: taps on named buttons, keys and swipes
# (--press), the autopilot for a whole run. Frame counts leave every fade and slide time to
# finish; a slow machine only runs more game time per frame, so the settled screens stay the
# same.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/ci/skyhop}
docs=$root/docs
if [[ ! -x $binary ]]; then
  echo "screenshots.sh: no game binary at $binary; build it first (cmake --build --preset ci)" >&2
  exit 1
fi
if ! command -v xvfb-run >/dev/null; then
  echo "screenshots.sh: xvfb-run is missing; install the Debian packages xvfb and xauth" >&2
  exit 1
fi
mkdir -p "$docs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
made=()

# shot NAME WxH ARGS...: one picture, docs/screen-NAME-WxH.png, from a save of its own.
shot() {
  local name=$1 size=$2
  shift 2
  local file=screen-$name-$size.png
  local save=$scratch/$name-$size
  mkdir -p "$save"
  rm -f "$docs/$file"
  if ! LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$binary" --data-dir "$save" --window "$size" --mute --seed 7 \
      --screenshot "$docs/$file" "$@" 2>"$save/stderr"; then
    echo "screenshots.sh: the game failed on $file:" >&2
    cat "$save/stderr" >&2
    exit 1
  fi
  # A press that never happened means the picture shows the wrong screen.
  if grep -q "was never made" "$save/stderr" || [[ ! -s $docs/$file ]]; then
    echo "screenshots.sh: $file did not reach its screen:" >&2
    cat "$save/stderr" >&2
    exit 1
  fi
  made+=("$file")
  echo "docs/$file"
}

# The logo clip, part-way through.
shot intro 540x960 --frames 45
# Home, settled: the title, the level, the bank, the turning character, play.
shot home 540x960 --scene Home --frames 150
shot home 1280x720 --scene Home --frames 150
# The setting button slides out the sound and music switches.
shot home-settings 540x960 --scene Home --press SettingButton@90 --frames 180
# The trophy button opens the records.
shot records 540x960 --scene Home --press LeaderboardButton@90 --frames 180
shot records 1280x720 --scene Home --press LeaderboardButton@90 --frames 180
# The gift button opens the daily reward, on a fixed day so the picture stays the same.
shot daily-reward 540x960 --scene Home --today 2026-03-14 --press RewardButton@90 --frames 200
shot daily-reward 1280x720 --scene Home --today 2026-03-14 --press RewardButton@90 --frames 200
# The carousel on the character a fresh save has, then one to the right, still locked.
shot character 540x960 --scene Character --frames 150
shot character 1280x720 --scene Character --frames 150
shot character-locked 540x960 --scene Character --press SwipeLeft@90 --frames 220
# The loading screen between two scenes, its bar part-way.
shot loading 540x960 --scene Loading --frames 30
shot loading 1280x720 --scene Loading --frames 30
# The autopilot well into level 1, a magnet and a shield running: the level pill and their bars.
shot hud 540x960 --level 1 --autoplay --frames 1350
# Esc in the middle of the run.
shot pause 540x960 --level 1 --autoplay --press Pause@1300 --frames 1340
# Nobody swipes, so the first platform ends under the character: the revive offer.
shot revive 540x960 --scene Ingame --level 1 --frames 420
# The autopilot finishes level 1 and quits on the result, its coins still to claim.
shot result 540x960 --level 1 --autoplay --autoplay-claim no
# The revive offer closed: the run is over.
shot game-over 540x960 --scene Ingame --level 1 --press CloseButton@1 --frames 420

# What the list above no longer makes goes, so docs/ holds exactly these pictures.
for picture in "$docs"/*.png; do
  [[ -e $picture ]] || continue
  keep=no
  for file in "${made[@]}"; do
    [[ ${picture##*/} == "$file" ]] && keep=yes
  done
  if [[ $keep == no ]]; then
    rm -f "$picture"
    echo "removed docs/${picture##*/}"
  fi
done
