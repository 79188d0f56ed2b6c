#!/usr/bin/env bash
# Kills the real game at random moments and checks that its save survives each kill: the game
# plays through the menus (--autoplay --levels) on one save folder kept across the kills and is
# stopped with SIGKILL; then the game itself checks the save (--check-save): it must pass the
# integrity check, and the stored level, the unlocked characters and the coin bank (plus what
# the characters bought since cost) must never be below what the last check read, nor may any
# coin the killed game noted as claimed (--claim-log) be missing. Prints the seed first, so a
# failure can be run again with --seed, then one summary line; exits 1 at the first failure,
# naming the kill, the seed and what went backwards (2 on a bad command line).
# Usage: tools/kill.sh [--times N] [--seed S] [--longest SECONDS] [BINARY]
# Defaults: 100 kills, a seed drawn now, each kill within 2.5 s of the start, build/ci/skyhop.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

times=100
seed=$(( ($(date +%s%N) / 1000) % 1000000000 ))
longest_ms=2500
binary=$root/build/ci/skyhop
usage() {
  echo "kill: $1" >&2
  echo "usage: tools/kill.sh [--times N] [--seed S] [--longest SECONDS] [BINARY]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --times) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage "--times takes a number of kills, 1 or more"
      times=$2; shift 2 ;;
    --seed) [[ ${2:-} =~ ^[0-9]+$ ]] || usage "--seed takes a whole number"
      seed=$2; shift 2 ;;
    --longest) [[ ${2:-} =~ ^[0-9]+(\.[0-9]+)?$ ]] || usage "--longest takes seconds, such as 2.5"
      longest_ms=$(awk -v s="$2" 'BEGIN { printf "%d", s * 1000 }'); shift 2
      [ "$longest_ms" -ge 50 ] || usage "--longest takes at least 0.05 s" ;;
    -*) usage "unknown option '$1'" ;;
    *) binary=$1; shift ;;
  esac
done
if [ ! -x "$binary" ]; then
  echo "kill: no skyhop binary at $binary; build first (cmake --build --preset ci)" >&2
  exit 2
fi
echo "kill: seed $seed (run again with tools/kill.sh --times $times --seed $seed)"

work=$(mktemp -d)
game=
cleanup() {
  if [ -n "$game" ]; then
    kill -KILL "$game" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
save="$work/save"
RANDOM=$seed

# A number of a --check-save line, by its name; the unlocked characters, one name a line.
number() { sed -n "s/.*\"$1\":\([0-9-]*\).*/\1/p" <<<"$2"; }
names() { sed -n 's/.*"unlocked":\[\([^]]*\)\].*/\1/p' <<<"$1" | tr ',' '\n' | tr -d '"'; }

fail() {
  echo "kill: FAILED at kill $kill of $times (seed $seed, killed after $delay_ms ms): $1" >&2
  exit 1
}

last_level=1
last_bank=0
last_spent=0
last_names=
first_line=
line=
killed_in_time=0
total_claimed=0
for kill in $(seq 1 "$times"); do
  # Two draws make 30 bits, so the moment is spread evenly over the whole range.
  delay_ms=$(( 50 + ((RANDOM << 15) | RANDOM) % (longest_ms - 49) ))
  "$binary" --headless --autoplay --levels 1000000 --seed "$((seed + kill))" \
    --data-dir "$save" --claim-log "$work/claims.jsonl" >"$work/game.txt" 2>&1 &
  game=$!
  sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -KILL "$game" 2>/dev/null || true
  status=0
  wait "$game" 2>/dev/null || status=$?  # not the shell's own "Killed" line
  game=
  if [ "$status" -eq 137 ]; then
    killed_in_time=$((killed_in_time + 1))
  else
    # It ended before the kill: only a crash is news.
    if [ "$status" -ne 0 ]; then
      fail "the game exited with status $status before it was killed: $(tail -n 3 "$work/game.txt")"
    fi
  fi
  check=0
  line=$("$binary" --check-save --data-dir "$save" 2>"$work/check.txt") || check=$?
  if [ "$check" -ne 0 ]; then
    fail "the save does not pass the check: $(cat "$work/check.txt") $line"
  fi
  level=$(number level "$line")
  bank=$(number bank "$line")
  spent=$(number spent "$line")
  if [ -z "$level" ] || [ -z "$bank" ] || [ -z "$spent" ]; then
    fail "the check printed no level, bank or spent: '$line'"
  fi
  if [ "$level" -lt "$last_level" ]; then
    fail "the stored level went backwards from $last_level to $level"
  fi
  current_names=$(names "$line")
  while IFS= read -r name; do
    if [ -n "$name" ] && ! grep -qxF "$name" <<<"$current_names"; then
      fail "the character $name was unlocked and is locked again"
    fi
  done <<<"$last_names"
  # Buying a character takes its price from the bank, and nothing else may.
  if [ $((bank + spent)) -lt $((last_bank + last_spent)) ]; then
    fail "the coin bank went backwards from $last_bank to $bank (characters bought since cost $((spent - last_spent)))"
  fi
  # A claim the game made before the kill is in the save whole, counted on screen or not.
  # A game killed before it opened the file claimed nothing.
  touch "$work/claims.jsonl"
  claimed=$(sed -n 's/.*"claimed":\([0-9][0-9]*\).*/\1/p' "$work/claims.jsonl" |
    awk '{ sum += $1 } END { print sum + 0 }')
  rm -f "$work/claims.jsonl"
  if [ $((bank + spent)) -lt $((last_bank + last_spent + claimed)) ]; then
    fail "claimed coins were lost: the bank went from $last_bank to $bank, though $claimed coins were claimed (characters bought since cost $((spent - last_spent)))"
  fi
  total_claimed=$((total_claimed + claimed))
  first_line=${first_line:-$line}
  last_level=$level
  last_bank=$bank
  last_spent=$spent
  last_names=$current_names
done
echo "kill: $times kills ($killed_in_time mid-game), the save intact after each; level" \
  "$(number level "$first_line") -> $last_level, bank $(number bank "$first_line") ->" \
  "$last_bank, $(grep -c . <<<"$last_names") characters unlocked, $last_spent coins spent," \
  "$total_claimed coins claimed"
