#!/usr/bin/env bash
# Builds Vitanor twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test
# in both builds. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

for variant in build build-sanitize; do
  sanitize=OFF
  [ "$variant" = build-sanitize ] && sanitize=ON
  echo "== $variant: configure and build"
  cmake -S . -B "$variant" -G Ninja -DVITANOR_SANITIZE=$sanitize >/dev/null
  cmake --build "$variant" -j "$jobs"
  echo "== $variant: tests"
  ctest --test-dir "$variant" --output-on-failure -j "$jobs"
done
