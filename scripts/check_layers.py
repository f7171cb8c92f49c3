#!/usr/bin/env python3
"""Checks that every #include of the C++ sources respects the layering.

The whole source root is one public include directory, so an include of a
header-only file of a higher layer compiles; this check is what keeps a
layer from reaching upward. For each layer folder it lists the project
folders and the system libraries its files may include. On top of that, the
test support of a layer (<layer>/testing/) and the test frameworks are for
tests only: production files may not include them. The tests of any layer
may use the testing/ layer (the local test backend).

    scripts/check_layers.py [ROOT]

Prints one line per offending include, "file:line: #include X: reason",
and exits 1 when there is any; exits 0 on a clean tree.
"""

import os
import re
import sys

# Layers, bottom to top, as in the root CMakeLists.txt.
LAYERS = ["sim", "engine", "platform", "core", "content", "model", "net", "shell",
          "ui", "account", "fight", "menus", "render", "tools", "testing", "app"]

# Folders outside the layers whose files may include anything.
FREE_FOLDERS = ["fuzz", "bench"]

# The C++ standard library, with the C library's <cname> forms. The C forms
# <name.h> count as POSIX: a layer without POSIX writes <cstdlib>.
STANDARD_HEADERS = set("""
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare
    complex concepts condition_variable coroutine deque exception execution
    expected filesystem format forward_list fstream functional future
    initializer_list iomanip ios iosfwd iostream istream iterator latch limits list
    locale map memory memory_resource mutex new numbers numeric optional ostream
    queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
    source_location span sstream stack stdexcept stop_token streambuf string
    string_view syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp
    csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
    cwctype
""".split())

POSIX_HEADERS = set("""
    assert.h ctype.h dirent.h dlfcn.h errno.h fcntl.h inttypes.h limits.h
    locale.h math.h netdb.h poll.h pthread.h sched.h signal.h spawn.h stddef.h
    stdint.h stdio.h stdlib.h string.h strings.h termios.h time.h unistd.h
""".split())
POSIX_PREFIXES = ("sys/", "netinet/", "arpa/")

# System libraries by name: exact headers and header prefixes.
LIBRARIES = {
    "std": (STANDARD_HEADERS, ()),
    "posix": (POSIX_HEADERS, POSIX_PREFIXES),
    "icu": (set(), ("unicode/",)),
    "json": (set(), ("nlohmann/",)),
    "openssl": (set(), ("openssl/",)),
    "qrencode": ({"qrencode.h"}, ()),
    "png": ({"png.h", "pngconf.h"}, ()),
    "zlib": ({"zlib.h"}, ()),
    "curl": (set(), ("curl/",)),
    "cli11": (set(), ("CLI/",)),
    "cairo": ({"cairo.h", "cairo-ft.h"}, ()),
    "fontconfig": (set(), ("fontconfig/",)),
}

# Test frameworks and the loopback server of network tests: tests, test
# support and the layers that may use anything only.
TEST_LIBRARIES = {
    "gtest": (set(), ("gtest/", "gmock/")),
    "httplib": ({"httplib.h"}, ()),
}

# What each layer may include: project folders (besides itself) and system
# libraries. The layers of the game (content to menus) may use every layer
# before them and the libraries of core; the vendor libraries stay behind
# platform's wrappers.
RESTRICTED = {
    "sim": ([], ["std", "icu", "json"]),
    "engine": ([], ["std", "json", "posix"]),
    "platform": (["engine"], ["std", "json", "posix",
                              "openssl", "qrencode", "png", "zlib", "curl", "cli11",
                              "cairo", "fontconfig"]),
    "core": (["sim", "engine", "platform"], ["std", "icu", "json", "posix"]),
    "render": (["engine"], ["std", "json", "posix"]),
}
ANYTHING = {"tools", "testing", "app"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def rules():
    """Maps each folder to (allowed folders or None, allowed libraries or None);
    None is anything."""
    table = {}
    for index, layer in enumerate(LAYERS):
        if layer in ANYTHING:
            table[layer] = (None, None)
        elif layer in RESTRICTED:
            folders, libraries = RESTRICTED[layer]
            table[layer] = (set(folders) | {layer}, set(libraries))
        else:
            # Everything before it, with the libraries of core (the shared
            # layer that every game layer stands on).
            table[layer] = (set(LAYERS[:index + 1]), set(RESTRICTED["core"][1]))
    for folder in FREE_FOLDERS:
        table[folder] = (None, None)
    return table


def library_of(header, libraries):
    for name, (exact, prefixes) in libraries.items():
        if header in exact or header.startswith(prefixes):
            return name
    return None


def is_test_file(relpath):
    """Tests and test support: *_test.cpp, any <layer>/testing/ file, the
    testing layer, fuzz and bench."""
    parts = relpath.split("/")
    return (relpath.endswith("_test.cpp") or parts[0] in ("testing", "fuzz", "bench")
            or (len(parts) > 2 and parts[1] == "testing"))


def check_include(relpath, delimiter, header, table):
    """Returns the reason the include is not allowed, or None."""
    folder = relpath.split("/")[0]
    allowed_folders, allowed_libraries = table[folder]
    parts = header.split("/")
    if parts[0] in table or delimiter == '"':
        target = parts[0]
        if target not in table:
            return "not a path from the source root"
        if (target in LAYERS and len(parts) > 2 and parts[1] == "testing"
                and not is_test_file(relpath)):
            return f"{target}/testing/ is test support, for tests only"
        # The local test backend is test infrastructure: the tests of any
        # layer may talk to it.
        if target == "testing" and is_test_file(relpath):
            return None
        if allowed_folders is not None and target not in allowed_folders:
            return f"{folder}/ may not use {target}/"
        return None
    if library_of(header, TEST_LIBRARIES):
        if is_test_file(relpath) or allowed_libraries is None:
            return None
        return "test framework outside the tests"
    if allowed_libraries is None:
        return None
    library = library_of(header, LIBRARIES)
    if library is None:
        return f"{folder}/ may not use this system header"
    if library not in allowed_libraries:
        return f"{folder}/ may not use {library}"
    return None


def source_files(root):
    """Every C++ file under root, outside hidden and build folders."""
    for top in sorted(os.listdir(root)):
        if top.startswith((".", "build")) or not os.path.isdir(os.path.join(root, top)):
            continue
        for directory, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(directory, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def cmake_layers(root):
    """The layer list of the root CMakeLists.txt, or None without one."""
    path = os.path.join(root, "CMakeLists.txt")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        match = re.search(r"set\(SKARNHOLD_LAYERS([^)]*)\)", f.read())
    return match.group(1).split() if match else []


def check(root):
    """Returns the list of offences under root, as printable lines."""
    offences = []
    layers = cmake_layers(root)
    if layers is not None and layers != LAYERS:
        offences.append(f"CMakeLists.txt: SKARNHOLD_LAYERS is {' '.join(layers)}, "
                        f"this check knows {' '.join(LAYERS)}")
    table = rules()
    unknown = set()
    for relpath in source_files(root):
        folder = relpath.split("/")[0]
        if folder not in table:
            unknown.add(folder)
            continue
        with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                delimiter, header = match.groups()
                reason = check_include(relpath, delimiter, header, table)
                if reason:
                    shown = f"<{header}>" if delimiter == "<" else f'"{header}"'
                    offences.append(f"{relpath}:{number}: #include {shown}: {reason}")
    for folder in sorted(unknown):
        offences.append(f"{folder}/: C++ files in a folder that is neither a layer nor {' nor '.join(FREE_FOLDERS)}")
    return offences


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    offences = check(root)
    for offence in offences:
        print(offence)
    if offences:
        print(f"check_layers: {len(offences)} include(s) break the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
