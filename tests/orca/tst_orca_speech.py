#!/usr/bin/python3
"""A blind player's whole game, by keys, with Orca reading it aloud: what Orca says at each step.

Orca (at its stock settings, its speech written to a log in place of a synthesiser) runs on a
desktop of its own with the built game. The test plays as a player who cannot see the screen:
arrows and Space or Enter on the board, Ctrl+R, the message boxes, the name dialog, the menus,
a password, up to the credits after the last level. After each step it checks that Orca said
what the player needs to hear, and it writes down everything Orca said.

  tst_orca_speech.py --game build/release/tessaro --solver build/release/tools/solve/tessaro_solve
      [--work DIR] [--until STEP] [--language all|en|de] [--orca-debug FILE]

With --language de it plays only level 1 with the game in German (LANG=de_DE.UTF-8), and checks
Orca's words against the German catalogue; the default plays the English game, then that.

The exit code is 0 when every check passed, 1 when any failed, 2 when the desktop or the game
did not do what the test needed to go on.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time
import traceback
import xml.etree.ElementTree as ElementTree

# The source folder stays as it is: no compiled modules are left beside the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop as desktop_module  # noqa: E402
from desktop import DesktopError, OrcaDesktop, wait_until, wait_until_settled  # noqa: E402

BOARD_SIZE = 11
CENTRE = 60
LAST_LEVEL = 50
START_LIVES = 3
MAIN_TITLE = "Tessaro"
MESSAGE_TITLE = "Message from Tessaro"
NAME_TITLE = "Enter Your Name!"
PASSWORD_TITLE = "Enter Level Password"
PLAYER = "Ada"
LAST_BLOCK_PASSWORD = "snowflake"
NEXT_LEVEL_BUTTON = "CLICK HERE FOR THE NEXT LEVEL"

# A step ends when the desktop has been idle this long (seconds): no program busy, Orca silent.
QUIET = 1.5
# The clicks on the way to a step need only Orca to have caught up before the next level.
BULK_QUIET = 0.5
GAME_TIMEOUT = 60

TILE_PHRASE = re.compile(r"Row (\d+), column (\d+), (lit|dark|blocker)")


def state_of(name):
    return name.rsplit(", ", 1)[-1]


def spoken(entries):
    """What Orca said in words: its echo of the keys typed and its stops are left out."""
    return [e["text"] for e in entries if e["kind"] == "speech"]


# Checks: each says what the player must hear.

class Check:
    def __init__(self, description, holds):
        self.description = description
        self.holds = holds


def says(pattern, description):
    regex = re.compile(pattern)
    return Check(description, lambda texts: any(regex.search(t) for t in texts))


def says_not(pattern, description):
    regex = re.compile(pattern)
    return Check(description, lambda texts: not any(regex.search(t) for t in texts))


def says_only_tile(index):
    """No tile but the cursor's is read: the player hears where they are, not a whole row."""
    wanted = (index // BOARD_SIZE + 1, index % BOARD_SIZE + 1)

    def holds(texts):
        found = [(int(m.group(1)), int(m.group(2))) for t in texts for m in TILE_PHRASE.finditer(t)]
        return all(place == wanted for place in found)

    return Check("reads no tile but row %d, column %d" % wanted, holds)


def says_new_state(state):
    """The pressed tile's state on its own, not the count of lit tiles ("12 lit")."""
    def holds(texts):
        return any(re.search(r"\b%s\b" % state, re.sub(r"\d+ lit\b", "", t)) for t in texts)

    return Check("says the pressed tile is now %s" % state, holds)


def names_text_field():
    """Orca says a text field's name before its role: "Your name text", not "text" alone."""
    def holds(texts):
        sentences = [p for t in texts for p in re.split(r"(?<=[.!?])\s+", t)]
        return any(re.search(r"(?i)\w.*\btext\b", p) and not re.search(r"(?i)\bdialog\b", p)
                   for p in sentences)

    return Check("names the text field", holds)


def number_after(caption, number, description):
    return says(r"\b%s\b\W*%d\b" % (caption, number), description)


def says_once(pattern, description):
    regex = re.compile(pattern)
    return Check(description, lambda texts: sum(len(regex.findall(t)) for t in texts) == 1)


def says_a_tile(description="reads the tile under the cursor"):
    return says(TILE_PHRASE.pattern, description)


def says_start(level, lives):
    """What a level's start says: "Level 2, 25 lit, 3 lives"."""
    return says(r"\bLevel %d, \d+ lit, %d lives?\b" % (level, lives),
                "says level %d, the lit tiles and %d lives" % (level, lives))


def says_no_symbols():
    return says_not(r";| : ", "says no semicolon and no spaced colon")


# What the L key says, read back into the board: "2 blockers. Row 1: 1, 3. 5 lit. Rows 5 and 7:
# 6. Row 6: 5 to 7." The blockers come first; the lit tiles follow by row or by column, a line as
# "all" (every tile but its blockers), "all but" its dark tiles, or its lit ones; a board mostly
# lit is told by its dark tiles instead: "68 lit, 6 dark. Row 1: 3, 9."

def numbers_in(words):
    """ "1, 3 to 5 and 9" -> [1, 3, 4, 5, 9]."""
    numbers = []
    for part in re.split(r",\s*|\s+and\s+", words.strip()):
        ends = [int(n) for n in re.findall(r"\d+", part)]
        if len(ends) == 2 and " to " in part:
            numbers += list(range(ends[0], ends[1] + 1))
        else:
            numbers += ends
    return numbers


def board_heard(text):
    """(lit tiles, blockers) as indices, as a player rebuilds them from L, or None when the words
    are not L's or their counts do not add up."""
    start = re.search(r"\b\d+ (blockers?|lit)\b", text)
    if not start:
        return None
    everything = set(range(BOARD_SIZE * BOARD_SIZE))
    lit, blockers, part, counts = set(), set(), None, {}
    for sentence in (s.strip() for s in text[start.start():].split(".")):
        if not sentence:
            continue
        counted = re.fullmatch(r"(\d+) (blockers?|lit)(?:, (\d+) dark)?", sentence)
        if counted:
            part = "blockers" if counted.group(2).startswith("b") else (
                "dark" if counted.group(3) else "lit")
            counts[part if part != "dark" else "lit"] = int(counted.group(1))
            if part == "dark":
                counts["dark"] = int(counted.group(3))
                lit = everything - blockers
            continue
        line = re.fullmatch(r"(Rows?|Columns?) ([\d, andto]+): (.+)", sentence)
        if not line or not part:
            return None
        by_column = line.group(1).startswith("C")
        words = line.group(3)
        for number in numbers_in(line.group(2)):
            def tile(along):
                row, column = (along, number) if by_column else (number, along)
                return (row - 1) * BOARD_SIZE + column - 1
            tiles = {tile(k) for k in range(1, BOARD_SIZE + 1)}
            if part == "blockers":
                blockers |= {tile(k) for k in numbers_in(words)}
            elif part == "dark":
                lit -= {tile(k) for k in numbers_in(words)}
            elif words == "all":
                lit |= tiles - blockers
            elif words.startswith("all but "):
                lit |= tiles - blockers - {tile(k) for k in numbers_in(words[len("all but "):])}
            else:
                lit |= {tile(k) for k in numbers_in(words)}
    dark = everything - lit - blockers
    if counts.get("lit") != len(lit) or counts.get("blockers", 0) != len(blockers) or \
            counts.get("dark", len(dark)) != len(dark):
        return None
    return lit, blockers


def lit_tiles_heard(text):
    """The lit tiles' indices a player learns from L, or None when the words are not L's."""
    heard = board_heard(text)
    return heard[0] if heard else None


def words(entries):
    return sum(len(t.split()) for t in spoken(entries))


# The player's way round the board by keys: the arrows, the jumps to the ends of a row, a column
# and the board, and N and Shift+N to the next lit tile.

JUMPS = ["Home", "End", "Prior", "Next", "ctrl+Home", "ctrl+End"]


def moved(index, key, lit):
    row, column = divmod(index, BOARD_SIZE)
    last = BOARD_SIZE - 1
    if key == "Left":
        return index - 1 if column > 0 else index
    if key == "Right":
        return index + 1 if column < last else index
    if key == "Up":
        return index - BOARD_SIZE if row > 0 else index
    if key == "Down":
        return index + BOARD_SIZE if row < last else index
    if key == "Home":
        return row * BOARD_SIZE
    if key == "End":
        return row * BOARD_SIZE + last
    if key == "Prior":
        return column
    if key == "Next":
        return last * BOARD_SIZE + column
    if key == "ctrl+Home":
        return 0
    if key == "ctrl+End":
        return BOARD_SIZE * BOARD_SIZE - 1
    if key in ("n", "shift+n") and lit:
        step = 1 if key == "n" else -1
        for k in range(1, BOARD_SIZE * BOARD_SIZE + 1):
            candidate = (index + k * step) % (BOARD_SIZE * BOARD_SIZE)
            if candidate in lit:
                return candidate
    return index


def fewest_keys(start, target, lit):
    """The shortest run of keys from start to target (breadth first over the board)."""
    keys = ["Left", "Right", "Up", "Down"] + JUMPS + ["n", "shift+n"]
    came = {start: None}
    queue = [start]
    while queue and target not in came:
        index = queue.pop(0)
        for key in keys:
            after = moved(index, key, lit)
            if after not in came:
                came[after] = (index, key)
                queue.append(after)
    path = []
    index = target
    while came[index] is not None:
        index, key = came[index]
        path.append(key)
    return list(reversed(path))


def pressed(lit, index, blockers=frozenset()):
    """The lit tiles after a press, as the player works it out: the tile and its neighbours; a
    blocker never counts as lit."""
    row, column = divmod(index, BOARD_SIZE)
    after = set(lit)
    for r, c in ((row, column), (row - 1, column), (row + 1, column), (row, column - 1),
                 (row, column + 1)):
        if 0 <= r < BOARD_SIZE and 0 <= c < BOARD_SIZE:
            after ^= {r * BOARD_SIZE + c}
    return after - set(blockers)


# The play ------------------------------------------------------------------------------------

class Play:
    def __init__(self, desktop, probe, solutions, until):
        self.desktop = desktop
        self.speech = desktop.speech
        self.probe = probe
        self.solutions = solutions
        self.until = until
        self.cursor = CENTRE
        self.steps = []
        self.by_ear = []
        self.started = time.monotonic()

    def settle(self, quiet=QUIET):
        wait_until_settled(self.speech, quiet, GAME_TIMEOUT)

    def step(self, name, keys, checks, after=None):
        """Types the keys once the desktop is idle, waits until it is idle again, and records
        what Orca said in between and which checks hold."""
        self.settle()
        mark = self.speech.mark()
        self.desktop.keys(*keys)
        if after:
            after()
        return self.record(name, keys, mark, checks)

    def record(self, name, keys, mark, checks):
        """Waits until the desktop is idle and records what Orca said since the mark."""
        self.settle()
        entries = self.speech.since(mark)
        texts = spoken(entries)
        self.steps.append({
            "step": name, "keys": list(keys), "at": round(time.monotonic() - self.started),
            "said": [e["text"] if e["kind"] == "speech" else "<%s %s>" % (e["kind"], e["text"])
                     if e["text"] else "<%s>" % e["kind"] for e in entries],
            "checks": [(c.description, bool(c.holds(texts))) for c in checks]})
        report_step(self.steps[-1])
        if self.until and re.search(self.until, name):
            raise StopPlay()
        return entries

    def wait_for_game(self, condition, what):
        # Each look at the game is a round of calls on the accessibility bus: not too often.
        wait_until(condition, GAME_TIMEOUT, what, poll=0.25)

    def tiles(self):
        return wait_until(self.probe.tiles, GAME_TIMEOUT, "the board is not on the bus")

    # Moving the cursor on the way to a step.

    def moves_to(self, target):
        keys = []
        row, column = divmod(self.cursor, BOARD_SIZE)
        to_row, to_column = divmod(target, BOARD_SIZE)
        keys += ["Down" if to_row > row else "Up"] * abs(to_row - row)
        keys += ["Right" if to_column > column else "Left"] * abs(to_column - column)
        self.cursor = target
        return keys

    def move_to(self, target):
        self.desktop.keys(*self.moves_to(target))
        self.wait_for_game(lambda: self.probe.cursor() == target,
                           "the cursor did not reach row %d, column %d"
                           % (target // BOARD_SIZE + 1, target % BOARD_SIZE + 1))

    def back_to_keys(self):
        """After the mouse, the first key only shows the cursor where the keyboard left it."""
        self.settle()
        self.desktop.keys("Right")

        def shown_cursor():
            index = self.probe.cursor()
            return None if index is None else [index]  # tile 0 is a place too

        self.cursor = wait_until(shown_cursor, GAME_TIMEOUT, "the first key showed no cursor",
                                 poll=0.25)[0]

    # The way to the later levels. By keys Orca reads every move, and fifty levels take a
    # quarter of an hour; they are clicked, as a sighted helper would. The steps are typed.

    def click(self, centre):
        self.desktop.click(*centre)

    def click_presses(self, level, presses):
        moves = self.probe.status("Moves")
        for tile in presses:
            self.click(self.probe.tile_centre(tile))
        self.wait_for_game(lambda: self.probe.status("Moves") == moves + len(presses),
                           "the clicks on level %d did not all press" % level)
        self.settle(BULK_QUIET)

    def click_through(self, level):
        self.click_presses(level, self.solutions[level])
        button = wait_until(lambda: self.probe.centre_of("push button", NEXT_LEVEL_BUTTON),
                            GAME_TIMEOUT, "level %d did not close" % level, poll=0.25)
        self.settle(BULK_QUIET)
        mark = self.speech.mark()
        self.click(button)
        self.wait_for_game(lambda: self.probe.status("Level") == level + 1,
                           "level %d did not come up" % (level + 1))
        # However many tiles the new level changes, its first words are heard.
        self.record("level %d from the next-level button" % (level + 1), [], mark,
                    [says_start(level + 1, int(self.probe.status("Lives")))])

    def click_all_but_the_last_press(self, level):
        """Every press of the level but one, which the player then makes by keys."""
        presses = self.solutions[level]
        self.click_presses(level, presses[:-1])
        self.back_to_keys()
        self.move_to(presses[-1])

    # The game ----------------------------------------------------------------------------------

    def play(self, start_mark):
        self.starting(start_mark)
        self.moving()
        self.jumping()
        self.asking()
        self.tabbing()
        self.pressing()
        self.coming_back()
        for level in (1, 2, 3):
            self.playing_by_ear(level)
        self.restarting()
        self.first_block_and_its_password()
        self.game_over_and_todays_best()
        self.last_block_and_the_credits()

    def starting(self, start_mark):
        self.settle()
        texts = spoken(self.speech.since(start_mark))
        checks = [says_start(1, START_LIVES)]
        self.steps.append({"step": "start", "keys": [], "said": texts,
                           "checks": [(c.description, bool(c.holds(texts))) for c in checks]})
        report_step(self.steps[-1])

    def moving(self):
        tiles = self.tiles()
        # The first key shows the cursor on the centre tile, and says how to play by keys.
        self.step("first arrow", ["Right"], [
            says(re.escape(tiles[CENTRE]), "reads the cursor's tile: %s" % tiles[CENTRE]),
            says_only_tile(CENTRE),
            says(r"(?i)\barrows?\b", "says the arrows move"),
            says(r"(?i)\b(space|enter)\b", "says Space or Enter presses"),
            says(r"\bTurn every lit tile dark\b", "says the goal"),
            says(r"\bControl I reads the instructions\b", "says Control I reads the instructions"),
        ])
        for key in ["Down", "Left", "Up", "Right", "Down"]:
            target = self.moves_to_one(key)
            self.step("arrow %s" % key, [key], [
                says(re.escape(tiles[target]), "reads the cursor's tile: %s" % tiles[target]),
                says_only_tile(target),
            ])

    def moves_to_one(self, key):
        row, column = divmod(self.cursor, BOARD_SIZE)
        row += {"Down": 1, "Up": -1}.get(key, 0)
        column += {"Right": 1, "Left": -1}.get(key, 0)
        self.cursor = row * BOARD_SIZE + column
        return self.cursor

    def jumping(self):
        tiles = self.tiles()
        for key in ["Home", "End", "Prior", "Next", "ctrl+Home", "ctrl+End"]:
            target = moved(self.cursor, key, None)
            self.cursor = target
            self.step("jump %s" % key, [key], [
                says(re.escape(tiles[target]), "reads the tile jumped to: %s" % tiles[target]),
                says_only_tile(target),
            ])
        # The last tile, and a step further down: against the edge.
        self.step("arrow against the edge", ["Down"], [
            says(r"(?i)\bedge\b", "says edge"),
            says(re.escape(tiles[self.cursor]), "with the tile: %s" % tiles[self.cursor]),
        ])

    def asking(self):
        tiles = self.tiles()
        lit = {k for k, name in enumerate(tiles) if state_of(name) == "lit"}
        row, column = divmod(self.cursor, BOARD_SIZE)
        entries = self.step("L", ["l"], [
            Check("tells every lit tile of the board", lambda texts: any(
                lit_tiles_heard(t) == lit for t in texts)),
            says_no_symbols(),
        ])
        self.step("R", ["r"], [says(r"\bRow %d: " % (row + 1), "tells the cursor's row")])
        self.step("C", ["c"], [says(r"\bColumn %d: " % (column + 1), "tells the cursor's column")])
        self.step("S", ["s"], [says(r"\bLevel 1, 0 moves, %d lives, %d lit\b" % (START_LIVES, len(lit)),
                                    "tells level, moves, lives and lit tiles")])
        first = moved(self.cursor, "n", lit)
        self.step("N", ["n"], [says(re.escape(tiles[first]), "jumps to the next lit tile: %s" % tiles[first])])
        self.cursor = first
        back = moved(self.cursor, "shift+n", lit)
        self.step("Shift+N", ["shift+n"], [
            says(re.escape(tiles[back]), "jumps to the lit tile before: %s" % tiles[back])])
        self.cursor = back
        self.wait_for_game(lambda: self.tiles() == tiles and self.probe.status("Moves") == 0,
                           "a key that asks about the board changed it")

    def tabbing(self):
        tiles = self.tiles()
        here = tiles[self.cursor]
        self.step("Tab to the link", ["Tab"], [says(r"(?i)\blink\b", "reaches the maker's link")])
        self.step("Tab back to the board", ["Tab"], [
            says(re.escape(here), "is back on the board's tile: %s" % here)])
        self.step("Shift+Tab to the link", ["shift+Tab"], [says(r"(?i)\blink\b", "reaches the link")])
        self.step("Shift+Tab back to the board", ["shift+Tab"], [
            says(re.escape(here), "is back on the board's tile: %s" % here)])

    def coming_back(self):
        """Every box, dialog and menu left by keys hands the keys back to the board, with words."""
        here = lambda: self.tiles()[self.cursor]  # noqa: E731
        self.step("Ctrl+N with a game under way", ["ctrl+n"], [
            says(r"Are You Sure You Wish To Start A New Game\?", "asks before a new game")],
            after=lambda: self.desktop.wait_for_window(MESSAGE_TITLE))
        self.step("No to a new game", ["n"], [
            says(re.escape(here()), "is back on the board's tile")],
            after=lambda: self.desktop.wait_for_no_window(MESSAGE_TITLE))
        self.step("the About box", ["alt+h", "Down", "Return"], [
            says(r"About Tessaro", "opens the About box")],
            after=lambda: self.desktop.wait_for_window("About Tessaro"))
        self.step("the About box closed", ["Return"], [
            says(re.escape(here()), "is back on the board's tile")],
            after=lambda: self.desktop.wait_for_no_window("About Tessaro"))
        self.step("a menu left by Escape", ["alt+o", "Escape"], [
            says(re.escape(here()), "is back on the board's tile")])
        self.step("the starting levels", ["alt+o", "Down", "Right"], [
            says(r"Starts at level 1\b", "says where the first entry starts")])
        self.step("the next starting level", ["Down"], [
            says(r"Starts at level 11\b", "says where the entry starts")])
        self.step("the menus left", ["Escape", "Escape"], [
            says(re.escape(here()), "is back on the board's tile")])
        self.step("a tile set chosen", ["alt+o", "Right", "Return"], [
            says(re.escape(here()), "is back on the board's tile")])
        maker = os.environ.get("TESSARO_MAKER", "Morvandel")
        rule = r"Turn every lit tile dark to complete the level"
        self.step("Ctrl+I", ["ctrl+i"], [
            says_once(rule, "reads the instructions once"),
            says(r"\b%s\b" % re.escape(maker), "names the maker"),
            says(r"\bL reads the lit tiles\b", "tells the keys"),
            says(r"%s\b.*\blit becomes dark, and dark becomes lit\b.*\bwhich is dark\. Becomes\. "
                 r"After: .*\bstill lit\. There are 50 levels\b.*\bGood luck\b.*\bis made by %s\."
                 r".*\bL reads the lit tiles\b.*\bTab goes between the board and the links\.$"
                 % (rule, re.escape(maker)), "reads them whole and in order, the pictures as sentences"),
            says_not(r"3 up and|INSTRUCTIONS|darker shade", "tells the rule in the speech's words"),
        ])
        self.tab_back_to_close_help(rule)
        self.step("the instructions closed", ["Escape"], [
            says(re.escape(here()), "is back on the board's tile"),
            says_not(r"Arrow keys move on the board", "does not tell the keys again")])

    def tab_back_to_close_help(self, rule):
        """Tab goes round the instructions' links and back to Close Help, which is only a button
        now: the instructions are not read a second time."""
        reached = False
        for k in range(4):
            entries = self.step("Tab in the instructions, %d" % (k + 1), ["Tab"], [
                says_not(rule, "does not read the instructions again")])
            if any("Close Help" in t for t in spoken(entries)):
                reached = True
                break
        checks = [("Tab comes back to Close Help", reached)]
        self.steps.append({"step": "Tab back to Close Help", "keys": [], "said": [],
                           "at": round(time.monotonic() - self.started), "checks": checks})
        report_step(self.steps[-1])

    def playing_by_ear(self, level):
        """The level learnt with L and solved with the fewest keys: N and the jumps, no walk."""
        marks = len(self.steps)
        tiles = self.tiles()
        cursor = self.probe.cursor()
        if cursor is not None:
            self.cursor = cursor
        board = ({k for k, name in enumerate(tiles) if state_of(name) == "lit"},
                 {k for k, name in enumerate(tiles) if state_of(name) == "blocker"})
        learning = ["l"]
        entries = self.step("L on level %d" % level, learning, [
            Check("the board learnt by ear is the board, lit tiles and blockers", lambda texts: any(
                board_heard(t) == board for t in texts)),
            Check("learnt in at most 3 keys and fewer than 80 words", lambda texts:
                  len(learning) <= 3 and sum(len(t.split()) for t in texts) < 80),
            says_no_symbols(),
        ])
        heard = next((board_heard(t) for t in spoken(entries) if board_heard(t) is not None), None)
        if heard != board:
            raise DesktopError("level %d could not be learnt by ear" % level)
        lit, blockers = heard
        presses = self.solutions[level]
        for k, target in enumerate(presses):
            keys = fewest_keys(self.cursor, target, lit)
            if keys:
                name = tiles[target].rsplit(", ", 1)[0]
                self.step("level %d: to %s" % (level, name), keys, [
                    says(re.escape(name), "reads %s" % name)])
                self.wait_for_game(lambda: self.probe.cursor() == target,
                                   "the keys did not reach %s" % tiles[target])
            self.cursor = target
            lit = pressed(lit, target, blockers)
            last = k == len(presses) - 1
            self.step("level %d: press %d of %d" % (level, k + 1, len(presses)), ["space"], [
                says(r"\b%d lit\b" % len(lit), "says %d lit" % len(lit))] + (
                [says(r"(?i)\blevel complete\b", "says the level is complete")] if last else []))
        self.step("next level after level %d" % level, ["space"], [
            says_start(level + 1, self.probe.status("Lives")),
            says_not(re.escape(NEXT_LEVEL_BUTTON), "does not read the hidden next-level button"),
        ])
        self.wait_for_game(lambda: self.probe.status("Level") == level + 1,
                           "level %d did not come up" % (level + 1))
        played = self.steps[marks:-1]
        self.by_ear.append({"level": level, "keys": sum(len(s["keys"]) for s in played),
                            "words": sum(len(t.split()) for s in played for t in s["said"]
                                         if not t.startswith("<"))})
        print("   by ear: level %(level)d in %(keys)d keys and %(words)d words" % self.by_ear[-1])

    def pressing(self):
        for key in ["space", "Return"]:
            before = self.tiles()
            moves = self.probe.status("Moves")
            after = {}

            def pressed():
                self.wait_for_game(lambda: self.probe.status("Moves") == moves + 1,
                                   "%s did not press the tile" % key)
                after["tiles"] = self.tiles()

            # What Orca must count is read from the board as the game shows it after the press.
            self.step("press with %s" % key, [key],
                      self.press_checks(before, lambda: after["tiles"]), after=pressed)

    def press_checks(self, before, after):
        index = self.cursor
        new_state = "dark" if state_of(before[index]) == "lit" else "lit"

        def changed():
            return sum(a != b for a, b in zip(before, after()))

        def lit():
            return sum(state_of(t) == "lit" for t in after())

        return [
            says_new_state(new_state),
            Check("says how many tiles changed", lambda texts: any(
                re.search(r"\b%d tiles? changed\b" % changed(), t) for t in texts)),
            Check("says how many tiles are lit", lambda texts: any(
                re.search(r"\b%d lit\b" % lit(), t) for t in texts)),
            says_only_tile(index),
        ]

    def restarting(self):
        self.step("Ctrl+R", ["ctrl+r"], [
            says_start(4, START_LIVES - 1),
        ])
        self.wait_for_game(lambda: self.probe.status("Lives") == START_LIVES - 1,
                           "Ctrl+R did not restart the level")

    def first_block_and_its_password(self):
        for level in range(4, 10):
            self.click_through(level)
        self.click_all_but_the_last_press(10)
        self.step("press that solves level 10", ["space"], [
            says(r"(?i)\blevel complete\b", "says the level is complete"),
            says(r"(?i)Password for level 11 is: marigolds", "reads the password for level 11"),
        ], after=lambda: self.desktop.wait_for_window(MESSAGE_TITLE))
        self.desktop.keys("Return")
        self.desktop.wait_for_no_window(MESSAGE_TITLE)
        self.step("next level after the password", ["space"], [
            number_after("Level", 11, "says level 11"),
        ])
        self.wait_for_game(lambda: self.probe.status("Level") == 11, "level 11 did not come up")

    def game_over_and_todays_best(self):
        lives = self.probe.status("Lives")
        moves = self.probe.status("Moves")
        level = self.probe.status("Level")
        self.desktop.keys(*["ctrl+r"] * lives)
        self.wait_for_game(lambda: self.probe.status("Lives") == 0, "the lives did not run out")
        self.step("Ctrl+R with no life left", ["ctrl+r"], [
            says(r"Game Over! - You beat today's highest score!", "reads the game over message"),
        ], after=lambda: self.desktop.wait_for_window(MESSAGE_TITLE))
        self.step("answering the game over message", ["Return"], [
            names_text_field(),
        ], after=lambda: self.desktop.wait_for_window(NAME_TITLE))
        self.desktop.type_text(PLAYER)
        self.step("name entered", ["Return"], [
            number_after("Level", level, "says the best game's level: %d" % level),
            says(r"\b%d moves\b" % moves, "says the best game's moves: %d" % moves),
            says(r"\b%s\b" % PLAYER, "says the best game's name: %s" % PLAYER),
            # The panel's name says what it is; its title, read besides, was heard twice.
            says_not(r"TODAYS BEST GAME", "names the panel once, without its title read twice"),
        ], after=lambda: self.desktop.wait_for_no_window(NAME_TITLE))
        self.step("New Game on the best game's panel", ["space"], [
            says_start(11, START_LIVES),
        ])
        self.wait_for_game(lambda: self.probe.status("Lives") == START_LIVES,
                           "New Game did not start a game")
        # A press puts a game under way; then New Game asks, and Yes starts afresh.
        self.back_to_keys()
        self.desktop.keys("space")
        self.wait_for_game(lambda: self.probe.status("Moves") == 1, "the press did not press")
        self.step("Ctrl+N, a game under way", ["ctrl+n"], [
            says(r"Are You Sure You Wish To Start A New Game\?", "asks before a new game")],
            after=lambda: self.desktop.wait_for_window(MESSAGE_TITLE))
        self.step("Yes to a new game", ["y"], [
            says_start(11, START_LIVES), says_a_tile()],
            after=lambda: self.desktop.wait_for_no_window(MESSAGE_TITLE))
        self.wait_for_game(lambda: self.probe.status("Moves") == 0, "Yes did not start a game")

    def click_item(self, role, name, what):
        """Clicks the item once it shows."""
        self.click(wait_until(lambda: self.probe.centre_of(role, name), GAME_TIMEOUT, what,
                              poll=0.25))

    def to_the_starting_levels(self):
        self.click_item("menu item", "Options", "the menu bar has no Options")
        self.click_item("menu item", "Starting level of difficulty",
                        "the Options menu did not open")
        self.click_item("menu item", "Bring it on!", "the starting levels did not open")

    def to_the_password(self):
        # Options, Starting level of difficulty, "Bring it on!", and Yes, clicked as a sighted
        # helper would: on a busy machine Qt hands the keys to Orca first, and when Orca is slow
        # to answer, a menu's keys can reach the game late, out of turn.
        self.settle()
        self.to_the_starting_levels()
        self.desktop.wait_for_window(MESSAGE_TITLE)
        self.click_item("push button", "Yes", "the message has no Yes")
        self.desktop.wait_for_window(PASSWORD_TITLE)

    def last_block_and_the_credits(self):
        # A wrong password and a closed dialog say nothing of the password, and the level still
        # on the board.
        self.to_the_password()
        self.desktop.type_text("wrong")
        self.step("a wrong password", ["Return"], [
            says_start(11, START_LIVES), says_a_tile(), says_not(r"(?i)password", "says nothing of the password")],
            after=lambda: self.desktop.wait_for_no_window(PASSWORD_TITLE))
        self.to_the_password()
        self.step("the password dialog closed", ["Escape"], [
            says_start(11, START_LIVES), says_a_tile()],
            after=lambda: self.desktop.wait_for_no_window(PASSWORD_TITLE))
        self.to_the_password()
        self.desktop.type_text(LAST_BLOCK_PASSWORD)
        self.step("the right password", ["Return"], [
            says_start(41, START_LIVES), says_a_tile()],
            after=lambda: self.desktop.wait_for_no_window(PASSWORD_TITLE))
        self.wait_for_game(lambda: self.probe.status("Level") == 41, "level 41 did not come up")
        # The block is open now: choosing it again asks only to quit the game, and starts it.
        self.settle()
        mark = self.speech.mark()
        self.to_the_starting_levels()
        self.desktop.wait_for_window(MESSAGE_TITLE)
        self.click_item("push button", "Yes", "the message has no Yes")
        self.desktop.wait_for_no_window(MESSAGE_TITLE)
        self.record("the unlocked starting level again", [], mark, [says_start(41, START_LIVES)])
        # The first board of blockers, learnt by ear and solved by keys.
        self.playing_by_ear(41)
        for level in range(42, LAST_LEVEL):
            self.click_through(level)
        self.click_all_but_the_last_press(LAST_LEVEL)
        self.step("press that solves level 50", ["space"], [
            says(r"(?i)\bcongratulations\b", "says congratulations"),
            says(r"Congratulations on getting to the end!", "reads the credits' text"),
            says(r"\bCredits\b", "reads the credits"),
            says_not(re.escape(NEXT_LEVEL_BUTTON), "does not read the hidden next-level button"),
            says_once(r"Congratulations on getting to the end!", "reads the credits once"),
            says_once(r"\bControl N starts a new game\b", "says once that Control N plays again"),
        ], after=lambda: self.wait_for_game(
            lambda: self.probe.centre_of("label", "Credits:"), "the credits did not show"))
        for k in range(3):
            self.step("Tab at the credits, %d" % (k + 1), ["Tab"], [
                says_not(r"Congratulations on getting to the end!", "does not read the credits again"),
                says_not(re.escape(NEXT_LEVEL_BUTTON), "does not reach the next-level button"),
            ])
        # The board's keys over the credits, and Ctrl+R with no level to restart, still answer.
        self.step("S over the credits", ["s"], [
            says(r"\bThe board is covered\b", "says the board is covered")])
        self.step("Ctrl+R after the last level", ["ctrl+r"], [
            says(r"\bNo level to restart\b", "says there is no level to restart")])
        # Playing again, as the end said.
        self.step("Ctrl+N after the credits", ["ctrl+n"], [
            says(r"Are You Sure You Wish To Start A New Game\?", "asks before a new game")],
            after=lambda: self.desktop.wait_for_window(MESSAGE_TITLE))
        self.step("Yes to a new game after the credits", ["y"], [says_start(41, START_LIVES)],
                  after=lambda: self.desktop.wait_for_no_window(MESSAGE_TITLE))


# Level 1 in another language ----------------------------------------------------------------

CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "i18n")
# The game's words that must not be heard once it speaks another language.
ENGLISH_WORDS = r"\blit\b|\blives?\b|\bLevel complete\b|\bRow \d|\bcolumn \d|\btiles? changed\b"


class Catalogue:
    """The game's texts in one language, read from its Qt catalogue (i18n/tessaro_LL.ts), so that
    the test hears the words the translators wrote, not a copy of them."""

    def __init__(self, language):
        self.language = language
        self.texts = {}
        self.plurals = {}
        root = ElementTree.parse(os.path.join(CATALOGUES, "tessaro_%s.ts" % language)).getroot()
        for message in root.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            # An untranslated text is shown, and said, as its English source, as Qt does.
            if forms:
                self.plurals[source] = [f.text or source for f in forms]
            else:
                self.texts[source] = translation.text or source

    def __call__(self, source, *arguments):
        """The translation with %1, %2, ... filled in."""
        text = self.texts[source]
        for k, argument in reversed(list(enumerate(arguments, 1))):
            text = text.replace("%%%d" % k, str(argument))
        return text

    def count(self, source, n):
        # German's plural: one form for 1, the other for every other number.
        if self.language != "de":
            raise ValueError("no plural rule for %s" % self.language)
        return self.plurals[source][0 if n == 1 else 1].replace("%n", str(n))


def says_text(text, description):
    """The text word for word, however Orca spaced it."""
    wanted = " ".join(text.split())
    return Check(description, lambda texts: wanted in " ".join(" ".join(texts).split()))


class GermanPlay(Play):
    """Level 1 solved by keys, with the game in German (LANG=de_DE.UTF-8): the start, the first
    key's tile and help, a press and the press back, and the solving press, in the catalogue's
    words, and none of the game's English ones."""

    LANGUAGE = "de_DE.UTF-8"

    def __init__(self, desktop, probe, solutions, until, words):
        super().__init__(desktop, probe, solutions, until)
        self.words = words

    def play(self, start_mark):
        tr = self.words
        self.settle()
        texts = spoken(self.speech.since(start_mark))
        start = tr("Level %1, %2, %3", 1, tr.count("%n lit", 5), tr.count("%n life(s)", START_LIVES))
        checks = [says_text(start, "says the start: %s" % start),
                  says_not(ENGLISH_WORDS, "says none of the game's English words")]
        self.steps.append({"step": "de: start", "keys": [],
                           "at": round(time.monotonic() - self.started), "said": texts,
                           "checks": [(c.description, bool(c.holds(texts))) for c in checks]})
        report_step(self.steps[-1])
        first = self.steps[-1]

        tiles = self.tiles()
        centre = self.tile(CENTRE, "lit")
        goal = tr("Turn every lit tile dark. %1 Control I reads the instructions.",
                  tr("Arrow keys move on the board, Home and End go to the ends of the row, "
                     "Page Up and Page Down to the ends of the column, Control Home and Control "
                     "End to the corners, Space or Enter presses the tile. L reads the lit tiles "
                     "and the blockers, R those of the row, C those of the column, N goes to the "
                     "next lit tile, Shift N to the one before, S tells the level, moves and "
                     "lives."))
        self.step("de: first arrow", ["Right"], [
            Check("the game names the centre tile %s" % centre, lambda _: tiles[CENTRE] == centre),
            says_text(centre, "reads the cursor's tile: %s" % centre),
            says_text(goal, "says the goal and the keys: %s" % goal)])
        # A press beside the centre, and the same press again, which puts the board back.
        beside = CENTRE + 1
        self.step("de: arrow Right", ["Right"], [
            says_text(self.tile(beside, "lit"), "reads %s" % self.tile(beside, "lit"))])
        self.wait_for_game(lambda: self.probe.cursor() == beside, "Right did not move the cursor")
        for state, lit in (("dark", 6), ("lit", 5)):
            self.press("de: press beside the centre, now %s" % state, [
                says_text(tr("%1, %2, %3", tr(state), tr.count("%n tile(s) changed", 5),
                             tr.count("%n lit", lit)),
                          "says the tile is %s, 5 changed, %d lit" % (tr(state), lit))])
        self.step("de: arrow Left", ["Left"], [says_text(centre, "reads %s" % centre)])
        self.wait_for_game(lambda: self.probe.cursor() == CENTRE, "Left did not move the cursor")
        self.press("de: the press that solves level 1", [
            says_text(tr("%1, %2, %3", tr("dark"), tr.count("%n tile(s) changed", 5),
                         tr.count("%n lit", 0)), "says the tile is dark, 5 changed, none lit"),
            says(re.escape(tr("Level complete!")), "says %s" % tr("Level complete!"))])
        heard = [t for s in self.steps[self.steps.index(first):] for t in s["said"]]
        english = says_not(ENGLISH_WORDS, "no step said the game's English words")
        self.steps[-1]["checks"].append((english.description, bool(english.holds(heard))))
        report_step({"step": "de: all of level 1", "keys": [], "said": [],
                     "at": round(time.monotonic() - self.started),
                     "checks": self.steps[-1]["checks"][-1:]})

    def tile(self, index, state):
        tr = self.words
        return tr("Row %1, column %2, %3", index // BOARD_SIZE + 1, index % BOARD_SIZE + 1,
                  tr(state))

    def press(self, name, checks):
        before = self.tiles()
        self.step(name, ["space"], checks, after=lambda: self.wait_for_game(
            lambda: self.tiles() != before, "Space did not press the tile"))


class StopPlay(Exception):
    """The play ends at the step asked for."""


# Reporting -----------------------------------------------------------------------------------

def report_step(step):
    keys = "  [%s]" % " ".join(step["keys"]) if step["keys"] else ""
    print("== %s%s  (at %s s)" % (step["step"], keys, step.get("at", 0)))
    print("   Orca said: %s" % (" | ".join(step["said"]) if step["said"] else "(nothing)"))
    for description, held in step["checks"]:
        print("   %s %s" % ("PASS" if held else "FAIL", description))
    sys.stdout.flush()


def read_solutions(solver):
    """The fewest presses for every level, from the game's own solver."""
    output = subprocess.run([solver], capture_output=True, text=True, check=True).stdout
    solutions = {}
    for line in output.splitlines():
        match = re.match(r"level (\d+): solvable.*\(([\d ]+)\)$", line)
        if match:
            solutions[int(match.group(1))] = [int(t) for t in match.group(2).split()]
    return solutions


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--solver", required=True)
    parser.add_argument("--work", default=os.getcwd(),
                        help="where the speech log and the transcript go")
    parser.add_argument("--until", help="stop after the first step whose name matches")
    parser.add_argument("--language", choices=("all", "en", "de"), default="all",
                        help="the English game, level 1 in German, or both (the default)")
    parser.add_argument("--orca-debug", help="also write Orca's own debug log to this file")
    options = parser.parse_args()
    for path in ("game", "solver", "work"):
        setattr(options, path, os.path.abspath(getattr(options, path)))
    os.makedirs(options.work, exist_ok=True)
    if options.orca_debug:
        options.orca_debug = os.path.abspath(options.orca_debug)

    desktop_module.require()
    desktop_module.enter_namespace()
    desktop_module.end_on_signals()

    solutions = read_solutions(options.solver)
    desktop = OrcaDesktop(options.game, options.work, options.orca_debug)
    play = None
    outcome = 0
    started = time.monotonic()
    try:
        desktop.start()
        os.environ.update(desktop.env)
        import gameprobe  # the accessibility bus of this desktop, once it runs
        for language in ("en", "de") if options.language == "all" else (options.language,):
            if play:
                # The English game is closed; Orca goes on, as on the player's desktop.
                desktop.end_game(game, MAIN_TITLE)
            if language == "en":
                game, _window, start_mark = desktop.start_game(MAIN_TITLE)
                probe = gameprobe.GameProbe(game.pid)
                play_next = Play(desktop, probe, solutions, options.until)
            else:
                words = Catalogue(language)
                game, _window, start_mark = desktop.start_game(
                    MAIN_TITLE, GermanPlay.LANGUAGE, "game-%s.log" % language)
                probe = gameprobe.GameProbe(game.pid, words("Board"))
                play_next = GermanPlay(desktop, probe, solutions, options.until, words)
            wait_until(probe.board, GAME_TIMEOUT,
                       "the game's board is not on the accessibility bus")
            if play:
                play_next.steps = play.steps
                play_next.by_ear = play.by_ear
            play = play_next
            try:
                play.play(start_mark)
            except StopPlay:
                break
        desktop.screenshot(os.path.join(options.work, "orca-end.png"), check=False)
    except Exception as error:  # a program, a bus or the game that did not do its part
        traceback.print_exc()
        print("The play could not go on: %s" % error)
        desktop.screenshot(os.path.join(options.work, "orca-failure.png"), check=False)
        outcome = 2
    except SystemExit as ended:
        print("The play was ended from outside (exit code %s)" % ended.code)
        outcome = ended.code
    finally:
        desktop.stop()
        steps = play.steps if play else []
        with open(os.path.join(options.work, "orca-transcript.json"), "w") as transcript:
            json.dump(steps, transcript, indent=1)
        if play and play.by_ear:
            with open(os.path.join(options.work, "orca-by-ear.json"), "w") as by_ear:
                json.dump(play.by_ear, by_ear, indent=1)
            for level in play.by_ear:
                print("level %(level)d by ear: %(keys)d keys, %(words)d words" % level)
    failed = [(s["step"], d) for s in steps for d, held in s["checks"] if not held]
    passed = sum(held for s in steps for _, held in s["checks"])
    print("%d passed, %d failed (%d steps in %.0f s)" % (passed, len(failed), len(steps),
                                                        time.monotonic() - started))
    if outcome == 0 and failed:
        outcome = 1
    return outcome


if __name__ == "__main__":
    sys.exit(main())
