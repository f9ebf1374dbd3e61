#!/usr/bin/env bash
# Builds Vitanor and launches it; arguments go to the app (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Warnings stay warnings here: a newer compiler's new warning must not keep anyone from launching.
cmake -S . -B build -G Ninja -DVITANOR_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build -j "${VITANOR_JOBS:-$(nproc)}"
exec ./build/vitanor "$@"
