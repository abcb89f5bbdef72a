#!/usr/bin/python3
"""What a screen reader learns of a program's window through AT-SPI.

atspi_baum.py PID
    one line per control of the main window: "role<TAB>name<TAB>description"
atspi_baum.py PID --namen SECONDS
    prints "bereit" once listening, then for SECONDS one line per name change
    announced by the program: "role<TAB>name<TAB>description"
"""
import sys

import pyatspi
from gi.repository import GLib


def line(c):
    return f"{c.getRoleName()}\t{c.name}\t{c.description}"


def window_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        # The main window is the application's first child (a plain widget:
        # a filler, not a frame).
        if app.childCount > 0:
            return app[0]
    return None


def listen(pid, seconds):
    def on_name(event):
        try:
            if event.source.get_process_id() == pid:
                print(line(event.source), flush=True)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(300, lambda: print("bereit", flush=True) and False)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    return 0


def main():
    pid = int(sys.argv[1])
    if len(sys.argv) > 3 and sys.argv[2] == "--namen":
        return listen(pid, float(sys.argv[3]))
    window = window_of(pid)
    if window is None:
        return 1
    for c in window:
        if c is not None:
            print(line(c))
    return 0


if __name__ == "__main__":
    sys.exit(main())
