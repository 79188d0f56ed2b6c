#!/usr/bin/env bash
# Stands in for the game so that the soak and kill gates can be shown failing.
# --check-save prints the next line of the file $FAKE_SAVES (one a call, counted in the data
# folder) and fails on a damaged one; the session before that check notes in its --claim-log
# the coins the line's "claimed_before_kill" names, as the autopilot does. A session with
# --soak-stats notes each level with resident memory growing $FAKE_RSS_STEP KiB a level, one
# more kept component from level $FAKE_KEPT_FROM on, and $FAKE_LAST_POOL platforms in the last
# level. Anything else plays on until it is killed.
set -euo pipefail
data='' stats='' report='' claims='' levels=0 check=false
while [ $# -gt 0 ]; do
  case "$1" in
    --check-save) check=true; shift ;;
    --data-dir) data=$2; shift 2 ;;
    --soak-stats) stats=$2; shift 2 ;;
    --report) report=$2; shift 2 ;;
    --claim-log) claims=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    *) shift ;;
  esac
done
if $check; then
  mkdir -p "$data"
  calls=$(($(cat "$data/calls" 2>/dev/null || echo 0) + 1))
  echo "$calls" >"$data/calls"
  line=$(sed -n "${calls}p" "$FAKE_SAVES")
  echo "$line"
  [[ $line != *'"save":"damaged"'* ]]
elif [ -n "$stats" ]; then
  awk -v levels="$levels" -v step="${FAKE_RSS_STEP:-0}" -v keptFrom="${FAKE_KEPT_FROM:-0}" \
    -v lastPool="${FAKE_LAST_POOL:-20}" 'BEGIN {
      for (level = 1; level <= levels; level++) {
        printf "{\"level\":%d,\"rss_kb\":%d,\"components\":600,\"kept_components\":%d," \
               "\"pooled\":40,\"pools\":{\"platforms\":%d,\"items\":20}}\n",
               level, 50000 + level * step, 800 + (keptFrom > 0 && level >= keptFrom),
               level == levels ? lastPool : 20
      }
    }' >"$stats"
  echo "{\"levels\":$levels,\"completed\":$levels,\"bank\":0,\"unlocked\":1}" >"$report"
else
  # Builtins only: the gate kills this 50 ms after it starts.
  if [ -n "${FAKE_SAVES:-}" ] && [ -n "$claims" ]; then
    calls=0
    [ -f "$data/calls" ] && read -r calls <"$data/calls"
    mapfile -t saves <"$FAKE_SAVES"
    if [[ ${saves[calls]:-} =~ \"claimed_before_kill\":([0-9]+) ]]; then
      echo "{\"claimed\":${BASH_REMATCH[1]}}" >"$claims"
    fi
  fi
  exec sleep 60
fi
