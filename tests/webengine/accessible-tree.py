#!/usr/bin/python3
"""Prints the accessible tree of one process as a screen reader reads it over AT-SPI.

usage: accessible-tree.py PID
One line per node, depth first: its depth, role, name and whether it has the focus, separated by
tabs. Prints nothing when no application of that process is on the accessibility bus.
"""
import sys

import pyatspi
from gi.repository import Atspi

MAX_NODES = 2000

# A call the application has not answered within 800 ms (the library's default) fails, and its
# node reads as nameless or gone: an application in the sanitizer build on a busy machine can
# take longer than that, so every reader here waits as long as a test waits.
Atspi.set_timeout(180_000, 180_000)


def walk(node, depth, out):
    if node is None or len(out) >= MAX_NODES:
        return
    try:
        focused = node.getState().contains(pyatspi.STATE_FOCUSED)
        name = (node.name or "").replace("\t", " ").replace("\n", " ")
        out.append(f"{depth}\t{node.getRoleName()}\t{name}\t{'focused' if focused else ''}")
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a node that went while it was read
        return
    for child in children:
        walk(child, depth + 1, out)


def walk_process(pid, out, prepare=lambda app: app):
    """Walks each application of process `pid`, as `prepare` gives it."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                walk(prepare(app), 0, out)
        except Exception:
            continue


def main():
    out = []
    walk_process(int(sys.argv[1]), out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
