"""The real program: tessaro.exe under Wine on a desktop with openbox, played, asked about itself, closed, and the authors' build exporting a level map, all as a person at the screen does it."""

import os
import re
import shutil
import subprocess
import time
import traceback

import executable
import winedesktop
from winedesktop import DesktopError

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

MAIN_TITLE = "Tessaro"
ABOUT_TITLE = "About Tessaro"
MESSAGE_TITLE = "Message from Tessaro"
EXPORT_TITLE = "Export Tessaro Level Map"

CLIENT_WIDTH, CLIENT_HEIGHT = 699, 591
BOARD_SIZE = 11
TILE = 48
# The board panel sits 2 pixels up and left of the board area, and its tiles 4 pixels inside it.
BOARD_PANEL = (2, 30, 536, 536)
FIRST_TILE = (BOARD_PANEL[0] + 4, BOARD_PANEL[1] + 4)
# Over the board panel: the completion banner (its picture's size, centred, 50 pixels high) and
# the next-level button 20 pixels below it.
BANNER = (78, 107, 380, 222)
NEXT_BUTTON = (77, 349, 381, 29)
# The status line's three panels, level, moves and lives, each a third of the window.
STATUS_TOP, STATUS_HEIGHT = CLIENT_HEIGHT - 24, 24
# The maker's logo at the foot of the side picture, which links to the maker's page.
MAKER_LOGO = (542 + 4, 30 + 492, 145, 41)
# The About box's OK button and the instructions' Close Help button, in their own client areas.
ABOUT_OK = (92, 188, 75, 25)
CLOSE_HELP = (436, 492, 93, 37)

START_TIMEOUT = 120    # the first start in a fresh prefix is slow, and slower on a busy machine
STEP_TIMEOUT = 30
EXIT_TIMEOUT = 60
POLL = 0.2

LEVEL_MAP_FOLDER = "C:\\tesso\\levels"
LEVEL_MAP_NAME = "level1"
LEVEL_MAP_HEADER = b"    LevelData[x] = "

# Qt keeps the settings of every Qt program's file dialog under one key of the user's. What another
# Qt program's dialog left there before the game starts: its last folder, its history, its view.
QT_SETTINGS = "Software\\QtProject"
OTHER_PROGRAMS_DIALOG = "HKCU\\" + QT_SETTINGS + "\\OrganizationDefaults\\FileDialog"
OTHER_PROGRAMS_VALUES = (("lastVisited", "REG_SZ", "file:///C:/users/Public/Music"),
                         ("history", "REG_MULTI_SZ", "file:///C:/users/Public/Music\\0file:///C:/users/Public"),
                         ("viewMode", "REG_SZ", "Detail"),
                         ("qtVersion", "REG_SZ", "5.15.2"))


class Failure(Exception):
    """A check found the game doing something else than it should."""


def level_design(level):
    """A level's 121 design characters, as the game's catalogue holds them."""
    with open(os.path.join(SOURCE, "rules", "levels.cpp"), encoding="utf-8") as source:
        text = source.read()
    found = re.search(r"/\*\s*%d \*/\s*\"([0-9A-Za-z]{121})\"" % level, text)
    if not found:
        raise Failure("level %d's design is not in rules/levels.cpp" % level)
    return found.group(1)


def tile_rect(index):
    """A tile's place in the client area: x, y, width, height."""
    row, column = divmod(index, BOARD_SIZE)
    return (FIRST_TILE[0] + column * TILE, FIRST_TILE[1] + row * TILE, TILE, TILE)


def cross(index):
    """The tiles a press on `index` inverts: itself and its direct neighbours on the board."""
    row, column = divmod(index, BOARD_SIZE)
    tiles = {index}
    for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        if 0 <= row + dr < BOARD_SIZE and 0 <= column + dc < BOARD_SIZE:
            tiles.add((row + dr) * BOARD_SIZE + column + dc)
    return tiles


def status_panel(number):
    """The inside of one status panel (0 level, 1 moves, 2 lives), clear of its bevel."""
    width = CLIENT_WIDTH // 3
    return (number * width + 3, STATUS_TOP + 3, width - 6, STATUS_HEIGHT - 6)


def name_of(index):
    return "tile %d (row %d, column %d)" % (index, index // BOARD_SIZE, index % BOARD_SIZE)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Shot:
    """One screenshot, its pixels read once, looked at in client coordinates of one window."""

    def __init__(self, path, env, origin=(0, 0)):
        self.path = path
        self.origin = origin
        out = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], env=env, capture_output=True,
                             check=True).stdout
        # A binary PPM: "P6", width, height and the largest value, each after white space, then
        # one white-space byte and the pixels.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", out)
        if not header:
            raise DesktopError("%s did not read as a picture" % path)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = out[header.end():]
        if len(self.pixels) != self.width * self.height * 3:
            raise DesktopError("%s did not read as %dx%d pixels" % (path, self.width, self.height))

    def region(self, rect):
        """The pixels of a rectangle of the client area, row after row."""
        x, y, width, height = rect
        x += self.origin[0]
        y += self.origin[1]
        rows = []
        for line in range(y, y + height):
            start = (line * self.width + x) * 3
            rows.append(self.pixels[start:start + width * 3])
        return b"".join(rows)

    def tile(self, index):
        return self.region(tile_rect(index))


class Session:
    """One program on one desktop: its window, its screenshots and the keys and clicks it gets."""

    def __init__(self, desktop, work, program, log_name):
        self.desktop = desktop
        self.work = work
        self.shots = 0
        self.process = desktop.start_program(program, log_name=log_name)
        self.window = None
        self.client = None

    # Waiting ----------------------------------------------------------------------------------

    def alive(self):
        status = self.process.poll()
        if status is not None:
            raise Failure("tessaro.exe ended with status %d (see %s)" % (status, self.log_hint()))

    def log_hint(self):
        return os.path.join(self.desktop.work, "*.log")

    def wait(self, condition, what, timeout=STEP_TIMEOUT):
        """Polls `condition` while the game runs; a Failure naming `what` (or what it gives, if it is
        a function) once `timeout` s passed."""
        deadline = time.monotonic() + timeout
        while True:
            self.alive()
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure("%s (waited %.0f s)" % (what() if callable(what) else what, timeout))
            time.sleep(POLL)

    def shot(self):
        """A screenshot now, looked at from the main window's client area."""
        path = os.path.join(self.work, "poll.png")
        self.desktop.screenshot(path)
        return Shot(path, self.desktop.env, self.client[:2] if self.client else (0, 0))

    def settled(self, condition, what, rect=None, timeout=STEP_TIMEOUT):
        """The first screenshot on which `condition` holds and which the next one repeats within
        `rect` of the client area (the whole client area by default): painting is over."""
        rect = rect or (0, 0, CLIENT_WIDTH, CLIENT_HEIGHT)
        state = {"last": None}

        def look():
            shot = self.shot()
            last, state["last"] = state["last"], shot
            if not condition(shot):
                state["last"] = None
                return None
            return last is not None and last.region(rect) == shot.region(rect) and shot

        return self.wait(look, what, timeout)

    def on_client(self, rect):
        """A rectangle of the screen as the main window's client area places it; clipped to the
        screen, for a window may reach past its edge."""
        x, y, width, height = rect
        left, top = max(x, 0), max(y, 0)
        right = min(x + width, self.desktop_size[0])
        bottom = min(y + height, self.desktop_size[1])
        return (left - self.client[0], top - self.client[1], right - left, bottom - top)

    def keep(self, shot, name):
        """Keeps a step's screenshot in the work folder for people to look at."""
        self.shots += 1
        path = os.path.join(self.work, "%02d-%s.png" % (self.shots, name))
        shutil.copyfile(shot.path, path)
        return path

    # Windows ----------------------------------------------------------------------------------

    def find(self, title):
        """The largest mapped window titled `title`. Wine gives its menus, tool tips and other
        helper windows the title of the window they belong to; those are small and left out."""
        found = []
        for window in self.desktop.windows(title):
            try:
                x, y, width, height = self.desktop.geometry(window)
            except (KeyError, ValueError):
                continue  # gone while it was asked about
            if width >= 150 and height >= 100:
                found.append((width * height, window))
        return max(found)[1] if found else None

    def active(self):
        return self.desktop.active_window()

    def active_name(self):
        active = self.active()
        if not active:
            return "no window"
        return "%r (%s)" % (self.desktop.xdotool("getwindowname", active).strip(), active)

    def activate(self, window, what):
        """Gives `window` the keyboard, as a click on its title would, and waits until it has it."""
        def has_focus():
            if self.active() == window:
                return True
            self.desktop.xdotool("windowactivate", window)
            return False
        self.wait(has_focus, lambda: "%s did not get the keyboard; %s has it" % (what, self.active_name()))

    def keys(self, *keys):
        self.desktop.xdotool("key", "--delay", "60", *keys)

    def click(self, x, y, origin=None):
        """A left click at a point of a client area (the main window's by default)."""
        origin = origin or self.client
        self.desktop.xdotool("mousemove", str(origin[0] + x), str(origin[1] + y))
        self.desktop.xdotool("click", "1")

    def click_centre(self, rect, origin=None):
        self.click(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2, origin)

    def start(self):
        """Waits for the main window and for level 1 painted on it."""
        self.window = self.wait(lambda: self.find(MAIN_TITLE), "no window titled %r appeared" % MAIN_TITLE,
                                START_TIMEOUT)
        self.client = self.desktop.geometry(self.window)
        self.desktop_size = tuple(int(part) for part in self.desktop.xdotool("getdisplaygeometry").split())
        design = level_design(1)

        def level_shown(shot):
            lit = [shot.tile(k) for k in range(len(design)) if design[k] == "1"]
            dark = [shot.tile(k) for k in range(len(design)) if design[k] == "0"]
            return len(set(lit)) == 1 and len(set(dark)) == 1 and lit[0] != dark[0]

        first = self.settled(level_shown, "level 1 was never painted on the board", timeout=START_TIMEOUT)
        self.lit_face = first.tile(design.index("1"))
        self.dark_face = first.tile(design.index("0"))
        return first

    def exit_by_menu(self):
        """Game -> Exit by the keyboard; the wine process's status once it has ended."""
        self.activate(self.window, "the main window")
        self.keys("alt+g")
        self.wait(lambda: self.menu_open(), "Alt+G opened no menu under the Game title")
        self.keep(self.settled(lambda shot: True, "the Game menu did not settle"), "game-menu")
        self.keys("x")
        try:
            return self.process.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("tessaro.exe still runs %d s after Game -> Exit" % EXIT_TIMEOUT)

    def menu_open(self):
        """Whether a drop-down menu is on screen: a mapped window of the game's besides the main
        window that reaches up to its menu bar (Wine names the menus after the program)."""
        out = self.desktop.xdotool("search", "--onlyvisible", "--class", "tessaro.exe")
        for window in out.split():
            if window == self.window:
                continue
            try:
                x, y, width, height = self.desktop.geometry(window)
            except (KeyError, ValueError):
                continue
            if width > 20 and height > 20 and overlaps((x, y, width, height),
                                                       (self.client[0], self.client[1], CLIENT_WIDTH, 60)):
                return window
        return None


def check_board(shot, expected, faces):
    """Which tiles do not show the face `expected` gives them: a list of messages."""
    wrong = []
    for index in range(BOARD_SIZE * BOARD_SIZE):
        want = expected(index)
        if want is None:
            continue
        if shot.tile(index) != faces[want]:
            other = [face for face in faces if faces[face] == shot.tile(index)]
            wrong.append("%s shows %s instead of %s" % (name_of(index), other[0] if other else "something else",
                                                        want))
    return wrong


def within_screen(session):
    """The main window's frame as openbox tells it, and whether the frame lies inside the screen."""
    desktop = session.desktop
    extents = subprocess.run(["xprop", "-id", session.window, "_NET_FRAME_EXTENTS"], env=desktop.env,
                             capture_output=True, text=True).stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    if not found:
        return "openbox gave the window no frame (_NET_FRAME_EXTENTS: %r)" % extents.strip()
    left, right, top, bottom = (int(part) for part in found.groups())
    if top <= 0:
        return "the frame has no title bar: extents left %d right %d top %d bottom %d" % (left, right, top, bottom)
    tree = subprocess.run(["xwininfo", "-children", "-id", session.window], env=desktop.env,
                          capture_output=True, text=True).stdout
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
    root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
    if not parent or not root or parent.group(1) == root.group(1):
        return "the window was not taken into a frame of openbox's: %s" % tree.strip().splitlines()[:3]
    screen_width, screen_height = (int(part) for part in desktop.xdotool("getdisplaygeometry").split())
    x, y, width, height = session.client
    frame = (x - left, y - top, width + left + right, height + top + bottom)
    if frame[0] < 0 or frame[1] < 0 or frame[0] + frame[2] > screen_width or frame[1] + frame[3] > screen_height:
        return "the frame %dx%d+%d+%d reaches beyond the %dx%d screen" % (frame[2], frame[3], frame[0], frame[1],
                                                                         screen_width, screen_height)
    return None


class Checks:
    """Runs dependent checks in order: once one finds the game gone or stuck, the rest are not
    tried and say why."""

    def __init__(self):
        self.results = []
        self.broken = None

    def check(self, what, step):
        if self.broken:
            self.results.append((what, "not checked: " + self.broken))
            return
        try:
            failure = step()
        except Failure as problem:
            failure = str(problem)
            self.broken = "an earlier step failed (%s)" % what
        except DesktopError as problem:
            failure = "the desktop failed: %s" % problem
            self.broken = failure
        except Exception:  # a fault of this test's own; the steps after it would only repeat it
            failure = traceback.format_exc()
            self.broken = "an earlier step broke off (%s)" % what
        self.results.append((what, failure))


# The players' game ------------------------------------------------------------------------------

def fresh(work):
    """The scenario's folder, emptied: a prefix left by an earlier run would hold its settings
    and level maps."""
    shutil.rmtree(work, ignore_errors=True)
    return work


def maker_page_opener(work, desktop):
    """An opener of addresses in place of the desktop's browser, which Wine's shell hands the
    maker's page to; gives the file where it writes what it was asked to open."""
    folder = os.path.join(os.path.abspath(work), "opener")
    os.makedirs(folder, exist_ok=True)
    opened = os.path.join(folder, "opened")
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as script:
        script.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % opened)
    os.chmod(opener, 0o755)
    desktop.env["PATH"] = folder + os.pathsep + desktop.env.get("PATH", "")
    return opened


def play(work, program):
    checks = Checks()
    with winedesktop.WineDesktop(work) as desktop:
        opened = maker_page_opener(work, desktop)
        web_address = executable.cache_value(os.path.dirname(os.path.abspath(program)), "TESSARO_WEB_ADDRESS")
        session = Session(desktop, work, program, "players.log")
        state = {}
        design = level_design(1)
        faces = {}

        def started():
            state["first"] = first = session.start()
            session.keep(first, "main-window")
            faces.update(lit=session.lit_face, dark=session.dark_face)
            x, y, width, height = session.client
            if (width, height) != (CLIENT_WIDTH, CLIENT_HEIGHT):
                return "the client area is %dx%d, not %dx%d" % (width, height, CLIENT_WIDTH, CLIENT_HEIGHT)
            return within_screen(session)

        checks.check("tessaro.exe maps its window with a %dx%d client area in a frame of openbox's, inside "
                     "the screen" % (CLIENT_WIDTH, CLIENT_HEIGHT), started)

        # Row 2, column 2: four dark neighbours and far from level 1's plus, so the level stays open.
        pressed = 2 * BOARD_SIZE + 2

        def press():
            first = state["first"]
            session.activate(session.window, "the main window")
            session.click_centre(tile_rect(pressed))
            after = session.settled(lambda shot: shot.tile(pressed) != first.tile(pressed),
                                    "the click on %s changed nothing on it" % name_of(pressed))
            state["pressed"] = after
            session.keep(after, "tile-pressed")
            inverted = cross(pressed)

            def expected(index):
                lit = design[index] == "1"
                return "lit" if lit != (index in inverted) else "dark"
            wrong = check_board(after, expected, faces)
            if wrong:
                return "after the click on %s: %s" % (name_of(pressed), "; ".join(wrong))
            if after.region(status_panel(1)) == first.region(status_panel(1)):
                return "the Moves panel still shows what it showed before the click"
            for number, name in ((0, "Level"), (2, "Lives")):
                if after.region(status_panel(number)) != first.region(status_panel(number)):
                    return "the %s panel changed with the click" % name
            return None

        checks.check("a click on a tile inverts exactly it and its four neighbours, and the Moves panel "
                     "counts it", press)

        def restart():
            first, before = state["first"], state["pressed"]
            session.activate(session.window, "the main window")
            session.keys("ctrl+r")
            board = BOARD_PANEL

            def answered_or_restarted(shot):
                # Any question the game asks first is answered Yes (or OK) with Enter.
                box = session.find(MESSAGE_TITLE)
                if box:
                    session.activate(box, "the restart's message box")
                    session.keys("Return")
                    session.wait(lambda: not session.find(MESSAGE_TITLE), "the restart's message box stayed open")
                    return False
                return shot.region(board) == first.region(board)

            after = session.settled(answered_or_restarted,
                                    "after Ctrl+R the board never came back to level 1's start")
            session.keep(after, "restarted")
            state["restarted"] = after
            if after.region(status_panel(2)) == before.region(status_panel(2)):
                return "the Lives panel shows what it showed before Ctrl+R: no life was taken"
            if after.region(status_panel(0)) != first.region(status_panel(0)):
                return "the Level panel changed with Ctrl+R"
            # The moves made so far still count after a restart.
            if after.region(status_panel(1)) != before.region(status_panel(1)):
                return "the Moves panel changed with Ctrl+R"
            return None

        checks.check("Ctrl+R restarts level 1 at the cost of a life: the board as it started, the Lives "
                     "panel changed", restart)

        def about():
            before = state["restarted"]
            session.activate(session.window, "the main window")
            session.keys("alt+h")
            session.wait(session.menu_open, "Alt+H opened no menu under the Help title")
            # The menu opens with its first entry, Instructions, chosen; About is the next one.
            opened = session.settled(lambda shot: True, "the Help menu did not settle")
            session.keys("Down")
            menu = session.settled(lambda shot: shot.region((0, 0, 300, 120)) != opened.region((0, 0, 300, 120)),
                                   "Down in the Help menu moved nothing")
            session.keep(menu, "help-menu")
            session.keys("Return")
            box = session.wait(lambda: session.find(ABOUT_TITLE), "Help -> About opened no window titled %r"
                               % ABOUT_TITLE)
            area = desktop.geometry(box)
            shot = session.settled(lambda shot: True, "the About box did not settle")
            session.keep(shot, "about-box")
            session.wait(lambda: session.active() == box,
                         lambda: "the About box is up but %s has the keyboard" % session.active_name())
            session.click_centre(ABOUT_OK, area[:2])
            session.wait(lambda: not session.find(ABOUT_TITLE), "the About box stayed open after a click on OK")
            session.wait(lambda: session.active() == session.window,
                         lambda: "the main window did not get the keyboard back after the About box; %s has it"
                         % session.active_name())
            # Chosen by keys, the About box hands the keys back to the board: the keyboard's frame
            # comes up on the centre tile, and every other tile is as it was.
            centre = (BOARD_SIZE // 2) * BOARD_SIZE + BOARD_SIZE // 2

            def keys_back_on_the_board(shot):
                return (shot.tile(centre) != before.tile(centre)
                        and all(shot.tile(k) == before.tile(k)
                                for k in range(BOARD_SIZE * BOARD_SIZE) if k != centre))
            back = session.settled(keys_back_on_the_board,
                                   "after the About box closed the board did not show again as it was "
                                   "with the keyboard's frame on the centre tile")
            session.keep(back, "about-closed")
            return None

        checks.check("Help -> About opens the About box by keys, its OK button closes it, and the keys are back "
                     "on the board, the keyboard's frame on the centre tile", about)

        def instructions(key, name):
            before = state["restarted"]
            session.activate(session.window, "the main window")
            session.keys(key)
            covered = session.settled(lambda shot: shot.region(BOARD_PANEL) != before.region(BOARD_PANEL),
                                      "%s left the board as it was" % name)
            session.keep(covered, "instructions-" + key.replace("+", "-").lower())
            session.click_centre(CLOSE_HELP, (session.client[0] + BOARD_PANEL[0], session.client[1] + BOARD_PANEL[1]))
            uncovered = session.settled(lambda shot: shot.region(BOARD_PANEL) == before.region(BOARD_PANEL),
                                        "the board did not come back as it was after Close Help")
            session.keep(uncovered, "instructions-closed-" + key.replace("+", "-").lower())
            return None

        # F1 is the help key of every Windows program; Ctrl+I is the game's own.
        for key, name in (("ctrl+i", "Ctrl+I"), ("F1", "F1")):
            checks.check("%s covers the board with the instructions and Close Help uncovers it as it was" % name,
                         lambda key=key, name=name: instructions(key, name))

        def solve():
            before = state["restarted"]
            centre = (BOARD_SIZE // 2) * BOARD_SIZE + BOARD_SIZE // 2
            session.activate(session.window, "the main window")
            session.click_centre(tile_rect(centre))
            banner = (BOARD_PANEL[0] + BANNER[0], BOARD_PANEL[1] + BANNER[1], BANNER[2], BANNER[3])
            button = (BOARD_PANEL[0] + NEXT_BUTTON[0], BOARD_PANEL[1] + NEXT_BUTTON[1], NEXT_BUTTON[2],
                      NEXT_BUTTON[3])
            covered = [k for k in range(BOARD_SIZE * BOARD_SIZE)
                       if overlaps(tile_rect(k), banner) or overlaps(tile_rect(k), button)]

            def banner_up(shot):
                # The banner and the button lie over the tiles: what they cover shows neither face.
                return (shot.region(status_panel(1)) != before.region(status_panel(1))
                        and any(shot.tile(k) not in (faces["lit"], faces["dark"]) for k in covered))
            after = session.settled(banner_up, "after the press on %s no completion banner came up over the board"
                                    % name_of(centre))
            session.keep(after, "level-complete")
            wrong = check_board(after, lambda k: None if k in covered else "dark", faces)
            if wrong:
                return "the board around the completion banner is not solved: %s" % "; ".join(wrong)
            if after.region(status_panel(0)) != before.region(status_panel(0)):
                return "the Level panel changed before the next level was asked for"
            return None

        checks.check("the press on level 1's centre tile solves it: the board goes dark under the completion "
                     "banner", solve)

        def maker_page():
            session.activate(session.window, "the main window")
            session.click_centre(MAKER_LOGO)

            def asked():
                with open(opened) if os.path.exists(opened) else open(os.devnull) as lines:
                    return lines.read().split()
            addresses = session.wait(asked, "a click on the maker's logo opened nothing")
            return None if addresses == [web_address + "/"] else \
                "the shell was asked to open %s, not %s" % (addresses, web_address + "/")

        checks.check("a click on the maker's logo has the shell open the maker's page", maker_page)

        def exit_game():
            status = session.exit_by_menu()
            return None if status == 0 else "tessaro.exe ended with status %d after Game -> Exit" % status

        checks.check("Game -> Exit ends tessaro.exe with status 0", exit_game)
    return checks.results


# The authors' build -----------------------------------------------------------------------------

def author(work, program):
    checks = Checks()
    with winedesktop.WineDesktop(work) as desktop:
        os.makedirs(desktop.unix_path(LEVEL_MAP_FOLDER), exist_ok=True)
        target = desktop.unix_path(LEVEL_MAP_FOLDER + "\\" + LEVEL_MAP_NAME + ".tlm")
        for name, kind, value in OTHER_PROGRAMS_VALUES:
            desktop.run("reg", "add", OTHER_PROGRAMS_DIALOG, "/v", name, "/t", kind, "/d", value, "/f")
        settings = qt_settings(desktop)
        session = Session(desktop, work, program, "authors.log")
        state = {}
        design = level_design(1)

        def export():
            state["first"] = session.start()
            session.keep(state["first"], "authors-main-window")
            session.activate(session.window, "the authors' main window")
            session.keys("alt+d")
            session.wait(session.menu_open, "Alt+D opened no menu under the Designer title")
            menu = session.settled(lambda shot: True, "the Designer menu did not settle")
            session.keep(menu, "designer-menu")
            session.keys("e")
            dialog = session.wait(lambda: session.find(EXPORT_TITLE), "Designer -> Export Level opened no window "
                                  "titled %r" % EXPORT_TITLE)
            session.activate(dialog, "the export dialog")
            shown = session.settled(lambda shot: True, "the export dialog did not settle")
            session.keep(shown, "export-dialog")
            place = session.on_client(desktop.geometry(dialog))
            session.desktop.xdotool("type", "--delay", "60", LEVEL_MAP_NAME)
            # Enter once the name shows in the dialog, so it saves that name and not an empty one.
            typed = session.settled(lambda shot: shot.region(place) != shown.region(place),
                                    "the name typed never showed in the export dialog", rect=place)
            session.keep(typed, "export-name-typed")
            session.keys("Return")
            session.wait(lambda: not session.find(EXPORT_TITLE), "the export dialog stayed open after Enter")
            # The file may still be in writing when the dialog is gone: it is read once its size
            # has held for a second.
            seen = {}

            def written():
                size = os.path.getsize(target) if os.path.exists(target) else None
                if size != seen.get("size"):
                    seen.update(size=size, since=time.monotonic())
                return size is not None and time.monotonic() - seen["since"] >= 1
            session.wait(written, lambda: "no level map was written to %s\\%s.tlm (the folder holds %s)"
                         % (LEVEL_MAP_FOLDER, LEVEL_MAP_NAME, os.listdir(os.path.dirname(target))))
            with open(target, "rb") as saved:
                data = saved.read()
            return read_level_map(data, design)

        checks.check("Designer -> Export Level opens %r in %s, and a bare name writes %s.tlm there: 12 CR LF "
                     "lines holding level 1's design" % (EXPORT_TITLE, LEVEL_MAP_FOLDER, LEVEL_MAP_NAME), export)

        def play_on():
            first = state["first"]
            # The click that gives the main window the keyboard back is a press on the board too.
            pressed = 2 * BOARD_SIZE + 2
            session.click_centre(tile_rect(pressed))
            after = session.settled(lambda shot: shot.tile(pressed) != first.tile(pressed),
                                    "a click on %s after the export changed nothing on it" % name_of(pressed))
            session.keep(after, "authors-tile-pressed")
            inverted = cross(pressed)
            wrong = check_board(after, lambda k: "lit" if (design[k] == "1") != (k in inverted) else "dark",
                                {"lit": session.lit_face, "dark": session.dark_face})
            if wrong:
                return "after the export, the click on %s: %s" % (name_of(pressed), "; ".join(wrong))
            session.wait(lambda: session.active() == session.window,
                         lambda: "the click after the export left the keyboard with %s" % session.active_name())
            return None

        checks.check("after the export the author plays on: a click on a tile inverts its cross and gives the "
                     "main window the keyboard", play_on)

        def settings_as_found():
            status = session.exit_by_menu()
            if status != 0:
                return "tessaro.exe ended with status %d after Game -> Exit" % status
            if len(settings.get(OTHER_PROGRAMS_DIALOG[len("HKCU\\"):], [])) != len(OTHER_PROGRAMS_VALUES):
                return "another program's dialog settings were not in place before the game started: %s" % settings
            changes = settings_changes(settings, qt_settings(desktop))
            return "; ".join(changes) if changes else None

        checks.check("once the author has exported and quit, the registry's %s, which every Qt program's file "
                     "dialog shares, holds what it held before the game started, another program's dialog "
                     "history and all" % QT_SETTINGS, settings_as_found)
    return checks.results


def qt_settings(desktop):
    """The keys under HKEY_CURRENT_USER\\Software\\QtProject and their values, as the prefix's
    user.reg holds them once Wine's server has ended and saved it: {key: [value lines]}."""
    subprocess.run(["wineserver", "-w"], env=desktop.env, timeout=EXIT_TIMEOUT)
    keys, current = {}, None
    with open(os.path.join(desktop.prefix, "user.reg"), encoding="utf-8", errors="replace") as registry:
        for line in registry:
            line = line.rstrip("\n")
            section = re.match(r"\[(.*)\](?: \d+)?$", line)
            if section:
                name = section.group(1).replace("\\\\", "\\")
                current = name if name.lower().startswith(QT_SETTINGS.lower()) else None
                if current:
                    keys[current] = []
            # The time a key was last written is no setting.
            elif current and line and not line.startswith("#time="):
                keys[current].append(line)
    return keys


def settings_changes(before, after):
    """What differs between two readings of the Qt settings, one line each."""
    changes = []
    for key in sorted(set(before) | set(after)):
        if key not in after:
            changes.append("%s was removed" % key)
        elif key not in before:
            changes.append("%s was made, holding %s" % (key, after[key]))
        elif before[key] != after[key]:
            changes.append("%s went from %s to %s" % (key, before[key], after[key]))
    return changes


def read_level_map(data, design):
    """What is wrong with a level map holding `design`, or None."""
    if len(data) != 396:
        return "the level map is %d bytes, not 396: %r" % (len(data), data[:80])
    if not data.endswith(b"\r\n"):
        return "the level map's last line does not end in CR LF"
    lines = data[:-2].split(b"\r\n")
    if len(lines) != 12:
        return "the level map has %d CR LF lines, not 12" % len(lines)
    for number, line in enumerate(lines, 1):
        if b"\r" in line or b"\n" in line:
            return "line %d holds a lone CR or LF: %r" % (number, line)
    lengths = [len(line) + 2 for line in lines]
    if lengths != [21] + [34] * 10 + [35]:
        return "the lines are %s bytes long with their ends, not 21, 34 x 10, 35" % lengths
    if lines[0] != LEVEL_MAP_HEADER:
        return "line 1 reads %r, not %r" % (lines[0], LEVEL_MAP_HEADER)
    rows = []
    for number, line in enumerate(lines[1:], 2):
        ending = b'";' if number == 12 else b'"'
        if not (line.startswith(b" " * len(LEVEL_MAP_HEADER) + b'"') and line.endswith(ending)):
            return "line %d is not a quoted row under the header: %r" % (number, line)
        rows.append(line[len(LEVEL_MAP_HEADER) + 1:len(line) - len(ending)].decode("latin-1"))
    written = "".join(rows)
    if written != design:
        wrong = [k for k in range(len(design)) if written[k] != design[k]]
        return "the rows hold another design than level 1's: %s differ%s" % (
            ", ".join(name_of(k) for k in wrong[:5]), " and more" if len(wrong) > 5 else "")
    return None


def run(work, options):
    results = []
    for name, program, scenario in (("players", options.game, play), ("authors", options.authors, author)):
        what = "the %s' tessaro.exe" % name
        if not program:
            results.append(("%s was tried" % what, "no %s given" % ("--game" if name == "players" else "--authors")))
            continue
        if not os.path.isfile(program):
            results.append(("%s was tried" % what, "%s is not a file" % program))
            continue
        try:
            results += scenario(fresh(os.path.join(work, name)), os.path.abspath(program))
        except DesktopError as problem:
            results.append(("%s was tried" % what, "the desktop failed: %s" % problem))
    return results
