#!/usr/bin/python3
"""The shared X desktop of the Python tests (xdesktop.py): it comes up with its window manager,
finds windows by their exact titles, and ends everything it started however it is left, also
when its start fails half-way, and as a program when it is killed."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The source folder stays as it is: no compiled modules are left beside the scripts.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import xdesktop  # noqa: E402
from xdesktop import DesktopError, XDesktop, wait_until  # noqa: E402

TIMEOUT = 30


MARK = "_TST_XDESKTOP"


def mark(env):
    """Marks the root window of the display in `env` with a token of its own, and gives it: a
    server of another test may take the same display number once this one is gone."""
    token = "server-%d-%d" % (os.getpid(), time.monotonic_ns())
    subprocess.run(["xprop", "-root", "-f", MARK, "8s", "-set", MARK, token], env=env, check=True)
    return token


def serves(display, token):
    """Whether the server marked with `token` still runs on the display."""
    found = subprocess.run(["xprop", "-display", display, "-root", MARK], capture_output=True, text=True)
    return found.returncode == 0 and token in found.stdout


def gone(process):
    try:
        process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        return False
    return True


class Recorded(XDesktop):
    """A desktop that keeps what it started for the test to look at after it has stopped."""

    def __init__(self, *arguments, **options):
        super().__init__(*arguments, **options)
        self.started = []

    def spawn(self, name, command, **options):
        process = super().spawn(name, command, **options)
        self.started.append((name, process))
        return process

    def running(self):
        return [name for name, process in self.started if process.poll() is None]


class XDesktopTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="tst_xdesktop-")
        self.work = self.scratch.name

    def tearDown(self):
        self.scratch.cleanup()

    def test_the_block_gives_a_managed_screen_and_ends_it_on_an_exception(self):
        desktop = Recorded(self.work)
        with self.assertRaises(RuntimeError):
            with desktop:
                self.assertRegex(desktop.display, r"^:\d+$")
                self.assertEqual(desktop.env["DISPLAY"], desktop.display)
                self.assertTrue(desktop.window_manager_runs())
                self.assertEqual(desktop.running(), ["Xvfb", "openbox"])
                token = mark(desktop.env)
                self.assertTrue(serves(desktop.display, token))
                raise RuntimeError("the test leaves the block")
        self.assertEqual(desktop.running(), [])
        self.assertFalse(serves(desktop.display, token))
        self.assertTrue(os.path.exists(os.path.join(self.work, "desktop.log")))

    def test_windows_are_found_by_their_exact_title(self):
        # Characters a pattern reads otherwise must stand for themselves.
        title = "A window (of the test's) + one?"
        with Recorded(self.work) as desktop:
            self.assertEqual(desktop.windows(title), [])
            shown = desktop.spawn("xmessage", ["xmessage", "-title", title, "Hello"],
                                  stderr=subprocess.DEVNULL)
            window = desktop.wait_for_window(title, TIMEOUT)
            self.assertEqual(desktop.windows(title), [window])
            self.assertEqual(desktop.windows(title[:-1]), [])
            self.assertEqual(desktop.windows("A window"), [])
            wait_until(lambda: desktop.active_window() == window, TIMEOUT, "the window got no keyboard")
            picture = desktop.screenshot(os.path.join(self.work, "screen.png"))
            self.assertGreater(os.path.getsize(picture), 0)
        self.assertIsNotNone(shown.poll(), "a program the desktop started outlived it")
        self.assertEqual(desktop.running(), [])

    def test_no_window_is_waited_for_in_vain(self):
        with XDesktop(self.work) as desktop:
            started = time.monotonic()
            with self.assertRaisesRegex(DesktopError, "no window titled 'Nothing' showed"):
                desktop.wait_for_window("Nothing", timeout=1)
            self.assertLess(time.monotonic() - started, TIMEOUT)

    def test_a_start_that_fails_half_way_ends_the_server(self):
        # A window manager that ends at once, in place of openbox.
        fake = os.path.join(self.work, "bin")
        os.makedirs(fake)
        with open(os.path.join(fake, "openbox"), "w") as script:
            script.write("#!/bin/sh\nexit 3\n")
        os.chmod(os.path.join(fake, "openbox"), 0o755)
        env = dict(os.environ, PATH=fake + os.pathsep + os.environ["PATH"])
        desktop = Recorded(self.work, env=env)
        with self.assertRaisesRegex(DesktopError, "openbox ended with exit code 3"):
            with desktop:
                self.fail("the block ran without a window manager")
        self.assertEqual([name for name, _ in desktop.started], ["Xvfb", "openbox"])
        self.assertEqual(desktop.running(), [])

    def test_a_bare_desktop_has_no_window_manager(self):
        with XDesktop(self.work, window_manager=False) as desktop:
            self.assertTrue(serves(desktop.display, mark(desktop.env)))
            self.assertFalse(desktop.window_manager_runs())

    def test_wait_until_gives_what_held_or_says_what_did_not(self):
        calls = []
        self.assertEqual(wait_until(lambda: calls.append(1) or len(calls) >= 3 and "done", 5, "x", poll=0),
                         "done")
        with self.assertRaisesRegex(DesktopError, r"^it never held \(waited 0 s\)$"):
            wait_until(lambda: False, 0.2, "it never held", poll=0.05)

    def test_require_names_what_is_missing(self):
        with self.assertRaisesRegex(DesktopError, "^Missing no-such-program-here: install them with X$"):
            xdesktop.require("sh", "no-such-program-here", how="X")
        xdesktop.require("sh")


class CommandTest(unittest.TestCase):
    """xdesktop.py run as a program, as the start-up benchmark runs it."""

    COMMAND = [sys.executable, os.path.join(HERE, "xdesktop.py")]

    def test_the_command_runs_on_the_desktop_and_its_status_is_the_programs(self):
        done = subprocess.run(self.COMMAND + ["--", "sh", "-c", "echo $DISPLAY; xprop -root && exit 7"],
                              capture_output=True, text=True, timeout=TIMEOUT * 2)
        self.assertEqual(done.returncode, 7, done.stderr)
        display, properties = done.stdout.split("\n", 1)
        self.assertRegex(display, r"^:\d+$")
        self.assertIn("_NET_SUPPORTING_WM_CHECK", properties)

    def test_a_bare_desktop_runs_no_window_manager(self):
        done = subprocess.run(self.COMMAND + ["--bare", "--", "xprop", "-root"],
                              capture_output=True, text=True, timeout=TIMEOUT * 2)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotIn("_NET_SUPPORTING_WM_CHECK", done.stdout)

    def test_a_desktop_that_does_not_come_up_says_why(self):
        env = dict(os.environ, PATH="/nowhere")
        done = subprocess.run(self.COMMAND + ["--", "true"], env=env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        self.assertEqual(done.returncode, 1)
        self.assertIn("Missing Xvfb, openbox, xprop", done.stderr)

    def test_killed_it_ends_its_desktop(self):
        script = 'xprop -root -f %s 8s -set %s "$1" && echo "$DISPLAY" && exec sleep 600' % (MARK, MARK)
        token = "server-%d-%d" % (os.getpid(), time.monotonic_ns())
        runner = subprocess.Popen(self.COMMAND + ["--", "sh", "-c", script, "sh", token],
                                  stdout=subprocess.PIPE, text=True)
        try:
            display = runner.stdout.readline().strip()
            self.assertRegex(display, r"^:\d+$")
            self.assertTrue(serves(display, token))
            runner.send_signal(signal.SIGTERM)
            self.assertTrue(gone(runner), "xdesktop.py did not end on SIGTERM")
            self.assertEqual(runner.returncode, 128 + signal.SIGTERM)
            self.assertFalse(serves(display, token))
        finally:
            if runner.poll() is None:
                runner.kill()
                runner.wait()
            runner.stdout.close()


if __name__ == "__main__":
    unittest.main()
