#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$DORVIK_ROOT/scripts/install-deps.sh"
dorvik_configure_and_build
cd "$DORVIK_BUILD"
ctest --output-on-failure --parallel "$DORVIK_JOBS" "$@"
