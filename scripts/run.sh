#!/usr/bin/env bash
# Set up, build a release build and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFUNDAMIRA_TESTS=OFF >/dev/null
cmake --build build-release --target fundamira
exec ./build-release/fundamira "$@"
