#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""make bench: every figure in one run, then the README's Performance table from that run.

Latencies on the offscreen platform and on xcb under an Xvfb of this run's own; resident
memory and start-up under the same Xvfb, beside a bare Qt Widgets window built in the same
run. With --readme the table between the markers in README.md is replaced.
"""
import argparse
import datetime
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402

BEGIN = "<!-- make bench: figures begin -->"
END = "<!-- make bench: figures end -->"


def run(args, env, **kw):
    print("+", " ".join(args), flush=True)
    out = subprocess.run(args, env=env, text=True, capture_output=True, timeout=1800, **kw)
    sys.stdout.write(out.stdout)
    if out.returncode != 0:
        sys.stderr.write(out.stderr)
        raise RuntimeError("%s failed" % args[0])
    return out.stdout


def latencies(bench, env, iterations):
    with tempfile.NamedTemporaryFile(suffix=".json") as f:
        run([os.path.join(bench, "velkora_bench"), "--iterations", str(iterations), "--json",
             f.name], env)
        data = json.load(open(f.name))
        figures = {x["name"]: x for x in data["figures"]}
        # A figure with no sample would read as 0 ms and pass its target.
        empty = [x["name"] for x in data["figures"] if x.get("n", 1) == 0]
        if empty:
            raise RuntimeError("no samples for %s" % ", ".join(empty))
        figures["frames"] = {x["name"]: x for x in data.get("frames", [])}
        return figures


def progress_first_frame(bench, env, runs=15):
    with tempfile.NamedTemporaryFile(suffix=".json") as f:
        run([os.path.join(bench, "velkora_progressbench"), "--runs", str(runs), "--json", f.name],
            env)
        return json.load(open(f.name))


def history_draws(bench, env):
    """Google Benchmark figures of the history's draws, by name, in microseconds."""
    out = run([os.path.join(bench, "velkora_historydraw"), "--benchmark_format=json",
               "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"], env)
    data = json.loads(out[out.index("{"):])
    factor = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    return {b["run_name"]: b["real_time"] * factor[b["time_unit"]]
            for b in data["benchmarks"] if b.get("aggregate_name") == "median"}


def stats_paint_instructions(bench, answers=20):
    """Instructions of the Stats window's paint pass after a right answer, past 30 entries, under
    callgrind (bench/velkora_answerprofile statspaint); None without valgrind."""
    args = ["valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=/dev/null",
            os.path.join(bench, "velkora_answerprofile"), "statspaint", str(answers), "40"]
    try:
        out = subprocess.run(args, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), text=True,
                             capture_output=True, timeout=1800)
    except OSError:
        return None
    found = re.search(r"Collected : (\d+)", out.stderr)
    return int(found.group(1)) / answers if found else None


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def memory(bench, env):
    with tempfile.NamedTemporaryFile(suffix=".json") as f:
        run([os.path.join(bench, "velkora_memory"), "--sessions", "4", "--json", f.name], env)
        return json.load(open(f.name))


TASKS = {"0": "identification", "3": "writing"}


def outside_answers(bench, env, answers=60, configs="main,all"):
    """Answers timed from the X side beside the bare window's click (bench/velkora_xanswers):
    for each configuration, task and kind the release-to-outcome and release-to-first-damage
    times, and the bare click's press-to-first-damage times, all in ms."""
    out = run([os.path.join(bench, "velkora_xanswers"), "--bare",
               os.path.join(bench, "velkora_barewindow"), "--answers", str(answers),
               "--configs", configs, "--", os.path.join(bench, "velkora_answerhost")], env)
    bare, figures, stats = [], {}, {False: [], True: []}
    for line in out.splitlines():
        parts = line.split()
        if parts[:1] == ["bare"]:
            bare.append(float(parts[1]))
        elif parts[:1] == ["answer"]:
            f = figures.setdefault((parts[1], TASKS[parts[2]], parts[3]),
                                   {"outcome": [], "first": [], "skipped": 0})
            f["first"].append(float(parts[4]))
            f["outcome"].append(float(parts[5]))
        elif parts[:1] == ["skipped"]:
            f = figures.setdefault((parts[1], TASKS[parts[2]], parts[3]),
                                   {"outcome": [], "first": [], "skipped": 0})
            f["skipped"] += 1
        elif parts[:1] == ["stats"]:
            # The Stats window's first damage, apart for a game's first 30 answers (a graph adds
            # a slot) and those after (every slot moves).
            stats[int(parts[4]) > 30].append(float(parts[5]))
    b = statistics.median(bare)
    result = {"bare_ms": b, "bare_n": len(bare), "figures": {}, "stats": {}}
    for past, times in stats.items():
        if times:
            result["stats"]["past30" if past else "first30"] = {
                "median": statistics.median(times), "ratio": statistics.median(times) / b,
                "n": len(times)}
    for key, f in figures.items():
        if not f["outcome"]:
            continue
        m = statistics.median(f["outcome"])
        result["figures"][key] = {"median": m, "first": statistics.median(f["first"]),
                                  "ratio": m / b, "n": len(f["outcome"]),
                                  "skipped": f["skipped"]}
    return result


def machine():
    model = ""
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    qt = ""
    try:
        qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                            capture_output=True, text=True).stdout.split("+")[0]
    except OSError:
        pass
    debian = ""
    try:
        debian = open("/etc/debian_version").read().strip()
    except OSError:
        pass
    return model, os.cpu_count(), debian, qt


def verdict(ok):
    return "met" if ok else "**not met**"


def history_file(bench, env):
    with tempfile.NamedTemporaryFile(suffix=".json") as f:
        run([os.path.join(bench, "velkora_historyfile"), "--json", f.name], env)
        return json.load(open(f.name))


def recording_env(env, home):
    """The environment of a run that keeps its progress, in folders of its own."""
    config = os.path.join(home, "config")
    os.makedirs(os.path.join(config, "Velkora"), exist_ok=True)
    with open(os.path.join(config, "Velkora", "progress.conf"), "w") as f:
        f.write("keep_progress=true\n")
    return dict(env, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(home, "data"))


def kept_answers(home):
    """How many answers the history in the folders of recording_env(home) holds."""
    import sqlite3
    path = os.path.join(home, "data", "Velkora", "Velkora", "history.sqlite")
    if not os.path.exists(path):
        return 0
    with sqlite3.connect(path) as db:
        return db.execute("select count(*) from answers").fetchone()[0]


def table(off, xcb, mem, st, when, draws, prog, rec=None, hfile=None, xans=None, xrec=None,
          sp=None):
    model, cpus, debian, qt = machine()
    load = os.getloadavg()[0]
    rows = []

    def ms(v):
        return "%.2f" % v if v < 10 else "%.1f" % v

    def answer(name, label):
        o, x = off[name], xcb[name]
        ok = o["median"] < 0.5 and x["median"] < 1 and x["p99"] < 2
        rows.append("| %s | inside | %s / %s / %s ms | %s / %s / %s ms | median < 0.5 ms "
                    "offscreen, < 1 ms xcb; p99 < 2 ms xcb | %s |"
                    % (label, ms(o["median"]), ms(o["p99"]), ms(o["max"]), ms(x["median"]),
                       ms(x["p99"]), ms(x["max"]), verdict(ok)))

    answer("answer.identification.right", "Right answer to the next question painted, "
           "identification")
    answer("answer.identification.wrong", "Wrong answer to its mark painted, identification")
    answer("answer.writing.right", "Right answer to the next question painted, writing")
    answer("answer.writing.wrong", "Wrong answer to its mark and the staff's tonic painted, "
           "writing")
    if rec:
        for name, label in (("answer.identification.right", "identification"),
                            ("answer.writing.right", "writing")):
            r, o = rec[name], off[name]
            ok = r["median"] < 0.5 and r["median"] <= o["median"] * 1.2 + 0.02
            rows.append("| Right answer, %s, with Keep My Progress on (each answer written to the "
                        "history) | inside | %s / %s / %s ms | | as without it: within noise of %s ms, "
                        "under 0.5 ms | %s |"
                        % (label, ms(r["median"]), ms(r["p99"]), ms(r["max"]), ms(o["median"]),
                           verdict(ok)))
    if xans:
        labels = {("identification", "right"): "Right answer to the next question on the "
                  "screen, identification",
                  ("identification", "wrong"): "Wrong answer to its mark on the screen, "
                  "identification",
                  ("writing", "right"): "Right answer to the next question on the screen, writing",
                  ("writing", "wrong"): "Wrong answer to its mark and the staff's tonic on the "
                  "screen, writing"}
        where = {"main": "the main window alone", "all": "every window open (both drawers out, "
                 "the Stats window open)"}
        for config in ("main", "all"):
            for (task, kind), label in labels.items():
                f = xans["figures"].get((config, task, kind))
                if not f:
                    continue
                goal = 1.2 if kind == "right" else 1.5
                rows.append("| %s, %s (%d answers) | outside | | %s ms (first damage %s ms) "
                            "against the bare click's %s ms: %.2f times | at most %.1f times the "
                            "bare click | %s |"
                            % (label, where[config], f["n"], ms(f["median"]), ms(f["first"]),
                               ms(xans["bare_ms"]), f["ratio"], goal,
                               verdict(f["ratio"] <= goal)))
    if xans and xrec:
        order = [("identification", "right"), ("writing", "right"), ("identification", "wrong"),
                 ("writing", "wrong")]
        with_ = [xrec["figures"].get(("all", t, k)) for t, k in order]
        without = [xans["figures"].get(("all", t, k)) for t, k in order]
        if all(with_) and all(without):
            same = all(w["ratio"] <= o["ratio"] * 1.15 + 0.05 for w, o in zip(with_, without))
            rows.append("| The same four answers with Keep My Progress on (each answer written to "
                        "the history: %d kept), every window open: right identification, right "
                        "writing, wrong identification, wrong writing | outside | | %s times the "
                        "bare click (%s ms); without it %s | as without it, within noise | %s |"
                        % (xrec.get("kept", 0),
                           ", ".join("%.2f" % w["ratio"] for w in with_), ms(xrec["bare_ms"]),
                           ", ".join("%.2f" % o["ratio"] for o in without), verdict(same)))
    frames = xcb["frames"]
    if frames:
        answers = sum(x["answers"] for x in frames.values())
        shown = sum(x["frames"] for x in frames.values())
        blank = sum(x["blank"] for x in frames.values())
        rows.append("| Frames between two questions, read back from the X server after each of the "
                    "main window's paint passes (%d right answers, both tasks) | outside | | %d "
                    "frames, %d "
                    "with a blank staff | none blank or half-drawn | %s |"
                    % (answers, shown, blank, verdict(blank == 0)))
    so, sx = off["stats.repaint"], xcb["stats.repaint"]
    rows.append("| Full repaint of the Stats window, 30 entries, every option on | inside | %s / "
                "%s / %s ms | %s / %s / %s ms | median < 0.7 ms (offscreen) | %s |"
                % (ms(so["median"]), ms(so["p99"]), ms(so["max"]), ms(sx["median"]),
                   ms(sx["p99"]), ms(sx["max"]), verdict(so["median"] < 0.7)))
    if xans and len(xans["stats"]) == 2:
        a, b = xans["stats"]["first30"], xans["stats"]["past30"]
        rows.append("| Answer to the Stats window's first damage, every window open (both drawers "
                    "out), right and wrong answers of both tasks: a game's first 30 (%d, a slot "
                    "added) and those after (%d, every slot moved) | outside | | %s ms and %s ms "
                    "against the bare click's %s ms: %.2f and %.2f times | at most 2 times | %s |"
                    % (a["n"], b["n"], ms(a["median"]), ms(b["median"]), ms(xans["bare_ms"]),
                       a["ratio"], b["ratio"], verdict(a["ratio"] <= 2 and b["ratio"] <= 2)))
    if sp:
        rows.append("| The Stats window's paint pass after a right answer, past 30 entries "
                    "(callgrind, instructions per answer) | inside | %.2f M | | | |" % (sp / 1e6))
    po, px = prog["offscreen"], prog["xcb"]
    rows.append("| The Progress window's first frame, %s answers over %d days generated, the main "
                "window up (%d openings; the first in the process is the max) | inside | %s / %s / "
                "%s ms | %s / %s / %s ms | under 100 ms | %s |"
                % ("{:,}".format(po["answers"]), po["days"], po["n"], ms(po["median"]),
                   ms(po["p99"]), ms(po["max"]), ms(px["median"]), ms(px["p99"]), ms(px["max"]),
                   verdict(po["max"] < 100 and px["max"] < 100)))
    if hfile:
        rows.append("| The history file with %s answers over %d days: size; one answer written "
                    "in its own transaction, synchronised, on the history's thread; opened with "
                    "its check, and read back | inside | %.2f MB; %s ms; %s ms and %s ms | | under 10 MB "
                    "| %s |"
                    % ("{:,}".format(hfile["answers"]), hfile["days"], hfile["size_mb"],
                       ms(hfile["append_ms"]), ms(hfile["open_ms"]), ms(hfile["load_ms"]),
                       verdict(hfile["size_mb"] < 10)))
    g = off["getscore.989"]
    rows.append("| GetScore at series index 989 | inside | %.1f / %.1f / %.1f µs | | < 50 µs | %s |"
                % (g["median"], g["p99"], g["max"], verdict(g["p99"] < 50)))
    due = draws["BM_DueForReviewDraw"]
    rows.append("| Due for Review draw with 200,000 answers over two years (the scheduler's "
                "outlook now, the weights, one random number; median of 5) | inside | %.1f µs | | "
                "< 1 ms "
                "| %s |" % (due, verdict(due < 1000)))
    rows.append("| My Weak Signatures draw, the same history | inside | %.1f µs | | | |"
                % draws["BM_WeakSignaturesDraw"])
    rows.append("| Replay of the 200,000 answers into the scheduler; one answer added | inside | "
                "%.1f ms; %.2f µs | | | |" % (draws["BM_ReplayHistory"] / 1000, draws["BM_AddOneAnswer"]))
    for prefix, how in (("", "icons not installed"), ("installed_", "icons installed")):
        if prefix + "splash_ms" not in st:
            continue
        rows.append("| Launch to the splash's first frame, %s, beside a bare Qt window (%d runs, "
                    "medians) | outside | | %.1f ms against %.1f ms: %.2f times | at most 1.0 "
                    "times | %s |"
                    % (how, st["runs"], st[prefix + "splash_ms"]["median"],
                       st["bare_ms"]["median"], st[prefix + "splash_ratio"],
                       verdict(st[prefix + "splash_ratio"] <= 1.0)))
        rows.append("| Click on the splash to the main window's first frame, %s | outside | | "
                    "%.1f ms: %.2f times the bare window's launch | at most 0.35 times | %s |"
                    % (how, st[prefix + "click_ms"]["median"], st[prefix + "click_ratio"],
                       verdict(st[prefix + "click_ratio"] <= 0.35)))
        rows.append("| Resident memory a second after the main window's first frame, on the "
                    "shipped path (splash, window icon, warm-up), %s, beside the bare window "
                    "with its push button | outside | | %.1f MB against %.1f MB: %.2f times | "
                    "at most 1.1 times | %s |"
                    % (how, st[prefix + "rss_kb"]["median"] / 1024,
                       st["bare_rss_kb"]["median"] / 1024, st[prefix + "rss_ratio"],
                       verdict(st[prefix + "rss_ratio"] <= 1.1)))
    bare_kb = st["bare_rss_kb"]["median"]
    after = mem["after_sessions_kb"]
    session = after[0] / bare_kb
    growth = (after[-1] - after[0]) / 1024
    rows.append("| Resident memory after the scripted session (1,200 answers over the six game "
                "types, drawers toggled, Stats window opened and closed), beside the bare window "
                "| inside | | %.1f MB: %.2f times | at most 1.25 times | %s |"
                % (after[0] / 1024, session, verdict(session <= 1.25)))
    rows.append("| Growth over %d further sessions in the same process | inside | | %+.2f MB | "
                "at most 0.5 MB | %s |" % (len(after) - 1, growth, verdict(growth <= 0.5)))
    head = ("Figures of one `make bench` run on %s: %s (%d logical CPUs, load average %.1f at "
            "the end), Debian %s, Qt %s, Xvfb for xcb. Latencies end when the main window's "
            "paint pass that shows the outcome has been flushed; questions that came again are "
            "left out. *Inside*: timed by the program's own clock (the answers: from the release "
            "to the end of the paint pass), or its own resident set; *outside*: seen from the X "
            "server, as users get it (`bench/velkora_xtiming`: the first damage after each "
            "window's first Expose, the click through XTEST; `bench/velkora_xanswers`: each "
            "answer from its release through XTEST to the damage that completes its outcome, "
            "beside the bare window's button click from its press to its first damage; the "
            "resident set read from /proc while the program runs as shipped). \"Icons installed\" is the package's icon "
            "folders laid out from the build, named first in XDG_DATA_DIRS.\n\n"
            % (when, model or platform.processor(), cpus or 0, load, debian, qt))
    return (head + "| What | Measured | offscreen median / p99 / max | xcb median / p99 / max | "
            "Target | |\n|---|---|---|---|---|---|\n" + "\n".join(rows) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--iterations", type=int, default=1000)
    parser.add_argument("--startup-runs", type=int, default=15)
    parser.add_argument("--outside-answers", type=int, default=60,
                        help="answers of each kind, task and configuration timed from the X side")
    parser.add_argument("--display", default=":45")
    parser.add_argument("--readme", default=None)
    args = parser.parse_args()
    bench = os.path.join(args.build, "bench")
    when = datetime.date.today().strftime("%-d %B %Y")
    # Every program of the run keeps its settings and history in folders of the run's own, never
    # in the home folder; the runs with Keep My Progress on get folders of their own within.
    scratch = tempfile.TemporaryDirectory(prefix="velkora-bench-")
    os.environ["XDG_CONFIG_HOME"] = os.path.join(scratch.name, "config")
    os.environ["XDG_DATA_HOME"] = os.path.join(scratch.name, "data")

    env_off = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    off = latencies(bench, env_off, args.iterations)
    with tempfile.TemporaryDirectory() as home:
        rec = latencies(bench, recording_env(env_off, home), args.iterations)
    hfile = history_file(bench, env_off)
    prog = {"offscreen": progress_first_frame(bench, env_off)}
    draws = history_draws(bench, env_off)

    xvfb, display = startup.start_xvfb(args.display)
    env_x = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env_x.pop("VELKORA_REPORT_FIRST_FRAME", None)
    try:
        xcb = latencies(bench, env_x, args.iterations)
        prog["xcb"] = progress_first_frame(bench, env_x)
        mem = memory(bench, env_x)
    finally:
        startup.stop(xvfb)
    # The answers from the X side, on a screen where the bare window, the main window and the
    # Stats window lie side by side.
    xvfb, display = startup.start_xvfb(args.display, "1920x1200")
    env_x = dict(env_x, DISPLAY=display)
    try:
        xans = outside_answers(bench, env_x, args.outside_answers)
        with tempfile.TemporaryDirectory() as home:
            xrec = outside_answers(bench, recording_env(env_x, home), args.outside_answers, "all")
            xrec["kept"] = kept_answers(home)
        # Every answer given, timed or not, is kept.
        if xrec["kept"] < sum(f["n"] for f in xrec["figures"].values()):
            raise RuntimeError("Keep My Progress kept %d answers only" % xrec["kept"])
    finally:
        startup.stop(xvfb)
    st = startup.measure(args.build, args.startup_runs, args.display)
    startup.report(st)
    sp = stats_paint_instructions(bench)

    section = table(off, xcb, mem, st, when, draws, prog, rec, hfile, xans, xrec, sp)
    print(section)
    with open(os.path.join(args.build, "performance.md"), "w") as f:
        f.write(section)
    if args.readme:
        text = open(args.readme).read()
        if BEGIN not in text or END not in text:
            raise RuntimeError("no figure markers in %s" % args.readme)
        text = re.sub(re.escape(BEGIN) + ".*?" + re.escape(END),
                      lambda _: BEGIN + "\n" + section + END, text, flags=re.S)
        open(args.readme, "w").write(text)
        print("the Performance table of %s is rewritten from this run" % args.readme)
    return 0


if __name__ == "__main__":
    sys.exit(main())
