#!/usr/bin/env python3
"""Checks that every #include of the C++ sources respects the layering.

The whole source root is one public include directory, so an include of a
header-only file of a higher layer compiles; this check is what keeps a
layer from reaching upward. For each layer folder it lists the project
folders and the system libraries its files may include. On top of that, the
test support of a layer (<layer>/testing/) and the test frameworks are for
tests only: production files may not include them. The local backend
(backend/) is for the programs that embed it and for the tests: no game
layer's production files may include it, and the tests and the test
support of any layer may, to talk to it over loopback.

Inside a layer, the rooms (its sub-folders) of the layers ROOM_ORDERS
names are ordered as well: a room's production files include the headers
of the rooms before it only. A back-include, of a later room's header,
fails unless scripts/room_exceptions.txt lists it, one
"file: include — reason" a line; a line of that list that no longer
matches a back-include fails too.

The kit's null-safe setters (ui/kit/controls.h, ui/kit/image_controls.h:
SetText, SetShown, SetSprite …) are written once: in the screen layers
(fight/, menus/, ui/, account/) a free function or a lambda of one of their
names outside ui/kit/ is a local copy, and fails unless
scripts/kit_setter_copies.txt lists it, one "file: name — reason" a line
(a line that no longer matches a copy fails too). A member function of
the same name, indented in its class or qualified by it, is not a copy.

    scripts/check_layers.py [ROOT] [--exceptions FILE]

Prints one line per offending include, "file:line: #include X: reason",
and per fault of the list, and exits 1 when there is any; exits 0 on a
clean tree.

    scripts/check_layers.py --rooms [ROOT]

Report only: for each layer with rooms, the includes between its rooms,
those against its kept order by the header they include, and the order
that leaves the fewest of them (searched exactly: the time grows as 2^n in
the largest set of rooms that include each other, 20 today, ~2 s).
"""

import argparse
import collections
import heapq
import os
import re
import sys

# Layers, bottom to top, as in the root CMakeLists.txt.
LAYERS = ["sim", "engine", "platform", "core", "content", "model", "net", "backend", "shell",
          "ui", "account", "fight", "menus", "autoplay", "render", "tools", "app"]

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

# Test frameworks and the loopback server of the local backend: for tests,
# test support, the layers that may use anything, and the layers that
# LAYER_TEST_LIBRARIES gives them to.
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
ANYTHING = {"tools", "app"}

# Test libraries a production layer may use besides core's libraries: the
# local backend serves its loopback ports with cpp-httplib.
LAYER_TEST_LIBRARIES = {"backend": ["httplib"]}

# The local backend is for the programs that embed it (the layers of
# ANYTHING) and for the tests: the game reaches the backend through net/'s
# REST client only, as it would reach the real one, so the layers after it
# may not include it in their production files. Test support may use the
# local backend: the tests and test support of every layer, those of the
# layers before it too, talk to it over loopback.
PROGRAMS_AND_TESTS_ONLY = {"backend"}

# The rooms of a layer are its sub-folders, but for its test support and
# test data. In a layer named here, listed bottom to top, a room's
# production files include only the headers of the rooms before it, so the
# rooms cannot grow into one knot again once untied. The orders read bottom
# to top as a newcomer would (values before records before rules), starting
# from the one with the fewest back-includes (--rooms finds it); fight/ and
# menus/ are knots still. The back-includes left are listed in
# EXCEPTIONS_NAME until their ties are undone. The tests of a room are
# outside the rule (nothing builds on a test, so it closes no loop: it may
# set its room up with later ones, as any test may use backend/), and so
# are the files at a layer's top, its registration.
NOT_ROOMS = ("testing", "testdata")
ROOM_ORDERS = {
    "sim": ["values", "json", "records", "combat", "database", "match", "ai"],
    "engine": ["core", "text", "assets", "anim", "audio", "physics", "render", "input", "ui"],
    "platform": ["cli", "crypto", "image", "notifications", "qr", "script", "cloud", "http", "support",
                 "tracking", "web"],
    "core": ["log", "paths", "validation", "settings", "cipher", "audio", "text", "text_ids", "errors", "slots", "base",
             "time", "utils", "forms", "performance", "progress", "scene", "timers"],
    "content": ["locator", "shop", "defs", "lookup", "presentation", "tutorial", "tables", "convert", "describe",
                "database", "catalogue", "game_utils", "memory"],
    "model": ["json", "documents", "account", "guild", "server", "season", "match", "shop", "quests", "battle_pass",
              "rewards", "player", "profile", "notifications", "fight", "tournament", "replies"],
    "fight": ["links", "cards", "scene", "hud", "widgets", "local_server", "matchmaking", "hero_picker", "screen",
              "controller", "modes", "tutorials", "playback", "results"],
    "menus": ["links", "badges", "community", "credits", "header", "notifications", "playmodes", "home",
              "tutorials", "progression", "treasure", "wallet", "frame", "battle_pass", "daily_rewards", "guilds",
              "perks", "quests", "settings", "news", "shop", "hero_scene", "team_selection", "hero_details",
              "hero_cheats", "collection", "rankings", "skill_book", "details", "receivers"],
}
EXCEPTIONS_NAME = "scripts/room_exceptions.txt"
EXCEPTION_DASH = " — "

# The kit's setters by name, with the header that holds each; the layers
# whose files may not redefine them, and the list of the copies allowed for
# now (read as EXCEPTIONS_NAME is).
KIT_SETTERS = {
    "SetText": "ui/kit/controls.h", "SetShown": "ui/kit/controls.h", "SetEnabled": "ui/kit/controls.h",
    "SetInteractable": "ui/kit/controls.h", "SetLabel": "ui/kit/controls.h",
    "SetSprite": "ui/kit/image_controls.h", "SetFill": "ui/kit/image_controls.h",
    "SetColour": "ui/kit/image_controls.h",
}
KIT_SETTER_LAYERS = ("fight", "menus", "ui", "account")
KIT_FOLDER = "ui/kit/"
KIT_COPIES_NAME = "scripts/kit_setter_copies.txt"
# A definition or declaration at namespace scope starts its line (the style
# does not indent namespaces; a class's members are indented), and a lambda
# is a local named after a setter.
_KIT_NAMES = "|".join(KIT_SETTERS)
KIT_SETTER_COPY = re.compile(
    rf"^(?:template\s*<[^>]*>\s*)?(?:(?:static|inline|constexpr)\s+)*(?:void|bool|auto)\s+({_KIT_NAMES})\s*\("
    rf"|\bauto\s+({_KIT_NAMES})\s*=\s*\[")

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
            folders = set(LAYERS[:index]) - PROGRAMS_AND_TESTS_ONLY
            libraries = set(RESTRICTED["core"][1]) | set(LAYER_TEST_LIBRARIES.get(layer, []))
            table[layer] = (folders | {layer}, libraries)
    for folder in FREE_FOLDERS:
        table[folder] = (None, None)
    return table


def library_of(header, libraries):
    for name, (exact, prefixes) in libraries.items():
        if header in exact or header.startswith(prefixes):
            return name
    return None


def is_test_file(relpath):
    """Tests and test support: *_test.cpp, any <layer>/testing/ file, fuzz
    and bench."""
    parts = relpath.split("/")
    return (relpath.endswith("_test.cpp") or parts[0] in ("fuzz", "bench")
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
        # Test support may use the local backend: the tests of any layer
        # talk to it over loopback (PROGRAMS_AND_TESTS_ONLY).
        if target in PROGRAMS_AND_TESTS_ONLY and is_test_file(relpath):
            return None
        if allowed_folders is not None and target not in allowed_folders:
            if target in PROGRAMS_AND_TESTS_ONLY:
                return f"{folder}/ may not use {target}/: it is for the programs and the tests"
            return f"{folder}/ may not use {target}/"
        return None
    test_library = library_of(header, TEST_LIBRARIES)
    if test_library:
        if is_test_file(relpath) or allowed_libraries is None or test_library in allowed_libraries:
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


def room_of(relpath):
    """(layer, room) of a file or header path; room is None outside the
    rooms (the layer's top, its testing/ and testdata/)."""
    parts = relpath.split("/")
    if len(parts) < 3 or parts[1] in NOT_ROOMS:
        return parts[0], None
    return parts[0], parts[1]


def read_exceptions(text, name=EXCEPTIONS_NAME,
                    form="file: include" + EXCEPTION_DASH + "why it may include a later room"):
    """Parses the list of allowed back-includes (or another list of that
    form, named `name`): returns ({(file, header): (line number, reason)},
    faults). A line is "file: include — reason"; blank lines and lines
    starting with # are skipped."""
    entries, faults = {}, []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        path, _, rest = line.partition(":")
        header, _, reason = rest.partition(EXCEPTION_DASH.strip())
        path, header, reason = path.strip(), header.strip(), reason.strip()
        where = f"{name}:{number}"
        if not header or not reason:
            faults.append(f'{where}: write "{form}"')
        elif (path, header) in entries:
            faults.append(f"{where}: {path}: {header} is listed twice (first on line "
                          f"{entries[(path, header)][0]}): remove this line")
        else:
            entries[(path, header)] = (number, reason)
    return entries, faults


def back_include(relpath, header, orders):
    """The reason a production file may not include header for the order of
    its layer's rooms, or None."""
    layer, room = room_of(relpath)
    target_layer, target = room_of(header)
    order = orders.get(layer)
    if (order is None or target_layer != layer or room is None or target is None or room == target
            or relpath.endswith("_test.cpp") or room not in order or target not in order):
        return None
    if order.index(target) < order.index(room):
        return None
    return f"{room}/ comes before {target}/ in the rooms of {layer}/"


def includes(root, files):
    """Every include of files (relative to root), as (file, line number,
    delimiter, header)."""
    for relpath in files:
        with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, start=1):
                match = INCLUDE.match(line)
                if match:
                    yield (relpath, number, *match.groups())


def kit_setter_copies(root, files):
    """Every local copy of a kit setter in the files of the screen layers
    outside ui/kit/, as (file, line number, name)."""
    for relpath in files:
        if relpath.split("/")[0] not in KIT_SETTER_LAYERS or relpath.startswith(KIT_FOLDER):
            continue
        with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, start=1):
                match = KIT_SETTER_COPY.search(line)
                if match:
                    yield relpath, number, match.group(1) or match.group(2)


def kit_faults(root, files, text):
    """The copies of the kit's setters that `text` (the list of the copies
    allowed for now) does not list, and its lines that are wrong or match
    no copy."""
    allowed, faults = read_exceptions(text, KIT_COPIES_NAME, "file: name" + EXCEPTION_DASH + "why the copy stays")
    used = set()
    offences = []
    for relpath, number, name in kit_setter_copies(root, files):
        if (relpath, name) in allowed:
            used.add((relpath, name))
            continue
        offences.append(f"{relpath}:{number}: {name}: a local copy of the kit's setter: write through "
                        f"ui::kit::{name} ({KIT_SETTERS[name]}), or list it in {KIT_COPIES_NAME} as "
                        f'"{relpath}: {name}{EXCEPTION_DASH}<why>"')
    offences += faults
    for (path, name), (number, _) in sorted(allowed.items(), key=lambda item: item[1][0]):
        if (path, name) not in used:
            offences.append(f"{KIT_COPIES_NAME}:{number}: {path} holds no copy of {name} (any more): remove the line")
    return offences


def read_list(root, name, text):
    """text, or without it the text of the list ROOT/name ("" without one)."""
    if text is not None:
        return text
    path = os.path.join(root, name)
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read()


def room_faults(files, orders):
    """A room that its layer's order does not place, and a room of an order
    that holds no C++ file or that it names twice."""
    rooms = collections.defaultdict(set)
    for relpath in files:
        layer, room = room_of(relpath)
        rooms[layer].add(room)
    faults = []
    for layer, order in sorted(orders.items()):
        if layer not in rooms:
            continue
        for room in sorted(rooms[layer] - set(order) - {None}):
            faults.append(f"{layer}/{room}/: a room that the order of {layer}/'s rooms does not place: "
                          "add it to ROOM_ORDERS in scripts/check_layers.py")
        for index, room in enumerate(order):
            if room in order[:index]:
                faults.append(f"{layer}/{room}/: twice in the order of {layer}/'s rooms: keep one")
            elif room not in rooms[layer]:
                faults.append(f"{layer}/{room}/: in the order of {layer}/'s rooms but holds no C++ file: "
                              "remove it from ROOM_ORDERS in scripts/check_layers.py")
    return faults


def check(root, orders=None, exceptions=None, kit_copies=None):
    """Returns the list of offences under root, as printable lines. orders
    are the rooms' orders (ROOM_ORDERS by default), exceptions the text of
    the list of allowed back-includes (ROOT/EXCEPTIONS_NAME, if any, by
    default), kit_copies that of the kit setters' copies allowed for now
    (ROOT/KIT_COPIES_NAME, if any, by default)."""
    orders = ROOM_ORDERS if orders is None else orders
    exceptions = read_list(root, EXCEPTIONS_NAME, exceptions)
    kit_copies = read_list(root, KIT_COPIES_NAME, kit_copies)
    offences = []
    layers = cmake_layers(root)
    if layers is not None and layers != LAYERS:
        offences.append(f"CMakeLists.txt: SKARNHOLD_LAYERS is {' '.join(layers)}, "
                        f"this check knows {' '.join(LAYERS)}")
    allowed, list_faults = read_exceptions(exceptions)
    table = rules()
    files = list(source_files(root))
    unknown = {relpath.split("/")[0] for relpath in files} - set(table)
    used = set()
    for relpath, number, delimiter, header in includes(root, [f for f in files if f.split("/")[0] in table]):
        reason = check_include(relpath, delimiter, header, table)
        if not reason:
            reason = back_include(relpath, header, orders)
            if reason and (relpath, header) in allowed:
                used.add((relpath, header))
                reason = None
            elif reason:
                reason += (f": untie it, or list it in {EXCEPTIONS_NAME} as "
                           f'"{relpath}: {header}{EXCEPTION_DASH}<why>"')
        if reason:
            shown = f"<{header}>" if delimiter == "<" else f'"{header}"'
            offences.append(f"{relpath}:{number}: #include {shown}: {reason}")
    for folder in sorted(unknown):
        offences.append(f"{folder}/: C++ files in a folder that is neither a layer nor {' nor '.join(FREE_FOLDERS)}")
    offences += room_faults(files, orders)
    offences += list_faults
    offences += kit_faults(root, files, kit_copies)
    for (path, header), (number, _) in sorted(allowed.items(), key=lambda item: item[1][0]):
        if (path, header) not in used:
            offences.append(f"{EXCEPTIONS_NAME}:{number}: {path} does not include {header} against the "
                            "order of its rooms (any more): remove the line")
    return offences


# --- The report of the rooms -------------------------------------------------

def room_includes(root):
    """The includes of the production files of the rooms of a layer between
    them, as (file, line number, header, layer, room, included room)."""
    found = []
    for relpath, number, _, header in includes(root, source_files(root)):
        layer, room = room_of(relpath)
        target_layer, target = room_of(header)
        if (layer in LAYERS and target_layer == layer and room and target and room != target
                and not relpath.endswith("_test.cpp")):
            found.append((relpath, number, header, layer, room, target))
    return found


def knots(rooms, weights):
    """The sets of rooms that include each other (the strongly connected
    components of the include graph), each sorted."""
    edges = collections.defaultdict(set)
    for room, target in weights:
        edges[room].add(target)
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(room):
        index[room] = low[room] = len(index)
        stack.append(room)
        on_stack.add(room)
        for target in sorted(edges[room]):
            if target not in index:
                visit(target)
                low[room] = min(low[room], low[target])
            elif target in on_stack:
                low[room] = min(low[room], index[target])
        if low[room] == index[room]:
            knot = set()
            while not knot or room not in knot:
                knot.add(stack.pop())
            on_stack.difference_update(knot)
            found.append(sorted(knot))

    for room in sorted(rooms):
        if room not in index:
            visit(room)
    return found


def best_knot_order(knot, weights):
    """The order of the rooms of one knot that leaves the fewest includes
    against it (among those, the fewest pairs of rooms, then the
    alphabetically first), by dynamic programming over its subsets: the cost
    of the top rooms S is the least over the room r of S placed first of
    cost(S - r) plus r's includes of S - r."""
    n = len(knot)
    # A pair's cost counts its includes first, then the pair itself.
    scale = n * n + 1
    cost = [[0] * n for _ in range(n)]
    for i, room in enumerate(knot):
        for j, target in enumerate(knot):
            if weights.get((room, target)):
                cost[i][j] = weights[(room, target)] * scale + 1
    # out(r, S) by halves of the bits of S, each a table of the half's subsets.
    low_bits = n // 2
    low_mask = (1 << low_bits) - 1
    low, high = [], []
    for i in range(n):
        for offset, size, table in ((0, low_bits, low), (low_bits, n - low_bits, high)):
            sums = [0] * (1 << size)
            for subset in range(1, 1 << size):
                bit = (subset & -subset).bit_length() - 1
                sums[subset] = sums[subset & (subset - 1)] + cost[i][bit + offset]
            table.append(sums)

    def placed_first(i, rest):
        return low[i][rest & low_mask] + high[i][rest >> low_bits]

    best = [0] * (1 << n)
    for subset in range(1, 1 << n):
        least, bits = None, subset
        while bits:
            bit = bits & -bits
            bits ^= bit
            rest = subset ^ bit
            value = best[rest] + placed_first(bit.bit_length() - 1, rest)
            if least is None or value < least:
                least = value
        best[subset] = least
    order, subset = [], (1 << n) - 1
    while subset:
        for i in range(n):
            rest = subset & ~(1 << i)
            if rest != subset and best[rest] + placed_first(i, rest) == best[subset]:
                order.append(knot[i])
                subset = rest
                break
    return order


def best_order(rooms, weights):
    """The order of rooms, bottom to top, that leaves the fewest includes
    against it, with weights {(room, included room): includes}. Rooms of
    different knots never need to go against each other: each knot takes its
    best order, and the knots and free rooms are merged as their includes
    ask, the alphabetically first room first where they leave a choice."""
    after = collections.defaultdict(set)
    for room, target in weights:
        after[target].add(room)
    for knot in knots(rooms, weights):
        order = best_knot_order(knot, weights) if len(knot) > 1 else knot
        inside = set(knot)
        for room in knot:
            after[room] -= inside
        for lower, upper in zip(order, order[1:]):
            after[lower].add(upper)
    waiting = collections.Counter(room for uppers in after.values() for room in uppers)
    ready = [room for room in rooms if not waiting[room]]
    heapq.heapify(ready)
    order = []
    while ready:
        room = heapq.heappop(ready)
        order.append(room)
        for upper in after[room]:
            waiting[upper] -= 1
            if not waiting[upper]:
                heapq.heappush(ready, upper)
    return order


def against(order, weights):
    """How many includes go against order."""
    position = {room: index for index, room in enumerate(order)}
    return sum(count for (room, target), count in weights.items() if position[room] < position[target])


def report_rooms(root, orders=None):
    """The report's lines: for each layer with rooms, its includes between
    rooms, those against the kept order by the header they include, and the
    best order."""
    orders = ROOM_ORDERS if orders is None else orders
    found = room_includes(root)
    rooms = collections.defaultdict(set)
    for relpath in source_files(root):
        layer, room = room_of(relpath)
        if layer in LAYERS and room:
            rooms[layer].add(room)
    lines = []
    for layer in LAYERS:
        if not rooms[layer]:
            continue
        weights = collections.Counter((room, target) for _, _, _, lay, room, target in found if lay == layer)
        best = best_order(sorted(rooms[layer]), weights)
        fewest = against(best, weights)
        head = f"{layer}/: {len(rooms[layer])} rooms, {sum(weights.values())} includes between them"
        order = orders.get(layer)
        if order and set(order) == rooms[layer]:
            back = collections.Counter(header for relpath, _, header, lay, _, _ in found
                                       if lay == layer and back_include(relpath, header, orders))
            lines.append(f"{head}, {sum(back.values())} against the kept order: {' < '.join(order)}")
            if against(order, weights) > fewest:
                lines.append(f"  the fewest against an order: {fewest}, {' < '.join(best)}")
            lines += [f"  {count:4}  {header}" for header, count in sorted(back.items(), key=lambda i: (-i[1], i[0]))]
        else:
            tangled = [knot for knot in knots(rooms[layer], weights) if len(knot) > 1]
            shown = "; ".join(" ".join(knot) for knot in tangled)
            lines.append(f"{head}, no order kept; the fewest against an order: {fewest}, {' < '.join(best)}"
                         + (f" (rooms that include each other: {shown})" if shown else ""))
    return lines


def main(argv):
    default_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("root", nargs="?", default=default_root, help="source root (the checkout of this script)")
    parser.add_argument("--exceptions", help=f"list of the allowed back-includes (ROOT/{EXCEPTIONS_NAME})")
    parser.add_argument("--rooms", action="store_true", help="report the includes between the rooms")
    args = parser.parse_args(argv[1:])
    if args.rooms:
        for line in report_rooms(args.root):
            print(line)
        return 0
    exceptions = None
    if args.exceptions:
        with open(args.exceptions, encoding="utf-8") as f:
            exceptions = f.read()
    offences = check(args.root, exceptions=exceptions)
    for offence in offences:
        print(offence)
    if offences:
        print(f"check_layers: {len(offences)} fault(s) in the layering of the includes or the kit's setters",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
