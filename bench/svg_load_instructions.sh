#!/usr/bin/env bash
# Counts the instructions of one load into the design document, one QtSvg
# load and one write of the document, for each size given (default 2000
# 10000), under callgrind: unlike wall time, the counts repeat on a busy
# machine.
#
#   bench/svg_load_instructions.sh [build folder] [paths ...]
#
# SVG_LOAD_KIND=--flat or --editor counts that kind of design alone (by
# default both kinds are loaded and the counts are their sums).
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(2000 10000)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%8s %14s %14s %8s %14s\n' paths "document Ir" "QtSvg Ir" ratio "write Ir"
for n in "${sizes[@]}"; do
  valgrind --tool=callgrind --callgrind-out-file="$out/$n.out" "$build/bench/svg_load_bench" --runs 1 ${SVG_LOAD_KIND:-} "$n" \
    >/dev/null 2>&1 || true  # slow under valgrind: the bench's own time check fails
  callgrind_annotate --inclusive=yes "$out/$n.out" 2>/dev/null >"$out/$n.txt"
  stage() { grep -E "[?]:\(anonymous namespace\)::$1\(" "$out/$n.txt" | head -1 | awk '{gsub(",", "", $1); print $1}'; }
  load=$(stage loadDocument)
  qt=$(stage loadQtSvg)
  write=$(stage writeDocument)
  printf '%8d %14s %14s %8s %14s\n' "$n" "$load" "$qt" "$(awk -v a="$load" -v b="$qt" 'BEGIN { printf "%.2f", a / b }')" "$write"
done
