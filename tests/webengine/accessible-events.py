#!/usr/bin/python3
"""Prints, as they come, the AT-SPI events of one process that a screen reader speaks.

usage: accessible-events.py PID
Prints "listening" once it listens, then one line per event, its fields separated by tabs:
  focus        ROLE NAME   an object took the focus (what a screen reader follows and speaks)
  name         ROLE TEXT   the focused object's new name (spoken)
  description  ROLE TEXT   the focused object's new description (spoken)
  announcement ROLE TEXT   a message for the screen reader to speak
  marker                   the application's window changed its name: the process sends it to
                           mark that every event it sent before has been printed
Ends when its standard input closes.
"""
import sys

import pyatspi
from gi.repository import GLib


def text_of(value):
    return (value if isinstance(value, str) else "").replace("\t", " ").replace("\n", " ")


def main():
    pid = int(sys.argv[1])
    processes = {}

    def from_process(event):
        try:
            app = event.source.getApplication()
            if app not in processes:
                processes[app] = app.get_process_id()
            return processes[app] == pid
        except Exception:  # an object that went while it was read
            return False

    def on_event(event):
        if not from_process(event):
            return
        try:
            role = event.source.getRoleName()
            kind = event.type
            if kind.startswith("object:state-changed:focused") and event.detail1 == 1:
                line = ["focus", role, text_of(event.source.name)]
            elif kind.startswith("object:property-change:accessible-name"):
                line = ["marker"] if role == "frame" else ["name", role, text_of(event.any_data)]
            elif kind.startswith("object:property-change:accessible-description"):
                line = ["description", role, text_of(event.any_data)]
            elif kind.startswith("object:announcement"):
                line = ["announcement", role, text_of(event.any_data)]
            else:
                return
        except Exception:
            return
        print("\t".join(line), flush=True)

    # All of "object:", so that the application sends every kind of object event from the start.
    pyatspi.Registry.registerEventListener(on_event, "object:")

    def on_input(source, condition):
        if not sys.stdin.readline():
            pyatspi.Registry.stop()
            return False
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
