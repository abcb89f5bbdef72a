#!/usr/bin/env bash
# Idle work: the real program, started under its own Xvfb screen (1024 x 768)
# and brought into each state with xdotool, is then left alone for ten
# seconds. Per state it reports the CPU time the process used (from
# /proc/PID/task/*/schedstat; utime + stime from /proc/PID/stat beside it, in
# 10 ms ticks) and the frames per second drawn into the drawing area and
# elsewhere in its window (from the X server's damage reports, see
# bildwaechter/main.cpp). Frames elsewhere are the text cursor of a focused
# edit, which Qt redraws twice a second. Passes cannot be seen from outside:
# a pass that changes nothing draws nothing.
#
# usage: bench/leerlauf.sh [BUILD_DIR] [SECONDS]   (defaults: build-bench, 10)
# Screenshots of each state are left in BUILD_DIR/leerlauf/.
set -euo pipefail

build=${1:-build-bench}
sekunden=${2:-10}
fundamira=$build/fundamira
waechter=$build/bench/bildwaechter
for f in "$fundamira" "$waechter"; do
  [[ -x $f ]] || { echo "missing: $f (build the benchmarks first)" >&2; exit 2; }
done
for t in Xvfb xdotool import; do
  command -v $t >/dev/null || { echo "missing: $t" >&2; exit 2; }
done
bilder=$build/leerlauf
mkdir -p "$bilder"

source "$(dirname "$0")/xvfb.sh"
# A point as decimal separator for the values typed below.
export LC_ALL=C.UTF-8

# The window fills the 1024 x 768 screen, so its controls sit at their
# designed places times 768/640. Centres of the controls used, and the
# drawing area:
declare -A at=(
  [Edit0]="790 119" [Edit4]="752 327" [Edit7]="752 481" [Edit9]="752 584" [Edit10]="752 637"
  [CheckBox1]="623 173" [CheckBox2]="623 221" [CheckBox3]="623 274" [CheckBox4]="623 322"
  [CheckBox7]="623 490" [CheckBox9]="623 581" [CheckBox10]="623 634"
  [a1check]="824 173" [a2check]="824 226" [hcheck]="824 276" [hscheck]="824 326"
  [scheck]="824 379" [Blink]="828 137")
zeichnung="10 10 577 596"

fenster=
klick() { for c in "$@"; do xdotool mousemove --window "$fenster" ${at[$c]} click 1; done; }
tippe() { klick "$1"; xdotool key ctrl+a; xdotool type --delay 20 "$2"; }
enter() { xdotool key Return; }

zustand_polygon() { :; }
zustand_kegel() {
  klick CheckBox1 CheckBox2 CheckBox3 CheckBox7 CheckBox9 CheckBox10
  tippe Edit0 0
  tippe Edit7 3.141593
  tippe Edit9 69.115038
  tippe Edit10 37.699112
  enter
  # The first result, rounded to two decimals, reads back a little changed;
  # once more, and the values stand and the status stays the solver's.
  sleep 0.5
  enter
}
zustand_fehler() {
  klick CheckBox2 CheckBox4
  tippe Edit4 3
  enter
}
zustand_blinken() { klick a1check a2check hcheck hscheck scheck Blink; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The same in nanoseconds, all threads.
ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
hz=$(getconf CLK_TCK)

messen() {
  local name=$1 was=$2 budget_ms=$3 budget_fps=$4
  "$fundamira" 2>"$tmp/$name.log" &
  prog_pid=$!
  fenster=$(xdotool search --sync --onlyvisible --name '^Fundamira ' | head -1)
  sleep 1
  "zustand_$name"
  # Out of the way, so no hover effect is drawn.
  xdotool mousemove 1023 767
  sleep 2
  import -window root "$bilder/$name.png"
  local vorher nachher ns_vorher ns_nachher zaehlung
  vorher=$(ticks "$prog_pid") ns_vorher=$(ns "$prog_pid")
  zaehlung=$("$waechter" zaehlen "$fenster" "$sekunden" $zeichnung)
  nachher=$(ticks "$prog_pid") ns_nachher=$(ns "$prog_pid")
  kill "$prog_pid"
  wait "$prog_pid" 2>/dev/null || true
  prog_pid=
  awk -v was="$was" -v t=$((nachher - vorher)) -v hz="$hz" -v s="$sekunden" -v z="$zaehlung" \
    -v genau=$((ns_nachher - ns_vorher)) \
    -v bm="$budget_ms" -v bf="$budget_fps" 'BEGIN {
    split(z, n, " ")
    ms = t * 1000 / hz; genau /= 1e6
    zeichnung = n[2] / s; andere = (n[1] - n[2]) / s
    ok = genau <= bm && zeichnung <= bf
    printf "| idle %d s: %s | %.1f ms CPU (stat: %d ms); %.1f drawings/s, %.1f other frames/s | ≤ %d ms, ≤ %d drawing/s | %s |\n",
      s, was, genau, ms, zeichnung, andere, bm, bf, ok ? "holds" : "over" }'
}

# Still states: nothing to draw, at most one 10 ms tick of stray work. With
# blinking, one drawing a second and what it costs.
messen polygon "polygon body (start-up)" 20 0
messen kegel "cone mode, status not \"Kegel\"" 20 0
messen fehler "failed pass (red edits)" 20 0
messen blinken "blinking on" 100 1
echo "screenshots: $bilder/"
