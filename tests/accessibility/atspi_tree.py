#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads Velkora through the desktop's accessibility bus, as a screen reader does.

Prints every object of the running program's tree with its role, name, states, description,
value and actions, indented by depth. With --check it also verifies the names and roles the
main window, its drawers and the Stats window give their controls, and exits 1 on a mismatch.
With --set NAME=VALUE it first sets a slider's value, with --press NAME it performs the
action of the first control of that name (both repeatable, in that order).

Run it inside the session of the program (see atspi_check.sh): it needs the session bus the
program's accessibility bridge uses.
"""
import argparse
import sys
import time

import pyatspi

SHOWN_STATES = [
    pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKABLE,
    pyatspi.STATE_CHECKED, pyatspi.STATE_PRESSED, pyatspi.STATE_SENSITIVE,
    pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE,
]

# name -> roles a screen reader should hear for it
EXPECTED = {
    "Start": {"push button"},
    "Reset": {"push button"},
    "C": {"push button"},
    "C sharp": {"push button"},
    "D flat": {"push button"},
    "E sharp": {"push button"},
    "F flat": {"push button"},
    "C flat": {"push button"},
    "B sharp": {"push button"},
    "Key signature": {"image"},
    "Keyboard": {"image"},
    "Settings": {"push button", "toggle button"},
    "Scores": {"push button", "toggle button"},
    "Treble clef": {"push button", "toggle button"},
    "Bass clef": {"push button", "toggle button"},
    "Soprano clef": {"push button", "toggle button"},
    "Alto clef": {"push button", "toggle button"},
    "Tenor clef": {"push button", "toggle button"},
    "Major/Ionian": {"push button", "toggle button"},
    "Dorian": {"push button", "toggle button"},
    "Phrygian": {"push button", "toggle button"},
    "Lydian": {"push button", "toggle button"},
    "Mixolydian": {"push button", "toggle button"},
    "Minor/Aeolian": {"push button", "toggle button"},
    "Locrian": {"push button", "toggle button"},
    "Game type": {"slider"},
    "Mouse Tips": {"check box"},
    "Stats": {"push button"},
    "Wrong": {"label"},
}


def program(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.1)
    return None


def states(obj):
    s = obj.getState()
    return [pyatspi.stateToString(x) for x in SHOWN_STATES if s.contains(x)]


def value(obj):
    try:
        v = obj.queryValue()
        return "%g" % v.currentValue
    except NotImplementedError:
        return None


def actions(obj):
    try:
        a = obj.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []


def walk(obj, depth, out):
    out.append((depth, obj))
    for child in obj:
        if child is not None:
            walk(child, depth + 1, out)


def describe(obj):
    parts = ["%s \"%s\"" % (obj.getRoleName(), obj.name)]
    if obj.description:
        parts.append("description \"%s\"" % obj.description)
    v = value(obj)
    if v is not None:
        parts.append("value %s" % v)
    parts.append("[%s]" % " ".join(states(obj)))
    acts = actions(obj)
    if acts:
        parts.append("actions %s" % ",".join(acts))
    return " ".join(parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="velkora")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--press", action="append", default=[],
                        help="perform the action of the control of this name (repeatable)")
    parser.add_argument("--set", action="append", default=[],
                        help="NAME=VALUE: set the value of a slider (before any --press)")
    args = parser.parse_args()

    app = program(args.app)
    if app is None:
        names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
        print("no application %r on the accessibility bus (found %s)" % (args.app, names),
              file=sys.stderr)
        return 2

    for assignment in args.set:
        name, _, v = assignment.partition("=")
        nodes = []
        walk(app, 0, nodes)
        target = next((o for _, o in nodes if o.name == name and value(o) is not None), None)
        if target is None:
            print("nothing named %r with a value" % name, file=sys.stderr)
            return 2
        target.queryValue().currentValue = float(v)
        time.sleep(0.5)

    for name in args.press:
        nodes = []
        walk(app, 0, nodes)
        target = next((o for _, o in nodes if o.name == name and actions(o)), None)
        if target is None:
            print("nothing named %r to press" % name, file=sys.stderr)
            return 2
        target.queryAction().doAction(0)
        time.sleep(0.5)

    nodes = []
    walk(app, 0, nodes)
    for depth, obj in nodes:
        print("  " * depth + describe(obj))

    if not args.check:
        return 0
    found = {}
    for _, obj in nodes:
        found.setdefault(obj.name, set()).add(obj.getRoleName())
    bad = 0
    for name, roles in EXPECTED.items():
        if not found.get(name, set()) & roles:
            print("MISSING %s as %s (found %s)" % (name, "/".join(sorted(roles)),
                                                     sorted(found.get(name, set())) or "nothing"))
            bad += 1
    anonymous = [o for _, o in nodes
                 if not o.name and o.getRoleName() in ("push button", "toggle button",
                                                        "check box", "radio button", "slider")]
    for o in anonymous:
        print("UNNAMED %s" % describe(o))
        bad += 1
    print("checked %d names: %s" % (len(EXPECTED), "all present" if not bad else "%d problems" % bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
