"""A desktop of its own for a blind player: X server, session bus, window manager, Orca, the game.

The X server and the window manager are the shared desktop's (tests/support/xdesktop.py); the
session bus, Orca and the namespace are this test's own.

Everything runs inside a PID and mount namespace (enter_namespace): the namespace's first process
is the test itself, so whatever ends the test, also a kill, ends every process it started,
including those the session bus starts on demand (the accessibility bus and its registry). A
private /tmp and home keep the X server's sockets and locks and every program's settings apart
from the machine's own and from other tests running at the same time.
"""

import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "support"))
import xdesktop  # noqa: E402
# The test takes these from here, with the desktop.
from xdesktop import DesktopError, end_on_signals, wait_until  # noqa: E402,F401

INSIDE = "TESSARO_ORCA_NAMESPACE"
PROGRAMS = ("unshare", "dbus-daemon", "orca") + xdesktop.PROGRAMS


def enter_namespace():
    """Runs this script again as the first process of a new PID and mount namespace.

    The process CTest starts becomes `unshare`; when it ends, however it ends, the kernel ends
    everything in the namespace.
    """
    if os.environ.get(INSIDE):
        return
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        command.append("--map-root-user")
    if subprocess.run(command + ["true"], stderr=subprocess.DEVNULL).returncode != 0:
        sys.exit("The Orca test needs Linux namespaces (unshare from util-linux, as root or "
                 "with unprivileged user namespaces)")
    os.environ[INSIDE] = "1"
    os.execvp(command[0], command + [sys.executable] + sys.argv)


def _cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return 0
    return int(fields[11]) + int(fields[12])  # user and system time


def desktop_cpu_ticks():
    """The processor time used so far by every program of this desktop but the test itself.

    The test is the namespace's first process, so every other process here is the desktop's: the
    X server, the buses, the registry, Orca and the game.
    """
    me = os.getpid()
    total = 0
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != me:
            total += _cpu_ticks(int(entry))
    return total


class SpeechLog:
    """What Orca has said, read from the file its speech back end writes, line by line."""

    def __init__(self, path):
        self.path = path
        self.entries = []
        self._offset = 0
        self._partial = b""
        self.last_arrival = time.monotonic()

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:
            return self.entries
        if data:
            self._offset += len(data)
            lines = (self._partial + data).split(b"\n")
            self._partial = lines.pop()
            for line in lines:
                self.entries.append(json.loads(line))
            self.last_arrival = time.monotonic()
        return self.entries

    def mark(self):
        """A position in the log: what Orca says from now on comes after it."""
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]


def wait_until_settled(speech, quiet, timeout, idle_ticks=2):
    """Waits until the desktop has nothing left to do: no program has used more than
    `idle_ticks` of processor time, and Orca has said nothing, for `quiet` seconds.

    Orca can be busy for a long time without saying a word, working through the events that
    keys sent before brought; a silence alone does not show that it has caught up.
    """
    samples = []  # (time, ticks)

    def settled():
        now = time.monotonic()
        samples.append((now, desktop_cpu_ticks()))
        while len(samples) > 1 and samples[1][0] <= now - quiet:
            samples.pop(0)
        speech.read()
        return (samples[0][0] <= now - quiet
                and samples[-1][1] - samples[0][1] <= idle_ticks
                and now - speech.last_arrival >= quiet)

    wait_until(settled, timeout, "the desktop did not settle", poll=0.1)


class OrcaDesktop(xdesktop.XDesktop):
    """Starts the programs of a blind player's desktop, in order, and ends them in reverse."""

    def __init__(self, game, work_dir, orca_debug=None):
        # The environment is made afresh in the private /tmp, with nothing of the machine's own.
        super().__init__(work_dir, env={})
        self.game = game
        self.orca_debug = orca_debug
        self.speech = None

    # Start-up --------------------------------------------------------------------------------

    def start(self):
        self._private_tmp()
        self.start_x_server()
        self._start_session_bus()
        self.start_window_manager()
        self._start_orca()

    def _private_tmp(self):
        """A fresh /tmp seen only inside the namespace, and a home, runtime and settings in it.

        What lies under the old /tmp and the test needs stays in sight: the game's, the test's
        own and the work folder, when they are there, are bound back into the new one."""
        needed = {path.split(os.sep)[2] for path in (self.game, self.work, HERE)
                  if path.startswith("/tmp" + os.sep)}
        old = os.open("/tmp", os.O_RDONLY | os.O_DIRECTORY)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "tmpfs", "/tmp"], check=True)
        for name in sorted(needed):
            # The old /tmp, hidden now, is still open here.
            outer = "/proc/%d/fd/%d/%s" % (os.getpid(), old, name)
            inner = os.path.join("/tmp", name)
            if os.path.isdir(outer):
                os.mkdir(inner)
            else:
                open(inner, "w").close()
            # As given: a canonical path would name the new /tmp.
            subprocess.run(["mount", "--no-canonicalize", "--bind", outer, inner], check=True)
        os.close(old)
        home = "/tmp/home"
        for folder in ("config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(home, folder), mode=0o700)
        keep = {k: v for k, v in os.environ.items()
                if k in ("PATH", "TERM") or k.startswith(("ASAN_", "LSAN_", "UBSAN_"))}
        self.env = dict(
            keep,
            # Orca's own words ("Screen reader on", "push button") are the English ones.
            LANG="C.UTF-8",
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_DATA_HOME=os.path.join(home, "data"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
            XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
            # Settings live in memory: no settings daemon is started and nothing is written.
            GSETTINGS_BACKEND="memory",
        )

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        # The bus's messages, and those of the accessibility bus and registry it starts, go to the
        # desktop's log: they matter only when something fails to start.
        try:
            bus = self.spawn("dbus-daemon",
                             ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                              "--print-address=%d" % write_end], pass_fds=(write_end,),
                             stderr=self.log)
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as addresses:
            address = addresses.readline().strip()
        if not address:
            self.alive("dbus-daemon", bus)
            raise DesktopError("the session bus did not report its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_orca(self):
        """Orca at its stock settings, but for its speech, which goes to the speech log."""
        prefs = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write(
                "import orca.settings\n"
                "orca.settings.speechServerFactory = 'speechlog'\n"
                "orca.settings.speechFactoryModules = ['speechlog']\n")
        log = os.path.join(self.work, "speech.log")
        if os.path.exists(log):
            os.remove(log)
        self.speech = SpeechLog(log)
        environment = dict(self.env, TESSARO_SPEECH_LOG=log, PYTHONPATH=HERE,
                           PYTHONDONTWRITEBYTECODE="1")
        command = ["orca", "--user-prefs", prefs]
        if self.orca_debug:
            command += ["--debug-file", self.orca_debug]
        orca = self.spawn("orca", command, env=environment, stdout=subprocess.DEVNULL)
        # Orca's first words, once its speech and the accessibility bus are up.
        wait_until(lambda: self.alive("orca", orca)
                   and any(e["text"].startswith("Screen reader on") for e in self.speech.read()),
                   60, "Orca did not start")

    def start_game(self, title, language=None, log="game.log"):
        """The game, in the desktop's language, or with LANG set to `language` (LANGUAGE, LC_ALL
        and LC_MESSAGES unset, as a player's desktop in that language has them)."""
        mark = self.speech.mark()
        env = self.env
        if language:
            env = {k: v for k, v in self.env.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
            env["LANG"] = language
        # Its own messages go to a file: Qt's accessibility bridge complains loudly on a busy
        # machine when Orca is slow to answer about a key.
        game_log = self.open_log(log)
        game = self.spawn("the game", [self.game], stdout=game_log, stderr=subprocess.STDOUT,
                          env=env)
        window = wait_until(lambda: self.alive("the game", game) and self.window(title), 60,
                            "the game's window did not show")
        return game, window, mark

    def end_game(self, game, title):
        """Closes the game as the desktop closes a window, and waits until it is gone."""
        game.terminate()
        try:
            game.wait(30)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
        self.wait_for_no_window(title)

    # The player's hands ----------------------------------------------------------------------

    def window(self, title):
        """The shown window with exactly this title, or None."""
        windows = self.windows(title)
        if len(windows) > 1:
            raise DesktopError("%s shows more than once" % title)
        return windows[0] if windows else None

    def wait_for_window(self, title, timeout=30):
        """The window with this title, once it shows, alone, and has the keyboard: keys typed
        before the window manager hands it the focus would go to the window behind."""
        def shown_and_active():
            window = self.window(title)
            return window if window and window == self.active_window() else None

        return wait_until(shown_and_active, timeout, "%s did not show with the keyboard" % title)

    def wait_for_no_window(self, title, timeout=30):
        wait_until(lambda: not self.window(title), timeout, "%s is still open" % title)

    def keys(self, *keys, delay=50):
        """Types the keys into whatever window has the keyboard, as the player's keyboard does."""
        if keys:
            self.xdotool("key", "--delay", str(delay), *keys, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1", check=True)

    def type_text(self, text):
        self.xdotool("type", "--delay", "50", text, check=True)


def require():
    """Ends the test at once, saying what to install, when a program of its desktop is missing."""
    try:
        xdesktop.require(*PROGRAMS)
    except DesktopError as missing:
        sys.exit(str(missing))
