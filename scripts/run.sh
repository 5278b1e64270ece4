#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it. Without a
# display it runs under a virtual X server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$DORVIK_ROOT/scripts/install-deps.sh"
dorvik_configure_and_build --target Dorvik
app="$DORVIK_BUILD/app/Dorvik"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display found, starting Dorvik under Xvfb (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$app" "$@"
fi
exec "$app" "$@"
