#!/usr/bin/env bash
# The time from the start of the widget editor to its main window as a new
# user (an empty home folder) under Xvfb: the clock is read just before the
# program is started and compared with the time stamp of the log's line
# "Main window is up" (the main window shown, once the start page has
# finished). Five runs; prints each figure, the time to the log's
# "Application start", and the median against the goal: the start page's
# own waits (2.6 s) plus 0.6 s.
#
#   bench/start_time.sh [path/to/Dorvik] [runs]   (default: build/app/Dorvik, 5)
#
# The program refuses a second instance on the machine; where `unshare` may
# make a namespace of its own (as root), each run gets one, so instances that
# others run do not stop it.
set -euo pipefail
program=$(readlink -f "${1:-$(dirname "${BASH_SOURCE[0]}")/../build/app/Dorvik}")
runs=${2:-5}
[[ -x "$program" ]] || { echo "start_time: no program at $program" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "start_time: Xvfb is missing" >&2; exit 2; }
isolate=()
if [[ $(id -u) -eq 0 ]] && unshare -i true 2>/dev/null; then
  isolate=(unshare -i)
fi
work=$(mktemp -d)
xvfb=""
program_pid=""
finish() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
# An X server of this run's own, on a display it picks itself.
Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp 4>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=":$(cat "$work/display")"
[[ "$display" != ":" ]] || { echo "start_time: Xvfb did not start" >&2; exit 1; }
stamp() { date -d "$1" +%s.%N; }
figures=()
for run in $(seq "$runs"); do
  home="$work/home$run"
  mkdir -p -m 700 "$home/runtime" "$home/tmp"
  started=$(date +%s.%N)
  (cd "$home" && HOME="$home" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" DISPLAY="$display" \
     exec "${isolate[@]}" "$program" >"$home/out.log" 2>&1) &
  program_pid=$!
  log="$home/.local/share/Dorvik/logs/dorvik.log"
  for _ in $(seq 300); do
    grep -q 'Main window is up' "$log" 2>/dev/null && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -q 'Main window is up' "$log" 2>/dev/null; then
    echo "run $run: no main window (see $home/out.log)" >&2
    exit 1
  fi
  up=$(stamp "$(grep -m1 'Main window is up' "$log" | cut -c1-23)")
  begun=$(stamp "$(grep -m1 'Application start' "$log" | cut -c1-23)")
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  figure=$(echo "$up - $started" | bc -l)
  figures+=("$figure")
  printf 'run %d: %.2f s to the main window (%.2f s to the log'"'"'s start)\n' "$run" "$figure" \
    "$(echo "$begun - $started" | bc -l)"
done
median=$(printf '%s\n' "${figures[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
printf 'start to the main window, median of %d: %.2f s, goal 3.20 s (the start page'"'"'s 2.6 s and 0.6 s), ratio %.2f; load %s\n' \
  "$runs" "$median" "$(echo "$median / 3.2" | bc -l)" "$(cut -d' ' -f1-3 /proc/loadavg)"
