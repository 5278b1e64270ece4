#!/usr/bin/env bash
# Installs what is missing, builds everything, compiles the fuzz targets'
# sources with clang and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$DORVIK_ROOT/scripts/install-deps.sh"
dorvik_configure_and_build
# The fuzz targets are clang's: their sources must compile with it too.
bash "$DORVIK_ROOT/scripts/clang-fuzz-check.sh"
cd "$DORVIK_BUILD"
ctest --output-on-failure --parallel "$DORVIK_JOBS" "$@"
