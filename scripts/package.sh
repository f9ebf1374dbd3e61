#!/usr/bin/env bash
# Builds the Debian package (Release, without tests and benchmarks) in build-package with CPack,
# then unpacks it into an empty folder and runs one scenario from that copy, through its own
# bin/vitanor, so that a file the package leaves out shows. With --install (as root, or with
# sudo) it also installs the package with apt-get, runs the same scenario from /usr/bin and
# removes the package again. Prints the package's path last.
#   scripts/package.sh [--install]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${VITANOR_JOBS:-$(nproc)}

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVITANOR_BUILD_TESTS=OFF \
  -DVITANOR_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-package -j "$jobs"
rm -f build-package/vitanor_*.deb
(cd build-package && cpack -G DEB >/dev/null)
package=$(ls "$PWD"/build-package/vitanor_*.deb)

scenario=tests/scenarios/body_mass_index
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() { # runs the scenario with the program $1
  "$1" --headless --scene Main --locale en-US --store "$work/settings" --script "$scenario.txt" \
    >"$work/actual.txt"
  diff -u "$scenario.txt" "$work/actual.txt"
  rm -f "$work/settings"
}

dpkg-deb -x "$package" "$work/root"
check "$work/root/usr/bin/vitanor"
echo "package: $(basename "$package") unpacked and ran $(basename "$scenario")"

if [ "${1:-}" = --install ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$package" >/dev/null
  check /usr/bin/vitanor
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q vitanor >/dev/null
  echo "package: installed with apt-get, ran $(basename "$scenario") from /usr/bin, removed"
fi
echo "$package"
