#!/usr/bin/env bash
# Whether two builds make the same offsets: bench/offset_results of each
# build writes its previews (path data, rectangles, painter paths) and the
# saved files after Apply, Undo and Redo for every case, and the results are
# compared byte for byte. Exits with 1 when a result differs (the files that
# differ are listed); with KEEP_RESULTS set the results stay in their folder.
#
#   bench/offset_results.sh BUILD_BEFORE BUILD_AFTER
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_BEFORE BUILD_AFTER" >&2; exit 2; }
out=$(mktemp -d)
trap '[[ -n "${KEEP_RESULTS:-}" ]] || rm -rf "$out"' EXIT
"$1/bench/offset_results" "$out/before" 2>/dev/null
"$2/bench/offset_results" "$out/after" 2>/dev/null
[[ -z "${KEEP_RESULTS:-}" ]] || echo "results in $out/before and $out/after"
if diff -rq "$out/before" "$out/after"; then
  echo "the same offsets for all $(ls "$out/after" | wc -l) cases"
else
  exit 1
fi
