#!/usr/bin/env bash
# Builds the web app into build-web/site (and the headless driver for node), installing what is
# missing first; the build prints what the page loads, gzipped, against its budget.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh web
deps=$(bash scripts/web-deps.sh)
# emscripten's optimising linker needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
  -DVITANOR_WEB_DEPS="$deps" -DCMAKE_BUILD_TYPE=MinSizeRel -DVITANOR_WARNINGS_AS_ERRORS=ON >/dev/null
jobs=${VITANOR_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}
cmake --build build-web -j "$jobs"
