#!/usr/bin/env bash
# Replays every fuzz target's seeds and regression inputs (the CTest tests
# fuzz_replay_<name>) in a clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that a read outside a buffer or undefined
# behaviour fails the replay even where it does not crash. The test build's
# replays (GCC, no sanitizers) cannot see them.
#
# Builds only the replay targets and what they link, in the folder
# build-sanitize/ (DORVIK_SANITIZE_BUILD_DIR moves it), with DORVIK_JOBS jobs
# and ccache; further arguments go to ctest (-R fuzz_replay_zip replays one).
# scripts/test.sh runs it after the test suite; it installs clang and its
# sanitizer runtimes (scripts/install-deps.sh) when they are missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$DORVIK_ROOT/scripts/install-deps.sh"
BUILD=${DORVIK_SANITIZE_BUILD_DIR:-$DORVIK_ROOT/build-sanitize}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# Without precompiled headers: clang's hold the path of the checkout, so a
# second checkout (another worktree, CI's fresh clone) would miss the cache in
# every source that uses one.
if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
  cmake -S "$DORVIK_ROOT" -B "$BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDORVIK_SANITIZE=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
else
  cmake -S "$DORVIK_ROOT" -B "$BUILD" >/dev/null
fi
cmake --build "$BUILD" --parallel "$DORVIK_JOBS" --target dorvik_fuzz_replays
cd "$BUILD"
ctest --output-on-failure --parallel "$DORVIK_JOBS" -R '^fuzz_replay_' "$@"
