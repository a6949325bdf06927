"""An X desktop of a test's own, for the tests in Python: Xvfb on a display it picks itself and
openbox on it, or the bare server for a program that looks after its windows itself.

    with XDesktop(work) as desktop:
        subprocess.run(["xdotool", ...], env=desktop.env)

Whatever the desktop started ends with it, in reverse order, the window manager before its
server, however the block is left. Its programs' messages go to desktop.log in the work folder.
The desktops of the Orca test (tests/orca/desktop.py) and the Wine tests
(tests/windows/winedesktop.py) are built on this one.

Run as a program it starts a desktop, runs a command there and ends the desktop:

    python3 tests/support/xdesktop.py [--bare] [--work DIR] -- COMMAND [ARGUMENT...]
"""

import argparse
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = "1280x1024x24"
POLL = 0.1
# How long the server and the window manager may take to come up: a busy machine is slow.
START_TIMEOUT = 60
# How long a program is given to end when asked before it is killed.
STOP_TIMEOUT = 10
# What a desktop with its window manager runs, and what looks at its windows and works them.
PROGRAMS = ("Xvfb", "openbox", "xprop", "xdotool")


class DesktopError(Exception):
    """The desktop could not be set up or a program on it did not do what it should."""


def wait_until(condition, timeout, what, poll=POLL):
    """Polls `condition` until it returns something true and gives that; raises DesktopError
    naming `what` after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError("%s (waited %.0f s)" % (what, timeout))
        time.sleep(poll)


def require(*programs, how="scripts/install-deps.sh"):
    """Raises DesktopError naming every one of the programs that is not installed."""
    missing = [program for program in programs if not shutil.which(program)]
    if missing:
        raise DesktopError("Missing %s: install them with %s" % (", ".join(missing), how))


def end_on_signals():
    """SIGTERM and SIGHUP end the script as Ctrl+C does, by an exception: the desktops' `with`
    blocks and `finally` clauses end what they started. A PID namespace's first process, which
    gets no default handling of signals, needs SIGINT too."""
    def leave(number, _frame):
        raise SystemExit(128 + number)
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, leave)


class XDesktop:
    """Xvfb on a free display and, unless `window_manager` is False, openbox on it.

    `env` is the environment of the desktop's programs (this process's by default, in English,
    the language the tests read the game in, whatever the machine's); DISPLAY is set in it once
    the server runs. start() and stop(), or a `with` block, which stops it also
    when the start fails half-way.
    """

    def __init__(self, work, env=None, window_manager=True):
        self.work = os.path.abspath(work)
        if env is None:
            env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
            env["LANG"] = "C.UTF-8"
        self.env = dict(env)
        self.window_manager = window_manager
        self.display = None
        self.log = None
        self._processes = []  # (name, Popen), in the order they started
        self._files = []

    # Start and end ---------------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        self.start_x_server()
        if self.window_manager:
            self.start_window_manager()

    def stop(self):
        """Ends the programs in reverse order, each asked first and killed if it does not end."""
        for name, process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(STOP_TIMEOUT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        for file in self._files:
            file.close()
        self._files.clear()

    def open_log(self, name):
        """A file in the work folder for a program's messages, closed when the desktop stops."""
        os.makedirs(self.work, exist_ok=True)
        file = open(os.path.join(self.work, name), "w")
        self._files.append(file)
        return file

    def spawn(self, name, command, **options):
        """Starts a program on the desktop (in its environment unless `env` is given); it is
        ended when the desktop stops."""
        options.setdefault("env", self.env)
        process = subprocess.Popen(command, **options)
        self._processes.append((name, process))
        return process

    def alive(self, name, process):
        """True while the program runs; a DesktopError once it has ended."""
        if process.poll() is not None:
            raise DesktopError("%s ended with exit code %s (see %s)"
                               % (name, process.returncode, self.log.name if self.log else "its output"))
        return True

    def start_x_server(self):
        """Xvfb picks a free display and writes its number once it takes connections. It does not
        reset when its last client leaves: on a bare server programs run one after another,
        with none connected in between."""
        self.log = self.open_log("desktop.log")
        read_end, write_end = os.pipe()
        try:
            server = self.spawn("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                                         "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write_end,), stdout=self.log, stderr=subprocess.STDOUT)
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as numbers:
            # The number comes as one line; the pipe closes without one when Xvfb ends first.
            if not select.select([numbers], [], [], START_TIMEOUT)[0]:
                raise DesktopError("Xvfb reported no display number (waited %d s)" % START_TIMEOUT)
            number = numbers.readline().strip()
        if not number:
            self.alive("Xvfb", server)
            raise DesktopError("Xvfb reported no display number (see %s)" % self.log.name)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def start_window_manager(self):
        manager = self.spawn("openbox", ["openbox", "--sm-disable"], stdout=self.log,
                             stderr=subprocess.STDOUT)
        wait_until(lambda: self.alive("openbox", manager) and self.window_manager_runs(), START_TIMEOUT,
                   "openbox did not take over the screen")

    def window_manager_runs(self):
        """A window manager announces itself on the root window once it manages windows."""
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
        return "window id" in check.stdout

    # Windows ---------------------------------------------------------------------------------

    def xdotool(self, *arguments, check=False):
        """What xdotool prints for these arguments on this desktop."""
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True,
                              check=check).stdout

    def windows(self, title):
        """The shown windows whose title is exactly `title`."""
        return self.xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(title)).split()

    def wait_for_window(self, title, timeout=60):
        """The first shown window titled exactly `title`, once there is one."""
        return wait_until(lambda: next(iter(self.windows(title)), None), timeout,
                          "no window titled %r showed" % title)

    def active_window(self):
        """The window that has the keyboard, or None."""
        return self.xdotool("getactivewindow").strip() or None

    def screenshot(self, path, check=True):
        """The whole screen into a picture file; gives its path."""
        subprocess.run(["import", "-window", "root", path], env=self.env, check=check)
        return path


def main():
    parser = argparse.ArgumentParser(description="Runs a command on an X desktop of its own and ends the "
                                     "desktop after it: Xvfb with openbox, or the bare server")
    parser.add_argument("--bare", action="store_true", help="no window manager")
    parser.add_argument("--work", help="where desktop.log goes (by default a folder removed at the end)")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- COMMAND [ARGUMENT...]")
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command given")
    end_on_signals()
    with tempfile.TemporaryDirectory(prefix="xdesktop-") as scratch:
        work = options.work or scratch
        try:
            require("Xvfb", *(() if options.bare else ("openbox", "xprop")))
            with XDesktop(work, window_manager=not options.bare) as desktop:
                status = subprocess.run(command, env=desktop.env).returncode
        except DesktopError as error:
            log = os.path.join(work, "desktop.log")
            if os.path.exists(log):
                with open(log) as messages:
                    sys.stderr.write(messages.read())
            print("xdesktop.py: %s" % error, file=sys.stderr)
            return 1
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main())
