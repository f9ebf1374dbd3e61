#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vitanor need.
# Idempotent: packages already present are left alone. Needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  clang clang-format
  libgtest-dev libgmock-dev
  libicu-dev libpcre2-dev libpugixml-dev
  qt6-base-dev qt6-declarative-dev qt6-svg-dev libfontconfig-dev
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
  libgl-dev libvulkan-dev
  # for the tools that rebuild the shipped fonts and pictures
  fonts-noto-core python3-fonttools librsvg2-bin
  # the Debian package (scripts/package.sh) and the checks of its desktop entry and metadata
  dpkg-dev appstream desktop-file-utils
  # for the tests of the real window: an X server of their own, real input, and the X libraries
  # they read the window's pixels and frames with
  xvfb xdotool libx11-6 libxdamage1
  # the screen reader test: the real window read over the accessibility bus
  x11-utils dbus at-spi2-core python3-pyatspi
)
# "setup.sh web": also the web build's compiler, the unpacker of Debian's source packages its
# libraries build from, the browsers its tests drive (Chromium, and WebKitGTK's through its
# WebDriver), the compressor of the page's fonts, and the gzip encoder of the site's compressed
# copies.
if [ "${1:-}" = web ]; then
  packages+=(emscripten chromium webkit2gtk-driver woff2 zopfli)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
