#!/usr/bin/env bash
# Formats C++ sources with the project's style (.clang-format) in place.
#   scripts/format.sh              every tracked .cpp and .h of the tree
#   scripts/format.sh FILE...      the files given
#   scripts/format.sh --check ...  changes nothing; lists the files that are
#                                  not formatted and fails when there are any
# Uses Debian's clang-format 14 (clang-format-14, else clang-format), with
# DORVIK_JOBS processes at once (default: the number of cores).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi

tool=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $tool ]]; then
  echo "clang-format is not installed (Debian package clang-format-14)" >&2
  exit 2
fi
if ! "$tool" --version | grep -q 'version 14\.'; then
  echo "warning: $("$tool" --version) is not clang-format 14; its output may differ" >&2
fi

files=()
if (($#)); then
  # Only C++ sources: clang-format would take any other file for C++.
  for file in "$@"; do
    case $file in
    *.cpp | *.h | *.hpp | *.cc) files+=("$file") ;;
    *) echo "format: $file is no C++ source; left as it is" >&2 ;;
    esac
  done
else
  cd "$root"
  while IFS= read -r -d '' file; do
    files+=("$file")
  done < <(git ls-files -z -- '*.cpp' '*.h')
fi
((${#files[@]})) || exit 0

jobs=${DORVIK_JOBS:-$(nproc)}
if ((check)); then
  # --dry-run names each file that would change in its warnings.
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$jobs" "$tool" --style=file --dry-run 2>"$report"; then
    grep -v 'code should be clang-formatted' "$report" | grep ': error: ' >&2 || cat "$report" >&2
    echo "clang-format failed" >&2
    exit 2
  fi
  mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: [a-z]*: code should be clang-formatted.*/\1/p' "$report" |
    sort -u)
  if ((${#unformatted[@]})); then
    printf '%s\n' "${unformatted[@]}"
    echo "${#unformatted[@]} file(s) not formatted; run scripts/format.sh on them" >&2
    exit 1
  fi
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$jobs" "$tool" --style=file -i
