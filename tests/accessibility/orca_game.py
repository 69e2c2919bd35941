#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays Velkora with the keyboard alone and checks what Orca says, from Orca's debug log.

Orca writes every utterance it would speak as a SPEECH OUTPUT line of its debug log. The player
here listens as a blind student would: it reads each question from what Orca says, answers it
(wrongly once, to hear the wrong answer, then rightly, by typing the tonic's name), and checks
that Orca said, unprompted:
  - the toggles' states as the focus reaches them and as they change (a clef, a drawer button);
  - the game type's name, not a number, as the slider moves;
  - each new question with its label and signature ("Major: Treble clef, one flat: B flat");
  - "Wrong" with the key pressed;
  - the figures of a 30-second game as it runs out, and with the summary aid on the summary
    sheet read with the same figures;
  - a writing staff as a push button with its signature after the change from identification.

Run it inside a session with the accessibility bus (see orca_game.sh): it starts Orca and the
program there, and ends them. Orca's debug log goes to a terminal of our own, which Orca writes
line by line (to a file it writes in blocks, and what it said last may wait there for long); it
is kept as orca.log in the log folder. Exits 1 when a check fails, printing what Orca said
instead.
"""
import argparse
import os
import re
import subprocess
import sys
import threading
import time
import tty

WORDS = ["no", "one", "two", "three", "four", "five", "six", "seven"]
# The major key of a signature, by the number of sharps or flats, as a name that can be typed.
MAJOR_SHARPS = ["C", "G", "D", "A", "E", "B", "F#", "C#"]
MAJOR_FLATS = ["C", "F", "Bb", "Eb", "Ab", "Db", "Gb", "Cb"]
# The keys' names in pitch order, as the arrows go through them.
KEYS = ["low C", "C sharp", "D flat", "D", "D sharp", "E flat", "E", "F flat", "E sharp", "F",
        "F sharp", "G flat", "G", "G sharp", "A flat", "A", "A sharp", "B flat", "B", "C flat",
        "B sharp", "high C"]
QUESTION = re.compile(r"notification Major: (\w+ clef), (no sharps or flats|(\w+) (sharps?|flats?)"
                      r": [^.']*)\.")


class Failed(Exception):
    pass


class Orca:
    """Orca, running, and what it has said, read from its debug log as it comes."""

    def __init__(self, prefs, logs):
        self.said = []
        self.mark = 0
        self.open_utterance = None
        self.lock = threading.Lock()
        master, slave = os.openpty()
        tty.setraw(slave)
        self.log = open(os.path.join(logs, "orca.log"), "w", encoding="utf-8")
        self.process = subprocess.Popen(
            ["orca", "-u", prefs, "--debug-file=%s" % os.ttyname(slave)],
            stdout=open(os.path.join(logs, "orca.out"), "w"), stderr=subprocess.STDOUT)
        # Kept open here: a terminal that nothing holds open reads as ended.
        self.slave = slave
        self.reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.reader.start()

    def _read(self, master):
        pending = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode("utf-8", errors="replace")
                self.log.write(line + "\n")
                self._take(line)
            self.log.flush()

    def _take(self, line):
        # The utterance, then the voice it is spoken in: 'Start push button.'{...}. An utterance
        # of several lines goes on in lines indented under the time stamp.
        if self.open_utterance is not None:
            if line.startswith(" " * 18):
                self.open_utterance.append(line[18:])
                self._take_open()
                return
            # A line of its own: the utterance ended without its voice.
            with self.lock:
                self.said.append(" ".join(self.open_utterance).rstrip("' "))
            self.open_utterance = None
        start = line.find("SPEECH OUTPUT: '")
        if start < 0:
            return
        self.open_utterance = [line[start + len("SPEECH OUTPUT: '"):]]
        self._take_open()

    def _take_open(self):
        # The voice is a dictionary, or for what flat review reads a list of them.
        whole = "\n".join(self.open_utterance)
        m = re.match(r"(.*?)' ?\[?\{", whole, re.S)
        if m:
            self.open_utterance = None
            with self.lock:
                self.said.append(m.group(1).replace("\n", " "))

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.slave)
        self.reader.join(timeout=2)
        self.log.close()

    def read(self):
        with self.lock:
            return list(self.said)

    def since_mark(self):
        return self.read()[self.mark:]

    def set_mark(self):
        self.mark = len(self.read())

    def wait(self, pattern, what, timeout=8.0):
        """The first utterance since the mark that matches; the mark moves past it."""
        regex = re.compile(pattern)
        deadline = time.time() + timeout
        while True:
            said = self.read()
            for i in range(self.mark, len(said)):
                m = regex.search(said[i])
                if m:
                    self.mark = i + 1
                    print("  heard: %s" % said[i])
                    return m
            if time.time() > deadline:
                raise Failed("%s: Orca did not say /%s/; it said %s" %
                             (what, pattern, said[self.mark:] or "nothing"))
            time.sleep(0.1)

    def heard(self, pattern, timeout=1.5):
        """Whether an utterance since the mark matches, waiting a little; the mark moves past
        it when one does."""
        try:
            self.wait(pattern, "", timeout)
            return True
        except Failed:
            return False

    def wait_all(self, patterns, what, timeout=8.0):
        """Waits until the utterances since the mark, together, match every pattern; returns
        the matches. The mark moves past them."""
        deadline = time.time() + timeout
        while True:
            said = self.read()
            whole = " | ".join(said[self.mark:])
            found = [re.search(p, whole) for p in patterns]
            if all(found):
                print("  heard: %s" % whole)
                self.mark = len(said)
                return found
            if time.time() > deadline:
                raise Failed("%s: Orca did not say %s; it said %s" %
                             (what, " and ".join("/%s/" % p for p in patterns), whole or "nothing"))
            time.sleep(0.1)


def key(*keys, pause=0.35):
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        time.sleep(pause)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)
    time.sleep(0.2)


def keys_focusable_and_focused(focused):
    """Every key reads as focusable through AT-SPI, and the one named `focused` (alone) as
    focused."""
    import pyatspi
    names = set(KEYS)
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and
                a.name == "Velkora"), None)
    if app is None:
        raise Failed("Velkora is not on the accessibility bus")
    keys = pyatspi.findAllDescendants(
        app, lambda o: o.getRoleName() == "push button" and o.name in names)
    found = {k.name: k.getState() for k in keys}
    if set(found) != names:
        raise Failed("the keys through AT-SPI: missing %s" % sorted(names - set(found)))
    unfocusable = sorted(n for n, st in found.items() if not st.contains(pyatspi.STATE_FOCUSABLE))
    if unfocusable:
        raise Failed("keys not focusable through AT-SPI: %s" % unfocusable)
    focused_now = sorted(n for n, st in found.items() if st.contains(pyatspi.STATE_FOCUSED))
    if focused_now != [focused]:
        raise Failed("focused keys through AT-SPI: %s, not %s" % (focused_now, focused))
    print("  AT-SPI: %d keys focusable, %s focused" % (len(found), focused))


def answer_of(m):
    """The typed name of the major key a question's signature is in."""
    if m.group(2) == "no sharps or flats":
        return "C"
    count = WORDS.index(m.group(3))
    return (MAJOR_SHARPS if m.group(4).startswith("sharp") else MAJOR_FLATS)[count]


def timed_game(orca):
    """Plays a 30-second game from the keys: one wrong answer typed, then right ones typed until
    a few seconds before the end. Returns the answers, right and wrong."""
    orca.set_mark()
    key("space")
    started = time.time()
    q = orca.wait(QUESTION.pattern, "the timed game's first question")
    # The major key a fifth up is never the question's own.
    right = answer_of(q)
    typed(MAJOR_SHARPS[(MAJOR_SHARPS.index(right) + 1) % 8] if right in MAJOR_SHARPS else "C")
    key("Return")
    orca.wait(r"^notification Wrong: ", "a wrong typed answer in the timed game")
    answers, right_answers, wrong_answers = 1, 0, 1
    while time.time() - started < 24:
        typed(answer_of(q))
        key("Return")
        answers += 1
        right_answers += 1
        q = orca.wait(QUESTION.pattern, "the timed game's next question")
    return answers, right_answers, wrong_answers


def play(orca, checks):
    # The splash goes at a key (or by itself); the main window opens with Start focused.
    time.sleep(2)
    key("Escape")
    orca.wait(r"^Start push button", "the main window opens", timeout=20)

    # Toggles: what they are as the focus reaches them, and their change.
    key("Tab")
    orca.wait(r"^low C push button", "the keys are one Tab stop from the low C")
    key("Tab")
    orca.wait(r"^Settings check box checked", "the Settings drawer's button is on")
    key("Tab")
    orca.wait(r"^Scores check box checked", "the Scores drawer's button is on")
    key("Return")
    orca.wait(r"^not checked", "Scores toggled off")
    key("Return")
    orca.wait(r"^checked", "Scores toggled on")
    key("Tab")
    orca.wait(r"^Treble clef check box checked", "the treble clef is on")
    key("Return")
    orca.wait(r"^not checked", "the treble clef toggled off")
    key("Return")
    orca.wait(r"^checked", "the treble clef toggled on")
    key("Tab")
    orca.wait(r"^Bass clef check box checked", "the bass clef is on")
    key("Tab")
    orca.wait(r"^Soprano clef check box not checked", "the soprano clef is off")
    key("Tab", "Tab", "Tab")
    orca.wait(r"^Major/Ionian check box checked", "the major mode is on")
    key("Tab")
    orca.wait(r"^Dorian check box not checked", "the Dorian mode is off")
    key("Return")
    orca.wait(r"^checked", "the Dorian mode toggled on")
    key("Return")
    orca.wait(r"^not checked", "the Dorian mode toggled off")
    checks.append("toggle states")

    # A game: a wrong answer on the focused key, then the right one typed.
    for _ in range(9):
        key("shift+Tab", pause=0.2)
    orca.wait(r"^low C push button", "back on the keys")
    key("space")
    q = orca.wait(QUESTION.pattern, "the first question and its signature")
    right = answer_of(q)

    # The staff, as flat review finds it: the image, then what it shows.
    key("Insert+KP_Home")
    orca.wait(r"^Practice Help$", "flat review begins at the menu bar")
    for _ in range(10):
        key("KP_Page_Up")
        if orca.heard(r"^Key signature$"):
            break
    else:
        raise Failed("flat review did not reach the staff; Orca said %s" % orca.since_mark())
    key("Insert+KP_Begin")
    orca.wait(r"^Key signature image\.?$", "the staff in flat review")
    orca.wait(r"^%s\.?$" % re.escape("%s, %s" % (q.group(1), q.group(2))),
              "the staff's description: its clef and signature")
    checks.append("staff description")

    # The arrows move the focus from key to key, the screen reader following.
    for arrow, name in [("Right", "C sharp"), ("Right", "D flat"), ("End", "high C")]:
        key(arrow)
        orca.wait(r"^%s push button" % name, "%s moves the focus onto %s" % (arrow, name))
    keys_focusable_and_focused("high C")
    for arrow, name in [("Left", "B sharp"), ("Home", "low C")]:
        key(arrow)
        orca.wait(r"^%s push button" % name, "%s moves the focus onto %s" % (arrow, name))
    checks.append("key focus as the arrows move, low and high C")

    pressed = "low C"
    if right == "C":
        key("Right")
        orca.wait(r"^C sharp push button", "the arrows move the focus onto C sharp")
        pressed = "C sharp"
    key("Return")
    orca.wait(r"^notification Wrong: %s\.?$" % re.escape(pressed), "a wrong answer")
    checks.append("wrong answer with the key's name")
    typed(right)
    key("Return")
    orca.wait(QUESTION.pattern, "the next question after a right answer")
    checks.append("new question with its signature")

    # 30-second games: the game type's name as the slider moves, then a game that says its
    # figures as it runs out, then one whose summary sheet is read.
    orca.set_mark()
    for _ in range(15):
        key("Tab", pause=0.15)
    orca.wait(r"^Game type Normal Identification spin button", "the game type's name")
    key("Right")
    orca.wait(r"^Flashed Identification$", "the game type's name as the slider moves")
    key("Right")
    orca.wait(r"^30-Second Identification$", "the game type's name as the slider moves")
    checks.append("game type names")
    for _ in range(15):
        key("shift+Tab", pause=0.15)
    orca.wait(r"push button\.?$", "back on the keys")
    figures = timed_game(orca)
    result = orca.wait(r"^notification Time's up\. Answers: (\d+), right: (\d+), wrong: (\d+)\.",
                       "the timed game's figures as it runs out", timeout=15)
    said = tuple(int(g) for g in result.groups())
    if said != figures:
        raise Failed("the timed game's figures: Orca said %s, the game had %s" % (said, figures))
    checks.append("timed game figures")

    # The Practice menu's summary aid: the sheet that opens is read with the figures.
    key("alt+p", "u")
    figures = timed_game(orca)
    # The slowest signature in words: "E flat major", not "Eb major".
    found = orca.wait_all([r"\bAnswers:? *(\d+)", r"\bRight:? *(\d+)", r"\bWrong:? *(\d+)",
                           r"\bTook longest:? *([A-G](?: sharp| flat)? major, \w+ clef), "
                           r"[\d.]+ seconds?\b"],
                          "the summary sheet's figures", timeout=15)
    said = tuple(int(m.group(1)) for m in found[:3])
    if said != figures:
        raise Failed("the summary sheet's figures: Orca said %s, the game had %s" %
                     (said, figures))
    checks.append("summary sheet figures")
    key("Escape")
    time.sleep(1)

    # Writing: the staves are push buttons with their signatures, whatever they were before.
    orca.set_mark()
    for _ in range(15):
        key("Tab", pause=0.15)
    orca.wait(r"^Game type 30-Second Identification spin button", "back on the game type")
    key("Right")
    orca.wait(r"^Normal Writing$", "the writing game type")
    key("space")
    staves = orca.wait(r"^notification [\w ]+ Major: Staff 1: (\w+ clef, [^;]+); Staff 2: [^;]+; "
                       r"Staff 3: (\w+ clef, [^;]+); Staff 4: [^;]+\.$", "a writing question's staves")
    for _ in range(15):
        key("shift+Tab", pause=0.15)
    orca.wait(r"^Staff 1 push button", "the first writing staff as a push button")
    orca.wait(r"^%s\.?$" % re.escape(staves.group(1)), "the first writing staff's signature")
    key("Down")
    orca.wait(r"^Staff 3 push button", "the staff below as a push button")
    orca.wait(r"^%s\.?$" % re.escape(staves.group(2)), "the staff below's signature")
    checks.append("writing staves after a layout change")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--logs", required=True, help="the folder for Orca's log and outputs")
    parser.add_argument("--prefs", required=True, help="Orca's settings folder")
    args = parser.parse_args()
    orca = Orca(args.prefs, args.logs)
    time.sleep(3)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen([args.program], env=env,
                               stdout=open(os.path.join(args.logs, "velkora.out"), "w"),
                               stderr=subprocess.STDOUT)
    checks = []
    status = 0
    try:
        play(orca, checks)
        if program.poll() is not None:
            raise Failed("the program ended during the game")
        print("passed: %s" % ", ".join(checks))
    except Failed as e:
        print("FAIL %s" % e)
        print("passed before it: %s" % (", ".join(checks) or "nothing"))
        status = 1
    finally:
        program.terminate()
        try:
            program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            program.kill()
        orca.stop()
    return status


if __name__ == "__main__":
    sys.exit(main())
