"""The built tessaro.exe as Windows reads it: version record, icon, libraries, hardening.

What the file's properties show, what Windows needs beside it to start it (nothing but its own
system libraries), and what makes it harder to attack, read from the file itself with pefile.
"""

import os
import re

# Windows' own libraries, as Wine (which mirrors them) installs its built-in copies here.
WINE_BUILTINS = "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows"
RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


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
    """(width, height, colours used) of each picture of the program icon's group."""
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
        found.append((width, height, colours_of(picture, width, height)))
    return found


def colours_of(picture, width, height):
    """How many colours the visible pixels of an icon picture (a 32-bit bitmap) use."""
    header = int.from_bytes(picture[0:4], "little")
    bits = int.from_bytes(picture[14:16], "little")
    if bits != 32:
        palette = int.from_bytes(picture[32:36], "little") or (1 << bits)
        return palette
    pixels = picture[header:header + 4 * width * height]
    seen = {pixels[i:i + 3] for i in range(0, len(pixels), 4) if pixels[i + 3] != 0}
    return len(seen)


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
        "ProductVersion": version, "Comments": web + "/",
    }
    wrong = ["%s is %r, not %r" % (key, strings.get(key), value)
             for key, value in expected.items() if strings.get(key) != value]
    if maker not in strings.get("LegalCopyright", ""):
        wrong.append("LegalCopyright %r does not name %s" % (strings.get("LegalCopyright"), maker))
    check("the version record names the game, its file, its version and its maker", "; ".join(wrong))
    check("the fixed version is %s for the file and the product" % version,
          None if fixed_version(pe) == (version, version) else "it is %s and %s" % fixed_version(pe))

    pictures = icon_pictures(pe)
    sizes = sorted((width, height) for width, height, _ in pictures)
    many = ["%dx%d uses %d colours" % picture for picture in pictures if picture[2] > 16]
    check("the program icon holds a 32 x 32 and a 16 x 16 picture of 16 colours each",
          None if sizes == [(16, 16), (32, 32)] and not many
          else "the pictures are %s%s" % (sizes, "; " + ", ".join(many) if many else ""))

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
