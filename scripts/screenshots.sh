#!/usr/bin/env bash
# Screenshots of the real window in an X server of its own, for the README
# and for looking at the layout.
# Usage: scripts/screenshots.sh OUTDIR [PATH-TO-FUNDAMIRA]   (default build/fundamira)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:?usage: screenshots.sh OUTDIR [PATH-TO-FUNDAMIRA]}
app=$(realpath "${2:-$root/build/fundamira}")
[[ -x $app ]] || { echo "no program at $app; build it first" >&2; exit 1; }
mkdir -p "$out"
# shellcheck source-path=SCRIPTDIR/..
source "$root/tests/e2e/lib/x11.sh"

shot() {
  x11_settle
  x11_grab "$out/$1"
  echo "wrote $out/$1"
}

x11_start_server
x11_start_app "$app"
# Start-up copied the corner count out of its edit: the caret to its end,
# out of the selection.
x11_key End
shot start.png

x11_set n 6
x11_set a1 8
x11_set a2 3
x11_set h 4
x11_key Return
for box in a1check a2check hcheck hscheck scheck CheckBox11; do x11_click "$box"; done
shot hexagon.png

# The Rechenweg window of that pass over the drawing, the values beside it:
# the whole screen. Once the window has taken the focus (when it is mapped),
# the main window gets it back for the round trips of the settling. Escape
# closes the window again.
x11_key alt+w
rechenweg() { xdotool search --all --onlyvisible --pid "$X11_APP_PID" --name '^Rechenweg$'; }
x11_poll "$X11_LIMIT" rechenweg >/dev/null || x11_fail "Alt+W opened no window 'Rechenweg'"
rw=$(rechenweg | head -1)
x11_poll "$X11_LIMIT" x11_focus_is "$rw" || x11_fail "Alt+W: the window 'Rechenweg' has no focus"
x11_focus "$X11_APP_WIN"
x11_settle
import -window root -strip "$out/rechenweg.png"
echo "wrote $out/rechenweg.png"
x11_focus "$rw"
x11_key Escape
closed() { ! rechenweg >/dev/null; }
x11_poll "$X11_LIMIT" closed || x11_fail "Escape left the window 'Rechenweg' open"
x11_focus "$X11_APP_WIN"

x11_set n 0
x11_key Return
shot kegel.png

# a1, h and hs given with h > hs: no body.
x11_set n 6
x11_click CheckBox2
x11_click CheckBox4
x11_set a1 8
x11_set h 5
x11_set hs 4
x11_key Return
shot fehler.png
