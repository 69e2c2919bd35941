#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads Velkora through the desktop's accessibility bus, as a screen reader does.

Prints every object of the running program's tree with its role, name, states, description,
value and actions, indented by depth. With --check it also verifies the names and roles the
main window, its drawers and the Stats window give their controls, and exits 1 on a mismatch.
With --set NAME=VALUE it first sets a slider's value, with --turn-on NAME it presses a checkable
control of that name unless it is checked already, with --press NAME it performs the action of
the first control of that name (all repeatable, in that order). With --lang LL those names are
given in English and looked up in translations/velkora_LL.ts, as the program shows them in LL.

--full-words checks every name and description for the short forms the windows write to fit
(short_forms.txt: sec., Sek., moy., "4 s", Violin, Ut 1re, short months and weekdays ...), and
that every control that shows has a name. --mastery checks the Progress window's mastery map:
every cell named and described, some with figures, and a cell that takes the focus keeps them.

Run it inside the session of the program (see atspi_check.sh): it needs the session bus the
program's accessibility bridge uses.
"""
import argparse
import os
import re
import sys
import time
import xml.etree.ElementTree as ET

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
    "low C": {"push button"},
    "high C": {"push button"},
    "C sharp": {"push button"},
    "D flat": {"push button"},
    "E sharp": {"push button"},
    "F flat": {"push button"},
    "C flat": {"push button"},
    "B sharp": {"push button"},
    "Key signature": {"image"},
    "Keyboard": {"image"},
    "Settings": {"check box"},
    "Scores": {"check box"},
    "Treble clef": {"check box"},
    "Bass clef": {"check box"},
    "Soprano clef": {"check box"},
    "Alto clef": {"check box"},
    "Tenor clef": {"check box"},
    "Major/Ionian": {"check box"},
    "Dorian": {"check box"},
    "Phrygian": {"check box"},
    "Lydian": {"check box"},
    "Mixolydian": {"check box"},
    "Minor/Aeolian": {"check box"},
    "Locrian": {"check box"},
    "Game type": {"spin button"},
    "Mouse Tips": {"check box"},
    "Stats": {"push button"},
}


HERE = os.path.dirname(os.path.abspath(__file__))


def short_form_patterns():
    """short_forms.txt: the short forms a screen reader must hear in full, and the texts left
    out before looking for them."""
    forms, left_out = [], []
    with open(os.path.join(HERE, "short_forms.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("! "):
                left_out.append(re.compile(line[2:]))
            elif line.strip() and not line.startswith("#"):
                forms.append(re.compile(line))
    return forms, left_out


SHORT_FORMS, LEFT_OUT = short_form_patterns()
# Roles that are controls: each must have a name while it shows.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "slider",
                 "spin button", "page tab", "table cell", "menu item", "image", "chart",
                 "table column header"}


def without_mnemonic(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def translations(lang):
    """English text -> the texts the program shows for it in lang (every context)."""
    table = {}
    if lang in ("", "en"):
        return table
    path = os.path.join(HERE, "..", "..", "translations", "velkora_%s.ts" % lang)
    for message in ET.parse(path).iter("message"):
        translation = message.find("translation")
        forms = [n.text or "" for n in translation.findall("numerusform")] or [translation.text or ""]
        source = without_mnemonic(message.findtext("source") or "")
        table.setdefault(source, set()).update(without_mnemonic(f) for f in forms if f)
    return table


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


def find(app, names, usable):
    nodes = []
    walk(app, 0, nodes)
    return next((o for _, o in nodes if o.name in names and usable(o)), None)


def short_forms(text):
    for pattern in LEFT_OUT:
        text = pattern.sub("", text)
    return [m.group(0) for pattern in SHORT_FORMS for m in pattern.finditer(text)]


def check_full_words(nodes):
    bad = 0
    for _, obj in nodes:
        for what, text in (("name", obj.name), ("description", obj.description)):
            found = short_forms(text or "")
            if found:
                print("SHORT %s %s in %s" % (what, "/".join(found), describe(obj)))
                bad += 1
        showing = obj.getState().contains(pyatspi.STATE_SHOWING)
        if showing and not obj.name.strip() and obj.getRoleName() in CONTROL_ROLES:
            print("UNNAMED %s" % describe(obj))
            bad += 1
    print("full words: %d objects, %s" % (len(nodes), "all in full" if not bad else
                                         "%d problems" % bad))
    return bad


def check_mastery(nodes):
    """The map: a group of focusable cells, each named and described; practised cells carry
    their figures, and keep them while they have the focus."""
    maps = [o for _, o in nodes
            if sum(1 for c in o if c is not None and c.getRoleName() == "table cell") >= 100]
    if not maps:
        print("MASTERY no map of cells found")
        return 1
    bad = 0
    for group in maps:
        cells = [c for c in group if c is not None and c.getRoleName() == "table cell"]
        for c in cells:
            if not c.name or not c.description or \
                    not c.getState().contains(pyatspi.STATE_FOCUSABLE):
                print("MASTERY cell without name, figures or focus: %s" % describe(c))
                bad += 1
        practised = [c for c in cells if re.search(r"\d", c.description or "")]
        if not practised:
            print("MASTERY no cell carries figures in %s" % describe(group))
            bad += 1
            continue
        cell = practised[0]
        cell.queryComponent().grabFocus()
        time.sleep(0.5)
        if not cell.getState().contains(pyatspi.STATE_FOCUSED) or not cell.description:
            print("MASTERY focused cell lost its figures: %s" % describe(cell))
            bad += 1
        print("mastery map \"%s\": %d cells, %d with figures; focused: %s" % (
            group.name, len(cells), len(practised), describe(cell)))
    return bad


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
    parser.add_argument("--turn-on", action="append", default=[],
                        help="press the checkable control of this name unless it is checked")
    parser.add_argument("--lang", default="",
                        help="the names above are English; look them up in this language")
    parser.add_argument("--full-words", action="store_true")
    parser.add_argument("--mastery", action="store_true")
    args = parser.parse_args()
    shown = translations(args.lang)

    # Names made from a text with one argument ("low %1" -> "low C"), matched as patterns.
    templates = [(re.compile(re.escape(source).replace("%1", "(.+)")), texts)
                 for source, texts in shown.items()
                 if source.count("%1") == 1 and source != "%1" and "%2" not in source]

    def names(english):
        found = set(shown.get(english, set()))
        for pattern, texts in templates:
            m = pattern.fullmatch(english)
            if m:
                for part in shown.get(m.group(1), {m.group(1)}):
                    found.update(t.replace("%1", part) for t in texts)
        return found or {english}

    app = program(args.app)
    if app is None:
        names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
        print("no application %r on the accessibility bus (found %s)" % (args.app, names),
              file=sys.stderr)
        return 2

    for assignment in args.set:
        name, _, v = assignment.partition("=")
        target = find(app, names(name), lambda o: value(o) is not None)
        if target is None:
            print("nothing named %r with a value" % name, file=sys.stderr)
            return 2
        target.queryValue().currentValue = float(v)
        time.sleep(0.5)

    for name in args.turn_on:
        target = find(app, names(name), actions)
        if target is None:
            print("nothing named %r to turn on" % name, file=sys.stderr)
            return 2
        if not target.getState().contains(pyatspi.STATE_CHECKED):
            target.queryAction().doAction(0)
            time.sleep(0.5)

    for name in args.press:
        target = find(app, names(name), actions)
        if target is None:
            print("nothing named %r to press" % name, file=sys.stderr)
            return 2
        target.queryAction().doAction(0)
        time.sleep(0.3)

    nodes = []
    walk(app, 0, nodes)
    for depth, obj in nodes:
        print("  " * depth + describe(obj))

    bad = 0
    if args.full_words:
        bad += check_full_words(nodes)
    if args.mastery:
        bad += check_mastery(nodes)
    if not args.check:
        return 1 if bad else 0
    found = {}
    for _, obj in nodes:
        found.setdefault(obj.name, set()).add(obj.getRoleName())
    for name, roles in EXPECTED.items():
        if not any(found.get(n, set()) & roles for n in names(name)):
            print("MISSING %s as %s (found %s)" % ("/".join(sorted(names(name))),
                                                     "/".join(sorted(roles)),
                                                     sorted(found.get(name, set())) or "nothing"))
            bad += 1
    anonymous = [o for _, o in nodes
                 if not o.name and o.getRoleName() in ("push button", "toggle button",
                                                        "check box", "radio button", "slider",
                                                        "spin button")]
    for o in anonymous:
        print("UNNAMED %s" % describe(o))
        bad += 1
    print("checked %d names: %s" % (len(EXPECTED), "all present" if not bad else "%d problems" % bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
