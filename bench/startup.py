#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up figures timed from the X server's side, beside a bare Qt Widgets window.

Each run starts, in turn, the bare window built in the same run and Velkora under its own Xvfb,
both through velkora_xtiming, which maps their windows and times the first damage after each
window's first Expose. For Velkora it then clicks the splash (through XTEST) and times the main
window's first frame from the press. Prints the medians and writes them as JSON (--json).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys


def start_xvfb(display):
    read_fd, write_fd = os.pipe()
    args = ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"]
    if display:
        args.insert(1, display)
    xvfb = subprocess.Popen(args, pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def timed(xtiming, env, program, click=None):
    args = [xtiming]
    if click:
        args += ["--click", "735x534", "--after", str(click)]
    args += ["--", program]
    out = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError("%s: %s" % (os.path.basename(program), out.stderr.strip()))
    frames, click_ms = [], None
    for line in out.stdout.splitlines():
        parts = line.split()
        if parts[:1] == ["frame"]:
            frames.append((parts[1], float(parts[2])))
        elif parts[:1] == ["click-to-frame"]:
            click_ms = float(parts[2])
    return frames, click_ms


def summary(values):
    return {"median": statistics.median(values), "min": min(values), "max": max(values)}


def measure(build, runs, display=None, click_after=800):
    bench = os.path.join(build, "bench")
    xtiming = os.path.join(bench, "velkora_xtiming")
    # The shipped program's sources; velkora_firstframe adds only a report that stays off here.
    velkora = os.path.join(bench, "velkora_firstframe")
    bare = os.path.join(bench, "velkora_barewindow")

    xvfb, display = start_xvfb(display)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("VELKORA_REPORT_FIRST_FRAME", None)
    bare_ms, splash_ms, click_ms = [], [], []
    try:
        for _ in range(runs):
            frames, _ = timed(xtiming, env, bare)
            bare_ms.append(frames[0][1])
            frames, clicked = timed(xtiming, env, velkora, click=click_after)
            splash_ms.append(frames[0][1])
            click_ms.append(clicked)
    finally:
        stop(xvfb)

    b, s, c = summary(bare_ms), summary(splash_ms), summary(click_ms)
    return {
        "runs": runs,
        "bare_ms": b,
        "splash_ms": s,
        "click_ms": c,
        "splash_ratio": s["median"] / b["median"],
        "click_ratio": c["median"] / b["median"],
    }


def report(result):
    b, s, c = result["bare_ms"], result["splash_ms"], result["click_ms"]
    print("start-up under Xvfb, timed from the X side, %d interleaved runs (medians; min..max):"
          % result["runs"])
    print("  bare Qt window, launch to first frame:      %6.1f ms (%.1f..%.1f)"
          % (b["median"], b["min"], b["max"]))
    print("  Velkora's splash, launch to first frame:    %6.1f ms (%.1f..%.1f): %.2f times the"
          " bare window (target at most 1.1)" % (s["median"], s["min"], s["max"],
                                                 result["splash_ratio"]))
    print("  click on the splash to the main window's first frame: %6.1f ms (%.1f..%.1f): %.2f"
          " times (target at most 0.35)" % (c["median"], c["min"], c["max"], result["click_ratio"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--display", default=None, help="e.g. :40; by default Xvfb picks one")
    parser.add_argument("--click-after", type=int, default=800,
                        help="ms from the splash's first frame to the click")
    parser.add_argument("--json", default=None)
    args = parser.parse_args()
    result = measure(args.build, args.runs, args.display, args.click_after)
    report(result)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(result, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
