#!/usr/bin/env bash
# Measures the build the way CI meets it. A fresh clone is built with an empty
# compiler cache (cold), then a second fresh clone at another path is built
# with the cache the first one filled (warm). For each build it prints the
# wall time, the CPU time spent (user + sys, all compilers and linkers) and the
# compiler cache's hits, once for the program (libraries and the Dorvik
# executable) and once for the rest (the tests). After each build it runs the
# test suite with as many tests at once as jobs and prints its wall time and
# how many tests passed, then the sanitized replay of the fuzz corpora
# (scripts/fuzz-replay.sh: its clang build and its run, in one figure). The machine's load (1-minute average) is sampled
# while it measures and printed at the end: on a shared machine the wall
# times depend on it, the CPU times much less.
#
#   scripts/measure-build.sh [revision]       (default: the checked-out commit)
#
# DORVIK_JOBS     parallel jobs (default 2, as on CI's 2-core machine)
# DORVIK_MEASURE_DIR
#                 work folder for the clones and the cache (default: a new
#                 folder under the temporary folder, removed at the end)
# DORVIK_MEASURE_TESTS
#                 0 skips the test runs and the sanitized replay (default 1)
#
# The cache is <work folder>/ccache, never the one the normal build uses.
# Only committed work is measured. Exits with 1 when the warm build of the
# tests stays below 95 % cache hits or a test failed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${DORVIK_JOBS:-2}
revision=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
if [[ -n "${DORVIK_MEASURE_DIR:-}" ]]; then
  work=$DORVIK_MEASURE_DIR
  mkdir -p "$work"
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/dorvik-measure-XXXXXX")
fi
command -v ccache >/dev/null || { echo "measure-build: ccache is not installed" >&2; exit 2; }
run_tests=${DORVIK_MEASURE_TESTS:-1}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

export CCACHE_DIR="$work/ccache"
rm -rf "$CCACHE_DIR"
mkdir -p "$CCACHE_DIR"

# Prints "<hits> <compilations>" from the cache's counters.
cache_counts() {
  ccache --print-stats | awk -F'\t' '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" || $1 == "could_not_use_precompiled_header" || $1 ~ /^unsupported_/ { misses += $2 }
    END { printf "%d %d\n", hits, hits + misses }'
}

# build <label> <build folder> [target]: one timed build step with its hits.
build_step() {
  local label=$1 dir=$2 target=(${3:+--target "$3"})
  local times counts
  ccache --zero-stats >/dev/null
  TIMEFORMAT='%R %U %S'
  times=$({ time cmake --build "$dir" --parallel "$jobs" "${target[@]}" >>"$dir/../measure.log" 2>&1; } 2>&1) || {
    echo "measure-build: the build failed, see $dir/../measure.log" >&2
    exit 2
  }
  counts=$(cache_counts)
  read -r real user sys <<<"$times"
  read -r hits total <<<"$counts"
  awk -v l="$label" -v r="$real" -v u="$user" -v s="$sys" -v h="$hits" -v t="$total" 'BEGIN {
    pct = t > 0 ? 100 * h / t : 100
    printf "  %-8s wall %6.1f min   cpu %6.1f min   cache hits %4d of %4d (%5.1f %%)\n", l, r / 60, (u + s) / 60, h, t, pct }'
  last_hits=$hits
  last_total=$total
}

# test_step <build folder>: one timed run of the whole suite.
failed_tests=0
test_step() {
  local dir=$1 times real user sys summary
  TIMEFORMAT='%R %U %S'
  times=$({ time ctest --test-dir "$dir" --parallel "$jobs" >"$dir/../ctest.log" 2>&1; } 2>&1) || true
  read -r real user sys <<<"$times"
  summary=$(grep -E '^[0-9]+% tests passed' "$dir/../ctest.log" || echo "no summary, see $dir/../ctest.log")
  if ! grep -q '^100% tests passed' "$dir/../ctest.log"; then
    failed_tests=1
  fi
  awk -v r="$real" -v u="$user" -v s="$sys" -v t="$summary" 'BEGIN {
    printf "  %-8s wall %6.1f min   cpu %6.1f min   %s\n", "test run", r / 60, (u + s) / 60, t }'
}

# replay_step <clone>: the sanitized replay, configured, built and run.
replay_step() {
  local src=$1 times real user sys counts hits total summary
  ccache --zero-stats >/dev/null
  TIMEFORMAT='%R %U %S'
  times=$({ time DORVIK_JOBS=$jobs bash "$src/scripts/fuzz-replay.sh" >"$src/replay.log" 2>&1; } 2>&1) || true
  counts=$(cache_counts)
  read -r real user sys <<<"$times"
  read -r hits total <<<"$counts"
  summary=$(grep -E '^[0-9]+% tests passed' "$src/replay.log" || echo "no summary, see $src/replay.log")
  if ! grep -q '^100% tests passed' "$src/replay.log"; then
    failed_tests=1
  fi
  awk -v r="$real" -v u="$user" -v s="$sys" -v h="$hits" -v t="$total" -v m="$summary" 'BEGIN {
    pct = t > 0 ? 100 * h / t : 100
    printf "  %-8s wall %6.1f min   cpu %6.1f min   cache hits %4d of %4d (%5.1f %%)   %s\n", "replay", r / 60, (u + s) / 60, h, t, pct, m }'
}

# The machine's 1-minute load every 30 s while measuring.
load_log="$work/load.log"
: >"$load_log"
(
  while :; do
    cut -d' ' -f1 /proc/loadavg >>"$load_log"
    sleep 30
  done
) &
sampler=$!
trap 'kill "$sampler" 2>/dev/null || true; [[ -n "${DORVIK_MEASURE_DIR:-}" ]] || rm -rf "$work"' EXIT

# measure <name>: clone, configure and build, program first, then the rest.
measure() {
  local name=$1 src="$work/$1"
  rm -rf "$src"
  git clone --quiet "$root" "$src"
  git -C "$src" checkout --quiet --detach "$revision"
  echo "$name clone at $src (jobs $jobs)"
  TIMEFORMAT='%R'
  local configure
  configure=$({ time cmake -S "$src" -B "$src/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >"$src/measure.log" 2>&1; } 2>&1)
  printf '  %-8s wall %6.1f min\n' configure "$(awk -v r="$configure" 'BEGIN { print r / 60 }')"
  build_step program "$src/build" Dorvik
  build_step tests "$src/build"
  if [[ "$run_tests" != 0 ]]; then
    test_step "$src/build"
    replay_step "$src"
  fi
}

echo "Measuring $(git -C "$root" log -1 --format='%h %s' "$revision")"
echo "on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), cache $CCACHE_DIR"
measure cold
measure warm
awk '{ n++; s += $1; if (n == 1 || $1 < lo) lo = $1; if ($1 > hi) hi = $1 }
     END { if (n) printf "load while measuring: %.1f on average (%.1f to %.1f, %d samples) on %d cores\n", s / n, lo, hi, n, cores }' \
  cores="$(nproc)" "$load_log"
status=0
if ((last_total > 0 && last_hits * 100 < last_total * 95)); then
  echo "measure-build: the warm build of the tests had fewer than 95 % cache hits" >&2
  status=1
fi
if ((failed_tests)); then
  echo "measure-build: a test failed, see the ctest.log of the clone" >&2
  status=1
fi
exit $status
