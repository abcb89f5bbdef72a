#!/usr/bin/env bash
# Set up, build and run every test: the normal build, a Release build, the
# core with clang, the fuzzers, then the tests again with the address and
# undefined-behaviour sanitizers. Warnings are errors in every build here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUNDAMIRA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# -O3 brings warnings of its own; the window and packaging tests have run above.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFUNDAMIRA_WERROR=ON >/dev/null
cmake --build build-release -j "$jobs"
(cd build-release && ctest --output-on-failure -j "$jobs" -LE 'e2e|packaging')

# The core and its tests with the other compiler.
core_tests=()
for src in tests/core/*_test.cpp; do core_tests+=("$(basename "$src" .cpp)"); done
CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFUNDAMIRA_WERROR=ON >/dev/null
cmake --build build-clang -j "$jobs" --target fundamira_core "${core_tests[@]}"
(cd build-clang && ctest --output-on-failure -j "$jobs" -L core)

# Fuzzing of the conversion and of whole passes, a minute each.
bash fuzz/run.sh 60

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUNDAMIRA_SANITIZE=ON \
  -DFUNDAMIRA_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j "$jobs" -LE e2e)
