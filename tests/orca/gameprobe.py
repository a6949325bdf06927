"""The game as the accessibility bus shows it to any client: the board's tiles and the status.

The test reads the game's state here, apart from Orca, to know when a key has taken effect and
what Orca should be saying about it. Nothing is cached: each read asks the game again.
"""

import re

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

BOARD_SIZE = 11
TILE_NAME = re.compile(r"^Row (\d+), column (\d+), (\w+)$")


def _children(accessible):
    try:
        count = accessible.get_child_count()
    except gi.repository.GLib.Error:
        return []
    children = []
    for index in range(count):
        try:
            child = accessible.get_child_at_index(index)
        except gi.repository.GLib.Error:
            continue
        if child is not None:
            children.append(child)
    return children


def _name(accessible):
    try:
        return accessible.get_name() or ""
    except gi.repository.GLib.Error:
        return ""


def _role(accessible):
    try:
        return accessible.get_role_name()
    except gi.repository.GLib.Error:
        return ""


def _interfaces(accessible):
    try:
        return accessible.get_interfaces()
    except gi.repository.GLib.Error:
        return []


def _showing(accessible):
    try:
        return accessible.get_state_set().contains(Atspi.StateType.SHOWING)
    except gi.repository.GLib.Error:
        return False


def _centre(accessible):
    extents = accessible.get_extents(Atspi.CoordType.SCREEN)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


class GameProbe:
    def __init__(self, pid, board_name="Board"):
        """board_name: the board's accessible name in the game's language."""
        Atspi.init()
        self.pid = pid
        self.board_name = board_name
        self._app = None
        self._board = None
        self._status_bar = None

    def app(self):
        if self._app is None:
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()
            for app in _children(desktop):
                try:
                    if app.get_process_id() == self.pid:
                        self._app = app
                        break
                except gi.repository.GLib.Error:
                    continue
        return self._app

    def walk(self, root=None):
        """Every accessible under root (the application by default), depth first."""
        root = root or self.app()
        if root is None:
            return
        root.clear_cache()
        stack = [root]
        while stack:
            accessible = stack.pop()
            yield accessible
            stack.extend(reversed(_children(accessible)))

    def board(self):
        if self._board is None:
            # Whatever its role, the board answers as a table of tiles.
            self._board = next((a for a in self.walk()
                                if _name(a) == self.board_name and "Table" in _interfaces(a)), None)
        return self._board

    def tiles(self):
        """Every tile's name in board order, "Row 1, column 1, dark" first."""
        board = self.board()
        if board is None:
            return None
        board.clear_cache()
        names = []
        for row in range(BOARD_SIZE):
            for column in range(BOARD_SIZE):
                names.append(_name(Atspi.Table.get_accessible_at(board, row, column)))
        return names

    def tile_centre(self, index):
        """Where on the screen the tile's middle is."""
        board = self.board()
        board.clear_cache()
        cell = Atspi.Table.get_accessible_at(board, index // BOARD_SIZE, index % BOARD_SIZE)
        return _centre(cell)

    def cursor(self):
        """The index of the tile that has the keyboard's focus, or None."""
        board = self.board()
        board.clear_cache()
        for index in range(BOARD_SIZE * BOARD_SIZE):
            cell = Atspi.Table.get_accessible_at(board, index // BOARD_SIZE, index % BOARD_SIZE)
            try:
                if cell.get_state_set().contains(Atspi.StateType.FOCUSED):
                    return index
            except gi.repository.GLib.Error:
                continue
        return None

    def centre_of(self, role, name):
        """Where on the screen the middle of the showing item is, or None."""
        for accessible in self.walk():
            if _role(accessible) == role and _name(accessible) == name and _showing(accessible):
                return _centre(accessible)
        return None

    def status(self, caption):
        """The number after "caption :" in the status bar, e.g. status("Level") -> 2."""
        if self._status_bar is None:
            self._status_bar = next((a for a in self.walk() if _role(a) == "status bar"), None)
        if self._status_bar is None:
            return None
        self._status_bar.clear_cache()
        pattern = re.compile(r"^%s\s*:\s*(\d+)$" % re.escape(caption))
        for field in _children(self._status_bar):
            match = pattern.match(_name(field))
            if match:
                return int(match.group(1))
        return None
