"""The installer and the portable zip as a player meets them, under Wine.

The zip is read as it is shipped. The installer is run silently for the current user and then for
all users of the machine, on one Wine prefix: each time the installed files, the Start-menu
shortcut and the entry in Apps & features are read, the game is started from its installed place
and closed, the registry is compared with the one from before the installation, and the
uninstaller that entry names is run and must leave the machine as it found it. The first page of
the installer as a player sees it is left as a screenshot in the work folder. Then the installer is
opened for users whose Windows speaks each of the game's languages, and one whose Windows speaks
none of them: its window's title and its welcome text must be in the user's language, or English.
"""

import ntpath
import os
import re
import struct
import subprocess
import zipfile

from executable import cache_value, fixed_version, licence_copyright, version_strings
from winedesktop import DesktopError, WineDesktop, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
UNINSTALL_KEYS = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
UNINSTALLER = "uninstall.exe"
START_MENU = r"Microsoft\Windows\Start Menu\Programs"
# The licences beside the game, each with the text it is made from where the text is a system's.
LICENCES = {
    "LICENSE.txt": os.path.join(SOURCE, "LICENSE"),
    "LGPL-3.txt": "/usr/share/common-licenses/LGPL-3",
    "GPL-3.txt": "/usr/share/common-licenses/GPL-3",
    "Qt-NOTICE.txt": None,
    "Qt-COPYRIGHT.txt": "/usr/share/doc/qt6-base-dev-tools/copyright",
}
GAME_FILES = ["tessaro.exe"] + sorted(LICENCES)
# Wine keeps its own settings and the state of its windows under Software\Wine; a Windows
# program has no business there, so what changes there is Wine's churn.
WINE_KEYS = (r"HKEY_CURRENT_USER\Software\Wine", r"HKEY_LOCAL_MACHINE\Software\Wine")


class Failed(Exception):
    """A check found what it guards against; its text says what."""


# What was built --------------------------------------------------------------------------------

def qt_debian_version():
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", "qt6-base-dev-tools"],
                          capture_output=True, text=True).stdout.strip()


def crlf(text):
    return text.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def licence_faults(name, data):
    """What is wrong with one licence file as the zip or the installation holds it."""
    faults = []
    if data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
        faults.append("%s has line ends other than CR LF" % name)
    source = LICENCES[name]
    if source:
        with open(source, "rb") as original:
            if data != crlf(original.read()):
                faults.append("%s is not %s with CR LF line ends" % (name, source))
    elif name == "Qt-NOTICE.txt":
        text = data.decode("utf-8", "replace")
        qt = qt_debian_version()
        if not qt:
            faults.append("qt6-base-dev-tools, whose version the notice names, is not installed")
        for needed in ("GNU Lesser General Public License", "version 3", "statically", qt,
                       "build-qt.sh", "toolchain-mingw.cmake", "make windows"):
            if needed not in text:
                faults.append("%s does not say %r" % (name, needed))
    return faults


def check_zip(options):
    folder = "tessaro-%s/" % options.version
    with zipfile.ZipFile(options.zip) as archive:
        entries = {entry.filename: entry for entry in archive.infolist() if not entry.is_dir()}
        faults = []
        expected = {folder + name for name in GAME_FILES}
        if set(entries) != expected:
            faults.append("it holds %s, not %s" % (sorted(entries), sorted(expected)))
        for name in sorted(LICENCES):
            if folder + name in entries:
                faults += licence_faults(name, archive.read(folder + name))
        game = entries.get(folder + "tessaro.exe")
        built = os.path.join(os.path.dirname(os.path.abspath(options.setup or options.zip)), "tessaro.exe")
        if game and os.path.exists(built):
            with open(built, "rb") as exe:
                if archive.read(game) != exe.read():
                    faults.append("its tessaro.exe is not the one built beside it, %s" % built)
        # The same bytes from every build: one fixed time and no owner or Unix times.
        times = {entry.date_time for entry in entries.values()}
        extras = [name for name, entry in entries.items() if entry.extra]
        if len(times) > 1:
            faults.append("its files carry %d times, not the one release date" % len(times))
        if extras:
            faults.append("%s carry extra fields (owner, Unix times)" % ", ".join(sorted(extras)))
    return ("the portable zip holds %s with tessaro.exe and the licences, with CR LF line ends" % folder,
            "; ".join(faults) or None)


def version_record_faults(setup, version, maker):
    """The installer's version record, read as Explorer reads it: the fixed version and the strings."""
    import pefile  # Debian's python3-pefile, on the system's Python

    installer = pefile.PE(setup)
    if not hasattr(installer, "VS_FIXEDFILEINFO"):
        return ["it has no version record"]
    faults = []
    if fixed_version(installer) != (version, version):
        faults.append("its fixed version is %s, %s" % fixed_version(installer))
    strings = version_strings(installer)
    for key, value in (("ProductName", "Tessaro"), ("ProductVersion", version), ("CompanyName", maker),
                       ("LegalCopyright", licence_copyright())):
        if value and strings.get(key) != value:
            faults.append("its %s is %r, not %r" % (key, strings.get(key), value))
    with open(setup, "rb") as exe:
        data = exe.read()
    # Each picture of the game's icon is one of the installer's own icon resources.
    with open(os.path.join(SOURCE, "ui", "icon", "tessaro.ico"), "rb") as ico:
        icon = ico.read()
    for number in range(struct.unpack_from("<3H", icon)[2]):
        width, height, _, _, _, _, size, offset = struct.unpack_from("<4B2H2I", icon, 6 + 16 * number)
        if icon[offset:offset + size] not in data:
            faults.append("its icon lacks the game's %dx%d picture" % (width or 256, height or 256))
    return faults


# The Wine prefix -------------------------------------------------------------------------------

def wine(desktop, *arguments, timeout=120):
    return subprocess.run(["wine", *arguments], env=desktop.env, cwd=desktop.work, timeout=timeout,
                          capture_output=True)


def wait_for_wine(desktop, timeout=120):
    """Waits until no Windows program runs any more, those a program left behind included."""
    subprocess.run(["wineserver", "-w"], env=desktop.env, timeout=timeout)


def uninstaller_copies(desktop):
    """The processes of an NSIS uninstaller's copy of itself, which runs from a ~nsu folder of
    the temporary folder, in this desktop's Wine prefix (other prefixes may run their own)."""
    prefix = ("WINEPREFIX=%s" % desktop.env["WINEPREFIX"]).encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as cmdline, open("/proc/%s/environ" % pid, "rb") as environ:
                if b"~nsu" in cmdline.read().lower() and prefix in environ.read().split(b"\0"):
                    found.append(pid)
        except OSError:
            pass
    return found


def registry_keys(desktop, key):
    """{key: {name: (type, value)}} of a key and every key under it as `reg query /s` shows
    them, or None without the key."""
    text = desktop.registry(key)
    if text is None:
        return None
    keys = {}
    values = None
    for line in text.splitlines():
        if line.strip() and not line.startswith(" "):
            values = keys.setdefault(line.strip(), {})
            continue
        match = re.match(r"^ {4}(.+?) {4}(REG_\w+) {4}(.*)$", line)
        if match and values is not None:
            values[match.group(1)] = (match.group(2), match.group(3))
    return keys


def registry_root(hive):
    return {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE"}[hive]


def registry_values(desktop, key):
    """{name: (type, value)} of one key, or None without the key."""
    keys = registry_keys(desktop, key)
    if keys is None:
        return None
    return next(iter(keys.values()), {})


def registry_snapshot(desktop, name):
    """Every key under HKCU\\Software and HKLM\\Software with its values, as `reg export` writes
    them, less Wine's own keys: {key: the lines of its values}."""
    keys = {}
    for root in (r"HKCU\Software", r"HKLM\Software"):
        path = os.path.join(desktop.work, "%s-%s.reg" % (name, root[:4].lower()))
        done = wine(desktop, "reg", "export", root, path, "/y")
        if done.returncode != 0:
            raise Failed("reg export %s failed: %s" % (root, done.stderr.decode(errors="replace")))
        with open(path, "rb") as exported:
            text = exported.read().decode("utf-16")
        key = None
        for line in text.splitlines():
            if line.startswith("[") and line.endswith("]"):
                key = line[1:-1]
                keys[key] = []
            elif key is not None and line.strip():
                keys[key].append(line)
    return {key: tuple(lines) for key, lines in keys.items()
            if not any(key.lower() == wine_key.lower() or key.lower().startswith(wine_key.lower() + "\\")
                       for wine_key in WINE_KEYS)}


def registry_changes(before, after):
    """[(key, what happened to it)] of the keys added, removed or changed."""
    changes = []
    for key in sorted(set(before) | set(after)):
        if key not in before:
            changes.append((key, "added with %s" % list(after[key])))
        elif key not in after:
            changes.append((key, "removed"))
        elif before[key] != after[key]:
            changes.append((key, "changed: %s" % sorted(set(before[key]) ^ set(after[key]))))
    return changes


def told(changes):
    return "; ".join("%s %s" % change for change in changes)


def files_snapshot(desktop):
    """Every file and folder on drive C outside Windows' own folder and the users' temporary
    folders, where an uninstaller copies itself to run."""
    drive = desktop.unix_path("C:\\")
    found = set()
    for folder, subfolders, files in os.walk(drive):
        relative = os.path.relpath(folder, drive)
        if relative == ".":
            subfolders[:] = [name for name in subfolders if name.lower() != "windows"]
        subfolders[:] = [name for name in subfolders if name.lower() != "temp"]
        for name in subfolders + files:
            found.add(os.path.normpath(os.path.join(relative, name)))
    return found


def wait_until_drawn(desktop, window, timeout=30):
    """Waits until two pictures of a window a moment apart are the same: it has drawn itself."""
    pictures = []
    def drawn():
        picture = subprocess.run(["import", "-window", window, "rgb:-"], env=desktop.env,
                                 capture_output=True).stdout
        pictures.append(picture)
        return len(pictures) > 1 and picture and picture == pictures[-2]
    wait_until(drawn, timeout, "window %s did not settle" % window, poll=0.3)


def read_shortcut(path):
    """What a .lnk file points at: {'target', 'arguments', 'working', 'icon', 'icon index'}, from
    its link information and string data (the Shell Link binary format)."""
    with open(path, "rb") as link:
        data = link.read()
    if data[:4] != b"\x4c\0\0\0":
        raise Failed("%s is no shortcut" % path)
    flags, = struct.unpack_from("<I", data, 20)
    icon_index, = struct.unpack_from("<i", data, 56)
    at = 76
    if flags & 0x01:  # the target as a list of shell items, which the link information repeats
        at += 2 + struct.unpack_from("<H", data, at)[0]
    shortcut = {"icon index": icon_index}
    if flags & 0x02:
        size, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, at)
        if info_flags & 0x01:
            if header >= 0x24:
                base_unicode, = struct.unpack_from("<I", data, at + 28)
                end = data.index(b"\0\0", at + base_unicode)
                end += (end - at - base_unicode) % 2
                shortcut["target"] = data[at + base_unicode:end].decode("utf-16-le")
            else:
                shortcut["target"] = (data[at + base:data.index(b"\0", at + base)]
                                      + data[at + suffix:data.index(b"\0", at + suffix)]).decode("latin-1")
        at += size
    unicode = flags & 0x80
    for flag, name in ((0x04, "description"), (0x08, "relative"), (0x10, "working"), (0x20, "arguments"),
                       (0x40, "icon")):
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            width = 2 if unicode else 1
            raw = data[at:at + count * width]
            # Wine counts the closing NUL in; Windows does not.
            shortcut[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            at += count * width
    return shortcut


# One installation ------------------------------------------------------------------------------

class Mode:
    def __init__(self, desktop, switch):
        self.switch = switch
        self.per_user = switch == "/CurrentUser"
        self.who = "per user" if self.per_user else "for all users"
        self.hive = "HKCU" if self.per_user else "HKLM"
        self.other_hive = "HKLM" if self.per_user else "HKCU"
        if self.per_user:
            # The user's programs folder (FOLDERID_UserProgramFiles) and Start menu.
            self.programs = ntpath.join(desktop.windows_folder("LOCALAPPDATA"), "Programs")
            start_menu = ntpath.join(desktop.windows_folder("APPDATA"), START_MENU)
        else:
            self.programs = desktop.windows_folder("ProgramFiles")
            start_menu = ntpath.join(desktop.windows_folder("ProgramData"), START_MENU)
        self.folder = ntpath.join(self.programs, "Tessaro")
        self.shortcut = ntpath.join(start_menu, "Tessaro.lnk")


def installation(desktop, options, switch, expected):
    """The rows of one installation for `switch`'s users: install, shortcut, entry, game, registry,
    uninstall. A step that fails leaves the rows after it failed, not left out."""
    mode = Mode(desktop, switch)
    rows = []
    state = {}

    def step(what, check):
        if "broken" in state:
            rows.append((what, "not tried: %s" % state["broken"]))
            return
        try:
            failure = check()
        except (Failed, DesktopError, subprocess.TimeoutExpired, OSError) as error:
            failure = str(error)
        rows.append((what, failure or None))
        if failure and check is install:
            state["broken"] = "the installation failed"

    before_files = files_snapshot(desktop)
    before_registry = registry_snapshot(desktop, "before-" + switch[1:])

    def install():
        status = desktop.run(os.path.abspath(options.setup), "/S", switch)
        wait_for_wine(desktop)
        if status != 0:
            return "setup.exe /S %s exited with %d" % (switch, status)
        folder = desktop.unix_path(mode.folder)
        if not os.path.isdir(folder):
            return "%s was not made" % mode.folder
        present = sorted(os.listdir(folder))
        wanted = sorted(GAME_FILES + [UNINSTALLER])
        faults = [] if present == wanted else ["%s holds %s, not %s" % (mode.folder, present, wanted)]
        for name in LICENCES:
            if name in present:
                with open(os.path.join(folder, name), "rb") as licence:
                    faults += licence_faults(name, licence.read())
        if "tessaro.exe" in present and options.zip:
            with zipfile.ZipFile(options.zip) as archive, open(os.path.join(folder, "tessaro.exe"), "rb") as exe:
                if exe.read() != archive.read("tessaro-%s/tessaro.exe" % options.version):
                    faults.append("the installed tessaro.exe is not the zip's")
        return "; ".join(faults)

    def shortcut():
        path = desktop.unix_path(mode.shortcut)
        if not os.path.exists(path):
            return "there is no %s" % mode.shortcut
        link = read_shortcut(path)
        game = ntpath.join(mode.folder, "tessaro.exe")
        faults = []
        if link.get("target", "").lower() != game.lower():
            faults.append("it points at %r, not %s" % (link.get("target"), game))
        if link.get("icon", "").lower() != game.lower() or link["icon index"] != 0:
            faults.append("its icon is %r, %d, not the game's own" % (link.get("icon"), link["icon index"]))
        if link.get("working", "").lower() != mode.folder.lower():
            faults.append("it starts in %r, not %s" % (link.get("working"), mode.folder))
        return "; ".join(faults)

    def entry():
        # The entry is found by the name it shows; its key's name stays from one version and one
        # kind of installation to the next, so that a new version replaces the old one's entry.
        keys = registry_keys(desktop, "%s\\%s" % (mode.hive, UNINSTALL_KEYS)) or {}
        ours = [key.rsplit("\\", 1)[1] for key, values in keys.items()
                if values.get("DisplayName", ("", ""))[1] == "Tessaro"]
        if len(ours) != 1:
            return "%s\\%s has %d keys named Tessaro: %s" % (mode.hive, UNINSTALL_KEYS, len(ours), ours)
        if expected["key"] not in (None, ours[0]):
            return "the key is %s here and %s for the other installation" % (ours[0], expected["key"])
        expected["key"] = ours[0]
        faults = [] if options.version not in ours[0] else ["the key's name %s holds the version" % ours[0]]
        values = keys["%s\\%s\\%s" % (registry_root(mode.hive), UNINSTALL_KEYS, ours[0])]
        text = {name: value for name, (kind, value) in values.items() if kind in ("REG_SZ", "REG_EXPAND_SZ")}
        numbers = {name: int(value, 16) for name, (kind, value) in values.items() if kind == "REG_DWORD"}
        wanted = {"DisplayName": "Tessaro", "DisplayVersion": options.version,
                  "DisplayIcon": ntpath.join(mode.folder, "tessaro.exe"), "InstallLocation": mode.folder}
        if expected["maker"]:
            wanted["Publisher"] = expected["maker"]
        if expected["web"]:
            wanted["URLInfoAbout"] = expected["web"].rstrip("/") + "/"
        for name, value in wanted.items():
            if text.get(name, "").lower() != value.lower():
                faults.append("%s is %r, not %r" % (name, text.get(name), value))
        for name in ("NoModify", "NoRepair"):
            if numbers.get(name) != 1:
                faults.append("%s is %r, not 1" % (name, numbers.get(name)))
        folder = desktop.unix_path(mode.folder)
        size = sum(os.path.getsize(os.path.join(folder, name)) for name in os.listdir(folder)) // 1024
        if not size * 0.99 <= numbers.get("EstimatedSize", 0) <= size * 1.01 + 4:
            faults.append("EstimatedSize is %r KiB, the files take %d KiB" % (numbers.get("EstimatedSize"), size))
        uninstaller = '"%s"' % ntpath.join(mode.folder, UNINSTALLER)
        for name, switches in (("UninstallString", [switch]), ("QuietUninstallString", [switch, "/S"])):
            command = text.get(name, "")
            given = command[len(uninstaller):].split()
            if not command.lower().startswith(uninstaller.lower()) or sorted(given) != sorted(switches):
                faults.append("%s is %r, not %s %s" % (name, command, uninstaller, " ".join(switches)))
        # The other users' hive holds no entry of this installation.
        if registry_values(desktop, "%s\\%s\\%s" % (mode.other_hive, UNINSTALL_KEYS, expected["key"])) is not None:
            faults.append("%s holds an entry too" % mode.other_hive)
        return "; ".join(faults)

    def start_and_close():
        game = desktop.start_program(ntpath.join(mode.folder, "tessaro.exe"), log_name="game-%s.log" % switch[1:])
        try:
            window = desktop.wait_for_window("Tessaro", timeout=90)
            # The player closes the game once it shows its board. (Under Wine, a close that comes
            # as its window maps, on its first start in a prefix, is sometimes lost.)
            wait_until_drawn(desktop, window)
            desktop.xdotool("windowactivate", "--sync", window)
            desktop.xdotool("key", "--clearmodifiers", "alt+F4")
            try:
                status = game.wait(60)
            except subprocess.TimeoutExpired:
                shot = desktop.screenshot(os.path.join(desktop.work, "game-not-closed-%s.png" % switch[1:]))
                return "the game did not end within 60 s of Alt+F4 (active window %s, the game's %s; see %s)" % (
                    desktop.active_window(), window, shot)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        return "the game ended with %d" % status if status != 0 else None

    def registry_after_game():
        wait_for_wine(desktop)
        changes = registry_changes(before_registry, registry_snapshot(desktop, "after-game-" + switch[1:]))
        own = "%s\\%s\\%s" % (registry_root(mode.hive), UNINSTALL_KEYS, expected["key"])
        # The entry may be the first in its list, which then appears with it.
        allowed = {own.lower(), ("%s\\%s" % (registry_root(mode.hive), UNINSTALL_KEYS)).lower()}
        others = [change for change in changes if change[0].lower() not in allowed]
        if own.lower() not in [key.lower() for key, _ in changes]:
            others.append((own, "did not appear"))
        return told(others)

    def over_running_game():
        # A running game holds its file: an installation over it or an uninstall must fail and
        # say so, and leave the game, its shortcut and its entry whole, so that it can be
        # uninstalled once it is closed.
        if expected["key"] is None:
            return "there is no entry in Apps & features to take the uninstall command from"
        folder = desktop.unix_path(mode.folder)
        key = "%s\\%s\\%s" % (mode.hive, UNINSTALL_KEYS, expected["key"])
        command = (registry_values(desktop, key) or {}).get("QuietUninstallString", ("", ""))[1]
        match = re.match(r'^"([^"]+)"\s*(.*)$', command)
        if not match:
            return "QuietUninstallString %r is not a quoted program and its switches" % command
        game = desktop.start_program(ntpath.join(mode.folder, "tessaro.exe"), log_name="game-running-%s.log" % switch[1:])
        faults = []
        try:
            wait_until_drawn(desktop, desktop.wait_for_window("Tessaro", timeout=90))
            status = desktop.run(os.path.abspath(options.setup), "/S", switch)
            if status == 0:
                faults.append("setup.exe /S %s over the running game exited with 0" % switch)
            # The uninstaller starts a copy of itself from the temporary folder and ends at once;
            # the game keeps Wine up, so it is the copy's end that is waited for.
            desktop.run(match.group(1), *match.group(2).split())
            wait_until(lambda: not uninstaller_copies(desktop), 60, "the uninstaller's copy did not end", poll=0.5)
            present = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
            wanted = sorted(GAME_FILES + [UNINSTALLER])
            if present != wanted:
                faults.append("the uninstall over the running game left %s holding %s, not %s"
                              % (mode.folder, present, wanted))
            if not os.path.exists(desktop.unix_path(mode.shortcut)):
                faults.append("the uninstall over the running game took %s" % mode.shortcut)
            if registry_values(desktop, key) is None:
                faults.append("the uninstall over the running game took the key %s" % key)
            if game.poll() is not None:
                faults.append("the game ended (%d) while it was installed over and uninstalled" % game.returncode)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
            wait_for_wine(desktop)
        return "; ".join(faults)

    def uninstall():
        if expected["key"] is None:
            return "there is no entry in Apps & features to take the uninstall command from"
        values = registry_values(desktop, "%s\\%s\\%s" % (mode.hive, UNINSTALL_KEYS, expected["key"])) or {}
        command = values.get("QuietUninstallString", ("", ""))[1]
        match = re.match(r'^"([^"]+)"\s*(.*)$', command)
        if not match:
            return "QuietUninstallString %r is not a quoted program and its switches" % command
        status = desktop.run(match.group(1), *match.group(2).split())
        # The uninstaller starts a copy of itself from the temporary folder and ends at once.
        wait_for_wine(desktop)
        faults = [] if status == 0 else ["the uninstaller exited with %d" % status]
        if os.path.exists(desktop.unix_path(mode.folder)):
            faults.append("%s is left, holding %s" % (mode.folder, os.listdir(desktop.unix_path(mode.folder))))
        if os.path.exists(desktop.unix_path(mode.shortcut)):
            faults.append("%s is left" % mode.shortcut)
        if registry_values(desktop, "%s\\%s\\%s" % (mode.hive, UNINSTALL_KEYS, expected["key"])) is not None:
            faults.append("the key %s\\%s\\%s is left" % (mode.hive, UNINSTALL_KEYS, expected["key"]))
        # Every Windows has everyone's list of installed programs; a new Wine prefix has none
        # until a program is installed for everyone, and then it stays, empty.
        changes = [change for change in
                   registry_changes(before_registry, registry_snapshot(desktop, "uninstalled-" + switch[1:]))
                   if change != ("HKEY_LOCAL_MACHINE\\" + UNINSTALL_KEYS, "added with []")]
        if changes:
            faults.append("the registry is not as before: " + told(changes))
        # The user's programs folder is Windows' own, made for the first program installed there.
        left = sorted(path for path in files_snapshot(desktop) - before_files
                      if path != os.path.relpath(desktop.unix_path(mode.programs), desktop.unix_path("C:\\")))
        if left:
            faults.append("left on drive C: %s" % ", ".join(left))
        return "; ".join(faults)

    where = "%s (%s)" % (mode.folder, mode.who)
    step("%s: setup.exe /S %s exits with 0 and puts tessaro.exe, the licences and the uninstaller in %s"
         % (mode.who, switch, mode.folder), install)
    step("%s: the Start-menu shortcut %s points at the installed game, starts it in its folder and wears "
         "its icon" % (mode.who, mode.shortcut), shortcut)
    step("%s: Apps & features' entry under %s\\%s names Tessaro %s by %s, its icon, size, place, "
         "web page and uninstall commands" % (mode.who, mode.hive, UNINSTALL_KEYS, options.version,
                                              expected["maker"]), entry)
    step("%s: the game starts from %s, its window titled Tessaro maps, and it ends with 0 when closed"
         % (mode.who, where), start_and_close)
    step("%s: after the game ran, HKCU\\Software and HKLM\\Software differ from before the installation "
         "only in the installation's own key" % mode.who, registry_after_game)
    step("%s: with the game running from %s, setup.exe /S %s fails and the QuietUninstallString takes "
         "nothing away: the files, the shortcut and the key stay" % (mode.who, mode.folder, switch),
         over_running_game)
    step("%s: the QuietUninstallString removes the folder, the shortcut and the key, and leaves the "
         "registry and drive C as they were" % mode.who, uninstall)
    return rows


def first_page(desktop, options):
    """The installer run as a player runs it opens on its first page; a screenshot shows it."""
    setup = desktop.start_program(os.path.abspath(options.setup), log_name="setup-interactive.log")
    shot = os.path.join(desktop.work, "installer-first-page.png")
    try:
        wait_until_drawn(desktop, desktop.wait_for_window("Tessaro Setup", timeout=90))
        desktop.screenshot(shot)
    finally:
        setup.kill()
        setup.wait()
    wait_for_wine(desktop)
    return None


def last_page(desktop, options):
    """The installer clicked through as a player does, with Enter: its last page offers to start
    the game and a desktop shortcut, which is not ticked. Finish starts the game and makes no
    shortcut. The game is closed and uninstalled again; None, or what went wrong."""
    name = "setup-last-page.log"
    env = dict(desktop.env, LC_ALL="en_US.UTF-8", WINEDEBUG="-all,trace+win")
    setup = desktop.spawn("setup.exe clicked through", ["wine", os.path.abspath(options.setup)], env=env,
                          stdout=desktop.open_log(name), stderr=subprocess.STDOUT, cwd=desktop.work)
    offers = ["&Run Tessaro", "Put a shortcut to Tessaro on the desktop"]
    # The user's desktop and everyone's (Public), read from the drive: asking Wine for them while
    # the installer runs may leave the answer's pipe held by the Wine server it starts.
    users = desktop.unix_path("C:\\users")
    game = None

    def texts():
        with open(os.path.join(desktop.work, name), encoding="utf-8", errors="replace") as log:
            return created_texts(log.read())

    try:
        window = desktop.wait_for_window("Tessaro Setup", timeout=90)
        # Enter is each page's Next; on the last page it is Finish, with the boxes as they came.
        def on_last_page():
            if all(offer in texts() for offer in offers) or setup.poll() is not None:
                return True
            desktop.xdotool("windowactivate", "--sync", window)
            desktop.xdotool("key", "--clearmodifiers", "Return")
            return False
        wait_until(on_last_page, 120, "the last page did not come", poll=2)
        missing = [offer for offer in offers if offer not in texts()]
        if missing:
            return "the last page does not offer %s" % missing

        def finished():
            if setup.poll() is not None:
                return True
            desktop.xdotool("windowactivate", "--sync", window)
            desktop.xdotool("key", "--clearmodifiers", "Return")
            return False
        wait_until(finished, 30, "Finish did not end the installer", poll=2)
        game = desktop.wait_for_window("Tessaro", timeout=90)
        faults = ["Finish put a shortcut on %s's desktop unasked" % user for user in sorted(os.listdir(users))
                  if os.path.lexists(os.path.join(users, user, "Desktop", "Tessaro.lnk"))]
        desktop.xdotool("windowactivate", "--sync", game)
        desktop.xdotool("key", "--clearmodifiers", "alt+F4")
        wait_for_wine(desktop)
        game = None
        for hive in ("HKLM", "HKCU"):
            keys = registry_keys(desktop, "%s\\%s" % (hive, UNINSTALL_KEYS)) or {}
            for values in keys.values():
                if values.get("DisplayName", ("", ""))[1] == "Tessaro":
                    match = re.match(r'^"([^"]+)"\s*(.*)$', values.get("QuietUninstallString", ("", ""))[1])
                    if match:
                        desktop.run(match.group(1), *match.group(2).split())
                        wait_for_wine(desktop)
        return "; ".join(faults) or None
    finally:
        if setup.poll() is None:
            setup.kill()
            setup.wait()
        wait_for_wine(desktop)


# The languages the installer speaks: the user's Windows language (Wine takes it from LC_ALL), the
# title NSIS gives its window in that language, and how the installer's own welcome text opens
# there. A language the game is not translated into gets English, and Portugal's Portuguese the
# Brazilian one, the closest the installer has.
LANGUAGES = [
    ("en_US.UTF-8", "Tessaro Setup", "Setup will install Tessaro {version}"),
    ("de_DE.UTF-8", "Installation von Tessaro", "Der Assistent installiert Tessaro {version}"),
    ("fr_FR.UTF-8", "Installation de Tessaro", "L'assistant va installer Tessaro {version}"),
    ("es_ES.UTF-8", "Instalación de Tessaro", "El asistente instalará Tessaro {version}"),
    ("it_IT.UTF-8", "Installazione di Tessaro", "Questa procedura installerà Tessaro {version}"),
    ("pt_BR.UTF-8", "Instalação do Tessaro", "O assistente instalará o Tessaro {version}"),
    ("nl_NL.UTF-8", "Tessaro-installatie", "Deze wizard installeert Tessaro {version}"),
    ("pl_PL.UTF-8", "Instalator Tessaro", "Kreator zainstaluje Tessaro {version}"),
    ("ru_RU.UTF-8", "Установка Tessaro", "Программа установит Tessaro {version}"),
    ("ja_JP.UTF-8", "Tessaro セットアップ", "セットアップは、パズル ゲーム Tessaro {version}"),
    ("zh_CN.UTF-8", "Tessaro 安装", "安装程序将安装 Tessaro {version}"),
    ("sv_SE.UTF-8", "Tessaro Setup", "Setup will install Tessaro {version}"),
    ("pt_PT.UTF-8", "Instalação do Tessaro", "O assistente instalará o Tessaro {version}"),
]
WINE_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}


def created_texts(log):
    """The texts of the windows a program made, from Wine's trace of CreateWindowEx (WINEDEBUG
    +win), which writes each as a C string with \\XXXX for what is not ASCII."""
    texts = []
    for quoted in re.findall(r'WIN_CreateWindowEx L"((?:[^"\\]|\\.)*)"', log):
        texts.append(unescaped(quoted))
    return texts


def unescaped(quoted):
    return re.sub(r"\\([0-9a-f]{4}|.)",
                  lambda escape: WINE_ESCAPES.get(escape.group(1)) or chr(int(escape.group(1), 16)), quoted)


# A page of the installer is a dialog (class #8002) made as a child of its window; the windows made
# after it, up to the next one, are that page's.
WS_CHILD = 0x40000000


def pages_shown(log):
    """The texts of each page the installer showed, in the order it showed them, from the same
    trace as created_texts."""
    pages = []
    for text, kind, style, parent in re.findall(
            r'WIN_CreateWindowEx L"((?:[^"\\]|\\.)*)" (\S+) ex=\S+ style=([0-9a-fA-F]+) .*? parent=([0-9a-fA-F]+)', log):
        if kind == "#8002" and int(style, 16) & WS_CHILD and int(parent, 16):
            pages.append([])
        elif pages:
            pages[-1].append(unescaped(text))
    return pages


ORDINALS = {"first": 1, "second": 2, "third": 3, "fourth": 4, "fifth": 5, "sixth": 6}
# The buttons of the page that asks whom the game is for, in NSIS's English.
USERS_CHOICE = ("Install for anyone using this computer", "Install just for me")


def users_page_faults(desktop):
    """Whether the page README says the users are chosen on is the one the installer, clicked
    through by last_page, asked on."""
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
        told = re.search(r"as the player chooses on its (\w+) page", " ".join(readme.read().split()))
    with open(os.path.join(desktop.work, "setup-last-page.log"), encoding="utf-8", errors="replace") as log:
        pages = pages_shown(log.read())
    asked = [number for number, texts in enumerate(pages, 1) if all(choice in texts for choice in USERS_CHOICE)]
    if not asked:
        return "none of the %d pages shown offers %s" % (len(pages), " or ".join(USERS_CHOICE))
    if not told:
        return "README does not say on which page the player chooses whom the game is installed for"
    if ORDINALS.get(told.group(1)) != asked[0]:
        return "README says the users are chosen on the %s page; the installer asks on page %d of %d" % (
            told.group(1), asked[0], len(pages))
    return None


def speaks(desktop, options, language, title, welcome):
    """The installer, started for a user whose Windows speaks `language`, opens its window with
    that language's title and shows its welcome text in it; None, or what it did instead."""
    welcome = welcome.format(version=options.version)
    name = "setup-%s.log" % language.split(".")[0]
    env = dict(desktop.env, LC_ALL=language, WINEDEBUG="-all,trace+win")
    setup = desktop.spawn("setup.exe in %s" % language, ["wine", os.path.abspath(options.setup)],
                          env=env, stdout=desktop.open_log(name), stderr=subprocess.STDOUT, cwd=desktop.work)
    seen = {"titles": set(), "texts": []}

    def titled():
        for window in desktop.xdotool("search", "--onlyvisible", "--name", "Tessaro").split():
            seen["titles"].add(desktop.xdotool("getwindowname", window).strip())
        return title in seen["titles"]

    def welcomed():
        with open(os.path.join(desktop.work, name), encoding="utf-8", errors="replace") as log:
            seen["texts"] = created_texts(log.read())
        return any(text.startswith(welcome) for text in seen["texts"])

    try:
        try:
            wait_until(titled, 60, "no window", poll=0.2)
        except DesktopError:
            return "its window is titled %s, not %r" % (sorted(seen["titles"]) or "nothing", title)
        try:
            wait_until(welcomed, 30, "no welcome", poll=0.2)
        except DesktopError:
            shown = [text for text in seen["texts"] if "Tessaro " + options.version in text]
            return "its welcome text is %r, not one opening %r" % (shown[0][:80] if shown else None, welcome)
    finally:
        setup.kill()
        setup.wait()
        wait_for_wine(desktop)
    return None


def run(work, options):
    results = [check_zip(options)]
    build = os.path.dirname(os.path.abspath(options.setup))
    maker = cache_value(build, "TESSARO_MAKER")
    results.append(("the installer's version record names Tessaro %s by %s with the licence's copyright, and it "
                    "wears the game's icon"
                    % (options.version, maker), "; ".join(version_record_faults(options.setup, options.version,
                                                                                 maker)) or None))
    expected = {"maker": maker, "web": cache_value(build, "TESSARO_WEB_ADDRESS"), "key": None}
    with WineDesktop(work) as desktop:
        for switch in ("/CurrentUser", "/AllUsers"):
            results += installation(desktop, options, switch, expected)
        try:
            failure = first_page(desktop, options)
        except (DesktopError, subprocess.TimeoutExpired) as error:
            failure = str(error)
        results.append(("run without /S, the installer opens its window titled Tessaro Setup "
                        "(installer-first-page.png)", failure))
        try:
            failure = last_page(desktop, options)
        except (DesktopError, subprocess.TimeoutExpired, OSError) as error:
            failure = str(error)
        results.append(("clicked through with Enter, the installer's last page offers to start the game and a "
                        "desktop shortcut, not ticked: Finish starts the game and makes no shortcut", failure))
        try:
            failure = users_page_faults(desktop)
        except OSError as error:
            failure = str(error)
        results.append(("clicked through, the installer asks whom the game is for on the page README names",
                        failure))
        for language, title, welcome in LANGUAGES:
            try:
                failure = speaks(desktop, options, language, title, welcome)
            except (DesktopError, subprocess.TimeoutExpired, OSError) as error:
                failure = str(error)
            results.append(("for a user whose Windows speaks %s, the installer's window is titled %s and "
                            "its welcome opens %r" % (language, title, welcome.format(version=options.version)),
                            failure))
    return results
