#!/usr/bin/env bash
# What a screen reader learns of the real program through AT-SPI: a session
# bus and the accessibility bus of our own, the program under Xvfb, and the
# names of its edits, labels and status read back, before and after the
# switch to a cone.
# Usage: zugang.sh PATH-TO-FUNDAMIRA
set -euo pipefail
app=${1:?usage: zugang.sh PATH-TO-FUNDAMIRA}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR
source "$here/lib/x11.sh"

for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || x11_fail "$tool is missing (scripts/setup.sh installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || x11_fail "python3-pyatspi is missing"

x11_start_server

bus_ready() { [[ -s $X11_TMP/bus ]]; }
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$X11_TMP/bus" \
  2>"$X11_TMP/dbus.log" &
X11_PIDS+=($!)
x11_poll "$X11_LIMIT" bus_ready || x11_fail "no session bus: $(tail -3 "$X11_TMP/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$X11_TMP/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$X11_TMP/a11y.log" 2>&1 &
X11_PIDS+=($!)
a11y_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
x11_poll "$X11_LIMIT" a11y_ready || x11_fail "no accessibility bus: $(tail -3 "$X11_TMP/a11y.log")"
x11_ok "session bus and accessibility bus"

# Qt bridges to AT-SPI only when told that a screen reader listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x11_start_app "$app"

tree() {
  /usr/bin/python3 "$here/lib/atspi_baum.py" "$X11_APP_PID" >"$X11_TMP/baum" 2>"$X11_TMP/baum.err"
}
has() { grep -qxF "$1" "$X11_TMP/baum"; }

# expect WHEN OBJECTNAME=ROLE|NAME[|DESCRIPTION]...: each control is read
# with that role, name and description (empty when not given).
expect() {
  local when=$1 pair object rest role name description missing=()
  shift
  x11_poll "$X11_LIMIT" tree || x11_fail "$when: no window of the program over AT-SPI: $(tail -3 "$X11_TMP/baum.err")"
  for pair; do
    object=${pair%%=*} rest=${pair#*=}
    IFS='|' read -r role name description <<<"$rest"
    has "$role"$'\t'"$name"$'\t'"$description" || missing+=("$object as $role '$name' '$description'")
  done
  if ((${#missing[@]})); then
    cat "$X11_TMP/baum" >&2
    x11_fail "$when: not read over AT-SPI: ${missing[*]}"
  fi
  x11_ok "$when: $# controls read with their names"
}

expect "start-up" \
  Edit0="text|Ecken|Eckenzahl der Grundfläche, 0 für einen Kegelstumpf" \
  Edit1="text|a1|a1, untere Grundkante, in cm" Edit2="text|a2|a2, obere Grundkante, in cm" Edit3="text|h|h, Höhe, in cm" \
  Edit4="text|hs|hs, Seitenhöhe, in cm" Edit5="text|s|s, Seitenkante, in cm" Edit6="text|Gr1|Gr1, untere Grundfläche, in cm²" \
  Edit7="text|Gr2|Gr2, obere Grundfläche, in cm²" Edit8="text|V|V, Volumen, in cm³" Edit9="text|O|O, Oberfläche, in cm²" \
  Edit10="text|M|M, Mantel, in cm²" \
  Eckzahl="label|Ecken" Gs1="label|a1" Gs2="label|a2" Hoehe="label|h" Shoehe="label|hs" \
  Skante="label|s" Gfl1="label|Gr1" Gfl2="label|Gr2" Vol="label|V" Oberfl="label|O" \
  Mantel="label|M" Label12="label|0°" Label13="label|60°" Label14="label|1:1" \
  Label15="label|Farbig einzeichnen" Label1="label|Für die Berechnung verwenden:" \
  Feld="label|a1,a2 und h gegeben|Rechenstatus" \
  Zeichnung="image|Zeichnung|Pyramidenstumpf mit 4 Ecken, gezeichnet" \
  CheckBox1="check box|a1 gegeben" a1check="check box|a1 farbig einzeichnen" \
  Drehknopf3="scroll bar|Maßstab|1:1" \
  Edit11="text|α|α, Neigungswinkel der Seitenfläche, in Grad" Edit12="text|β|β, Neigungswinkel der Seitenkante, in Grad" \
  Edit13="text|H|H, Höhe der ganzen Pyramide, in cm" CheckBox12="check box|α gegeben" \
  CheckBox13="check box|β gegeben" CheckBox14="check box|H gegeben" Neigung1="label|α" \
  EinheitText="label|Einheit" Einheit="combo box|cm|Die Einheit aller Längen; LE: Zahlen ohne Einheit" \
  Durchmesser="check box|Durchmesser|Beim Kegel die Durchmesser d1 und d2 statt der Radien" \
  Liter="text|Volumen in Litern"

# The switch to a cone, heard as a screen reader hears it: the status is
# announced once, with its final text. The way back to the pyramid ends the
# listening: its status comes after everything the cone announced.
back=$'label\ta1,a2 und h gegeben\tRechenstatus'
/usr/bin/python3 "$here/lib/atspi_baum.py" "$X11_APP_PID" --namen "$back" >"$X11_TMP/namen" \
  2>"$X11_TMP/namen.err" &
listener=$!
X11_PIDS+=("$listener")
listening() { grep -qx bereit "$X11_TMP/namen" || x11_gone "$listener"; }
if ! x11_poll "$X11_LIMIT" listening || x11_gone "$listener"; then
  x11_fail "no AT-SPI listener: $(tail -3 "$X11_TMP/namen.err")"
fi
x11_set n 0
x11_key Return
x11_sync

expect "cone" Feld="label|Kegel|Rechenstatus" Gs1="label|r1" Gs2="label|r2" \
  Edit1="text|r1|r1, unterer Radius, in cm" Edit2="text|r2|r2, oberer Radius, in cm" \
  CheckBox2="check box|r2 gegeben" a2check="check box|r2 farbig einzeichnen" \
  Zeichnung="image|Zeichnung|Kegelstumpf, gezeichnet"

x11_set n 4
x11_key Return
x11_poll "$X11_LIMIT" x11_gone "$listener" ||
  x11_fail "back to the pyramid: its status was not announced in $X11_LIMIT s"
wait "$listener" || x11_fail "the AT-SPI listener failed: $(tail -3 "$X11_TMP/namen.err")"
x11_forget "$listener"
cone=$(awk -v last="$back" 'NR > 1 && $0 == last { exit } NR > 1' "$X11_TMP/namen")
status=$(grep -c $'\tRechenstatus$' <<<"$cone" || true)
if ! grep -qx $'label\tKegel\tRechenstatus' <<<"$cone" || ((status != 1)); then
  cat "$X11_TMP/namen" >&2
  x11_fail "cone: the status was not announced once as 'Kegel' ($status announcements)"
fi
x11_ok "cone: the new status 'Kegel' announced once"
