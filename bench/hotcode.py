#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes app/hotcode.txt, the order in which the program's link (lld) puts its start-up code,
then the code of a game, at the front of its text.

The system maps a program's code 64 kB at a time around every page it runs, so code run at
start-up that lies scattered among the rest (the history, the Progress window, the export,
the dialogs) brings nearly all of the program's code into its resident set. This runs the
program of a bench-preset build (compiled with -ffunction-sections, as every build but the
sanitizer one is) under callgrind on an Xvfb of its own:
  1. as shipped (velkora through velkora_xtiming: launch, the splash clicked, the main window
     up for a few seconds);
  2. playing (velkora_answerhost through velkora_xanswers: right and wrong answers of both
     tasks, with the main window alone and with both drawers and the Stats window open);
and lists the functions of the program that ran, the start-up ones first. A function renamed
or added since is only placed with the rest: run this again after large changes (see the
README's Performance section).

usage: hotcode.py [--build build-bench] [--display :N] [--out app/hotcode.txt]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402


def functions_run(profile, program):
    """The names of the functions of `program` (a file name) that ran, from a callgrind file
    written with --compress-strings (its default) and --demangle=no."""
    objects, functions, ran = {}, {}, set()
    current = None

    def name(table, text):
        m = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not m:
            return text
        if m.group(2) is not None:
            table[m.group(1)] = m.group(2)
        return table.get(m.group(1), "")

    with open(profile, errors="replace") as f:
        for line in f:
            if line.startswith("ob="):
                current = name(objects, line[3:].strip())
            elif line.startswith("cob="):
                name(objects, line[4:].strip())
            elif line.startswith("fn="):
                fn = name(functions, line[3:].strip())
                # Unnamed code comes as its address, the entry's caller as "(below main)".
                if current and os.path.basename(current) == program and fn[:1] not in "0(":
                    # Local functions of the same name in several files come as name'2, name'3.
                    ran.add(re.sub(r"'\d+$", "", fn))
            elif line.startswith("cfn="):
                name(functions, line[4:].strip())
    return ran


def profile(build, display):
    bench = os.path.join(build, "bench")
    xvfb, display = startup.start_xvfb(display, "1920x1200")
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    valgrind = ["valgrind", "--tool=callgrind", "--demangle=no", "--dump-instr=no"]
    try:
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(env, XDG_CONFIG_HOME=os.path.join(tmp, "config"),
                       XDG_DATA_HOME=os.path.join(tmp, "data"))
            start = os.path.join(tmp, "start.out")
            play = os.path.join(tmp, "play.out")
            subprocess.run([os.path.join(bench, "velkora_xtiming"), "--timeout", "300000",
                            "--click", "735x534", "--after", "3000", "--rss-after", "8000", "--"]
                           + valgrind + ["--callgrind-out-file=" + start,
                                         os.path.join(build, "velkora")],
                           env=env, check=True, capture_output=True)
            subprocess.run([os.path.join(bench, "velkora_xanswers"), "--bare",
                            os.path.join(bench, "velkora_barewindow"), "--answers", "6",
                            "--configs", "main,all", "--"]
                           + valgrind + ["--callgrind-out-file=" + play,
                                         os.path.join(bench, "velkora_answerhost")],
                           env=env, check=True, capture_output=True)
            return functions_run(start, "velkora"), functions_run(play, "velkora_answerhost")
    finally:
        startup.stop(xvfb)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--display", default=None)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                      "..", "app", "hotcode.txt"))
    args = parser.parse_args()
    started, played = profile(args.build, args.display)
    played -= started
    with open(args.out, "w") as f:
        f.write("# SPDX-License-Identifier: MIT\n"
                "# Written by bench/hotcode.py: the functions that run at start-up, then those of a\n"
                "# game, in the order the program's link puts them at the front of its text.\n")
        for group in (started, played):
            for fn in sorted(group):
                f.write(fn + "\n")
    print("%d functions at start-up and %d more in a game written to %s"
          % (len(started), len(played), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
