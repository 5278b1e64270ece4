#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Dorvik need.
# Idempotent: only what dpkg does not report as installed is fetched.
set -euo pipefail

PACKAGES=(
  # tool chain; lld links faster than the default linker (used when present)
  build-essential cmake ninja-build pkg-config ccache git lld
  # the source formatter of scripts/format.sh; clang with its sanitizer and
  # libFuzzer runtimes for the sanitized replay of the fuzz corpora
  # (scripts/fuzz-replay.sh) and the fuzzing build (-DDORVIK_FUZZ=ON)
  clang-format-14 clang libclang-rt-14-dev
  # Qt 5
  qtbase5-dev qtbase5-private-dev libqt5opengl5-dev libqt5sql5-sqlite
  qtdeclarative5-dev qtdeclarative5-private-dev qtquickcontrols2-5-dev
  qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-window2
  qml-module-qtquick-layouts qml-module-qtqml-models2 qml-module-qttest
  qml-module-qtquick-templates2 qml-module-qtgraphicaleffects
  qml-module-qtquick-dialogs qml-module-qt-labs-folderlistmodel
  qtwebengine5-dev libqt5webchannel5-dev libqt5svg5-dev qtconnectivity5-dev
  qttools5-dev qttools5-dev-tools
  # Qt's own catalogues (file dialog, standard buttons, print dialog) in the
  # languages the program ships
  qttranslations5-l10n
  # image processing, geometry, compression, crypto, devices, data
  libopencv-dev libpotrace-dev zlib1g-dev libssl-dev libhidapi-dev
  libusb-1.0-0-dev libpolyclipping-dev libheif-dev nlohmann-json3-dev libspng-dev
  libdeflate-dev
  # the default access list that keeps new entries of the data folder private
  libacl1-dev
  # the X client library the window stacking test reads the window manager's
  # stacking with
  libxcb1-dev
  # the desktop keyring (Secret Service) for the remembered sign-in
  qtkeychain-qt5-dev
  # picture formats read through Qt (tiff, webp, tga, hdr) and Qt's HEIF
  # plugin on libheif (HEIC pictures)
  qt5-image-formats-plugins kimageformat-plugins
  # reference SVG renderer the import tests compare against, the standard
  # Ymodem receiver (rb) the firmware sender is tested against, and the
  # potrace program the tracing benchmarks compare against
  librsvg2-bin lrzsz potrace
  # headless display and software GL for Qt Quick tests, fonts, and the
  # window manager of the first-run road test (full screen and restore);
  # the URW fonts give the road tests a script font of the computer (Z003);
  # the text tests draw Latin, Arabic and Hebrew in DejaVu Sans, Chinese in
  # Noto Sans CJK SC and Arabic in Nimbus Sans (URW), and fail without them
  xvfb xauth libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core fonts-noto-cjk fonts-urw-base35 openbox
)

# One query for all packages; names dpkg does not know are simply absent.
declare -A installed=()
while read -r name status; do
  if [[ "$status" == "install ok installed" ]]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  SUDO=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
