#!/usr/bin/env bash
# The resident memory of the widget editor at start: the program started as a
# new user (an empty home folder) under Xvfb, three times, its resident set
# read 30 seconds after the start, once its window, pages and account window
# show. Prints each figure and the median against the goal of 280 MB.
#
#   bench/start_memory.sh [path/to/Dorvik]   (default: build/app/Dorvik)
#
# The program refuses a second instance on the machine; where `unshare` may
# make a namespace of its own (as root), each run gets one, so instances that
# others run do not stop it.
set -euo pipefail
program=$(readlink -f "${1:-$(dirname "${BASH_SOURCE[0]}")/../build/app/Dorvik}")
[[ -x "$program" ]] || { echo "start_memory: no program at $program" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "start_memory: xvfb-run is missing" >&2; exit 2; }
isolate=()
if [[ $(id -u) -eq 0 ]] && unshare -i true 2>/dev/null; then
  isolate=(unshare -i)
fi
# The program is found among the descendants of the run started here, never
# by its name: on a shared machine another user's instance may be running.
# (A program file built again while it runs reads as "... (deleted)".)
descendant() {
  local parent=$1 child found exe
  for child in $(pgrep -P "$parent" || true); do
    exe=$(readlink "/proc/$child/exe" 2>/dev/null || true)
    if [[ "${exe% (deleted)}" == "$program" ]]; then
      echo "$child"
      return 0
    fi
    found=$(descendant "$child") && { echo "$found"; return 0; }
  done
  return 1
}
# Every process below the given one, the deepest first.
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    descendants "$child"
    echo "$child"
  done
}
figures=()
for run in 1 2 3; do
  home=$(mktemp -d)
  mkdir -p -m 700 "$home/runtime"
  (cd "$home" && HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
     exec "${isolate[@]}" xvfb-run -a -s "-screen 0 1920x1080x24" "$program" >"$home/out.log" 2>&1) &
  started=$!
  sleep 30
  pid=$(descendant "$started" || true)
  if [[ -z "$pid" ]]; then
    echo "run $run: the program did not stay up (see $home/out.log)" >&2
    # What is left of this run goes, and only that.
    for left in $(descendants "$started") "$started"; do
      kill "$left" 2>/dev/null || true
    done
    exit 1
  fi
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  # Ending the program ends xvfb-run, which stops its own X server.
  kill "$pid" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  rm -rf "$home"
  figures+=("$rss")
  printf 'run %d: %.1f MB\n' "$run" "$(echo "$rss / 1024" | bc -l)"
done
median=$(printf '%s\n' "${figures[@]}" | sort -n | sed -n 2p)
printf 'resident at start, median of 3: %.1f MB, goal 280 MB, ratio %.2f\n' \
  "$(echo "$median / 1024" | bc -l)" "$(echo "$median / 1024 / 280" | bc -l)"
