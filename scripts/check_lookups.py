#!/usr/bin/env python3
"""Checks that the screens of ui/, account/, fight/ and menus/ look nothing
up: what a screen uses of the rest of the game is handed in through its
services struct (ui::kit::Services, docs/ARCHITECTURE.md's "Writing a
screen"), which its registration fills.

A look-up is one of these forms in a production file of those layers
(comments aside):

    instance   X::Instance(            a singleton's or manager's instance
    find       X::Find(                a manager found in an engine
    facility   Facility<               an engine-wide object by its type
    find-first FindFirst<              the first component of a type
    current    X::Current()            a manager's current instance
    reader     CurrentFightController() a slot reader of the current engine
    slot       MenusShellSlot(engine)   a slot (or slots) of an engine
    engine-slot CurrentOf< EngineSlot< the engine's one slot of a type
    slot-member FindCurrent(           a slot of the current engine's slots
                                        (FindCurrent(&ManagerSlots::input))

The readers and slots are the free functions declared so in the production
headers of core/ to menus/ ("X* CurrentX();", "Slot<I>& XSlot(engine::Engine&
…", "XSlots& XSlotsOf(engine::Engine& …"), so a new one is checked from its
first declaration.

The definition of a declared reader or slot is how the engine seats it,
not a look-up: its body is skipped, and so is the name in a member's own
definition ("T* X::Find(…) {").

A registration ("register_*.cpp") may look up: it is where the services are
found; so may any file use the engine layer's own facilities
(`Facility<engine::…>`: the assets, the shaders, the screen), whose subject
is the engine. Every other file with a look-up fails unless
scripts/lookup_exceptions.txt lists it, one "path — reason" a line: the
screens not converted yet say "not yet handed its services", the rest why
the file may look up (the engine's own facilities where the engine is the
subject, say). A line whose file has no look-up (any more) fails too, so
the list only shrinks.

    scripts/check_lookups.py [ROOT] [--exceptions FILE]

Prints one line per look-up of an unlisted file, "file:line: form `text`:
…", and per fault of the list; exits 1 when there is any, 0 on a clean tree.

    scripts/check_lookups.py --count [ROOT] [--layers ui,account]

Report only: the look-ups of the production files of the layers named
(the four checked ones by default), by form, and how many lines hold one
inside an "if (X* x = …)".
"""

import argparse
import collections
import functools
import os
import re
import sys

CHECKED_LAYERS = ("ui", "account", "fight", "menus")
# The layers whose headers declare the slot readers and slots.
DECLARING_LAYERS = ("core", "content", "model", "net", "shell", "ui", "account", "fight", "menus")
NOT_PRODUCTION = ("testing", "testdata")
SOURCE_SUFFIXES = (".h", ".cpp")
EXCEPTIONS_NAME = "scripts/lookup_exceptions.txt"
EXCEPTION_DASH = " — "
NOT_CONVERTED = "not yet handed its services"

FORMS = [
    ("instance", re.compile(r"::Instance\(")),
    ("find", re.compile(r"::Find\(")),
    ("facility", re.compile(r"\bFacility<\s*[\w:]*")),
    ("find-first", re.compile(r"\bFindFirst<")),
    ("current", re.compile(r"::Current\(\)")),
    ("engine-slot", re.compile(r"\b(?:CurrentOf|EngineSlot)<")),
    ("slot-member", re.compile(r"\bFindCurrent\(")),
]
CURRENT_DECLARATION = re.compile(r"^[A-Za-z_][\w:<>,*& ]*?[*&]\s*(Current[A-Z]\w*)\(\)\s*[;{]")
SLOT_DECLARATION = re.compile(r"^(?:[\w:]+\s+)?(?:Slot<[^;]*>|[\w:]*Slots)&\s*(\w+)\(engine::Engine&")
LOOKUP_DEFINITION = re.compile(r"^(?:[\w:<>,]+[*&]?\s+[*&]?)+\w+::(?:Find|Instance|Current)(?=\()")
IF_DECLARATION = re.compile(r"\bif\s*\(\s*(?:const\s+)?[\w:<>]+\s*\*\s*\w+\s*=")


def is_production(relpath):
    parts = relpath.split("/")
    return (relpath.endswith(SOURCE_SUFFIXES) and not relpath.endswith("_test.cpp")
            and not any(part in NOT_PRODUCTION for part in parts[1:-1]))


def source_files(root, layers):
    """The production C++ files of the layers, relative to root, sorted."""
    found = []
    for layer in layers:
        top = os.path.join(root, layer)
        for directory, subdirs, files in os.walk(top):
            subdirs.sort()
            for name in sorted(files):
                relpath = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                if is_production(relpath):
                    found.append(relpath)
    return found


def code_of(line):
    """The line without its // comment (a // inside a string is kept)."""
    at = line.find("//")
    while at != -1:
        if line[:at].count('"') % 2 == 0:
            return line[:at]
        at = line.find("//", at + 2)
    return line


def read_lines(root, relpath):
    with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


@functools.lru_cache(maxsize=None)
def declared_readers(root):
    """The slot readers and slots the production headers declare:
    ({"CurrentMenusShell", …}, {"MenusShellSlot", "SlotsOf", …})."""
    readers, slots = set(), set()
    for relpath in source_files(root, DECLARING_LAYERS):
        if not relpath.endswith(".h"):
            continue
        for line in read_lines(root, relpath):
            match = CURRENT_DECLARATION.match(line)
            if match:
                readers.add(match.group(1))
            match = SLOT_DECLARATION.match(line)
            if match:
                slots.add(match.group(1))
    return readers, slots


def matchers(root):
    """Every form as (name, pattern), the declared readers and slots too."""
    readers, slots = declared_readers(root)
    forms = list(FORMS)
    if readers:
        names = "|".join(sorted(readers))
        forms.append(("reader", re.compile(r"(?<![\w.>])(?:\w+::)*(?:" + names + r")\(\)")))
    if slots:
        names = "|".join(sorted(slots))
        # The argument may hold calls of its own, two deep:
        # "SlotsOf(const_cast<X*>(this)->GetEngine())".
        argument = r"(?:[^()]|\((?:[^()]|\([^()]*\))*\))*"
        forms.append(("slot", re.compile(r"(?<![\w.>])(?:\w+::)*(?:" + names + r")\((?!engine::Engine&)" + argument + r"\)")))
    return forms


def lookups(root, relpath, forms):
    """Each look-up of the file, as (line number, form, text, inside an if)."""
    found = []
    # The open braces of the reader's or slot's definition being read: its
    # body is how the engine seats what it reads, not a screen looking up.
    seat_depth = 0
    readers, slots = declared_readers(root)
    seated_names = readers | slots
    for number, line in enumerate(read_lines(root, relpath), start=1):
        code = code_of(line)
        if seat_depth > 0:
            seat_depth += code.count("{") - code.count("}")
            continue
        # A reader's or slot's own declaration or definition names it
        # without reading it.
        for declaration in (CURRENT_DECLARATION, SLOT_DECLARATION):
            declared = declaration.match(code)
            if declared and declared.group(1) in seated_names:
                body = code.find("{", declared.end(1))
                if body != -1:
                    seat_depth = code.count("{", body) - code.count("}", body)
                    code = code[:body]
                code = code[:declared.start(1)] + code[declared.end(1):]
                break
        # A member look-up's own definition ("T* X::Find(…) {") names it.
        code = LOOKUP_DEFINITION.sub("", code)
        inside_if = bool(IF_DECLARATION.search(code))
        for name, pattern in forms:
            for match in pattern.finditer(code):
                found.append((number, name, match.group(0), inside_if))
    return found


def is_engine_own(form, text):
    """The engine layer's own facilities (its assets, shaders, screen,
    templates): the engine is their subject, so no screen is handed them."""
    return form == "facility" and text.replace(" ", "").startswith("Facility<engine::")


def is_registration(relpath):
    return os.path.basename(relpath).startswith("register_") and relpath.endswith(".cpp")


def read_exceptions(text):
    """Parses the list: returns ({path: (line number, reason)}, faults). A
    line is "path — reason"; blank lines and lines starting with # are
    skipped."""
    entries, faults = {}, []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        path, _, reason = line.partition(EXCEPTION_DASH.strip())
        path, reason = path.strip(), reason.strip()
        where = f"{EXCEPTIONS_NAME}:{number}"
        if not path or not reason:
            faults.append(f'{where}: write "path{EXCEPTION_DASH}why it may look up" '
                          f'(or "{NOT_CONVERTED}")')
        elif path in entries:
            faults.append(f"{where}: {path} is listed twice (first on line {entries[path][0]}): remove this line")
        else:
            entries[path] = (number, reason)
    return entries, faults


def check(root, exceptions=None):
    """Returns the offences under root, as printable lines. exceptions is the
    text of the list (ROOT/EXCEPTIONS_NAME, if any, by default)."""
    if exceptions is None:
        path = os.path.join(root, EXCEPTIONS_NAME)
        exceptions = ""
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                exceptions = f.read()
    listed, offences = read_exceptions(exceptions)
    forms = matchers(root)
    looking = set()
    report = []
    for relpath in source_files(root, CHECKED_LAYERS):
        found = [item for item in lookups(root, relpath, forms) if not is_engine_own(item[1], item[2])]
        if not found:
            continue
        looking.add(relpath)
        if is_registration(relpath) or relpath in listed:
            continue
        for number, name, text, _ in found:
            if is_engine_own(name, text):
                continue
            report.append(f"{relpath}:{number}: {name} `{text}`: hand it in through the screen's services "
                          f"(ui::kit::Services), or list \"{relpath}{EXCEPTION_DASH}<why>\" in {EXCEPTIONS_NAME}")
    for path, (number, _) in sorted(listed.items(), key=lambda item: item[1][0]):
        if path not in looking:
            offences.append(f"{EXCEPTIONS_NAME}:{number}: {path} looks nothing up (any more): remove the line")
    return report + offences


def count(root, layers):
    """The report of --count, as printable lines."""
    forms = matchers(root)
    by_form = collections.Counter()
    inside_if = 0
    files = 0
    for relpath in source_files(root, layers):
        found = lookups(root, relpath, forms)
        if found:
            files += 1
        by_form.update(name for _, name, _, _ in found)
        inside_if += sum(1 for _, _, _, inside in found if inside)
    lines = [f"look-ups in the production files of {', '.join(layer + '/' for layer in layers)}: "
             f"{sum(by_form.values())} in {files} files"]
    for name, _ in forms:
        lines.append(f"  {name:<12} {by_form[name]}")
    lines.append(f"  inside an if (X* x = …): {inside_if}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--exceptions", help=f"the list of files that may look up (ROOT/{EXCEPTIONS_NAME})")
    parser.add_argument("--count", action="store_true", help="report the look-ups by form, check nothing")
    parser.add_argument("--layers", default=",".join(CHECKED_LAYERS), help="the layers --count reads")
    args = parser.parse_args(argv[1:])
    root = os.path.abspath(args.root)
    if args.count:
        print("\n".join(count(root, [layer for layer in args.layers.split(",") if layer])))
        return 0
    exceptions = None
    if args.exceptions:
        with open(args.exceptions, encoding="utf-8") as f:
            exceptions = f.read()
    offences = check(root, exceptions)
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
