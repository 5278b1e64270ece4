# Shared by the build scripts: where the sources and the build folder are.
DORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DORVIK_BUILD=${DORVIK_BUILD_DIR:-$DORVIK_ROOT/build}
DORVIK_JOBS=${DORVIK_JOBS:-$(nproc)}

dorvik_configure_and_build() {
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  if [[ ! -f "$DORVIK_BUILD/CMakeCache.txt" ]]; then
    cmake -S "$DORVIK_ROOT" -B "$DORVIK_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
  else
    cmake -S "$DORVIK_ROOT" -B "$DORVIK_BUILD" >/dev/null
  fi
  cmake --build "$DORVIK_BUILD" --parallel "$DORVIK_JOBS" "$@"
}
