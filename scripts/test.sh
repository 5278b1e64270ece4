#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test, then replays
# the fuzz corpora in a clang build with the address and undefined-behaviour
# sanitizers (scripts/fuzz-replay.sh; compiling them with clang is also the
# check that no code only GCC takes slips in).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$DORVIK_ROOT/scripts/install-deps.sh"
dorvik_configure_and_build
(cd "$DORVIK_BUILD" && ctest --output-on-failure --parallel "$DORVIK_JOBS" "$@")
bash "$DORVIK_ROOT/scripts/fuzz-replay.sh"
