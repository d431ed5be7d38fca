#!/usr/bin/python3
"""Prints the accessible tree of one process as a screen reader reads it over AT-SPI.

usage: accessible-tree.py PID
One line per node, depth first: its depth, role, name and whether it has the focus, separated by
tabs. Prints nothing when no application of that process is on the accessibility bus.
"""
import sys

import pyatspi

MAX_NODES = 2000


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
