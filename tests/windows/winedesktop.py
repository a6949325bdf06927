"""A Windows desktop of its own for the Windows game: the shared X desktop (an X server on a free
display and openbox, tests/support/xdesktop.py), and Wine with a fresh prefix.

Each test starts one (with WineDesktop(work) as desktop: ...). The Wine prefix lives under the
work folder, and everything started here, Wine's own server included, is ended when the block is
left, however it is left.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import xdesktop  # noqa: E402
# The Wine tests take these from here, with the desktop.
from xdesktop import DesktopError, wait_until  # noqa: E402,F401

WINE_FONTS = "/usr/share/wine/fonts"


class WineDesktop(xdesktop.XDesktop):
    def __init__(self, work):
        work = os.path.abspath(work)
        self.prefix = os.path.join(work, "wineprefix")
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("WAYLAND_", "QT_", "WINE", "XDG_SESSION"))}
        env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all",
                   # No downloads of Wine's .NET and browser engine, which the game needs neither of,
                   # and no menu entries of this machine's own for what a test installs.
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", LC_ALL="C.UTF-8")
        super().__init__(work, env)
        self._wine_started = False

    # The desktop ------------------------------------------------------------------------------

    def start(self):
        xdesktop.require(*xdesktop.PROGRAMS, "import", "xwininfo", "wine", "wineboot", "wineserver",
                         how="make windows-deps")
        os.makedirs(self.work, exist_ok=True)
        super().start()
        self._start_wine()

    def stop(self):
        # Wine's server ends every Windows program of the prefix, those a program left behind too.
        if self._wine_started:
            subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        super().stop()

    def _start_wine(self):
        self._wine_started = True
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

    def start_program(self, program, *arguments, log_name="program.log"):
        """Starts a Windows program under Wine; gives the Popen of the wine process."""
        log = self.open_log(log_name)
        return self.spawn(program, ["wine", program, *arguments], stdout=log, stderr=log, cwd=self.work)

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

    # Windows ----------------------------------------------------------------------------------

    def geometry(self, window):
        """The client area's place on the screen and its size: x, y, width, height."""
        out = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))
