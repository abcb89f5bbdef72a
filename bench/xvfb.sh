# Sourced by the bench scripts: a temporary folder in $tmp and a screen of
# their own, 1024 x 768 with no window manager, in DISPLAY. At exit the
# program in $prog_pid (if any), the screen and the folder go.
# -noreset: the screen would otherwise restart whenever its last client ends,
# and refuse the next one meanwhile.

tmp=$(mktemp -d)
export XDG_RUNTIME_DIR=$tmp
xvfb_pid= prog_pid=
aufraeumen() {
  if [[ -n $prog_pid ]]; then kill "$prog_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s $tmp/display ]] && break; sleep 0.05; done
[[ -s $tmp/display ]] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 2; }
export DISPLAY=:$(cat "$tmp/display")
