#!/usr/bin/python3
"""Prints the AT-SPI tree of the applications whose process id is given, one line per object:
depth, role, name, description, value (when it has one: the words a reader hears where the
object gives them as text, else the number), "showing" and the states a reader announces
(focused, checked, selected, expanded, collapsed, active, focusable, disabled; comma-separated),
tab-separated."""
import sys

import pyatspi


def walk(node, depth, out, seen):
    if node is None or len(seen) > 5000:
        return
    try:
        key = (node.get_process_id(), node.path)
    except Exception:
        return
    if key in seen:
        return
    seen.add(key)
    try:
        role = node.getRoleName()
        name = node.name or ""
        desc = node.description or ""
    except Exception:
        return
    value = ""
    try:
        value = str(node.queryValue().currentValue)
    except Exception:
        pass
    try:
        text = node.queryText()
        if text.characterCount:
            value = text.getText(0, min(text.characterCount, 200))
    except Exception:
        pass
    showing = ""
    states = []
    try:
        state = node.getState()
        if state.contains(pyatspi.STATE_SHOWING):
            showing = "showing"
        for flag, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_CHECKED, "checked"),
                           (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_EXPANDED, "expanded"),
                           (pyatspi.STATE_COLLAPSED, "collapsed"), (pyatspi.STATE_ACTIVE, "active"),
                           (pyatspi.STATE_FOCUSABLE, "focusable")):
            if state.contains(flag):
                states.append(word)
        if not state.contains(pyatspi.STATE_ENABLED):
            states.append("disabled")
    except Exception:
        pass
    clean = lambda s: s.replace("\t", " ").replace("\n", " ")
    out.append("\t".join([str(depth), role, clean(name), clean(desc), clean(value), showing, ",".join(states)]))
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, depth + 1, out, seen)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        walk(app, 0, out, set())
    print("\n".join(out))
    return 0 if out else 1


if __name__ == "__main__":
    sys.exit(main())
