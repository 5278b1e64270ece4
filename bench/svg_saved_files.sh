#!/usr/bin/env bash
# Whether two builds save the same files: every design of the corpus
# (tests/data/svg), two designs of many paths made here and any designs
# given are opened and saved by bench/svg_saved_files of each build, and
# the saved files are compared byte for byte. Exits with 1 when a file
# differs (the differences are listed).
#
#   bench/svg_saved_files.sh BUILD_BEFORE BUILD_AFTER [design.svg ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -ge 2 ]] || { echo "usage: $0 BUILD_BEFORE BUILD_AFTER [design.svg ...]" >&2; exit 2; }
before=$1
after=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Paths with lines, a curve and an arc, scattered and coloured by a fixed
# sequence; the second design's paths lie on its edges.
for n in 2000 5000; do
  awk -v n="$n" 'BEGIN {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">"
    s = n
    for (i = 0; i < n; i++) {
      s = (s * 1103515245 + 12345) % 2147483648; x = (s % 96000) / 100
      s = (s * 1103515245 + 12345) % 2147483648; y = (s % 96000) / 100
      if (n == 5000 && i % 50 == 0) x = 0
      printf "<path id=\"p%d\" fill=\"#%06x\" d=\"M%.2f %.2f l20 0 l0 20 c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z\"/>\n", i, s % 16777216, x, y
    }
    print "</svg>"
  }' >"$out/paths-$n.svg"
done

designs=("$root"/tests/data/svg/*.svg "$out"/paths-*.svg "$@")
"$before/bench/svg_saved_files" "$out/before" "${designs[@]}" 2>/dev/null
"$after/bench/svg_saved_files" "$out/after" "${designs[@]}" 2>/dev/null
if diff -rq "$out/before" "$out/after"; then
  echo "the same saved files for all ${#designs[@]} designs"
else
  exit 1
fi
