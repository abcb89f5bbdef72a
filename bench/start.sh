#!/usr/bin/env bash
# Start-up against the floor: fundamira and the reference window, alternating,
# each started under its own Xvfb screen (1024 x 768) and watched from outside.
#
# What is measured, per run:
#  - frame: milliseconds from the fork of the program to its first complete
#    frame, i.e. the moment the X server has had every on-screen pixel of the
#    program's first mapped top-level window drawn at least once (damage
#    reports, see bildwaechter/main.cpp); the window's map time is shown too.
#  - CPU: the program's CPU time up to that frame (all threads, from
#    /proc/PID/task/*/schedstat), which the other users of a shared machine
#    disturb less than the frame time.
#  - memory: peak resident set size from /usr/bin/time -v. Both programs have
#    their X connection closed as soon as the frame is seen, so both are
#    measured to the same point.
# One unmeasured start of each warms the file cache.
#
# usage: bench/start.sh [BUILD_DIR] [RUNS]   (defaults: build-bench, 10)
# Prints the details, then table rows ("| ... |") with medians and ratios.
set -euo pipefail

build=${1:-build-bench}
runs=${2:-10}
fundamira=$build/fundamira
referenz=$build/bench/referenz
waechter=$build/bench/bildwaechter
for f in "$fundamira" "$referenz" "$waechter" /usr/bin/time; do
  [[ -x $f ]] || { echo "missing: $f (build the benchmarks first)" >&2; exit 2; }
done

source "$(dirname "$0")/xvfb.sh"

# One start: appends "map_ms frame_ms cpu_ms peak_kb" to $tmp/NAME.
messen() {
  local name=$1 prog=$2 zeiten kb
  zeiten=$("$waechter" start /usr/bin/time -v -o "$tmp/time.txt" "$prog" 2>"$tmp/stderr.log") || {
    echo "$name: no first frame" >&2
    cat "$tmp/stderr.log" >&2
    exit 1
  }
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time.txt")
  echo "$zeiten $kb" >>"$tmp/$name"
}

# Median of column COL of file F.
median() {
  sort -g -k"$2,$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

messen warm "$referenz"
messen warm "$fundamira"
for i in $(seq "$runs"); do
  messen referenz "$referenz"
  messen fundamira "$fundamira"
done

echo "runs: $runs each, alternating (map ms, frame ms, CPU ms, peak KiB):"
paste -d' ' <(sed 's/^/fundamira /' "$tmp/fundamira") <(sed 's/^/referenz /' "$tmp/referenz")
fm_map=$(median "$tmp/fundamira" 1) rf_map=$(median "$tmp/referenz" 1)
fm_bild=$(median "$tmp/fundamira" 2) rf_bild=$(median "$tmp/referenz" 2)
fm_cpu=$(median "$tmp/fundamira" 3) rf_cpu=$(median "$tmp/referenz" 3)
fm_kb=$(median "$tmp/fundamira" 4) rf_kb=$(median "$tmp/referenz" 4)
echo "medians: map $fm_map / $rf_map ms, first frame $fm_bild / $rf_bild ms," \
  "CPU $fm_cpu / $rf_cpu ms, peak $fm_kb / $rf_kb KiB"

zeile() {
  awk -v was="$1" -v fm="$2" -v rf="$3" -v e="$4" -v budget="${5:-1}" 'BEGIN {
    r = fm / rf
    printf "| %s | %.1f %s, reference %.1f %s: %.2f× | %s | %s |\n", was, fm, e, rf, e, r,
      budget ? "≤ 1.25×" : "—",
      !budget ? "—" : r <= 1.25 ? "holds" : sprintf("over by %.1f %%", (r / 1.25 - 1) * 100) }'
}
zeile "start-up to first complete frame, median of $runs" "$fm_bild" "$rf_bild" ms
zeile "CPU time to first frame, median of $runs" "$fm_cpu" "$rf_cpu" ms 0
zeile "peak memory to first frame, median of $runs" "$(awk -v k="$fm_kb" 'BEGIN {print k / 1024}')" \
  "$(awk -v k="$rf_kb" 'BEGIN {print k / 1024}')" MiB
