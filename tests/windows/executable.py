"""The built tessaro.exe as Windows reads it: version record, icon, libraries, hardening.

What the file's properties show, what Windows needs beside it to start it (nothing but its own
system libraries), and what makes it harder to attack, read from the file itself with pefile.
"""

import os
import re

# Windows' own libraries, as Wine (which mirrors them) installs its built-in copies here.
WINE_BUILTINS = "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows"
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
# The sizes Explorer and a scaled taskbar draw a program's icon at.
ICON_SIZES = [16, 24, 32, 48, 256]
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def cache_value(build, name):
    """A value from the CMake cache of the build a file comes from, or None outside a build folder."""
    try:
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
            for line in cache:
                match = re.match(r"%s:[A-Z]+=(.*)$" % re.escape(name), line.rstrip("\n"))
                if match:
                    return match.group(1)
    except OSError:
        pass
    return None


def version_strings(pe):
    strings = {}
    for info in getattr(pe, "FileInfo", []) or []:
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
    return strings


def fixed_version(pe):
    fixed = pe.VS_FIXEDFILEINFO[0]
    def dotted(most, least):
        return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)
    return dotted(fixed.FileVersionMS, fixed.FileVersionLS), dotted(fixed.ProductVersionMS, fixed.ProductVersionLS)


def resources(pe, kind):
    """{id: bytes} of every resource of one kind."""
    found = {}
    for directory in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if directory.id != kind:
            continue
        for named in directory.directory.entries:
            for language in named.directory.entries:
                data = language.data.struct
                found[named.id] = pe.get_data(data.OffsetToData, data.Size)
    return found


def icon_pictures(pe):
    """(width, height, bits per pixel, colours) of each picture of the program icon's group."""
    groups = resources(pe, RT_GROUP_ICON)
    pictures = resources(pe, RT_ICON)
    if not groups:
        return []
    group = groups[min(groups)]
    count = int.from_bytes(group[4:6], "little")
    found = []
    for i in range(count):
        entry = group[6 + 14 * i:20 + 14 * i]
        width, height = entry[0] or 256, entry[1] or 256
        picture = pictures.get(int.from_bytes(entry[12:14], "little"), b"")
        found.append((width, height, bits_of(picture), colours_of(picture, width, height)))
    return found


def bits_of(picture):
    """The bits per pixel of an icon picture, a bitmap or a PNG (whose colour type 6 is RGBA)."""
    if picture.startswith(b"\x89PNG"):
        return picture[24] * 4 if picture[25] == 6 else picture[24]
    return int.from_bytes(picture[14:16], "little")


def colours_of(picture, width, height):
    """How many colours a 32-bit bitmap picture shows (alpha counted), or None for another kind."""
    if picture.startswith(b"\x89PNG") or bits_of(picture) != 32:
        return None
    header = int.from_bytes(picture[0:4], "little")
    rows = picture[header:header + 4 * width * height]
    return len({rows[at:at + 4] for at in range(0, len(rows), 4)})


def readme_icon_faults(pictures):
    """Where README's words on the program icon differ from the pictures the file holds."""
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
        text = " ".join(readme.read().split())
    told = re.search(r"the program icon \(([0-9, and]+) pixels square, each stored at (\d+) bits per pixel[^)]*"
                     r"the ([0-9 and]+) pixel pictures are drawn pixel by pixel from a palette of (\d+) colours", text)
    if not told:
        said = re.search(r"the program icon \(([^)]*)\)", text)
        return ["README tells the program icon as %r, not as \"(S, S and S pixels square, each stored at B bits "
                "per pixel ...; the S and S pixel pictures are drawn pixel by pixel from a palette of N colours)\""
                % (said.group(1) if said else None)]
    sizes, bits, drawn, palette = (told.group(1), int(told.group(2)), told.group(3), int(told.group(4)))
    sizes = sorted(int(size) for size in re.findall(r"\d+", sizes))
    drawn = {int(size) for size in re.findall(r"\d+", drawn)}
    faults = []
    held = sorted(width for width, _, _, _ in pictures)
    if sizes != held:
        faults.append("README names the sizes %s, the icon holds %s" % (sizes, held))
    faults += ["README says %d bits per pixel, the %dx%d picture has %d" % (bits, width, height, depth)
               for width, height, depth, _ in pictures if depth != bits]
    faults += ["README says the %d pixel picture has at most %d colours, it shows %s" % (width, palette, colours)
               for width, _, _, colours in pictures if width in drawn and (colours is None or colours > palette)]
    return faults


def licence_copyright():
    """The copyright line of the game's licence: its holder and year."""
    with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as licence:
        return next(line.strip() for line in licence if line.startswith("Copyright "))


MANIFEST_NAMES = {"asm1": "urn:schemas-microsoft-com:asm.v1", "asm3": "urn:schemas-microsoft-com:asm.v3",
                  "compat": "urn:schemas-microsoft-com:compatibility.v1",
                  "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                  "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
# The compatibility ids of Windows 7, 8, 8.1 and 10 (which 11 shares).
SUPPORTED_WINDOWS = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "7", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "8",
                     "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "8.1", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "10 and 11"}


def manifest_faults(pe):
    """What the manifest Windows reads at start-up lacks, or why it cannot be read."""
    import xml.etree.ElementTree as ElementTree

    manifests = resources(pe, RT_MANIFEST)
    if 1 not in manifests:
        return ["there is no manifest (resource 1 of type 24)"]
    try:
        root = ElementTree.fromstring(manifests[1])
    except ElementTree.ParseError as error:
        return ["the manifest is not well-formed XML: %s" % error]
    faults = []
    supported = {node.get("Id", "").lower()
                 for node in root.findall("compat:compatibility/compat:application/compat:supportedOS", MANIFEST_NAMES)}
    missing = [name for guid, name in SUPPORTED_WINDOWS.items() if guid not in supported]
    if missing:
        faults.append("it does not name Windows %s as supported" % ", ".join(missing))
    settings = root.find("asm3:application/asm3:windowsSettings", MANIFEST_NAMES)

    def setting(space, name):
        node = settings.find("%s:%s" % (space, name), MANIFEST_NAMES) if settings is not None else None
        return (node.text or "").strip() if node is not None else None

    if setting("ws2016", "longPathAware") != "true":
        faults.append("longPathAware is %r, not true" % setting("ws2016", "longPathAware"))
    # Qt makes itself per-monitor aware (version 2) as it starts; the manifest must say the same,
    # or Windows scales the window before Qt can ask.
    if setting("ws2016", "dpiAwareness") != "PerMonitorV2":
        faults.append("dpiAwareness is %r, not PerMonitorV2" % setting("ws2016", "dpiAwareness"))
    if setting("ws2005", "dpiAware") != "true/pm":
        faults.append("dpiAware (for Windows before 10) is %r, not true/pm" % setting("ws2005", "dpiAware"))
    controls = [node for node in root.findall("asm1:dependency/asm1:dependentAssembly/asm1:assemblyIdentity",
                                              MANIFEST_NAMES)
                if node.get("name") == "Microsoft.Windows.Common-Controls"]
    if not controls or controls[0].get("version") != "6.0.0.0" \
            or controls[0].get("publicKeyToken") != "6595b64144ccf1df":
        faults.append("it does not ask for the system's common controls, version 6")
    level = root.find("asm3:trustInfo/asm3:security/asm3:requestedPrivileges/asm3:requestedExecutionLevel",
                      MANIFEST_NAMES)
    if level is None or level.get("level") != "asInvoker":
        faults.append("it does not run as the user who starts it (asInvoker)")
    return faults


def run(work, options):
    import pefile  # Debian's python3-pefile, on the system's Python

    results = []
    game = options.game
    build = os.path.dirname(os.path.abspath(game))
    maker = cache_value(build, "TESSARO_MAKER")
    web = cache_value(build, "TESSARO_WEB_ADDRESS")
    version = options.version or cache_value(build, "CMAKE_PROJECT_VERSION")
    pe = pefile.PE(game)

    def check(what, failure):
        results.append((what, failure or None))

    # The record Windows shows in the file's properties.
    strings = version_strings(pe)
    expected = {
        "ProductName": "Tessaro", "InternalName": "Tessaro", "FileDescription": "Tessaro Windows puzzle game",
        "OriginalFilename": "tessaro.exe", "CompanyName": maker, "FileVersion": version,
        "ProductVersion": version, "Comments": web + "/", "LegalCopyright": licence_copyright(),
    }
    wrong = ["%s is %r, not %r" % (key, strings.get(key), value)
             for key, value in expected.items() if strings.get(key) != value]
    check("the version record names the game, its file, its version, its maker and the licence's copyright",
          "; ".join(wrong))
    check("the fixed version is %s for the file and the product" % version,
          None if fixed_version(pe) == (version, version) else "it is %s and %s" % fixed_version(pe))
    if options.authors:
        authors = version_strings(pefile.PE(options.authors)).get("FileDescription")
        check("the authors' build tells itself apart in its description",
              None if authors == "Tessaro Windows puzzle game, level authors' build"
              else "its description is %r" % authors)

    pictures = icon_pictures(pe)
    sizes = sorted(width for width, height, _, _ in pictures if width == height)
    shallow = ["%dx%d has %d bits per pixel" % picture[:3] for picture in pictures if picture[2] != 32]
    check("the program icon holds a square picture of each of %s pixels, each of 32 bits per pixel"
          % ", ".join(map(str, ICON_SIZES)),
          None if sizes == ICON_SIZES and len(pictures) == len(ICON_SIZES) and not shallow
          else "the pictures are %s%s" % ([picture[:2] for picture in pictures],
                                          "; " + ", ".join(shallow) if shallow else ""))
    check("README tells the program icon as the file holds it: its sizes, its bits per pixel and the colours "
          "of the pictures drawn pixel by pixel", "; ".join(readme_icon_faults(pictures)) or None)
    check("its manifest names the Windows versions it supports, long paths, per-monitor DPI awareness "
          "and the common controls, version 6", "; ".join(manifest_faults(pe)) or None)

    # Nothing needs to stand beside it: every library it loads is one of Windows' own.
    builtins = {name.lower() for name in os.listdir(WINE_BUILTINS)}
    imported = [entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT]
    foreign = [name for name in imported
               if not name.lower().startswith("api-ms-win-") and name.lower() not in builtins]
    check("it loads only Windows' own libraries (%d of them)" % len(imported),
          "it needs %s beside it" % ", ".join(foreign) if foreign else None)
    check("it is a windowed program, without a console window",
          None if pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]
          else "its subsystem is %d" % pe.OPTIONAL_HEADER.Subsystem)

    # Loaded at a random place anywhere in the address space, its data never run as code.
    flags = pe.OPTIONAL_HEADER.DllCharacteristics
    missing = [name for name in ("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE", "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA",
                                 "IMAGE_DLLCHARACTERISTICS_NX_COMPAT")
               if not flags & pefile.DLL_CHARACTERISTICS[name]]
    relocations = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]].Size
    if not relocations:
        missing.append("a relocation table, without which Windows can't move it")
    check("address space layout randomisation (high entropy) and data execution prevention",
          "missing: " + ", ".join(missing) if missing else None)
    sections = [section.Name.rstrip(b"\0").decode() for section in pe.sections]
    debug = [name for name in sections if name.startswith(".debug")]
    check("the release game is stripped",
          "it keeps %s and %d symbols" % (debug, pe.FILE_HEADER.NumberOfSymbols)
          if debug or pe.FILE_HEADER.NumberOfSymbols else None)
    return results
