#!/usr/bin/env bash
# Compiles with clang every source the fuzz targets are built from: their
# entry files, the sources they compile themselves and those of every
# library they link (and the files generated for them). The fuzzing build
# (-DDORVIK_FUZZ=ON) is clang's, and code that GCC takes but clang rejects
# would break it unseen, since the test build is GCC's.
#
# Cheap by design: it runs after the test build and takes that build's
# compile commands and generated files, checks syntax and types only
# (-fsyntax-only: no code, no objects) and goes through ccache, so sources
# that did not change cost nothing the second time. Warnings are left to the
# GCC build. Without clang (install-deps.sh installs it) it says so and
# checks nothing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

CLANGXX=${DORVIK_CLANGXX:-clang++}
if ! command -v "$CLANGXX" >/dev/null; then
  echo "clang-fuzz-check: SKIPPED, $CLANGXX not found: the fuzz targets' sources were not compiled with clang"
  exit 0
fi
if [[ ! -f "$DORVIK_BUILD/compile_commands.json" ]]; then
  echo "clang-fuzz-check: no compile_commands.json in $DORVIK_BUILD: build first" >&2
  exit 1
fi
LAUNCHER=()
if command -v ccache >/dev/null; then
  LAUNCHER=(ccache)
  # As the build's launcher has it: a clone at another path hits the cache.
  export CCACHE_BASEDIR="$DORVIK_ROOT" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
fi

# The generated sources (moc, resources) must exist: build what the targets
# need up to their objects' inputs, which the test build has done already.
OUT="$DORVIK_BUILD/clang-fuzz-check"
mkdir -p "$OUT"
ninja -C "$DORVIK_BUILD" -t inputs dorvik_fuzz_replays > "$OUT/inputs.txt"

python3 - "$DORVIK_BUILD" "$OUT" "$CLANGXX" "${LAUNCHER[@]}" <<'PY'
import json, os, shlex, sys
build, out, clangxx, *launcher = sys.argv[1:]
inputs = {os.path.realpath(os.path.join(build, line.strip()))
          for line in open(os.path.join(out, "inputs.txt")) if line.strip()}
commands = []
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if source not in inputs:
        continue
    args = shlex.split(entry["command"])
    compiler = clangxx[:-2] if source.endswith(".c") and clangxx.endswith("++") else clangxx
    checked = list(launcher) + [compiler]
    i = 1
    while i < len(args):
        a = args[i]
        if a == "-o":
            # Nothing is written with -fsyntax-only; the name only keys the cache.
            target = os.path.join(out, "objects", args[i + 1])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            checked += ["-o", target]
            i += 2
            continue
        if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            # GCC's precompiled header beside it is not clang's: the header
            # itself is read (the driver would take the .gch for its own).
            checked += ["-Xclang", "-include", "-Xclang", args[i + 1]]
            i += 2
            continue
        if a == "-Winvalid-pch":
            i += 1
            continue
        checked.append(a)
        i += 1
    checked += ["-fsyntax-only", "-w"]
    commands.append((entry["directory"], source, checked))
with open(os.path.join(out, "commands.sh"), "w") as f:
    for directory, source, checked in sorted(commands, key=lambda c: c[1]):
        f.write("cd %s && %s\n" % (shlex.quote(directory), " ".join(shlex.quote(a) for a in checked)))
print(len(commands))
PY
count=$(wc -l < "$OUT/commands.sh")
start=$(date +%s)
failed=0
# One command a line; each line prints its source's errors and fails alone.
if ! tr '\n' '\0' < "$OUT/commands.sh" | xargs -0 -P "$DORVIK_JOBS" -n 1 bash -c > "$OUT/log.txt" 2>&1; then
  failed=1
fi
seconds=$(( $(date +%s) - start ))
if ((failed)); then
  grep -E "error:|fatal error:" "$OUT/log.txt" | head -50 >&2
  echo "clang-fuzz-check: FAILED: clang rejects sources of the fuzz targets (full log: $OUT/log.txt)" >&2
  exit 1
fi
echo "clang-fuzz-check: $count sources of the fuzz targets compile with clang (${seconds} s, $DORVIK_JOBS jobs)"
