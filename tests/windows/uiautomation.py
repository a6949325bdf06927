"""What UI Automation receives from the Windows game under Wine: what a screen reader on Windows
(NVDA, JAWS, Narrator) would be told, key by key, as a blind player plays by keys.

Wine's own UIAutomationCore tells Qt that nobody listens, so Qt raises nothing. The game runs here
with a UIAutomationCore.dll of the test's own (tests/windows/uiarecorder/recorder.cpp) in the
prefix's system32, loaded before Wine's (WINEDLLOVERRIDES uiautomationcore=n): it says a client
listens and writes every event Qt raises to a log, one JSON line each. A probe
(uiarecorder/probe.cpp) sends the game's window WM_GETOBJECT for the UI Automation root, which is
what switches Qt's accessibility on; the recorder then walks Qt's provider tree on the game's GUI
thread and writes it to the log too.

The recorder is built twice: with UiaRaiseNotificationEvent, as Windows 10 1709 and later have
it, and without, as older Windows: Qt then changes the sender's Value property instead. The game
is played once with each.

What every step must show: the step's words go out as exactly one notification (in the
fallback one change of Value.Value with the same text) whose sender is where the screen reader's
focus is (the element of the last focus change; before any, the window or the control that has the
keys), and its words come in
the order of the patterns of steps(). When the same step moved the focus, the notification carries
what the focus change said, the focused element's name: first for a tile, last for another
control (FOCUS_WORDS_AT). A step whose words are None needs no notification: its focus
change carries it. At the start, the first request of a screen reader switches Qt's
accessibility on, and the level's opening words follow once.

Each step's arrivals are printed and kept in uia-<build>.json and uia-<build>.md in the work
folder.
"""

import json
import os
import re
import shutil
import time

import winedesktop
from realprogram import (ABOUT_TITLE, BOARD_SIZE, MAIN_TITLE, MESSAGE_TITLE, Checks, DesktopError, Failure,
                         Session, cross, fresh, level_design)

NAME_TITLE = "Enter Your Name!"
PLAYER = "Ada"
NEXT_LEVEL_BUTTON = "CLICK HERE FOR THE NEXT LEVEL"
CENTRE = (BOARD_SIZE // 2) * BOARD_SIZE + BOARD_SIZE // 2
START_LIVES = 3
TILE_NAME = re.compile(r"^Row (\d+), column (\d+), (lit|dark|blocker)$")

# The two builds of the recorder: each a folder of the recorder's build with its
# uiautomationcore.dll.
BUILDS = ("notification", "fallback")
PROBE = "tessaro-uia-probe.exe"

# UI Automation's ids, as the recorder writes them.
FOCUS_CHANGED = 20005
VALUE_VALUE = 30045

# How long a step's game state may take to show, and how long its words may then take. A step is
# over once the state shows, its words are in (or WORDS_WAIT s went by without them), and the log
# has been quiet for QUIET s: the game says some words after timers of its own (held words after
# 300 ms, the tiles' news after 700 ms).
STATE_TIMEOUT = 60
WORDS_WAIT = 8
QUIET = 3.0
POLL = 0.2


def tile_name(index, state):
    return "Row %d, column %d, %s" % (index // BOARD_SIZE + 1, index % BOARD_SIZE + 1, state)


def lit_of(design):
    return {k for k in range(len(design)) if design[k] == "1"}


# The recorder's log -------------------------------------------------------------------------------

class Log:
    """The recorder's JSON lines, read as they come."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self._offset = 0
        self._rest = b""

    def read(self):
        if os.path.exists(self.path):
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                data = log.read()
            self._offset += len(data)
            data = self._rest + data
            *complete, self._rest = data.split(b"\n")
            for line in complete:
                if line.strip():
                    self.lines.append(json.loads(line.decode("utf-8")))
        return self.lines

    def events(self, since=0):
        """What Qt raised since line `since`: the trees and requests the probe asked for aside."""
        return [line for line in self.read()[since:] if line["kind"] in ("event", "property", "notification")]

    def tree(self, probe):
        return next((line for line in self.read() if line["kind"] == "tree" and line["probe"] == probe), None)


def words_of(events, build):
    """The step's words as the screen reader gets them: notifications, or in the fallback the
    changes of Value.Value that Qt raises in their place."""
    if build == "notification":
        return [event for event in events if event["kind"] == "notification"]
    return [event for event in events if event["kind"] == "property" and event["property"] == VALUE_VALUE
            and isinstance(event["new"], str)]


def text_of(event):
    return event["text"] if event["kind"] == "notification" else event["new"]


def describe(event):
    """One arrival, short: what it is, its words and who sent it."""
    sender = event.get("sender") or {}
    who = "%s %r" % (sender.get("type") or sender.get("controlType"), sender.get("name"))
    if event["kind"] == "notification":
        return "notification %r from %s (kind %s, processing %s)" % (event["text"], who, event["notificationKind"],
                                                                     event["processing"])
    if event["kind"] == "property":
        return "property %s = %r from %s" % (event["propertyName"] or event["property"], event["new"], who)
    return "%s from %s" % (event["eventName"] or event["event"], who)


# The provider tree ----------------------------------------------------------------------------

class Tree:
    """One walk of Qt's provider tree: the elements in depth-first order."""

    def __init__(self, line):
        self.line = line
        self.elements = line.get("elements", [])

    def find(self, name=None, type=None):
        return [e for e in self.elements if (name is None or e["name"] == name) and (type is None or e["type"] == type)]

    def tiles(self):
        """The tiles by index, from their names."""
        tiles = {}
        for element in self.elements:
            found = TILE_NAME.match(element["name"] or "")
            if found:
                row, column = int(found.group(1)) - 1, int(found.group(2)) - 1
                tiles.setdefault(row * BOARD_SIZE + column, []).append(element)
        return tiles

    def tile_states(self):
        return {index: TILE_NAME.match(found[0]["name"]).group(3) for index, found in self.tiles().items()}

    def focused(self):
        """The deepest element that says it has the keys, or None."""
        found = [e for e in self.elements if e.get("hasKeyboardFocus")]
        return max(found, key=lambda e: e["depth"]) if found else None

    def focused_tile(self):
        focus = self.focused()
        found = focus and TILE_NAME.match(focus["name"] or "")
        return (int(found.group(1)) - 1) * BOARD_SIZE + int(found.group(2)) - 1 if found else None

    def status(self, caption):
        """A status panel's number: 'Level', 'Moves', 'Lives'."""
        for element in self.elements:
            found = re.match(r"^%s : (\d+)$" % caption, element["name"] or "")
            if found:
                return int(found.group(1))
        return None

    def shows(self, name):
        return bool(self.find(name=name))

    def by_id(self, runtime_id):
        return next((e for e in self.elements if e["id"] == runtime_id), None)


def check_board_tree(tree, design):
    """What is wrong with the board in the tree: a pane of 121 tiles, each named for its place and
    state, with the Toggle and GridItem patterns; a list of problems."""
    problems = []
    boards = [e for e in tree.elements if e["type"] == "Pane"
              and sum(1 for c in tree.elements if c["parent"] == tree.elements.index(e)
                      and TILE_NAME.match(c["name"] or "")) > 0]
    if len(boards) != 1:
        return ["%d panes hold tiles, not one" % len(boards)]
    board = boards[0]
    index = tree.elements.index(board)
    tiles = [e for e in tree.elements if e["parent"] == index and TILE_NAME.match(e["name"] or "")]
    if len(tiles) != BOARD_SIZE * BOARD_SIZE:
        problems.append("the board pane %r holds %d tiles, not %d" % (board["name"], len(tiles), BOARD_SIZE ** 2))
    names = [t["name"] for t in tiles]
    if len(set(names)) != len(names):
        problems.append("the tiles' names are not distinct")
    for tile in tiles:
        row, column, state = TILE_NAME.match(tile["name"]).groups()
        k = (int(row) - 1) * BOARD_SIZE + int(column) - 1
        want = "lit" if design[k] == "1" else "dark"
        if state != want:
            problems.append("%s: the level has it %s" % (tile["name"], want))
        for pattern in ("Toggle", "GridItem"):
            if pattern not in tile["patterns"]:
                problems.append("%s has no %s pattern (it has %s)" % (tile["name"], pattern, tile["patterns"]))
        if "GridItem" in tile["patterns"] and (tile.get("gridRow"), tile.get("gridColumn")) != (int(row) - 1,
                                                                                              int(column) - 1):
            problems.append("%s is at grid row %s, column %s" % (tile["name"], tile.get("gridRow"),
                                                                  tile.get("gridColumn")))
        if "Toggle" in tile["patterns"] and tile.get("toggleState") != (1 if state == "lit" else 0):
            problems.append("%s has toggle state %s" % (tile["name"], tile.get("toggleState")))
        if not tile.get("isKeyboardFocusable"):
            problems.append("%s is not keyboard-focusable" % tile["name"])
    return problems[:12]


# The steps --------------------------------------------------------------------------------------

def window_up(session, title):
    """A shown window titled `title`: the main window as realprogram finds it (Wine gives its menus
    and tool tips its title), any other at any size, for a one-line message box is small."""
    if title == MAIN_TITLE:
        return session.find(title)
    return next(iter(session.desktop.windows(title)), None)


class Shown:
    """A game state: a window titled `title` is up."""

    def __init__(self, title):
        self.title = title

    def __call__(self, tree, session):
        return bool(window_up(session, self.title))


class Gone(Shown):
    """A game state: no window titled `title` is up."""

    def __call__(self, tree, session):
        return not window_up(session, self.title)


class Step:
    """One step of the play: the keys (typed into the window titled `window`; `drive`, given,
    types them itself), the game state that shows they were taken (tests on a Tree of the main
    window, or Shown and Gone, all of which must hold), the words the step must say as regular
    expressions in order (None: no notification needed), and who must have the screen reader's
    focus after it. `box`: the words may instead be in that window, as a screen reader reads a
    box it comes to."""

    def __init__(self, name, keys, state=(), words=None, focus=None, window=MAIN_TITLE, answer_boxes=False,
                 drive=None, box=None, silent=False):
        self.name = name
        self.keys = keys
        self.state = state if isinstance(state, (list, tuple)) else [state]
        self.words = words
        self.focus = focus
        self.window = window
        self.answer_boxes = answer_boxes
        self.drive = drive
        self.box = box
        self.silent = silent  # no words at all may come


# The start: no key, only the first request of a screen reader (the step's first walk). A screen
# reader asks again whenever it needs the window's root (NVDA at every MSAA event of the window,
# for Qt 6.4 takes any WM_GETOBJECT as one), and Qt then tells the game's activation observers
# again that accessibility is on: that is no news to say.
OPENING = [
    Step("start: the first request of a screen reader", [], drive=lambda session: None,
         words=[r"^Level 1, 5 lit, 3 lives\b"]),
    Step("the screen reader asks again: nothing to say", [], drive=lambda session: None, silent=True),
]


def about_by_keys(session):
    """Help -> About by keys: the menu opens with Instructions chosen; About is the next entry."""
    session.keys("alt+h")
    session.wait(session.menu_open, "Alt+H opened no menu under the Help title")
    session.keys("Down", "Return")


# The presses of level 1 below (three Spaces): the moves count on across the levels and restarts.
PRESSES = 3


def steps():
    """The play: level 1 by keys, level 2, its restarts and questions, the About box, a game over.
    Easy to adjust: each step's words are regular expressions, in the order they must come."""
    one, two = level_design(1), level_design(2)
    if lit_of(one) != cross(CENTRE):
        raise Failure("level 1 is no longer the plus on the centre tile that its press on the centre solves")
    below = CENTRE + BOARD_SIZE
    after_press = lit_of(one) ^ cross(below)
    lit_two = len(lit_of(two))
    keys_help = r"Arrow keys move on the board\b.*\bSpace or Enter presses the tile\b"
    return [
        Step("first Right: the cursor shows on the centre tile, and how to play by keys", ["Right"],
             state=lambda tree, session: tree.focused_tile() == CENTRE,
             words=[re.escape(tile_name(CENTRE, "lit")), keys_help],
             focus=re.escape(tile_name(CENTRE, "lit"))),
        Step("Down: the cursor to row 7, column 6", ["Down"],
             state=lambda tree, session: tree.focused_tile() == below,
             words=None, focus=re.escape(tile_name(below, "lit"))),
        Step("Space: the tile pressed", ["space"],
             state=lambda tree, session: tree.tile_states().get(below) == "dark",
             words=[r"\bdark, 5 tiles changed, %d lit\b" % len(after_press)],
             focus=re.escape(tile_name(below, "dark"))),
        Step("Space again: the press undone", ["space"],
             state=lambda tree, session: tree.tile_states().get(below) == "lit",
             words=[r"\blit, 5 tiles changed, %d lit\b" % len(lit_of(one))],
             focus=re.escape(tile_name(below, "lit"))),
        Step("Up: back to the centre", ["Up"],
             state=lambda tree, session: tree.focused_tile() == CENTRE,
             words=None, focus=re.escape(tile_name(CENTRE, "lit"))),
        Step("Space on the centre: the solving press of level 1", ["space"],
             state=lambda tree, session: tree.shows(NEXT_LEVEL_BUTTON),
             words=[r"\bdark, 5 tiles changed, 0 lit\b", r"\bLevel complete!", r"(?i)\bnext level\b"],
             focus=re.escape(NEXT_LEVEL_BUTTON)),
        Step("Return on the next-level button: level 2 starts", ["Return"],
             state=lambda tree, session: tree.status("Level") == 2 and not tree.shows(NEXT_LEVEL_BUTTON),
             words=[r"\bLevel 2, %d lit, 3 lives\b" % lit_two], focus=None),
        Step("Ctrl+R: level 2 again for a life", ["ctrl+r"], answer_boxes=True,
             state=lambda tree, session: tree.status("Lives") == START_LIVES - 1,
             words=[r"\bLevel 2, %d lit, 2 lives\b" % lit_two], focus=None),
        Step("L: the lit tiles", ["l"],
             words=[r"^%d lit\. Rows? \d" % lit_two], focus=TILE_NAME.pattern),
        Step("S: level, moves, lives", ["s"],
             words=[r"\bLevel 2, %d moves, 2 lives, %d lit\b" % (PRESSES, lit_two)], focus=TILE_NAME.pattern),
        Step("Page Up: to row 1 of the column", ["Prior"],
             state=lambda tree, session: (tree.focused_tile() or 999) < BOARD_SIZE,
             words=None, focus=r"^Row 1, column \d+, "),
        Step("Up against the edge", ["Up"],
             words=[r"^Edge, Row 1, column \d+, (lit|dark)"], focus=r"^Row 1, column \d+, "),
        Step("the About box opened from the Help menu", ["alt+h", "Down", "Return"], drive=about_by_keys,
             state=Shown(ABOUT_TITLE), words=None, focus=None),
        Step("the About box closed", ["Return"], window=ABOUT_TITLE,
             state=Gone(ABOUT_TITLE), words=None, focus=TILE_NAME.pattern),
        Step("Ctrl+R: 1 life left", ["ctrl+r"], answer_boxes=True,
             state=lambda tree, session: tree.status("Lives") == 1,
             words=[r"\bLevel 2, %d lit, 1 life\b" % lit_two], focus=None),
        Step("Ctrl+R: no life left", ["ctrl+r"], answer_boxes=True,
             state=lambda tree, session: tree.status("Lives") == 0,
             words=[r"\bLevel 2, %d lit, 0 lives\b" % lit_two], focus=None),
        Step("Ctrl+R with no life left: game over", ["ctrl+r"], state=Shown(MESSAGE_TITLE),
             words=[r"Game Over! - You beat today's highest score!"], focus=None, box=MESSAGE_TITLE),
        Step("the game over answered: the name asked", ["Return"], window=MESSAGE_TITLE,
             state=[Gone(MESSAGE_TITLE), Shown(NAME_TITLE)], words=None, focus=None),
        Step("the name entered: today's best game", ["shift+a", "d", "a", "Return"], window=NAME_TITLE,
             state=[Gone(NAME_TITLE), lambda tree, session: tree.shows("Today's best game")],
             words=[r"\bToday's best game, Level 2, \d+ moves?, %s\b" % PLAYER], focus=None),
    ]


# The play ---------------------------------------------------------------------------------------

class Play:
    def __init__(self, desktop, session, probe, log, build):
        self.desktop = desktop
        self.session = session
        self.probe_program = probe
        self.log = log
        self.build = build
        self.probes = 0
        self.transcript = []

    def probe(self, title=MAIN_TITLE):
        """A walk of the window's provider tree, asked from the game's GUI thread."""
        self.probes += 1
        number = self.probes
        status = self.desktop.run(self.probe_program, str(number), title, timeout=180)
        if status == 2:
            return None  # no such window shown (yet, or any more)
        if status != 0:
            raise Failure("the probe of %r ended with status %d: the game did not answer WM_GETOBJECT" % (title, status))
        line = self.log.tree(number)
        if line is None:
            raise Failure("the game answered probe %d but the recorder wrote no tree: Qt did not call "
                          "UiaReturnRawElementProvider (is the recorder loaded?)" % number)
        return Tree(line)

    def last_focus(self, events):
        focus = [e for e in events if e["kind"] == "event" and e["event"] == FOCUS_CHANGED]
        return focus[-1]["sender"] if focus else None

    def answer_box(self):
        box = window_up(self.session, MESSAGE_TITLE)
        if box:
            self.session.activate(box, "the message box")
            self.session.keys("Return")
            self.session.wait(lambda: not window_up(self.session, MESSAGE_TITLE), "the message box stayed open")
        return box

    def wait_for_state(self, step):
        """Until the game shows it took the step's keys; gives the last walk of the main window."""
        session = self.session

        def reached():
            if step.answer_boxes and self.answer_box():
                return None
            tree = self.probe()
            if tree is None:
                return None
            return tree if all(holds(tree, session) for holds in step.state) else None
        return session.wait(reached, "the game never showed that it took %s (%s)" % (" ".join(step.keys), step.name),
                            STATE_TIMEOUT)

    def settle(self, mark, step):
        """Until the step's words are in (or WORDS_WAIT s went by) and the log has been quiet."""
        started = time.monotonic()
        count, quiet_since = None, time.monotonic()
        while True:
            self.session.alive()
            events = self.log.events(mark)
            if len(events) != count:
                count, quiet_since = len(events), time.monotonic()
            now = time.monotonic()
            have_words = step.words is None or any(self.matches(step, text_of(e)) for e in words_of(events, self.build))
            if now - quiet_since >= QUIET and (have_words or now - started >= WORDS_WAIT):
                return events
            time.sleep(POLL)

    @staticmethod
    def matches(step, text):
        position = 0
        for pattern in step.words:
            found = re.compile(pattern).search(text, position)
            if not found:
                return False
            position = found.end()
        return True

    def play(self, step, focus_before):
        """Types the step's keys and judges what UI Automation received: None or what is wrong."""
        mark = len(self.log.read())
        window = window_up(self.session, step.window) if step.window != MAIN_TITLE else self.session.window
        if window:
            self.session.activate(window, "the window titled %r" % step.window)
        if step.drive:
            step.drive(self.session)
        else:
            self.session.keys(*step.keys)
        tree = self.wait_for_state(step)
        events = self.settle(mark, step)
        said = words_of(events, self.build)
        in_box = None
        if step.box and not any(self.matches(step, text_of(e)) for e in said):
            # Not told: is it in the box, where a screen reader reads it as it comes to the box?
            box = self.probe(step.box)
            moved = any(e["kind"] == "event" and e["event"] == FOCUS_CHANGED for e in events)
            if box and moved and any(self.matches(step, e.get(part) or "") for e in box.elements
                                     for part in ("name", "description", "value")):
                in_box = [e["name"] for e in box.elements if e.get("name")]
        focus = self.last_focus(events) or focus_before
        record = {"step": step.name, "keys": step.keys, "arrived": [describe(e) for e in events],
                  "events": events, "walk focus": tree.focused() if tree else None, "in box": in_box}
        self.transcript.append(record)
        print("== %s%s" % (step.name, "  [%s]" % " ".join(step.keys) if step.keys else ""))
        for line in record["arrived"] or ["(nothing)"]:
            print("   UIA: %s" % line)
        if in_box:
            print("   not told, but in the %r window, where the focus went: %s" % (step.box, in_box))
        problems = []
        if step.silent:
            if said:
                problems.append("nothing was to be said, but %s" % [text_of(e) for e in said])
        elif in_box:
            pass
        elif step.words is None:
            for event in said:
                problem = focus and carries_focus_words(focus, text_of(event))
                if problem:
                    problems.append("a step that only moves the focus said more: " + problem)
        elif len(said) != 1:
            problems.append("%d %s arrived, not one: %s" % (
                len(said), "notifications" if self.build == "notification" else "Value changes",
                [text_of(e) for e in said] or "nothing (the words were %s)" % " ... ".join(step.words)))
        if step.words is not None and said and not in_box:
            text = text_of(said[0]) if len(said) == 1 else " ".join(text_of(e) for e in said)
            if not self.matches(step, text):
                problems.append("the words %r do not say %s in that order" % (text, " ... ".join(step.words)))
            moved = [e for e in events if e["kind"] == "event" and e["event"] == FOCUS_CHANGED
                     and e["seq"] < said[0]["seq"]]
            if moved:
                problem = carries_focus_words(moved[-1]["sender"], text)
                if problem:
                    problems.append(problem)
            focus_then = self.last_focus([e for e in events if e["seq"] < said[0]["seq"]]) or focus_before
            sender = said[0].get("sender") or {}
            if focus_then and sender.get("id") != focus_then.get("id"):
                problems.append("the words came from %s %r, not from the screen reader's focus, %s %r" % (
                    sender.get("type"), sender.get("name"), focus_then.get("type"), focus_then.get("name")))
            elif not focus_then and sender.get("type") != "Window" and not sender.get("hasKeyboardFocus"):
                problems.append("with no focus told yet, the words came from %s %r, neither the window nor "
                                "the element with the keys" % (sender.get("type"), sender.get("name")))
        if step.focus is not None:
            # The focused element as it is now: a tile's name tells its state.
            now = focus and tree and tree.by_id(focus.get("id"))
            name = (now or focus or {}).get("name") or ""
            if not focus or not re.search(step.focus, name):
                problems.append("the screen reader's focus is %s, not %s" % (
                    "%s %r" % (focus.get("type"), name) if focus else "nowhere yet", step.focus))
        return focus, problems


# Where a step's words carry what the same step's focus change said: the tile the keys came to
# leads them, as the place they are about; another control that took the keys ends them, as the
# way on ("... Level complete! CLICK HERE FOR THE NEXT LEVEL").
FOCUS_WORDS_AT = {"DataItem": ("start",)}
FOCUS_WORDS_ELSEWHERE = ("end",)


def carries_focus_words(focus, text):
    """None, or how the words fail to carry what the focus change to `focus` said."""
    name = focus.get("name") or ""
    places = FOCUS_WORDS_AT.get(focus.get("type"), FOCUS_WORDS_ELSEWHERE)
    stripped = text.rstrip(" .!")
    if not name or ("start" in places and text.startswith(name)) or ("end" in places and stripped.endswith(
            name.rstrip(" .!"))):
        return None
    return "the focus moved to %s %r in the same step, but the words %r do not %s with it" % (
        focus.get("type"), name, text, " or ".join(places))


def loaded(log, build):
    found = [line for line in log.read() if line["kind"] == "loaded"]
    if not found:
        return "the game never loaded the recorder's uiautomationcore.dll (see %s)" % log.path
    if found[0]["build"] != build:
        return "the game loaded the %s build of the recorder, not the %s one" % (found[0]["build"], build)
    return None


def scenario(work, program, recorder, probe, build):
    checks = Checks()
    with winedesktop.WineDesktop(work) as desktop:
        # Qt loads UIAutomationCore.dll from the system folder (QSystemLibrary): the recorder goes
        # there, and before Wine's own.
        system32 = os.path.join(desktop.prefix, "drive_c", "windows", "system32")
        shutil.copyfile(os.path.join(recorder, build, "uiautomationcore.dll"),
                        os.path.join(system32, "uiautomationcore.dll"))
        desktop.env["WINEDLLOVERRIDES"] = desktop.env.get("WINEDLLOVERRIDES", "") + ";uiautomationcore=n"
        log_path = os.path.join(desktop.work, "uia-%s.log" % build)
        desktop.env["TESSARO_UIA_LOG"] = "Z:" + log_path.replace("/", "\\")
        log = Log(log_path)
        session = Session(desktop, work, program, "players.log")
        play = Play(desktop, session, probe, log, build)
        state = {"focus": None}

        def started():
            session.start()
            # The step's walk is the first request: it switches Qt's accessibility on.
            state["focus"], problems = play.play(OPENING[0], None)
            failure = loaded(log, build)
            if failure:
                raise Failure(failure)
            state["tree"] = Tree(log.tree(1))
            return "; ".join(problems) or None

        checks.check("[%s] the first request of a screen reader switches accessibility on, and the level's "
                     "opening words are told once" % build, started)

        def asked_again():
            state["focus"], problems = play.play(OPENING[1], state["focus"])
            return "; ".join(problems) or None

        checks.check("[%s] %s" % (build, OPENING[1].name), asked_again)

        def board_tree():
            problems = check_board_tree(state["tree"], level_design(1))
            return "; ".join(problems) or None

        checks.check("[%s] the provider tree holds the board: a pane of 121 tiles named for their place and state, "
                     "with Toggle and GridItem" % build, board_tree)

        for step in steps():
            def one(step=step):
                state["focus"], problems = play.play(step, state["focus"])
                return "; ".join(problems) or None
            checks.check("[%s] %s" % (build, step.name), one)

        write_transcript(work, build, play.transcript)
    return checks.results


def write_transcript(work, build, transcript):
    with open(os.path.join(work, "uia-%s.json" % build), "w") as out:
        json.dump(transcript, out, indent=1)
    with open(os.path.join(work, "uia-%s.md" % build), "w") as out:
        out.write("| step | keys | what UI Automation received (%s build) |\n|---|---|---|\n" % build)
        for step in transcript:
            arrived = "<br>".join(line.replace("|", "\\|") for line in step["arrived"]) or "(nothing)"
            out.write("| %s | %s | %s |\n" % (step["step"], " ".join(step["keys"]), arrived))


def recorder_folder(options):
    if getattr(options, "uia_recorder", None):
        return os.path.abspath(options.uia_recorder)
    for suites in options.suites or []:
        folder = os.path.join(os.path.abspath(suites.partition(":")[0]), "tests", "windows", "uiarecorder")
        if os.path.isdir(folder):
            return folder
    return None


def run(work, options):
    program = options.game
    if not program or not os.path.isfile(program):
        return [("the players' tessaro.exe was tried under UI Automation", "no --game given, or it is not a file")]
    recorder = recorder_folder(options)
    if not recorder:
        return [("the UI Automation recorder was found", "no --uia-recorder given, and no build of --suites has "
                 "tests/windows/uiarecorder")]
    probe = os.path.join(recorder, PROBE)
    results = []
    for build in BUILDS:
        dll = os.path.join(recorder, build, "uiautomationcore.dll")
        if not os.path.isfile(dll) or not os.path.isfile(probe):
            results.append(("the %s build of the recorder was tried" % build, "%s or %s is missing" % (dll, probe)))
            continue
        try:
            results += scenario(fresh(os.path.join(work, build)), os.path.abspath(program), recorder, probe, build)
        except DesktopError as problem:
            results.append(("the %s build of the recorder was tried" % build, "the desktop failed: %s" % problem))
    return results
