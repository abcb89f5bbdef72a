# Sourced by the end-to-end tests and scripts/screenshots.sh: an X server of
# our own, the program in it, and the mouse, keyboard and clipboard as a user
# has them. There is no window manager, so whatever it would do (giving the
# keyboard focus to a new window) is done here explicitly.
# shellcheck shell=bash disable=SC2034  # results are globals for the caller

X11_SCREEN_W=1024
X11_SCREEN_H=768
X11_PIDS=()
X11_TMP=""
X11_SENTINEL="--leer--$$--"

# Designed geometry (left top width height) of the controls we touch and of
# an empty spot right of them (where the pointer rests); the program scales
# every edge by screen height / 640.
declare -A X11_CONTROL=(
  [Edit0]="640 88 36 22" [Edit1]="578 133 98 22" [Edit2]="578 175 98 23"
  [Edit4]="578 261 98 23" [Zeichnung]="8 8 481 497" [Empty]="850 10 1 1"
  [BitBtn1]="688 440 98 85" [BitBtn2]="504 48 281 33"
  [CheckBox2]="509 176 20 16" [CheckBox4]="509 260 20 16" [CheckBox11]="509 24 212 16"
  [a1check]="677 136 20 16" [a2check]="677 180 20 16" [hcheck]="677 222 20 16"
  [hscheck]="677 264 20 16" [scheck]="677 308 20 16" [Berechnung]="688 392 98 33"
  [Drehknopf1]="24 520 137 12"
)
# How a user reaches each value edit: its label's accelerator, or a click
# where there is none (the corner count, the radii of the cone) or where "h"
# belongs to the height.
declare -A X11_EDIT=(
  [n]="click Edit0" [a1]="key alt+1" [a2]="key alt+2" [r1]="click Edit1" [r2]="click Edit2"
  [h]="key alt+h" [hs]="click Edit4" [s]="key alt+s" [Gr1]="key alt+g" [Gr2]="key alt+r"
  [V]="key alt+v" [O]="key alt+o" [M]="key alt+m"
)

x11_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

x11_ok() { echo "ok: $*"; }

# Alive and not yet a zombie waiting to be reaped.
x11_alive() {
  local state
  { read -r _ _ state _ </proc/"$1"/stat; } 2>/dev/null || return 1
  [[ $state != Z ]]
}

x11_gone() { ! x11_alive "$1"; }

x11_forget() {
  local i
  for i in "${!X11_PIDS[@]}"; do [[ ${X11_PIDS[i]} == "$1" ]] && unset 'X11_PIDS[i]'; done
  return 0
}

# x11_poll SECONDS COMMAND...: true as soon as COMMAND succeeds. SECONDS
# only guards against a program that never gets there: callers fail when it
# runs out, so it is generous (X11_LIMIT) wherever the program must answer.
X11_LIMIT=60
x11_poll() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

# Ends what we started, newest first: the programs, the clipboard helpers,
# the server last.
x11_cleanup() {
  local i pid
  for ((i = ${#X11_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${X11_PIDS[i]-}
    [[ -n $pid ]] || continue
    kill -TERM "$pid" 2>/dev/null || true
    x11_poll 5 x11_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  X11_PIDS=()
  [[ -z $X11_TMP ]] || rm -rf "$X11_TMP"
}

x11_display_ready() { [[ $(cat "$X11_TMP/display" 2>/dev/null) == *[0-9]* ]]; }

# Starts Xvfb on a free display and points every later client at it. The
# display admits only clients with a cookie made for this run: no other
# local client can look at the test or type into it. The program runs in the
# C locale, so its decimal separator is a point.
x11_start_server() {
  local tool cookie
  for tool in Xvfb xauth xdotool xclip import convert identify compare; do
    command -v "$tool" >/dev/null || x11_fail "$tool is missing (scripts/setup.sh installs it)"
  done
  X11_TMP=$(mktemp -d)
  trap x11_cleanup EXIT
  trap "exit 130" INT TERM HUP PIPE
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  [[ ${#cookie} == 32 ]] || x11_fail "no cookie for the display"
  # The server takes every cookie of its file, whatever display it names;
  # the clients' entry names the display once the server has chosen it.
  XAUTHORITY="$X11_TMP/xauthority"
  export XAUTHORITY
  : >"$XAUTHORITY"
  xauth -q add :0 MIT-MAGIC-COOKIE-1 "$cookie" || x11_fail "could not write the cookie"
  # -noreset: the server otherwise resets (and reads its cookies again) each
  # time its last client leaves, as after the checks below, and a client
  # connecting in that moment is turned away.
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -noreset -screen 0 "${X11_SCREEN_W}x${X11_SCREEN_H}x24" \
    -dpi 96 -nolisten tcp 3>"$X11_TMP/display" 2>"$X11_TMP/xvfb.log" &
  X11_PIDS+=($!)
  x11_poll "$X11_LIMIT" x11_display_ready || x11_fail "Xvfb did not start: $(tail -3 "$X11_TMP/xvfb.log")"
  DISPLAY=":$(tr -dc 0-9 <"$X11_TMP/display")"
  export DISPLAY
  xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" || x11_fail "could not write the cookie"
  xdotool getdisplaygeometry >/dev/null 2>&1 || x11_fail "the cookie does not open $DISPLAY"
  ! XAUTHORITY=/dev/null xdotool getdisplaygeometry >/dev/null 2>&1 ||
    x11_fail "$DISPLAY admits clients without the cookie"
  unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
    QT_STYLE_OVERRIDE QT_ENABLE_HIGHDPI_SCALING QT_QPA_PLATFORMTHEME
  export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$X11_TMP/run"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  x11_ok "Xvfb on $DISPLAY at ${X11_SCREEN_W}x${X11_SCREEN_H}, for the cookie only"
}

# --all: without it xdotool takes a window that has the name OR the pid, and
# finds another instance's window.
x11_find_window() {
  X11_FOUND=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1)
  [[ -n $X11_FOUND ]]
}

# x11_launch PROGRAM ARGS...: sets X11_APP_PID and X11_APP_WIN, the
# program's main window, as soon as it is on the screen.
x11_launch() {
  local program=$1 log
  shift
  log="$X11_TMP/app$((${#X11_PIDS[@]})).log"
  "$program" "$@" >"$log" 2>&1 &
  X11_APP_PID=$!
  X11_PIDS+=("$X11_APP_PID")
  x11_poll "$X11_LIMIT" x11_find_window "$X11_APP_PID" '^Fundamira ' ||
    x11_fail "no window from $program $* (log: $(head -3 "$log"))"
  X11_APP_WIN=$X11_FOUND
}

# Gives the new window the keyboard focus and waits until the program
# answers with a copy out of the focused corner-count edit. The window is
# viewable, so the focus is given at once, and the program reads the keys
# after it (X keeps the order): one try is enough, a second one would
# leave a stale copy in the way of the next read.
x11_ready() {
  x11_focus "$X11_APP_WIN"
  x11_clip_arm
  x11_key ctrl+a ctrl+c
  x11_clip_wait "copying the corner count at start"
}

x11_start_app() {
  x11_launch "$@"
  x11_ready
}

# Without a window manager the keyboard focus stays where it was put: the
# program moves it only to a window it opens (once that is mapped), and
# nobody moves it back when one closes.
x11_focus() { xdotool windowfocus --sync "$1"; }

x11_focus_is() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# x11_wait_exit PID WHAT: sets X11_EXIT to the exit code.
x11_wait_exit() {
  x11_poll "$X11_LIMIT" x11_gone "$1" || x11_fail "$2: the program still runs after $X11_LIMIT s"
  X11_EXIT=0
  wait "$1" || X11_EXIT=$?
  x11_forget "$1"
}

# Screen position of the centre of a control of window X11_APP_WIN, from
# its designed geometry scaled as the program does (halves away from zero).
x11_scale() { echo $(((2 * $1 * X11_SCREEN_H + 640) / 1280)); }

# Sets X, Y, WIDTH and HEIGHT of the main window.
x11_window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$X11_APP_WIN" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

x11_centre() {
  local l t w h
  read -r l t w h <<<"${X11_CONTROL[$1]:?unknown control $1}"
  x11_window_geometry
  X11_X=$((X + ($(x11_scale "$l") + $(x11_scale $((l + w)))) / 2))
  X11_Y=$((Y + ($(x11_scale "$t") + $(x11_scale $((t + h)))) / 2))
}

# Top-left corner of a control on the screen.
x11_corner() {
  local l t _
  read -r l t _ <<<"${X11_CONTROL[$1]:?unknown control $1}"
  x11_window_geometry
  X11_X=$((X + $(x11_scale "$l")))
  X11_Y=$((Y + $(x11_scale "$t")))
}

# The pointer arrives with a motion, as a hand brings it: a window mapped
# under a pointer that never moved misses the click.
x11_click() {
  x11_centre "$1"
  xdotool mousemove $((X11_X + 1)) $((X11_Y + 1)) mousemove "$X11_X" "$X11_Y" click 1
}

x11_key() { xdotool key --delay 40 "$@"; }

# The keys go to the main window, and the accelerators work only in the
# active window: the focus is put there first.
x11_focus_edit() {
  local how what
  read -r how what <<<"${X11_EDIT[$1]:?unknown edit $1}"
  x11_focus "$X11_APP_WIN"
  if [[ $how == key ]]; then x11_key "$what"; else x11_click "$what"; fi
}

# x11_set NAME TEXT: replaces the text of a value edit, as typed.
x11_set() {
  x11_focus_edit "$1"
  x11_key ctrl+a
  xdotool type --delay 40 "$2"
}

# Clipboard reads wait for a fresh copy: a helper owns the clipboard with a
# sentinel until the program takes it over, so a copy that never happened is
# never mistaken for one that did.
x11_clip_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }

x11_clip_arm() {
  printf %s "$X11_SENTINEL" >"$X11_TMP/sentinel"
  xclip -quiet -selection clipboard -i "$X11_TMP/sentinel" >/dev/null 2>&1 &
  X11_CLIP_PID=$!
  X11_PIDS+=("$X11_CLIP_PID")
  x11_poll "$X11_LIMIT" x11_clip_is "$X11_SENTINEL" || x11_fail "could not own the clipboard"
}

# x11_clip_wait WHAT: waits until the program took the clipboard over or
# emptied it.
x11_clip_wait() {
  x11_poll "$X11_LIMIT" x11_gone "$X11_CLIP_PID" ||
    x11_fail "$1: the clipboard still holds what was there before"
  wait "$X11_CLIP_PID" 2>/dev/null || true
  x11_forget "$X11_CLIP_PID"
}

# x11_read NAME: sets X11_VALUE to the text of a value edit, copied out of it.
x11_read() {
  x11_focus_edit "$1"
  x11_clip_arm
  x11_key ctrl+a ctrl+c
  x11_clip_wait "copying edit $1"
  X11_VALUE=$(xclip -o -selection clipboard 2>/dev/null) || X11_VALUE=""
}

# x11_expect WHEN NAME=VALUE...: every named edit shows its value.
x11_expect() {
  local when=$1 pair name want
  shift
  for pair; do
    name=${pair%%=*} want=${pair#*=}
    x11_read "$name"
    [[ $X11_VALUE == "$want" ]] || x11_fail "$when: $name shows '$X11_VALUE', expected '$want'"
  done
  x11_ok "$when: $*"
}

# x11_sync: the program has handled all input so far, and what that input
# changed is on the screen. A round trip is the copy of the values (Ctrl+
# Shift+C in the active main window), which changes nothing on the screen.
# Qt paints what one turn of its event loop changed in the next turn; each
# round trip is asked for once the one before has been answered, so it is
# handled in a later turn: the third comes after the paints of the input
# sent before the first, even when the first is handled with that input.
x11_sync() {
  local i
  for i in 1 2 3; do
    x11_clip_arm
    x11_key ctrl+shift+c
    x11_clip_wait "copying the values"
  done
}

# For pictures: the pointer where it lights up nothing, and all input so far
# handled and painted. The focus stays where the steps left it: moving it
# could calculate (leaving a1 does) and change what the picture shows.
x11_settle() {
  x11_corner Empty
  xdotool mousemove "$X11_X" "$X11_Y"
  x11_sync
}

# x11_grab FILE: the visible part of the main window.
x11_grab() {
  local w h
  x11_window_geometry
  w=$((X + WIDTH > X11_SCREEN_W ? X11_SCREEN_W - X : WIDTH))
  h=$((Y + HEIGHT > X11_SCREEN_H ? X11_SCREEN_H - Y : HEIGHT))
  import -window root -crop "${w}x${h}+${X}+${Y}" +repage -strip "$1"
}
