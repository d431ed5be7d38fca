#!/usr/bin/python3
"""Writes down what a screen reader is told of one process's focus, over AT-SPI.

usage: focus-events.py PID
Prints "ready" once it listens. Then, for each node of that process that gains the focus (what a
screen reader speaks), a line "focus", role, name; for a text that a screen reader speaks as it
comes, a line "name" (the new name of a node), "description" (its new description) or
"announcement" (also a notification that shows), then role, text; and "marker" when the process's window changes its name (a
process sends that to learn that every event it sent before has been printed).
A line "ask NAME" on its standard input asks the process about the node named NAME that last
gained the focus, as a screen reader asks about its last focus when the focus moves on: its name,
role and states, its index in its parent and its chain of parents. It prints "asked", then "gone"
when the process no longer knows the node (or knows it as defunct), else "answered" and what it
answered; then "documents" and how many web documents the process's tree holds now.
A line "text NAME" asks that node for its text as a screen reader reads it: it prints "text", then
"gone" as above, else "answered", the whole text and the part that a reader which reads a text
run by run reads. A line "word-at-end NAME" asks that node for the word at the end of its text:
it prints "word-at-end", then "gone", else "answered", the word, its start and its end. A line
"ancestry NAME" asks that node and each of its parents up to the application for its role and
its index in its parent: it prints "ancestry", then "gone", else "answered" and "role:index"
of each, nearest first, separated by " < ".
A line "told-with NAME" asks what a screen reader (Orca 43) tells with the node named NAME that last
gained the focus, or else with the notification of that name that last showed: each dialog that
is new around it (around a focus, below what it shares with the focus before it; around a
notification, all of them when it is in one) is told by its name and its words, the labels below
it that nothing names, which the reader gathers by asking about every node below the dialog but
those of a scroll pane, a table, a list box or a combo box and those not showing. It prints
"told-with", then "gone", else "answered", the dialogs' names and words separated by " | ", and
how many nodes the reader asked about.
A line "focused-text" asks for the node that a screen reader starting now finds focused, as Orca 43
finds it (the first focused node, depth first, down from the process's application), and for its
text as a reader that reads a text run by run reads it: it prints "focused-text", then "gone" when
there is none, else "answered", its name, the whole text and the part read.
For a node that is focused as its caret moves it prints a line "caret", role, name: a reader that
does not follow that node yet follows it from then on without telling it (Orca 43).
When its standard input closes it prints the process's accessible tree as it is then, one line
per node as accessible-tree.py prints it, after "node"; then it ends. Fields are separated by tabs.
"""
import importlib.util
import os
import sys

import pyatspi
from gi.repository import Atspi, GLib

# The tree as accessible-tree.py reads it.
_spec = importlib.util.spec_from_file_location(
    "accessible_tree", os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessible-tree.py"))
accessible_tree = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(accessible_tree)


def text(value):
    return (value or "").replace("\t", " ").replace("\n", " ")


def say(*fields):
    print("\t".join(str(field) for field in fields), flush=True)


# Asked of the process itself, never of this side's cache.
def uncached(node):
    node.set_cache_mask(Atspi.Cache.NONE)
    node.clear_cache()
    return node


def ask(node):
    """What the process answers about `node`, or None when it no longer knows it."""
    try:
        uncached(node)
        states = node.getState()
        if states.contains(pyatspi.STATE_DEFUNCT):
            return None
        answer = [f"'{text(node.name)}'", node.getRoleName(),
                  ",".join(pyatspi.stateToString(state) for state in states.getStates()),
                  f"index {node.getIndexInParent()}"]
        parents = []
        parent = node.parent
        while parent is not None and len(parents) < 50:
            uncached(parent)
            parents.append(parent.getRoleName())
            parent = parent.parent
        return answer + ["in " + " < ".join(parents)]
    except Exception:  # the process answers with an error: it does not know the node
        return None


def read_run_by_run(node):
    """The whole text of `node`, and what Orca 43 reads of it: from the start of the text's first
    attribute run to the end of its last, asking for the run at each offset past the last run's end.
    None when the process no longer knows the node."""
    try:
        content = uncached(node).queryText()
        count = content.characterCount
        whole = content.getText(0, -1)
        first, last, offset = None, 0, 0
        while offset < count:
            _, start, end = content.getAttributeRun(offset)
            first = max(start, offset) if first is None else first
            last = end
            offset = max(end, offset + 1)
        return [whole, whole[first:last] if first is not None else ""]
    except Exception:  # the process answers with an error: it does not know the node
        return None


def word_at_end(node):
    """The word at the end of `node`'s text, its start and its end; None as above."""
    try:
        content = uncached(node).queryText()
        word, start, end = content.getTextAtOffset(content.characterCount, pyatspi.TEXT_BOUNDARY_WORD_START)
        return [f"'{text(word)}'", start, end]
    except Exception:
        return None


def ancestry(node):
    """`node` and its parents, each as its role and its index in its parent, nearest first: a
    screen reader takes a node whose index is -1 for one that is gone (Orca speaks no document of
    that kind). None as above."""
    try:
        chain = []
        while node is not None and len(chain) < 50:
            uncached(node)
            chain.append(f"{node.getRoleName()}:{node.getIndexInParent()}")
            node = node.parent
        return [" < ".join(chain)]
    except Exception:
        return None


# Orca 43's rules for a dialog's words (script_utilities.unrelatedLabels).
LABEL_ROLES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)
NOT_WALKED_ROLES = (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_BAR,
                    pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_SPLIT_PANE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
                    pyatspi.ROLE_TREE_TABLE)
TOP_LEVEL_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW)
MAX_ASKED = 50_000


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def dialog_words(dialog):
    """The words a reader tells `dialog` by: the labels below it that nothing names, of three
    words or more, other than its name; and how many nodes it asked about to find them."""
    asked = 0
    labels = []

    def walk(node):
        nonlocal asked
        for index in range(node.childCount):
            if asked >= MAX_ASKED:
                return
            child = node.getChildAtIndex(index)
            asked += 1
            if child is None or child.getRole() in NOT_WALKED_ROLES or not showing(child):
                continue
            if child.getRole() in LABEL_ROLES and not child.getRelationSet():
                labels.append(child)
            walk(child)

    walk(dialog)
    words = []
    for label in labels:
        name = label.name or ""
        if not name or name in (dialog.name, label.parent.name) or len(name.split()) < 3 or name in dialog.name:
            continue
        if name not in words:
            words.append(name)
    return words, asked


def first_focused(node, depth=0):
    """The first node with the focused state, depth first, from `node` down (Orca's focusedObject)."""
    if node is None or depth > 100:
        return None
    uncached(node)
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return node
    for index in range(node.childCount):
        found = first_focused(node.getChildAtIndex(index), depth + 1)
        if found is not None:
            return found
    return None


def identity(node):
    return (node.get_process_id(), node.path)


def parents(node):
    chain = []
    node = node.parent
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION and len(chain) < 50:
        chain.append(uncached(node))
        node = node.parent
    return chain


def told_with(node, before):
    """The dialogs a reader tells anew with `node`, each by its name and its words, and how many
    nodes it asked about for them; `before` is the focus before it, None for a notification."""
    around = parents(uncached(node))
    if before is None:
        top = next((parent for parent in around if parent.getRole() in TOP_LEVEL_ROLES), None)
        new = around if top is not None and top.getRole() == pyatspi.ROLE_DIALOG else []
    else:
        shared = {identity(before)} | {identity(parent) for parent in parents(uncached(before))}
        new = []
        for parent in around:
            if identity(parent) in shared:
                break
            new.append(parent)
    told = []
    asked = 0
    for dialog in (parent for parent in new if parent.getRole() == pyatspi.ROLE_DIALOG):
        words, walked = dialog_words(dialog)
        told.append(" | ".join([text(dialog.name)] + [text(word) for word in words]))
        asked += walked
    return [" | ".join(told), asked]


def main():
    pid = int(sys.argv[1])
    # The node of each name that last gained the focus, and the focus before it.
    last_focused = {}
    focus_before = {}
    focused_now = [None]
    # The notification of each name that last showed.
    last_shown = {}

    def tree():
        nodes = []
        accessible_tree.walk_process(pid, nodes, uncached)
        return nodes

    def on_focus(event):
        if not event.detail1:
            return
        try:
            if event.source.get_process_id() != pid:
                return
            name = text(event.source.name)
            if focused_now[0] is not None and identity(focused_now[0]) != identity(event.source):
                focus_before[name] = focused_now[0]
            last_focused[name] = event.source
            focused_now[0] = event.source
            say("focus", event.source.getRoleName(), name)
        except Exception:  # a node that went before it was read
            return

    pending = bytearray()

    def on_input(source, condition):
        read = sys.stdin.buffer.raw.read(4096) if condition & GLib.IO_IN else b""
        if read:
            pending.extend(read)
            while b"\n" in pending:
                line, _, rest = bytes(pending).partition(b"\n")
                pending[:] = rest
                command, _, name = line.decode().partition(" ")
                if command == "ask":
                    answer = ask(last_focused[name]) if name in last_focused else None
                    say("asked", *(["answered"] + answer if answer else ["gone"]))
                    say("documents", sum(node.split("\t")[1] == "document web" for node in tree()))
                elif command == "focused-text":
                    answer = None
                    try:
                        desktop = pyatspi.Registry.getDesktop(0)
                        for index in range(desktop.childCount):
                            app = desktop.getChildAtIndex(index)
                            if app is not None and app.get_process_id() == pid:
                                found = first_focused(app)
                                read = read_run_by_run(found) if found is not None else None
                                answer = [text(found.name)] + read if read else None
                                break
                    except Exception:  # the process answers with an error
                        answer = None
                    say(command, *(["answered"] + answer if answer else ["gone"]))
                elif command == "told-with":
                    answer = None
                    try:
                        if name in last_focused:
                            answer = told_with(last_focused[name], focus_before.get(name))
                        elif name in last_shown:
                            answer = told_with(last_shown[name], None)
                    except Exception:  # the process answers with an error: it does not know the node
                        answer = None
                    say(command, *(["answered"] + answer if answer else ["gone"]))
                elif command in ("text", "word-at-end", "ancestry"):
                    question = {"text": read_run_by_run, "word-at-end": word_at_end, "ancestry": ancestry}[command]
                    answer = question(last_focused[name]) if name in last_focused else None
                    say(command, *(["answered"] + answer if answer else ["gone"]))
            return True
        for node in tree():
            say("node", node)
        pyatspi.Registry.stop()
        return False

    def on_spoken(event):
        try:
            if event.source.get_process_id() != pid:
                return
            role = event.source.getRoleName()
            words = text(event.any_data if isinstance(event.any_data, str) else "")
            if event.type.startswith("object:state-changed:showing"):
                # A notification that shows is spoken with its name.
                if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    last_shown[text(event.source.name)] = event.source
                    say("announcement", role, text(event.source.name))
            elif event.type.startswith("object:property-change:accessible-name"):
                say("marker") if role == "frame" else say("name", role, words)
            elif event.type.startswith("object:property-change:accessible-description"):
                say("description", role, words)
            else:
                say("announcement", role, words)
        except Exception:  # a node that went before it was read
            return

    def on_caret(event):
        try:
            if event.source.get_process_id() != pid or not uncached(event.source).getState().contains(pyatspi.STATE_FOCUSED):
                return
            say("caret", event.source.getRoleName(), text(event.source.name))
        except Exception:  # a node that went before it was read
            return

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_caret, "object:text-caret-moved")
    pyatspi.Registry.registerEventListener(on_spoken, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description", "object:announcement",
                                           "object:state-changed:showing")
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, on_input)
    say("ready")
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
