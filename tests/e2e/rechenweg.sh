#!/usr/bin/env bash
# The Rechenweg window of the real program: opened with Alt+W, it follows
# each pass (start-up, a cone, a failed one) on the screen and in its copy.
# Usage: rechenweg.sh PATH-TO-FUNDAMIRA [DIR]   (DIR keeps the pictures)
set -euo pipefail
app=${1:?usage: rechenweg.sh PATH-TO-FUNDAMIRA [DIR]}
keep=${2-}
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/x11.sh"

rechenweg_windows() { xdotool search --all --onlyvisible --pid "$X11_APP_PID" --name '^Rechenweg$'; }
find_rechenweg() {
  X11_FOUND=$(rechenweg_windows 2>/dev/null | head -1)
  [[ -n $X11_FOUND ]]
}

# The error box: a visible window of the program that is neither of the two.
error_box() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$X11_APP_PID" 2>/dev/null); do
    [[ $w != "$X11_APP_WIN" && $w != "$rw" ]] && X11_FOUND=$w && return 0
  done
  return 1
}
no_error_box() { ! error_box; }

# copy WHAT: the window's copy button (Alt+K there); sets text.
copy() {
  x11_focus "$rw"
  x11_clip_arm
  x11_key alt+k
  x11_clip_wait "$1: Kopieren"
  xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx text/html ||
    x11_fail "$1: no HTML on the clipboard"
  text=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)
  [[ -n $text ]] || x11_fail "$1: no text on the clipboard"
}

# shot WHAT FILE: the Rechenweg window as on the screen, once all input is
# painted; it must be the window's size and hold text (dark pixels) on its
# light background. The main window has the focus, the edit in it keeps it:
# leaving the edit would calculate once more.
shot() {
  local size dark
  x11_focus "$X11_APP_WIN"
  x11_corner Empty
  xdotool mousemove "$X11_X" "$X11_Y"
  x11_sync
  import -window "$rw" -strip "$X11_TMP/$2"
  size=$(identify -format %wx%h "$X11_TMP/$2")
  [[ $size == "$rw_size" ]] || x11_fail "$1: picture is $size, the window $rw_size"
  dark=$(convert "$X11_TMP/$2" -colorspace Gray -threshold 50% -format '%[fx:int(w*h*(1-mean))]' info:)
  ((dark > 500)) || x11_fail "$1: only $dark dark pixels, no text in the window"
  [[ -z $keep ]] || cp "$X11_TMP/$2" "$keep/"
  x11_ok "$1: $size, $dark dark pixels"
}

# same A B: two pictures equal to the pixel.
same() { [[ $(compare -metric AE "$X11_TMP/$1" "$X11_TMP/$2" null: 2>&1 || true) == 0 ]]; }

[[ -z $keep ]] || mkdir -p "$keep"
x11_start_server
x11_start_app "$app"

x11_key alt+w
x11_poll "$X11_LIMIT" find_rechenweg || x11_fail "Alt+W opened no window 'Rechenweg'"
rw=$X11_FOUND
# The program gives it the focus once it is mapped, which may be later.
x11_poll "$X11_LIMIT" x11_focus_is "$rw" || x11_fail "Alt+W: the window 'Rechenweg' has no focus"
eval "$(xdotool getwindowgeometry --shell "$rw" | grep -E '^(WIDTH|HEIGHT)=')"
rw_size=${WIDTH}x${HEIGHT}
x11_ok "Alt+W: window 'Rechenweg', $rw_size"
shot "start-up" start.png
copy "start-up"
[[ $text == *"a1,a2 und h gegeben"* ]] || x11_fail "start-up: the copy misses the status: $text"
start_text=$text

# A second Alt+W brings the same window, no second one: once the window
# has the focus again the command ran, and after a round trip through the
# program whatever it showed is mapped.
x11_focus "$X11_APP_WIN"
x11_key alt+w
x11_poll "$X11_LIMIT" x11_focus_is "$rw" || x11_fail "a second Alt+W: the window 'Rechenweg' has no focus"
x11_focus "$X11_APP_WIN"
x11_sync
n=$(rechenweg_windows | wc -l)
((n == 1)) || x11_fail "a second Alt+W: $n windows 'Rechenweg'"
x11_ok "a second Alt+W: still one window"

x11_focus "$X11_APP_WIN"
x11_set n 0
x11_key Return
shot "cone" kegel.png
same start.png kegel.png && x11_fail "cone: the window shows the start-up text still"
copy "cone"
[[ $text != "$start_text" && $text == *Kegel* ]] || x11_fail "cone: the copy is not the cone's: $text"
x11_ok "cone: the window and its copy follow"

x11_focus "$X11_APP_WIN"
x11_set r1 abc
x11_key Return
x11_poll "$X11_LIMIT" error_box || x11_fail "no error box for r1 'abc'"
x11_focus "$X11_FOUND"
x11_key Return
x11_poll "$X11_LIMIT" no_error_box || x11_fail "the error box did not go away with Enter"
shot "failure" fehler.png
same kegel.png fehler.png && x11_fail "failure: the window shows the cone still"
copy "failure"
[[ $text == *abc* ]] || x11_fail "failure: the copy does not name the error: $text"
x11_ok "failure: the window says which error ended the pass"

x11_focus "$X11_APP_WIN"
x11_set r1 8
x11_key Return
shot "r1 mended" kegel2.png
same kegel.png kegel2.png || x11_fail "r1 mended: the window differs from the same cone before"
x11_ok "r1 mended: the cone's text again"
