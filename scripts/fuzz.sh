#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, float-to-integer conversions included, no recovery) in build-fuzz
# and runs each on its committed corpus for SECONDS (default 600: the release check);
# scripts/test.sh runs them for 20 s each. Inputs found meanwhile go to build-fuzz/corpus/NAME;
# a failing input is saved as build-fuzz/findings/NAME-crash-... and makes the exit status 1.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash scripts/setup.sh

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVITANOR_FUZZ=ON -DVITANOR_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j "${VITANOR_JOBS:-$(nproc)}"
mkdir -p build-fuzz/findings

status=0
for source in tests/fuzz/*_fuzzer.cpp; do
  name=$(basename "$source" _fuzzer.cpp)
  mkdir -p "build-fuzz/corpus/$name"
  log="build-fuzz/$name.log"
  echo "== fuzz: $name for $seconds s"
  if build-fuzz/tests/fuzz/"${name}_fuzzer" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
       "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed 's/^stat::number_of_executed_units: */   inputs run: /'
  else
    echo "fuzz: $name failed on an input; see $log and build-fuzz/findings/" >&2
    status=1
  fi
done
exit $status
