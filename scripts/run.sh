#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it. Without a
# display it runs under a virtual X server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$DORVIK_ROOT/scripts/install-deps.sh"
dorvik_configure_and_build --target Dorvik
app="$DORVIK_BUILD/app/Dorvik"
# Outside a desktop session there is no runtime folder; Qt would fall back to
# one of its own and warn. Use the same private folder without the warning.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -un)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display found, starting Dorvik under Xvfb (xvfb-run); Ctrl+C ends it"
  # The virtual server runs in a session of its own, so Ctrl+C (or a TERM or
  # HUP sent to this script) reaches Dorvik alone: Dorvik quits normally while
  # its display is still there, then xvfb-run stops the server.
  setsid xvfb-run -a -s "-screen 0 1920x1080x24" "$app" "$@" &
  runner=$!
  trap 'pkill -TERM -P "$runner" -x Dorvik || true' INT TERM HUP
  status=0
  while :; do
    wait "$runner" && status=0 || status=$?
    kill -0 "$runner" 2>/dev/null || break
  done
  exit "$status"
fi
exec "$app" "$@"
