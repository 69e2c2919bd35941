#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up figures under Xvfb, beside a bare Qt Widgets window built in the same run.

For each run: the time from process launch to the first frame of the bare window, and of
Velkora's splash; then a click on the splash and the time from that press to the main
window's first frame. The programs print their monotonic timestamps (VELKORA_REPORT_FIRST_FRAME);
Velkora runs as bench/velkora_firstframe, the shipped program with that report built in.
"""
import argparse
import os
import selectors
import statistics
import subprocess
import sys
import time


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    return xvfb, ":" + number.decode().strip()


def read_marks(proc, wanted, timeout=20.0, enough=None):
    """Reads 'name seconds' lines until every wanted mark (or the enough mark) has come."""
    marks = {}
    sel = selectors.DefaultSelector()
    sel.register(proc.stdout, selectors.EVENT_READ)
    deadline = time.monotonic() + timeout
    buffer = b""
    while not wanted <= marks.keys() and not (enough and enough in marks):
        if time.monotonic() > deadline:
            raise RuntimeError("no %s within %.0f s" % (sorted(wanted - marks.keys()), timeout))
        if not sel.select(timeout=0.5):
            continue
        chunk = os.read(proc.stdout.fileno(), 4096)
        if not chunk:
            raise RuntimeError("the program ended before %s" % sorted(wanted - marks.keys()))
        buffer += chunk
        while b"\n" in buffer:
            line, buffer = buffer.split(b"\n", 1)
            parts = line.decode(errors="replace").split()
            if len(parts) == 2:
                try:
                    marks[parts[0]] = float(parts[1])
                except ValueError:
                    pass
    return marks


def splash_window(pid, env):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             env=env, capture_output=True, text=True).stdout.split()
        for wid in out:
            geo = subprocess.run(["xdotool", "getwindowgeometry", wid], env=env,
                                 capture_output=True, text=True).stdout
            if "735x534" in geo:
                return wid
        time.sleep(0.05)
    raise RuntimeError("no splash window found")


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()
    # The shipped program plus the first-frame report.
    velkora = os.path.join(args.build, "bench", "velkora_firstframe")
    bare = os.path.join(args.build, "bench", "velkora_barewindow")

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", VELKORA_REPORT_FIRST_FRAME="1")
    bare_ms, splash_ms, main_ms = [], [], []
    no_splash = False
    try:
        for _ in range(args.runs):
            launched = time.monotonic()
            p = subprocess.Popen([bare], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            marks = read_marks(p, {"bare-frame"})
            bare_ms.append((marks["bare-frame"] - launched) * 1e3)
            stop(p)

            launched = time.monotonic()
            p = subprocess.Popen([velkora], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            marks = read_marks(p, {"splash-frame"}, enough="main-frame")
            if "splash-frame" not in marks:
                # A program that opens its main window at once: that is its first frame.
                no_splash = True
                splash_ms.append((marks["main-frame"] - launched) * 1e3)
                stop(p)
                continue
            splash_ms.append((marks["splash-frame"] - launched) * 1e3)
            wid = splash_window(p.pid, env)
            subprocess.run(["xdotool", "mousemove", "--window", wid, "300", "200", "click", "1"],
                           env=env, check=True)
            marks.update(read_marks(p, {"splash-press", "main-frame"}))
            main_ms.append((marks["main-frame"] - marks["splash-press"]) * 1e3)
            stop(p)
    finally:
        stop(xvfb)

    if no_splash:
        print("the program shows no splash: its first frame is the main window's")
        main_ms = main_ms or [float("nan")]
    b, s, m = (statistics.median(v) for v in (bare_ms, splash_ms, main_ms))
    ratio = s / b
    print("start-up over %d runs under Xvfb (medians; min..max):" % args.runs)
    print("  bare Qt window, launch to first frame:  %6.1f ms (%.1f..%.1f)" % (b, min(bare_ms), max(bare_ms)))
    print("  Velkora splash, launch to first frame:  %6.1f ms (%.1f..%.1f)" % (s, min(splash_ms), max(splash_ms)))
    print("  ratio splash / bare: %.2f (target at most 1.30: %s)" % (ratio, "met" if ratio <= 1.3 else "NOT met"))
    print("  click on the splash to the main window's first frame: %6.1f ms (%.1f..%.1f) (target 50 ms: %s)"
          % (m, min(main_ms), max(main_ms), "met" if m <= 50 else "NOT met"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
