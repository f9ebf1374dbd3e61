#!/usr/bin/env bash
# Builds Vitanor four times (plain, AddressSanitizer + UndefinedBehaviorSanitizer, the optimised
# Release type a packager builds, and with clang) with warnings as errors, and runs every test in
# each build; then runs each fuzzer for 20 s (scripts/fuzz.sh), the web build's tests and the
# Debian package's check (scripts/package.sh). Installs what is missing first. The plain build
# goes to build-test, so that build/ stays scripts/run.sh's own, without -Werror.
# VITANOR_JOBS sets the number of parallel jobs of every script (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${VITANOR_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

for variant in build-test build-sanitize build-release build-clang; do
  options=(-DVITANOR_WARNINGS_AS_ERRORS=ON -DVITANOR_SANITIZE=OFF)
  [ "$variant" = build-sanitize ] && options+=(-DVITANOR_SANITIZE=ON)
  [ "$variant" = build-release ] && options+=(-DCMAKE_BUILD_TYPE=Release)
  [ "$variant" = build-clang ] && options+=(-DCMAKE_CXX_COMPILER=clang++)
  echo "== $variant: configure and build"
  cmake -S . -B "$variant" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$variant" -j "$jobs"
  echo "== $variant: tests"
  ctest --test-dir "$variant" --output-on-failure -j "$jobs"
done

echo "== fuzzers: 20 s each"
bash scripts/fuzz.sh 20

echo "== web: build and tests"
bash scripts/web-test.sh

echo "== package: build, unpack, run"
bash scripts/package.sh
