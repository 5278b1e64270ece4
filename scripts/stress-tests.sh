#!/usr/bin/env bash
# Builds what is missing, then runs every test three times over with twice as
# many tests at once as the machine has cores, stopping a test at its first
# failure: the suite must hold on a loaded machine, not only on an idle one.
# DORVIK_STRESS_REPEAT sets the repeats (3), DORVIK_STRESS_JOBS the tests at
# once (2 x cores); further arguments go to ctest (e.g. -R tst_road).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

repeat=${DORVIK_STRESS_REPEAT:-3}
jobs=${DORVIK_STRESS_JOBS:-$((2 * $(nproc)))}

dorvik_configure_and_build
cd "$DORVIK_BUILD"
ctest --output-on-failure --repeat until-fail:"$repeat" --parallel "$jobs" "$@"
