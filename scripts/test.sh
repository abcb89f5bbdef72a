#!/usr/bin/env bash
# Set up, build and run every test: the normal build, the fuzzers, then the
# tests again with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# Fuzzing of the conversion and of whole passes, a minute each.
bash fuzz/run.sh 60

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUNDAMIRA_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j "$jobs" -LE e2e)
