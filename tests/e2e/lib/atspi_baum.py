#!/usr/bin/python3
"""What a screen reader learns of a program's window through AT-SPI.

atspi_baum.py PID
    one line per control of the main window: "role<TAB>name<TAB>description"
atspi_baum.py PID --namen LAST
    prints "bereit" once the program knows it listens, then one line per name
    change it announces, "role<TAB>name<TAB>description", up to and with the
    line LAST
"""
import sys

import pyatspi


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


def listen(pid, last):
    def on_name(event):
        try:
            if event.source.get_process_id() != pid:
                return
            text = line(event.source)
        except Exception:
            return
        print(text, flush=True)
        # The program sends its events in order: after LAST, nothing that
        # came before it is still on the way.
        if text == last:
            pyatspi.Registry.stop()

    # The registration returns once the registry has told the programs; a
    # call the program answers after that shows that it has heard of it.
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    window = window_of(pid)
    if window is None:
        return 1
    window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("bereit", flush=True)
    pyatspi.Registry.start()
    return 0


def main():
    pid = int(sys.argv[1])
    if len(sys.argv) > 3 and sys.argv[2] == "--namen":
        return listen(pid, sys.argv[3])
    window = window_of(pid)
    if window is None:
        return 1
    for c in window:
        if c is not None:
            print(line(c))
    return 0


if __name__ == "__main__":
    sys.exit(main())
