#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up and memory figures taken from the X server's side, beside a bare Qt Widgets window.

Each run starts, in turn, the bare window built in the same run and Velkora (twice: without and
with its icons installed) under its own Xvfb, all through velkora_xtiming, which maps their
windows and times the first damage after each window's first Expose. For Velkora it then clicks
the splash (through XTEST) and times the main window's first frame from the press. A second
after the last frame it reads each program's resident set: Velkora's on the shipped path
(splash, window icon, warm-up, main window up), the bare window's with a push button drawn.
"Installed" is the package's icon folders, laid out from this build's icons in a folder that
XDG_DATA_DIRS names first, as the package puts them under /usr/share. Prints the medians and
writes them as JSON (--json).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

APP_ID = "org.velkora.Velkora"


def start_xvfb(display, size="1280x1024"):
    read_fd, write_fd = os.pipe()
    args = ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-nolisten", "tcp"]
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


def timed(xtiming, env, program, click=None, rss_after=1000, extra=()):
    args = [xtiming, "--rss-after", str(rss_after)]
    if click:
        args += ["--click", "735x534", "--after", str(click)]
    args += ["--", program] + list(extra)
    out = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError("%s: %s" % (os.path.basename(program), out.stderr.strip()))
    frames, click_ms, rss = [], None, None
    for line in out.stdout.splitlines():
        parts = line.split()
        if parts[:1] == ["frame"]:
            frames.append((parts[1], float(parts[2])))
        elif parts[:1] == ["click-to-frame"]:
            click_ms = float(parts[2])
        elif parts[:1] == ["rss"]:
            rss = int(parts[1])
    return frames, click_ms, rss


def icon_folders(build, root):
    """The package's hicolor folders under root/icons, from this build's icons; False if the
    build has none."""
    icons = os.path.join(build, "packaging", "icons")
    if not os.path.isdir(icons):
        return False
    for name in os.listdir(icons):
        size = name.split(".")[0]
        folder = os.path.join(root, "icons", "hicolor", size, "apps")
        os.makedirs(folder, exist_ok=True)
        os.symlink(os.path.abspath(os.path.join(icons, name)),
                   os.path.join(folder, APP_ID + ".png"))
    return True


def summary(values):
    return {"median": statistics.median(values), "min": min(values), "max": max(values)}


def measure(build, runs, display=None, click_after=800, against=None):
    bench = os.path.join(build, "bench")
    xtiming = os.path.join(bench, "velkora_xtiming")
    # The shipped program's sources; velkora_firstframe adds only a report that stays off here.
    velkora = os.path.join(bench, "velkora_firstframe")
    bare = os.path.join(bench, "velkora_barewindow")
    other = os.path.join(against, "bench", "velkora_firstframe") if against else None

    xvfb, display = start_xvfb(display)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("VELKORA_REPORT_FIRST_FRAME", None)
    installed = tempfile.TemporaryDirectory()
    env_icons = dict(env, XDG_DATA_DIRS=installed.name + ":" +
                     env.get("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
    has_icons = icon_folders(build, installed.name)
    # The bare window alone is the launch's yardstick, with its push button the memory's.
    cases = [("bare", bare, env, None, ()), ("button", bare, env, None, ("--button",)),
             ("velkora", velkora, env, click_after, ())]
    if has_icons:
        cases.append(("installed", velkora, env_icons, click_after, ()))
    # Another build of the program (say main's), in turn with this one: the figures compare only
    # within a run.
    if other:
        cases.append(("against", other, env, click_after, ()))
        if has_icons:
            cases.append(("against_installed", other, env_icons, click_after, ()))
    seen = {name: {"launch": [], "click": [], "rss": []} for name, _, _, _, _ in cases}
    try:
        for _ in range(runs):
            for name, program, environment, click, extra in cases:
                frames, clicked, rss = timed(xtiming, environment, program, click=click,
                                             extra=extra)
                seen[name]["launch"].append(frames[0][1])
                if clicked is not None:
                    seen[name]["click"].append(clicked)
                if rss is not None:
                    seen[name]["rss"].append(rss)
    finally:
        stop(xvfb)
        installed.cleanup()

    b = summary(seen["bare"]["launch"])
    result = {"runs": runs, "bare_ms": b, "bare_rss_kb": summary(seen["button"]["rss"])}
    for name in [c[0] for c in cases[2:]]:
        s, c = summary(seen[name]["launch"]), summary(seen[name]["click"])
        r = summary(seen[name]["rss"])
        prefix = "" if name == "velkora" else name + "_"
        result.update({
            prefix + "splash_ms": s,
            prefix + "click_ms": c,
            prefix + "rss_kb": r,
            prefix + "splash_ratio": s["median"] / b["median"],
            prefix + "click_ratio": c["median"] / b["median"],
            prefix + "rss_ratio": r["median"] / result["bare_rss_kb"]["median"],
        })
    return result


def report(result):
    b = result["bare_ms"]
    print("start-up under Xvfb, timed from the X side, %d interleaved runs (medians; min..max):"
          % result["runs"])
    print("  bare Qt window, launch to first frame:      %6.1f ms (%.1f..%.1f); resident with its "
          "push button %.1f MB"
          % (b["median"], b["min"], b["max"], result["bare_rss_kb"]["median"] / 1024))
    for prefix, what in (("", "icons not installed"), ("installed_", "icons installed"),
                         ("against_", "the other build, icons not installed"),
                         ("against_installed_", "the other build, icons installed")):
        if prefix + "splash_ms" not in result:
            continue
        s, c = result[prefix + "splash_ms"], result[prefix + "click_ms"]
        print("  Velkora, %s:" % what)
        print("    launch to the splash's first frame:      %6.1f ms (%.1f..%.1f): %.2f times the"
              " bare window (target at most 1.0)" % (s["median"], s["min"], s["max"],
                                                     result[prefix + "splash_ratio"]))
        print("    click on the splash to the main window:  %6.1f ms (%.1f..%.1f): %.2f times"
              " (target at most 0.35)" % (c["median"], c["min"], c["max"],
                                          result[prefix + "click_ratio"]))
        print("    resident, main window up:                %6.1f MB: %.2f times the bare window"
              % (result[prefix + "rss_kb"]["median"] / 1024, result[prefix + "rss_ratio"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--display", default=None, help="e.g. :40; by default Xvfb picks one")
    parser.add_argument("--click-after", type=int, default=800,
                        help="ms from the splash's first frame to the click")
    parser.add_argument("--against", default=None,
                        help="another build folder whose program runs in turn with this one's")
    parser.add_argument("--json", default=None)
    args = parser.parse_args()
    result = measure(args.build, args.runs, args.display, args.click_after, args.against)
    report(result)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(result, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
