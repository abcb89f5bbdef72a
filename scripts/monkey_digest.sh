#!/usr/bin/env bash
# The monkey's run must follow from its seed alone: runs it N times (default
# 20), two at a time, while the rest of the suite runs beside it, and checks
# that every run printed the same digest.
#   bash scripts/monkey_digest.sh BUILD_DIR [RUNS] [LOAD_BUILD_DIR]
# LOAD_BUILD_DIR: the build whose suite runs beside (default BUILD_DIR).
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-20}
loadbuild=$(cd "${3:-$build}" && pwd)
out=$(mktemp -d)
trap 'kill "$load" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$out"' EXIT

# The rest of the suite, over and over, as load beside the runs.
(
  while :; do
    ctest --test-dir "$loadbuild" -j2 -LE 'e2e|packaging' -E '^Monkey\.' >/dev/null 2>&1 || true
  done
) &
load=$!

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
start=$(date +%s)
seq "$runs" | xargs -P2 -I{} sh -c \
  '"$0/monkey_test" >"$1/run{}.log" 2>&1 || { echo "run {} failed:"; tail -20 "$1/run{}.log"; exit 255; }' \
  "$build" "$out"
grep -h '^monkey digest' "$out"/run*.log | sort | uniq -c
distinct=$(grep -h '^monkey digest' "$out"/run*.log | sort -u | wc -l)
found=$(grep -l '^monkey digest' "$out"/run*.log | wc -l)
echo "monkey digest: $found of $runs runs, $distinct distinct, $(($(date +%s) - start)) s"
[[ $found -eq $runs && $distinct -eq 1 ]]
