"""A Windows desktop of its own for the Windows game: an X server, openbox, and Wine with a fresh prefix.

Each test starts one (with WineDesktop(work) as desktop: ...). The X server picks a free display
number, the Wine prefix lives under the work folder, and everything started here is ended when
the block is left, however it is left.
"""

import os
import shutil
import signal
import subprocess
import time

SCREEN = "1280x1024x24"
POLL = 0.1
WINE_FONTS = "/usr/share/wine/fonts"


class DesktopError(Exception):
    """The desktop could not be set up or a program on it did not do what it should."""


def wait_until(condition, timeout, what, poll=POLL):
    """Polls `condition` until it returns something true; raises DesktopError after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError("%s (waited %.0f s)" % (what, timeout))
        time.sleep(poll)


class WineDesktop:
    def __init__(self, work):
        self.work = os.path.abspath(work)
        self.prefix = os.path.join(self.work, "wineprefix")
        self.env = None
        self._processes = []

    # The desktop ------------------------------------------------------------------------------

    def __enter__(self):
        for tool in ("Xvfb", "openbox", "xdotool", "import", "wine", "wineserver"):
            if not shutil.which(tool):
                raise DesktopError("%s is missing: run make deps-windows" % tool)
        os.makedirs(self.work, exist_ok=True)
        try:
            self._start_x()
            self._start_wine()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        for process in reversed(self._processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        return False

    def _start_x(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "w")
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                pass_fds=(write_end,), stdout=log, stderr=log)
        self._processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not start: see %s" % log.name)
        self.display = ":" + number
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("WAYLAND_", "QT_", "WINE", "XDG_SESSION"))}
        env.update(DISPLAY=self.display, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                   # No downloads of Wine's .NET and browser engine, which the game needs neither of,
                   # and no menu entries of this machine's own for what a test installs.
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", LC_ALL="C.UTF-8")
        self.env = env
        self._processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL))
        wait_until(lambda: self._x_answers() and self._window_manager_runs(), 30, "openbox did not start")

    def _x_answers(self):
        return subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def _window_manager_runs(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def _start_wine(self):
        with open(os.path.join(self.work, "wineboot.log"), "w") as log:
            done = subprocess.run(["wineboot", "--init"], env=self.env, stdout=log, stderr=log, timeout=300)
        if done.returncode != 0:
            raise DesktopError("wineboot failed: see %s" % log.name)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=300)
        # Wine's own faces (Tahoma, Courier, the symbols), which Debian packages apart, go where
        # Windows keeps its fonts, as in a Wine that has them built in. Wine's MS Sans Serif is
        # left out: at 11 and 13 pixels its outlines lose strokes (a P drawn as an F) that
        # Windows' own bitmap face has, so the game falls back to Tahoma, Windows' dialog face.
        fonts = os.path.join(self.prefix, "drive_c", "windows", "Fonts")
        for name in sorted(os.listdir(WINE_FONTS)) if os.path.isdir(WINE_FONTS) else []:
            if name.startswith(("ms_sans_serif", "sserif", "ssee", "ssef")):
                continue
            if not os.path.exists(os.path.join(fonts, name)):
                os.symlink(os.path.join(WINE_FONTS, name), os.path.join(fonts, name))

    # Programs ---------------------------------------------------------------------------------

    def start(self, program, *arguments, log_name="program.log"):
        """Starts a Windows program under Wine; gives the Popen of the wine process."""
        log = open(os.path.join(self.work, log_name), "w")
        process = subprocess.Popen(["wine", program, *arguments], env=self.env, stdout=log, stderr=log,
                                   cwd=self.work)
        self._processes.append(process)
        return process

    def run(self, program, *arguments, timeout=300):
        """Runs a Windows program under Wine to its end; gives its exit status."""
        done = subprocess.run(["wine", program, *arguments], env=self.env, cwd=self.work, timeout=timeout,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return done.returncode

    def unix_path(self, windows_path):
        """Where a path of the Wine prefix's drive C is on this machine."""
        drive, rest = windows_path.split(":", 1)
        assert drive.upper() == "C", windows_path
        return os.path.join(self.prefix, "drive_c", *[part for part in rest.replace("\\", "/").split("/") if part])

    def windows_folder(self, name):
        """A Windows known folder of the prefix's user, as Wine names it: 'APPDATA', 'LOCALAPPDATA',
        'ProgramFiles', 'ProgramData', 'USERPROFILE'."""
        out = subprocess.run(["wine", "cmd", "/c", "echo", "%" + name + "%"], env=self.env, cwd=self.work,
                             capture_output=True, text=True).stdout
        return out.strip()

    def registry(self, key):
        """The values under a registry key as `reg query` prints them, or None without the key."""
        done = subprocess.run(["wine", "reg", "query", key, "/s"], env=self.env, cwd=self.work,
                              capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else None

    # Windows and input ------------------------------------------------------------------------

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True).stdout

    def window(self, title, timeout=60):
        """The X window, mapped, whose title is exactly `title`."""
        def find():
            for window in self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title).split():
                return window
            return None
        return wait_until(find, timeout, "no window titled %r" % title)

    def geometry(self, window):
        """The client area's place on the screen and its size: x, y, width, height."""
        out = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return path
