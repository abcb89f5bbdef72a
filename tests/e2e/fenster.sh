#!/usr/bin/env bash
# The real program in an X server of its own, worked with keys, clicks and the
# clipboard as a user would. Runs in the C locale: values read with a point.
# Usage: fenster.sh PATH-TO-FUNDAMIRA
set -euo pipefail
app=${1:?usage: fenster.sh PATH-TO-FUNDAMIRA}
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/x11.sh"

calculate() { x11_key Return; }

# A second visible window of the program: the error box.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$X11_APP_PID" 2>/dev/null); do
    [[ $w != "$X11_APP_WIN" ]] && X11_FOUND=$w && return 0
  done
  return 1
}
no_other_window() { ! other_window; }

clip_has_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }

x11_start_server

# Start-up empties the clipboard, whatever it held.
x11_clip_arm
x11_launch "$app"
x11_clip_wait "start-up"
if xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; then
  x11_fail "start-up left something on the clipboard"
fi
x11_ok "start-up emptied the clipboard"
x11_ready

x11_expect "start-up" n=4 a1=8.00 a2=0.00 h=4.00 hs=5.66 s=6.93 Gr1=64.00 Gr2=0.00 V=85.33 \
  O=154.51 M=90.51

# Leaving the a1 edit calculates as well, so after Enter a1 is read last:
# only Enter can have brought the values read before it.
x11_set n 6
x11_set a1 8
x11_set a2 3
x11_set h 4
calculate
x11_expect "hexagon after Enter" V=336.02 hs=5.89 s=6.40 Gr1=166.28 Gr2=23.38 O=384.19 \
  M=194.53 n=6 a2=3.00 h=4.00 a1=8.00

x11_set n 0
calculate
x11_expect "cone" V=406.31 n=0 r2=3.00 h=4.00 r1=8.00

x11_set r1 abc
calculate
x11_poll "$X11_LIMIT" other_window || x11_fail "no error box for r1 'abc'"
box=$X11_FOUND
x11_ok "error box $(xdotool getwindowname "$box" 2>/dev/null || true) for r1 'abc'"
x11_focus "$box"
x11_key Return
x11_poll "$X11_LIMIT" no_other_window || x11_fail "the error box did not go away with Enter"
x11_alive "$X11_APP_PID" || x11_fail "the program ended with the error box"
x11_focus "$X11_APP_WIN"
x11_set r1 8
calculate
x11_expect "error box dismissed, r1 mended" V=406.31 r1=8.00
other_window && x11_fail "an error box is open again after mending r1"

# One click, one box, also when the click takes the focus out of r1 (the a1
# edit), which calculates: with hs unreadable the box comes for leaving r1,
# and the click's own step or calculation must not raise a second one once
# the box is closed.
x11_set hs abc
for target in Drehknopf1 Berechnung; do
  x11_focus_edit r1
  x11_click "$target"
  x11_poll "$X11_LIMIT" other_window || x11_fail "no error box for a click on $target out of r1"
  x11_focus "$X11_FOUND"
  x11_key Return
  # A second box would come as soon as the first one closed.
  x11_poll "$X11_LIMIT" no_other_window ||
    x11_fail "one click on $target out of r1: the error box stays, or a second one came"
  x11_focus "$X11_APP_WIN"
  x11_sync
  other_window && x11_fail "a second error box from one click on $target out of r1"
  x11_ok "a click on $target out of r1: one error box"
done
x11_set hs 5
calculate
x11_expect "hs mended" V=406.31 hs=6.40

x11_clip_arm
x11_click BitBtn2
x11_clip_wait "copy button"
x11_poll "$X11_LIMIT" clip_has_png || x11_fail "copy button: no PNG on the clipboard"
xclip -o -selection clipboard -t image/png >"$X11_TMP/kopie.png"
size=$(identify -format %wx%h "$X11_TMP/kopie.png")
[[ $size == 600x600 ]] || x11_fail "copy button: image is $size, expected 600x600"
black=$(convert "$X11_TMP/kopie.png" -format %c histogram:info:- |
  awk '/#000000 /{sub(":", "", $1); print $1}')
((${black:-0} > 0)) || x11_fail "copy button: no black pixels (no frame) in the image"
# The same square read from the screen, from the drawing's top-left corner,
# once the button is painted released again.
x11_sync
x11_corner Zeichnung
import -window root -crop "600x600+$X11_X+$X11_Y" +repage "$X11_TMP/schirm.png"
differ=$(compare -metric AE "$X11_TMP/kopie.png" "$X11_TMP/schirm.png" null: 2>&1 || true)
[[ $differ == 0 ]] ||
  x11_fail "copy button: $differ pixels differ from the screen at $X11_X,$X11_Y, 600x600"
x11_alive "$X11_APP_PID" || x11_fail "copy button ended the program started without arguments"
x11_ok "copy button: 600x600 PNG, $black black pixels, equal to the screen from the drawing"

first_pid=$X11_APP_PID first_win=$X11_APP_WIN
x11_start_app "$app" Brief B
x11_click BitBtn2
x11_wait_exit "$X11_APP_PID" "started with 'Brief B', copy clicked"
((X11_EXIT == 0)) || x11_fail "started with 'Brief B': copy ended with exit code $X11_EXIT"
x11_ok "started with 'Brief B': the copy button ended the program with exit code 0"

X11_APP_PID=$first_pid X11_APP_WIN=$first_win
x11_alive "$X11_APP_PID" || x11_fail "the first program ended with the second"
x11_click BitBtn1
x11_wait_exit "$X11_APP_PID" "close button clicked"
((X11_EXIT == 0)) || x11_fail "close button: exit code $X11_EXIT"
x11_ok "close button: exit code 0"
