#!/usr/bin/python3
"""The Windows game's tests under Wine, each on a desktop of its own (make test-windows).

1. The suites built for Windows (the rules, the model, the window offscreen, the designer's export),
   through CTest with Wine as the emulator.
2. The built executable as Windows reads it: its version record, icon, libraries and hardening.
3. The real program: tessaro.exe under Wine on an X server with openbox, played and closed.
4. The installer run silently: the game installed, started from its place, and removed again.
5. What UI Automation receives from the game played by keys, through a UIAutomationCore.dll of the
   test's own that records what Qt raises (uiautomation.py), once with each of its two builds.

Each check module has run(work, options) giving a list of (what was checked, None or what went
wrong). The last line counts them as "N passed, N failed".
"""

import argparse
import os
import subprocess
import sys
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import winedesktop  # noqa: E402


def run_suites(work, options):
    results = []
    with winedesktop.WineDesktop(os.path.join(work, "suites")) as desktop:
        for suites in options.suites:
            build, _, only = suites.partition(":")
            done = subprocess.run(["ctest", "--test-dir", build, "--output-on-failure", "-j", str(options.jobs)]
                                  + (["-R", only] if only else []), env=desktop.env)
            results.append(("the suites of %s pass under Wine" % os.path.basename(build),
                            None if done.returncode == 0 else "ctest ended with status %d" % done.returncode))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True, help="a folder for the desktops, logs and screenshots")
    parser.add_argument("--suites", nargs="*", default=[],
                        help="build folders whose CTest suites run, each with :REGEX to run only those")
    parser.add_argument("--game", help="the players' tessaro.exe")
    parser.add_argument("--authors", help="the level authors' tessaro.exe (the Designer menu shown)")
    parser.add_argument("--setup", help="the installer, tessaro-<version>-setup.exe")
    parser.add_argument("--zip", help="the portable zip")
    parser.add_argument("--version", help="the version the executable and installer carry")
    parser.add_argument("--uia-recorder", help="the build folder of tests/windows/uiarecorder: its two "
                        "uiautomationcore.dll builds and the probe (by default found in the --suites builds)")
    parser.add_argument("--only", nargs="*",
                        help="run only these groups: suites executable program installer uiautomation")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    options = parser.parse_args()
    # Ended from outside, the desktop that is up ends what it started, as after Ctrl+C.
    winedesktop.xdesktop.end_on_signals()
    options.work = os.path.abspath(options.work)
    os.makedirs(options.work, exist_ok=True)

    import executable
    import installer
    import realprogram
    import uiautomation
    groups = [("suites", run_suites), ("executable", executable.run), ("program", realprogram.run),
              ("installer", installer.run), ("uiautomation", uiautomation.run)]
    results = []
    for name, run in groups:
        if options.only and name not in options.only:
            continue
        print("=== %s" % name, flush=True)
        try:
            group = run(os.path.join(options.work, name), options)
        except Exception:  # a desktop that did not come up fails its group, not the others
            group = [("the %s checks ran" % name, traceback.format_exc())]
        for what, failure in group:
            print("%s: %s%s" % ("PASS" if failure is None else "FAIL", what,
                                "" if failure is None else "\n    " + failure.replace("\n", "\n    ")),
                  flush=True)
        results += group
    failed = sum(1 for _, failure in results if failure is not None)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return 1 if failed or not results else 0


if __name__ == "__main__":
    sys.exit(main())
