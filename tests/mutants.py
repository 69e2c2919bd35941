#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The mutation check: proves that the tests and the exerciser notice small deliberate faults.

Each fault below is a small edit of one or more source files. The tree is copied to scratch
directories under /tmp (one per worker, each with its own build), built once; then every fault is
applied in turn, built incrementally, and the whole test suite (the exerciser in all its runs
with it) must fail. A fault that leaves every test passing is reported as unnoticed, and the run
fails. A fault whose text no longer matches the code is reported as stale: rewrite it for the
code as it is now.

    tests/mutants.py [--jobs N] [--workers N] [--only NAME,...] [--keep] [--list] [--check]

--check only makes sure that every fault still applies to the code as it is (ctest runs it).
"""

import argparse
import concurrent.futures
import os
import pathlib
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import time


class Fault:
    def __init__(self, name, what, edits):
        self.name = name
        self.what = what
        self.edits = edits  # [(path, old, new)], old must occur exactly once


def f(name, what, *edits):
    return Fault(name, what, list(edits))


FAULTS = [
    f("busy-timer", "a 0 ms timer that runs for ever",
      ("core/game.cpp", "    m_timerMinutes->start();\n",
       "    m_timerMinutes->start();\n    (new QTimer(this))->start(0);\n")),
    f("paint-loop", "a staff's paint asks for another paint",
      ("trainer/canvas.cpp", "    p.drawPixmap(0, 0, picture);\n",
       "    p.drawPixmap(0, 0, picture);\n    update();\n")),
    f("stats-not-repainted", "the Stats window is not repainted after an answer",
      ("app/wiring.cpp",
       "    QObject::connect(main, &Window1::answerRecorded, g, &GraphWindow::repaintWindow);\n",
       "")),
    f("stats-stale-at-start", "the Stats window is not repainted when a game starts",
      ("app/wiring.cpp",
       "    QObject::connect(main, &Window1::gameStarted, g, &GraphWindow::repaintWindow);\n",
       "")),
    f("timer-leak", "one QTimer leaked per answer",
      ("core/game.cpp", "    Module1::PushStatsVar = true;\n    const velkora::Question askedQuestion",
       "    Module1::PushStatsVar = true;\n    new QTimer(this);\n    const velkora::Question askedQuestion")),
    f("answer-stall", "a 20 ms stall per answer",
      ("core/game.cpp", "#include <QTimer>\n", "#include <QThread>\n#include <QTimer>\n"),
      ("core/game.cpp", "    Module1::PushStatsVar = true;\n    const velkora::Question askedQuestion",
       "    Module1::PushStatsVar = true;\n    QThread::msleep(20);\n    const velkora::Question askedQuestion")),
    f("memory-growth", "16 KiB kept for ever per answer",
      ("core/game.cpp", "    Module1::PushStatsVar = true;\n    const velkora::Question askedQuestion",
       "    Module1::PushStatsVar = true;\n"
       "    static std::vector<QByteArray> kept;\n"
       "    kept.emplace_back(16 * 1024, 'x');\n"
       "    const velkora::Question askedQuestion")),
    f("quit-does-nothing", "Quit in the menu does nothing",
      ("controls/menu.cpp",
       "    QApplication::closeAllWindows();\n    QCoreApplication::quit();\n", "")),
    f("wrong-locrian", "a wrong Locrian tonic",
      ("core/catalogue.h", '"Locrian:"), -5,', '"Locrian:"), -6,')),
    f("misnamed-key", "the Gb key answers F#",
      ("core/keyboard.h", "{16, {95, 192, 10, 25}, 2, {95, 191, 9, 24}}",
       "{16, {95, 192, 10, 25}, 14, {95, 191, 9, 24}}")),
    f("writing-wrong-staff", "the writing game judges the wrong staff",
      ("core/game.cpp", "    if (i == m_savedFour) {", "    if (i == (m_savedFour + 1) % 4) {")),
    f("clock-not-restarted", "the answer clock not restarted by a new question",
      ("core/game.cpp", "    m_testStart = velkora::TotalSeconds();\n", "")),
    f("wrap-early", "the series wraps one entry early",
      ("core/series.h", "kLastWritten = 990;", "kLastWritten = 989;")),
    f("label-recorded-late", "the answer records the next question's label",
      ("core/game.cpp", "        m_tempscore = 100;\n        GetScore();\n        nextQuestion();\n",
       "        m_tempscore = 100;\n        nextQuestion();\n        GetScore();\n")),
    f("minutes-rounded", "times of a minute and more rounded, not cut",
      ("core/series.cpp", "/ 60.0).left(3);", "/ 60.0).left(4);")),
    f("percent-truncated", "percentages cut instead of rounded",
      ("core/series.cpp", "return static_cast<qint64>(std::round(v));",
       "return static_cast<qint64>(v);")),
    f("average-score", "the average score divides by one too many",
      ("core/series.cpp", "AverageScores[at] = sum / (k + 1);",
       "AverageScores[at] = sum / (k + 2);")),
    f("average-time", "answers of no time counted in the average time",
      ("core/series.cpp", "        if (t < kTimeBase) {", "        if (t <= kTimeBase) {")),
    f("drawer-not-refreshed", "the statistics drawer not refreshed after an answer",
      ("app/wiring.cpp",
       "    QObject::connect(w, &Window1::answerRecorded, statistics, &Settings2::showAnswer);\n",
       "")),
    f("drawer-not-refreshed-at-reset", "the statistics drawer not refreshed at Reset",
      ("app/wiring.cpp",
       "    QObject::connect(w, &Window1::gameReset, statistics, &Settings2::getvars);\n", "")),
    f("drawer-count", "the drawer counts one answer too many",
      ("drawers/settings2.cpp", 'tr("Stats (out of %1)").arg(number)',
       'tr("Stats (out of %1)").arg(number + 1)')),
    f("staff-not-repainted", "a staff not repainted when its question changes",
      ("trainer/canvas.cpp", "    m_backdropId = pictureId;\n    update();\n",
       "    m_backdropId = pictureId;\n")),
    f("minutes-count", "the running time counts two minutes a minute",
      ("core/game.cpp", "    ++m_minutesRun;\n", "    m_minutesRun += 2;\n")),
    f("countdown-not-stopped", "Reset leaves the countdown running",
      ("core/game.cpp", "    blankQuestionStaves();\n    m_minTimer->stop();\n",
       "    blankQuestionStaves();\n")),
    f("flash-in-every-game", "the flash timer starts in every game type",
      ("core/game.cpp", "    if (velkora::isFlashedGame(Module1::gGameNum))\n        m_flasher->start();",
       "    m_flasher->start();")),
    f("buzzer-never-stops", "the red mark's timer never stops",
      ("core/game.cpp", "        m_buzzer[at]->stop();\n", "")),
    f("flash-never-blanks", "flashed games never blank the staff",
      ("core/game.cpp", "        return;\n    blankQuestionStaves();\n}\n", "        return;\n}\n")),
    f("flash-forgets-question", "the flash forgets the question it hides",
      ("core/game.cpp", "        return;\n    blankQuestionStaves();\n}\n",
       "        return;\n    blankQuestionStaves();\n    m_keypic[0] = 0;\n}\n")),
    f("repeated-signatures", "the writing draw keeps repeated signatures",
      ("core/selection.cpp", "            return b;\n    return 0;\n}", "            return 0;\n    return 0;\n}")),
    f("score-label-moved", "the statistics drawer's score label 8 px to the right",
      ("drawers/settings2layout.h", "kStaticScore{{118, 12, 55, 20}", "kStaticScore{{126, 12, 55, 20}")),
    f("about-opens-licence", "About opens the licence window",
      ("app/wiring.cpp", "    case MenuCommand::About:\n        showAboutBox();",
       "    case MenuCommand::About:\n        showLicenseWindow();")),
    f("missed-list-licence-unanswered", "the missed-signatures window does not answer the licence",
      ("windows/missedsignatures.cpp",
       "    return {MenuCommand::About, MenuCommand::License, MenuCommand::Instructions};",
       "    return {MenuCommand::About, MenuCommand::Instructions};")),
    f("typed-return-drops-filter", "a typed name's Return, at its release, stops watching the keys",
      ("trainer/typednames.cpp", "                Q_EMIT keyReleased(held);\n",
       "                qApp->removeEventFilter(this);\n                Q_EMIT keyReleased(held);\n")),
    f("typed-return-survives-focus-loss", "Return held on a typed name outlives the window's focus",
      ("trainer/typednames.cpp",
       "    if (e->type() == QEvent::WindowDeactivate && watched == m_window && m_keyHeld >= 0) {",
       "    if (e->type() == QEvent::WindowDeactivate && watched == m_window && m_keyHeld < -1) {")),
]


def run(cmd, cwd, log, env=None, timeout=None):
    with open(log, "a") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        try:
            return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, env=env,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            out.write("timed out\n")
            return 124


def copy_tree(source, target):
    files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                           cwd=source, check=True, capture_output=True).stdout.split(b"\0")
    for name in files:
        if not name:
            continue
        rel = name.decode()
        src = source / rel
        if not src.is_file():
            continue  # deleted in the working tree
        dst = target / rel
        dst.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(src, dst)


class Worker:
    def __init__(self, root, source, jobs):
        self.dir = root
        self.src = root / "src"
        self.jobs = jobs
        self.log = root / "setup.log"
        copy_tree(source, self.src)

    def setup(self):
        if run(["cmake", "-S", ".", "--preset", "debug", "-B", "build"], self.src, self.log) != 0:
            return False
        return run(["cmake", "--build", "build", "-j", str(self.jobs)], self.src, self.log) == 0

    def test(self, fault):
        log = self.dir / (fault.name + ".log")
        originals = {}
        try:
            for path, old, new in fault.edits:
                file = self.src / path
                text = originals.get(path)
                if text is None:
                    text = originals[path] = file.read_text()
                current = file.read_text()
                if current.count(old) != 1:
                    return ("stale", f"{path}: the text to change occurs {current.count(old)} times", log)
                file.write_text(current.replace(old, new))
            if run(["cmake", "--build", "build", "-j", str(self.jobs)], self.src, log) != 0:
                return ("unbuilt", "the fault does not build", log)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", VELKORA_EXERCISER_MINIMISE_RUNS="0")
            start = len(log.read_text())
            # The check that the faults apply would fail on every fault: it proves nothing here.
            code = run(["ctest", "-j", str(self.jobs), "--timeout", "900", "-E", "^mutants_apply$"],
                       self.src / "build", log, env=env)
            output = log.read_text()[start:]
            failed = re.findall(r"^\s*\d+ - (\S+) \(", output, re.M)
            if code == 0:
                return ("unnoticed", "every test passed", log)
            return ("caught", ", ".join(failed) or "ctest failed", log)
        finally:
            for path, text in originals.items():
                (self.src / path).write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--workers", type=int, default=0)
    parser.add_argument("--only", default="")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    faults = FAULTS
    if args.only:
        wanted = set(args.only.split(","))
        faults = [x for x in FAULTS if x.name in wanted]
    if args.list:
        for x in faults:
            print(f"{x.name}: {x.what}")
        return 0
    source = pathlib.Path(__file__).resolve().parent.parent
    if args.check:
        stale = 0
        for x in faults:
            texts = {}
            for path, old, new in x.edits:
                text = texts.setdefault(path, (source / path).read_text())
                if text.count(old) != 1:
                    print(f"stale fault {x.name}: {path}: the text to change occurs "
                          f"{text.count(old)} times")
                    stale += 1
                else:
                    texts[path] = text.replace(old, new)
        print(f"mutants: {len(faults) - stale} of {len(faults)} faults apply")
        return 1 if stale else 0
    workers = args.workers or max(1, min(4, args.jobs // 4, len(faults)))
    per = max(1, args.jobs // workers)
    root = pathlib.Path(tempfile.mkdtemp(prefix="velkora-mutants-"))
    print(f"mutants: {len(faults)} faults, {workers} scratch copies under {root}", flush=True)
    started = time.time()
    pool = [Worker(root / f"w{i}", source, per) for i in range(workers)]
    with concurrent.futures.ThreadPoolExecutor(workers) as ex:
        if not all(ex.map(lambda w: w.setup(), pool)):
            print(f"mutants: the unchanged tree does not build; see {root}/w*/setup.log")
            return 2
    print(f"mutants: scratch copies built in {time.time() - started:.0f} s", flush=True)

    # The unchanged tree must pass, or no fault proves anything.
    baseline = Fault("none", "the unchanged tree", [])
    status, detail, log = pool[0].test(baseline)
    if status != "unnoticed":
        print(f"mutants: the unchanged tree fails its tests ({detail}); see {log}")
        return 2

    results = {}
    waiting = queue.Queue()
    for fault in faults:
        waiting.put(fault)

    def serve(worker):
        while True:
            try:
                fault = waiting.get_nowait()
            except queue.Empty:
                return
            t0 = time.time()
            results[fault.name] = worker.test(fault) + (time.time() - t0,)
            status, detail, _, seconds = results[fault.name]
            print(f"  {fault.name:32} {status:9} {seconds:5.0f} s  {detail}", flush=True)

    with concurrent.futures.ThreadPoolExecutor(workers) as ex:
        list(ex.map(serve, pool))

    caught = [x for x in faults if results[x.name][0] == "caught"]
    print(f"mutants: {len(caught)} of {len(faults)} faults caught in {time.time() - started:.0f} s")
    bad = [x for x in faults if results[x.name][0] != "caught"]
    for x in bad:
        status, detail, log, _ = results[x.name]
        print(f"  {status}: {x.name} ({x.what}): {detail}; log {log}")
    if not args.keep and not bad:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
