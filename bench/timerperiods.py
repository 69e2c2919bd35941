#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The game's timer periods as the X server sees them.

Runs Velkora on $DISPLAY (an X server with a window manager), plays it from the keyboard through
xdotool and reads what the main window draws from velkora_xdamagelog: the flash of the flashed
games (the question drawn, then blanked), the red mark's ticks after a wrong answer, and the
30-second countdown (the bar's steps, and the game's end).

    timerperiods.py --program build/velkora --damagelog build-bench/bench/velkora_xdamagelog
                    [--scale 1.5] [--rounds 5]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

STAFF = (124, 81)  # a staff canvas, in the window's pixels at scale 1
MARK = (149, 66)  # the red mark over a staff
BAR_HEIGHT = 5  # the countdown bar, 124 wide, 3 pixels above staff 0
BAR_ABOVE_STAFF = 3


def now_ms():
    return time.monotonic() * 1000.0


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def main_window(timeout_s=20.0):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Velkora$"],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.2)
    sys.exit("timerperiods: the main window did not show")


class Damage:
    def __init__(self, lines, scale):
        self.rects = []
        for line in lines:
            parts = line.split()
            if len(parts) == 5:
                t, x, y, w, h = float(parts[0]), *map(int, parts[1:])
                self.rects.append((t, x, y, w, h))
        self.scale = scale

    def sized(self, size, start, end=float("inf")):
        sw, sh = (round(v * self.scale) for v in size)
        return [r for r in self.rects
                if start <= r[0] < end and abs(r[3] - sw) <= 2 and abs(r[4] - sh) <= 2]

    def bar(self, staff_top, start, end):
        top = staff_top - BAR_ABOVE_STAFF * self.scale
        return [r for r in self.rects
                if start <= r[0] < end and abs(r[2] - top) <= 2
                and r[4] <= BAR_HEIGHT * self.scale + 2]


def summary(name, values, target):
    if not values:
        print(f"{name}: no measurement")
        return
    print(f"{name}: {len(values)} periods, min {min(values):.1f}, median "
          f"{statistics.median(values):.1f}, max {max(values):.1f} ms (target {target} ms)")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--damagelog", required=True)
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--dump", help="write the damage log to this file too")
    args = ap.parse_args()

    env = dict(os.environ, QT_SCALE_FACTOR=str(args.scale))
    program = subprocess.Popen([args.program], env=env)
    try:
        window = main_window()
        time.sleep(0.5)
        seconds = 12 + args.rounds * 6.5 + 32
        log = subprocess.Popen([args.damagelog, window, str(seconds)], stdout=subprocess.PIPE,
                               text=True)
        log.stdout.readline()  # "start": the damage is being watched
        # Focus to the game-type slider (the Stats button is still disabled), then the flashed
        # identification game; the slider keeps the focus from here on.
        key("shift+Tab", "Right")
        flashes = []
        for _ in range(args.rounds):
            flashes.append(now_ms())
            key("space")
            time.sleep(1.4)
            key("space")
            time.sleep(0.3)
        key("Right", "Right", "Right")  # flashed writing
        writing = []
        for _ in range(args.rounds):
            writing.append(now_ms())
            key("space")
            time.sleep(3.4)
            key("space")
            time.sleep(0.3)
        key("Left", "Left", "Left", "Left")  # normal identification
        time.sleep(0.3)
        # The red mark: in the default major keys "G#" is never the answer.
        key("space")
        time.sleep(0.4)
        marks = []
        for _ in range(args.rounds):
            marks.append(now_ms())
            key("shift+g", "numbersign", "Return")
            time.sleep(1.2)
        key("space")
        key("Right", "Right")  # 30-second identification
        time.sleep(0.3)
        countdown = now_ms()
        key("space")
        time.sleep(31.0)
        ended = now_ms()
        log.terminate()
        lines = log.stdout.read().splitlines()
        if args.dump:
            with open(args.dump, "w") as f:
                f.write(f"flashes {flashes}\nwriting {writing}\nmarks {marks}\n"
                        f"countdown {countdown}\n" + "\n".join(lines) + "\n")
        damage = Damage(lines, args.scale)
    finally:
        program.terminate()
        program.wait()

    ticks, shown_for = [], []
    for i, at in enumerate(marks):
        until = marks[i + 1] if i + 1 < len(marks) else countdown
        drawn = damage.sized(MARK, at, until)
        if not drawn:
            continue
        # Shown, then five toggles 150 ms apart: the mark is last hidden 750 ms after it showed
        # (the sixth tick, at 900 ms, hides what is hidden already and draws nothing new).
        times = [drawn[0][0]]
        for r in drawn[1:]:
            if r[0] - times[-1] > 100:
                times.append(r[0])
        ticks += [b - a for a, b in zip(times, times[1:])]
        shown_for.append(times[-1] - times[0])

    def flash_periods(starts, until_next):
        periods = []
        for i, at in enumerate(starts):
            until = starts[i + 1] if i + 1 < len(starts) else until_next
            drawn = damage.sized(STAFF, at, until)
            if not drawn:
                continue
            blank = [r for r in drawn if r[0] - drawn[0][0] > 500]
            if blank:
                periods.append(blank[0][0] - drawn[0][0])
        return periods

    flash_id = flash_periods(flashes, writing[0])
    flash_wr = flash_periods(writing, marks[0])

    question = damage.sized(STAFF, countdown, ended)
    steps, length = [], None
    if question:
        staff_top = question[0][2]
        bar = damage.bar(staff_top, countdown, ended)
        times = [r[0] for r in bar]
        steps = [b - a for a, b in zip(times, times[1:]) if b - a > 20]
        over = [r for r in question if r[0] - question[0][0] > 20000]
        if over:
            length = over[0][0] - question[0][0]

    print(f"scale {args.scale}")
    summary("flash, identification", flash_id, 1000)
    summary("flash, writing", flash_wr, 3000)
    summary("red mark, tick", ticks, 150)
    summary("red mark, first shown to last hidden", shown_for, 750)
    if steps:
        off = sorted(abs(s - 100 * round(s / 100)) for s in steps)
        print(f"countdown: {len(steps)} steps of the bar, off a whole number of 100 ms ticks by "
              f"median {statistics.median(off):.1f}, 95th percentile "
              f"{off[int(0.95 * (len(off) - 1))]:.1f}, at most {off[-1]:.1f} ms")
    if length is not None:
        print(f"countdown: the game ended {length:.1f} ms after its first question "
              f"(target 30100 ms: 300 ticks down to 0, then the tick that resets)")


if __name__ == "__main__":
    main()
