#!/usr/bin/env bash
# Builds Vitanor and launches it; arguments go to the app (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/vitanor "$@"
