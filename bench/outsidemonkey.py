#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A random monkey from outside the program: Velkora on an Xvfb of its own under openbox,
driven through XTEST with clicks, double and right clicks, drags, wheel turns, keys, overlapping
key presses and releases, and menu commands, while its resident memory is sampled.

    outsidemonkey.py --binary build/velkora --display :56 --minutes 30 --seed 1 --log rss.tsv

It fails when Velkora exits or crashes during the run, and with --max-growth-mb when the
second half of the run grows by that much or more (last sample against the one at half time).
The run never quits Velkora on purpose: Ctrl+Q is never typed, the keys that could reach
Quit in an open menu are held back (the Help menu is opened
from the keyboard but only ever clicked), the bottom of a popup (where the Help menu's Quit sits) is
never clicked, and openbox runs with no key bindings and no root menu. Links open nothing: a
stand-in xdg-open comes first on PATH.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest

OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
  <menu><file>/nonexistent</file></menu>
</openbox_config>
"""

# Keys typed one at a time; '#' needs Shift. Up, End, Home and the page keys are left out: in a
# menu that has just opened (before the next step sees it) each can reach Quit at once.
KEYS = (["space"] * 6 + ["Return"] * 6 + ["KP_Enter", "Escape", "Tab", "Tab", "BackSpace",
        "Down", "Left", "Right", "Left", "Right", "F1",
        "x", "1", "a", "b", "c", "d", "e", "f", "g", "b", "numbersign"])
# Held down while others are pressed and released, in every order.
HELD = ["Return", "space", "Shift_L", "Control_L", "Alt_L", "Tab", "d", "g"]
# Keys that are safe while a popup is open: none of them moves to a menu item.
POPUP_KEYS = ["Escape", "Left", "Right"]
# The Practice menu's items, reached with Down from the first (it has no Quit). The Help menu is
# only opened from the keyboard and then clicked: its disabled items are skipped by Down, which
# could reach Quit.
PRACTICE_ITEMS = 7
QUIT_ZONE = 40  # pixels at the bottom of a popup that are never clicked


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def rss_by_kind(pid):
    """Resident kB by kind of mapping: the heap, other anonymous memory, shared memory (the
    X server's images), font files and the other files."""
    kinds = {"heap": 0, "anon": 0, "shm": 0, "fonts": 0, "files": 0}
    kind = "anon"
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = line.split(None, 6)
            if len(head) >= 5 and "-" in head[0] and ":" in head[3]:
                name = head[5].strip() if len(head) > 5 else ""
                kind = ("heap" if name == "[heap]" else
                        "shm" if name.startswith(("/SYSV", "/memfd:", "/dev/shm")) or "(deleted)" in name else
                        "fonts" if "/fonts/" in name else
                        "anon" if not name or name.startswith("[") else "files")
            elif line.startswith("Rss:"):
                kinds[kind] += int(line.split()[1])
    return kinds


class Monkey:
    def __init__(self, disp, pid, rng):
        self.d = disp
        self.root = disp.screen().root
        self.width = disp.screen().width_in_pixels
        self.height = disp.screen().height_in_pixels
        self.pid = pid
        self.rng = rng
        self.net_client_list = disp.intern_atom("_NET_CLIENT_LIST")
        self.events = 0
        self.trace = bool(os.environ.get("VELKORA_MONKEY_TRACE"))

    def keycode(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, name, down):
        xtest.fake_input(self.d, X.KeyPress if down else X.KeyRelease, self.keycode(name))

    def tap(self, name):
        if self.trace:
            print(f"  tap {name}", file=sys.stderr)
        shift = name == "numbersign"
        if shift:
            self.key("Shift_L", True)
        self.key(name, True)
        self.key(name, False)
        if shift:
            self.key("Shift_L", False)

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)

    def button(self, b, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, b)

    def windows(self):
        """(x, y, w, h, popup) of every mapped window on the screen but the root: the managed
        ones with their frames, and the override-redirect popups."""
        found = []
        try:
            for w in self.root.query_tree().children:
                a = w.get_attributes()
                if a.map_state != X.IsViewable:
                    continue
                g = w.get_geometry()
                if g.width < 4 or g.height < 4:
                    continue
                found.append((g.x, g.y, g.width, g.height, bool(a.override_redirect)))
        except xerror.XError:
            pass
        return found

    def point_in(self, win):
        x, y, w, h, popup = win
        if popup:
            h -= QUIT_ZONE
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width) - 1, min(y + h, self.height) - 1
        if x1 <= x0 or y1 <= y0:
            return None
        return self.rng.randint(x0, x1), self.rng.randint(y0, y1)

    def pause(self, lo=0.002, hi=0.03):
        self.d.sync()
        time.sleep(self.rng.uniform(lo, hi))

    def bring_back(self):
        """Windows dragged mostly off the screen are moved back onto it, as a user would."""
        try:
            clients = self.root.get_full_property(self.net_client_list, X.AnyPropertyType)
            for wid in (clients.value if clients else []):
                win = self.d.create_resource_object("window", wid)
                g = win.get_geometry()
                pos = win.translate_coords(self.root, 0, 0)
                x, y = -pos.x, -pos.y
                seen_w = max(0, min(x + g.width, self.width) - max(x, 0))
                seen_h = max(0, min(y + g.height, self.height) - max(y, 0))
                if seen_w * seen_h < 0.6 * g.width * g.height:
                    win.configure(x=self.rng.randint(0, max(0, self.width - g.width)),
                                  y=self.rng.randint(30, max(30, self.height - g.height)))
        except xerror.XError:
            pass

    def step(self):
        if self.events % 200 == 199:
            self.bring_back()
        wins = self.windows()
        if self.trace:
            print(f"{self.events}: {wins}", file=sys.stderr)
        popups = [w for w in wins if w[4]]
        r = self.rng.random()
        if popups:
            # A popup is open: click in it (above its bottom), click elsewhere to close it, or a
            # key that cannot pick an item.
            if r < 0.6:
                self.click(self.rng.choice(popups), 1)
            elif r < 0.8 and wins:
                self.click(self.rng.choice(wins), 1)
            else:
                self.tap(self.rng.choice(POPUP_KEYS))
            return
        if not wins:
            return
        win = self.rng.choice(wins)
        if r < 0.40:
            self.click(win, 1)
        elif r < 0.45:
            self.click(win, 1, twice=True)
        elif r < 0.49:
            self.click(win, 3)
        elif r < 0.51:
            self.click(win, 2)
        elif r < 0.56:
            self.drag(win)
        elif r < 0.58:
            self.click(win, self.rng.choice([4, 5]))
        elif r < 0.80:
            self.tap(self.rng.choice(KEYS))
        elif r < 0.90:
            self.overlap()
        else:
            self.menu_command()

    def in_quit_zone(self, p):
        """True when p falls in the bottom of a popup open now: a popup may have opened since
        the step looked, or lie over the window the point was chosen in."""
        for x, y, w, h, popup in self.windows():
            if popup and x <= p[0] < x + w and y + h - QUIT_ZONE <= p[1] < y + h:
                return True
        return False

    def click(self, win, b, twice=False):
        p = self.point_in(win)
        if not p:
            return
        self.move(*p)
        self.d.sync()
        time.sleep(0.01)
        if self.in_quit_zone(p):
            return
        if self.trace:
            print(f"  click {b} at {p}{' twice' if twice else ''}", file=sys.stderr)
        for _ in range(2 if twice else 1):
            self.button(b, True)
            self.pause(0.001, 0.08)
            self.button(b, False)
            self.pause(0.001, 0.02)

    def drag(self, win):
        p, q = self.point_in(win), self.point_in(win)
        if not p or not q:
            return
        self.move(*p)
        self.d.sync()
        time.sleep(0.01)
        if self.in_quit_zone(p) or self.in_quit_zone(q):
            return
        self.button(1, True)
        for i in range(1, 6):
            self.move(p[0] + (q[0] - p[0]) * i // 5, p[1] + (q[1] - p[1]) * i // 5)
            self.pause(0.001, 0.02)
        self.button(1, False)

    def overlap(self):
        held = self.rng.choice(HELD)
        other = self.rng.choice([k for k in KEYS if k != "numbersign"])
        self.key(held, True)
        self.pause()
        if self.rng.random() < 0.5:
            self.key(other, True)
            self.key(held, False)
            self.pause()
            self.key(other, False)
        else:
            self.tap(other)
            self.pause()
            self.key(held, False)

    def menu_command(self):
        practice = self.rng.random() < 0.6
        self.key("Alt_L", True)
        self.tap("p" if practice else "h")
        self.key("Alt_L", False)
        self.pause(0.05, 0.1)
        if not practice or not any(w[4] for w in self.windows()):
            return
        for _ in range(self.rng.randint(0, PRACTICE_ITEMS - 1)):
            self.tap("Down")
        self.pause()
        self.tap("Return")


def wait_for(pred, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if pred():
            return
        time.sleep(0.1)
    sys.exit(f"outsidemonkey: {what} did not come up")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", required=True)
    ap.add_argument("--display", default=":56")
    ap.add_argument("--minutes", type=float, default=30)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--sample-seconds", type=float, default=10)
    ap.add_argument("--log", help="write time and resident memory, tab-separated")
    ap.add_argument("--kinds", action="store_true",
                    help="log resident memory by kind of mapping too (heap, anon, shm, fonts, files)")
    ap.add_argument("--wrap", default="",
                    help="a command Velkora runs under (heaptrack, valgrind ...), split at spaces")
    ap.add_argument("--max-growth-mb", type=float,
                    help="fail when the second half grows by this much or more")
    args = ap.parse_args()

    # Stopped from outside, it still takes down the server, the window manager and Velkora.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("outsidemonkey: stopped"))
    signal.signal(signal.SIGINT, lambda *_: sys.exit("outsidemonkey: stopped"))
    tmp = tempfile.mkdtemp(prefix="velkora-monkey-")
    procs = []
    try:
        num = args.display.lstrip(":")
        xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1600x1200x24",
                                 "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        procs.append(xvfb)
        wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{num}"), 10, "Xvfb")
        env = dict(os.environ, DISPLAY=args.display, HOME=tmp, XDG_CONFIG_HOME=tmp + "/config",
                   XDG_RUNTIME_DIR=tmp, QT_QPA_PLATFORM="xcb")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("WAYLAND_DISPLAY", None)
        rc = os.path.join(tmp, "rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        procs.append(subprocess.Popen(["openbox", "--config-file", rc], env=env,
                                      stderr=subprocess.DEVNULL))
        # Links open nothing.
        stubs = os.path.join(tmp, "bin")
        os.mkdir(stubs)
        for name in ("xdg-open", "xdg-email", "x-www-browser", "sensible-browser"):
            path = os.path.join(stubs, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\nexit 0\n")
            os.chmod(path, 0o755)
        env["PATH"] = stubs + os.pathsep + env.get("PATH", "")
        env.pop("BROWSER", None)
        time.sleep(0.5)
        # Velkora's stderr goes to a file: a pipe nobody reads would fill and stop it.
        err_path = os.path.join(tmp, "stderr.txt")
        err_file = open(err_path, "w")
        app = subprocess.Popen(args.wrap.split() + [os.path.abspath(args.binary)], env=env,
                               stdout=subprocess.DEVNULL, stderr=err_file, cwd=tmp)
        procs.append(app)
        disp = xdisplay.Display(args.display)
        monkey = Monkey(disp, app.pid, random.Random(args.seed))
        wait_for(lambda: app.poll() is not None or monkey.windows(), 20, "Velkora's window")
        time.sleep(1.0)

        samples = []
        start = time.monotonic()
        end = start + args.minutes * 60
        next_sample = start
        log = open(args.log, "w") if args.log else None
        while True:
            now = time.monotonic()
            if app.poll() is not None:
                with open(err_path, errors="replace") as f:
                    err = f.read()
                sys.exit(f"outsidemonkey: Velkora ended with {app.returncode} after "
                         f"{now - start:.0f} s and {monkey.events} events\n{err[-4000:]}")
            if now >= next_sample:
                samples.append((now - start, rss_kb(app.pid)))
                if log:
                    kinds = ""
                    if args.kinds:
                        kinds = "".join(f"\t{k}={v}" for k, v in rss_by_kind(app.pid).items())
                    log.write(f"{samples[-1][0]:.0f}\t{samples[-1][1]}{kinds}\n")
                    log.flush()
                next_sample += args.sample_seconds
            if now >= end:
                break
            monkey.step()
            monkey.events += 1
            monkey.pause()

        first = samples[0][1] / 1024
        mid = min(samples, key=lambda s: abs(s[0] - args.minutes * 30))[1] / 1024
        last = samples[-1][1] / 1024
        peak = max(s[1] for s in samples) / 1024
        growth = last - mid
        print(f"outsidemonkey: {monkey.events} events in {args.minutes:g} min (seed {args.seed}); "
              f"resident memory {first:.1f} MB at the start, {mid:.1f} MB at half time, "
              f"{last:.1f} MB at the end (peak {peak:.1f} MB): second half {growth:+.2f} MB")
        if args.max_growth_mb is not None and growth >= args.max_growth_mb:
            sys.exit(f"outsidemonkey: the second half grew by {growth:.2f} MB, "
                     f"not under {args.max_growth_mb:g} MB")
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
