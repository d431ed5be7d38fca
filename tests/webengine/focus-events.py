#!/usr/bin/python3
"""Writes down what a screen reader is told of one process's focus, over AT-SPI.

usage: focus-events.py PID
Prints "ready" once it listens. Then, for each node of that process that gains the focus (what a
screen reader speaks), a line "focus", role, name; for a text that a screen reader speaks as it
comes, a line "name" (the new name of a node), "description" (its new description) or
"announcement", then role, text; and "marker" when the process's window changes its name (a
process sends that to learn that every event it sent before has been printed). When its standard
input closes it prints the process's accessible tree as it is then, one line per node as
accessible-tree.py prints it, after "node"; then it ends. Fields are separated by tabs.
"""
import importlib.util
import os
import sys

import pyatspi
from gi.repository import GLib

# The tree as accessible-tree.py reads it.
_spec = importlib.util.spec_from_file_location(
    "accessible_tree", os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessible-tree.py"))
accessible_tree = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(accessible_tree)


def text(value):
    return (value or "").replace("\t", " ").replace("\n", " ")


def say(*fields):
    print("\t".join(str(field) for field in fields), flush=True)


def main():
    pid = int(sys.argv[1])

    def on_focus(event):
        if not event.detail1:
            return
        try:
            if event.source.get_process_id() != pid:
                return
            say("focus", event.source.getRoleName(), text(event.source.name))
        except Exception:  # a node that went before it was read
            return

    def on_input(source, condition):
        if condition & GLib.IO_IN and sys.stdin.buffer.raw.read(4096):
            return True
        desktop = pyatspi.Registry.getDesktop(0)
        nodes = []
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    accessible_tree.walk(app, 0, nodes)
            except Exception:
                continue
        for node in nodes:
            say("node", node)
        pyatspi.Registry.stop()
        return False

    def on_spoken(event):
        try:
            if event.source.get_process_id() != pid:
                return
            role = event.source.getRoleName()
            words = text(event.any_data if isinstance(event.any_data, str) else "")
            if event.type.startswith("object:property-change:accessible-name"):
                say("marker") if role == "frame" else say("name", role, words)
            elif event.type.startswith("object:property-change:accessible-description"):
                say("description", role, words)
            else:
                say("announcement", role, words)
        except Exception:  # a node that went before it was read
            return

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_spoken, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description", "object:announcement")
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, on_input)
    say("ready")
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
