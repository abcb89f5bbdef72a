#!/usr/bin/env bash
# Builds the fuzz targets with clang against the core sources and runs each
# for SECONDS (default 60). Exits non-zero on the first finding; the input
# that found it is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
targets=(umwandlung_fuzz durchlauf_fuzz)
flags=(-std=c++20 -O1 -g -Wall -Wextra -Werror -Isrc -Itests
       -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
       -fno-omit-frame-pointer)
mkdir -p "$out/obj" "$out/artifacts"

objs=()
for src in src/calc/*.cpp src/input/*.cpp src/view/*.cpp src/pass/*.cpp; do
  obj="$out/obj/$(basename "${src%.cpp}").o"
  if [[ ! "$obj" -nt "$src" ]] || [[ -n "$(find src -name '*.h' -newer "$obj")" ]]; then
    clang++ "${flags[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj"
  fi
  objs+=("$obj")
done

for t in "${targets[@]}"; do
  clang++ "${flags[@]}" -fsanitize=fuzzer "fuzz/$t.cpp" "${objs[@]}" -o "$out/$t"
done

for t in "${targets[@]}"; do
  # New inputs go to the working corpus; the committed one is only read.
  mkdir -p "$out/corpus/$t"
  log="$out/$t.log"
  status=0
  dict=()
  [[ -f "fuzz/$t.dict" ]] && dict=(-dict="fuzz/$t.dict")
  "$out/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$t-" "$out/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 ||
    status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if ((status != 0)); then
    tail -n 40 "$log"
    echo "$t: FINDING after ${runs:-?} executions (exit $status), see $log and $out/artifacts/"
    exit 1
  fi
  echo "$t: ${runs:-?} executions in ${seconds} s, no finding"
done
