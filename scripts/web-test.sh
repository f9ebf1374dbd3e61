#!/usr/bin/env bash
# Builds the web app and runs its tests: every scenario through the wasm headless driver under
# node, the number symbols against ICU's, and the page end to end in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/web-build.sh
(cd tests/web/e2e && npm ci --no-audit --no-fund --loglevel=error)
ctest --test-dir build-web --output-on-failure -j "${VITANOR_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}"
echo "web: built and tested in $(($(date +%s) - start)) s"
