#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the game's sources changed since the branch
# left main's first-parent history (on main itself: since the commit before HEAD), or over all
# of src/ with --all. Fails on any finding. Configures the ci preset's compile commands first.
#
#   tools/tidy.sh [--all] [--jobs N] [--base COMMIT]
#
# Why only the changed files: the checks cost 10 to 20 s a file, so all of src/ takes over 10
# minutes on two cores; the changed files of a merge take well under one. A changed header is
# checked through its own .cpp (and through every changed .cpp that includes it).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
all=no
jobs=2
base=
while [[ $# -gt 0 ]]; do
  case $1 in
    --all) all=yes ;;
    --jobs) jobs=$2; shift ;;
    --base) base=$2; shift ;;
    *) echo "tidy.sh: unknown option $1 (see the top of tools/tidy.sh)" >&2; exit 2 ;;
  esac
  shift
done

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z $tidy ]]; then
  echo "tidy.sh: clang-tidy is missing; install the Debian package clang-tidy" >&2
  exit 1
fi
# The ci preset's compile commands, one per source: a unity build's list names its batches
# instead, so the list comes from a configure of its own (no build needed).
database=build/tidy
mkdir -p build
if ! cmake --preset ci -B "$database" -DSKYHOP_UNITY_BUILD=OFF >"$database.log" 2>&1; then
  echo "tidy.sh: the ci preset does not configure; see $database.log" >&2
  exit 1
fi

if [[ $all == yes ]]; then
  mapfile -t files < <(git ls-files 'src/*.cpp')
else
  if [[ -z $base ]]; then
    if git rev-parse --verify -q main >/dev/null &&
      [[ $(git rev-parse HEAD) != $(git rev-parse main) ]]; then
      base=$(git merge-base main HEAD)
    elif git rev-parse --verify -q HEAD~1 >/dev/null; then
      base=$(git rev-parse HEAD~1)
    else
      echo "tidy.sh: no earlier commit to compare with (a shallow clone?); give --base or --all" >&2
      exit 2
    fi
  fi
  mapfile -t changed < <(git diff --name-only --diff-filter=AMR "$base" -- 'src/*.cpp' 'src/*.h')
  files=()
  for file in "${changed[@]}"; do
    case $file in
      *.cpp) files+=("$file") ;;
      *.h) [[ -f ${file%.h}.cpp ]] && files+=("${file%.h}.cpp") ;;
    esac
  done
  if [[ ${#files[@]} -gt 0 ]]; then
    mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)
  fi
fi
if [[ ${#files[@]} -eq 0 ]]; then
  echo "tidy.sh: no source changed since ${base:0:12}; nothing to check"
  exit 0
fi
echo "tidy.sh: checking ${#files[@]} files with $jobs jobs"

# The build's warning flags are GCC's; clang need not know every one of them.
status=0
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 "$tidy" -p "$database" --quiet \
  --warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option 2>/dev/null || status=$?
if [[ $status -ne 0 ]]; then
  echo "tidy.sh: clang-tidy found problems (above); fix them or, for a check that is wrong for this code, disable it in .clang-tidy with the reason" >&2
  exit 1
fi
echo "tidy.sh: clean"
