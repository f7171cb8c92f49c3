#!/usr/bin/env python3
"""Checks that every production source is linked into a program, and that
every production function is called by one.

A production source is a .cpp of a layer folder that is not a test
(*_test.cpp), not in a library's testing/ room, and not in bench/ or fuzz/.
The programs are every executable but the tests, the benchmarks and the
fuzzers; a Release build writes the linker's map beside each and names them
in <build>/link_maps.txt (cmake/SkarnholdLibrary.cmake). From the maps this
check takes the objects each program pulls from the static libraries, and
fails on a production source that no program links unless
scripts/unlinked_sources.txt lists it, one "path: reason" a line, and on a
line of that list whose source is linked now or is gone.

The g++ Release build also compiles the production libraries with every
function in a section of its own and the functions' descriptions (-g1
-gstatement-frontiers, which leave the code as it is), and links the
programs with --gc-sections. From the maps' discarded sections the check
takes the functions of the production layers (all but tools/ and app/)
that every program linking their object drops, and tells why each stays
out, from the programs' debug information: inlined where it is called
(into linked code of any program), a virtual function of a class no linked
path makes, or uncalled. Each own function of a file that is not inlined
needs a line of scripts/dropped_functions.txt saying why it may stay; a
function missing there and a line that covers none are faults.

    scripts/check_linked.py [BUILD] [--root ROOT] [--list FILE] [--dropped-list FILE]
                            [--dropped] [--folders LAYER...]

BUILD is the Release build of the tree, build/release by default. Prints one
line per fault and a summary; exits 1 on a fault, 0 otherwise. --dropped
prints the whole report of the dropped functions instead of its summary
line: counts of the external and internal functions and of the inline
copies by layer and by why they stay out, the lines of the list with what
each covers, and the largest uncalled functions. --folders checks the
dropped functions of those layers only.
"""

import argparse
import collections
import concurrent.futures
import fnmatch
import json
import os
import re
import shlex
import subprocess
import sys

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, SCRIPTS)

import check_layers  # noqa: E402

LIST_NAME = "scripts/unlinked_sources.txt"
# The layers whose functions the dropped-functions check covers: every
# production layer but the tools and the programs' main().
PRODUCTION_LAYERS = [layer for layer in check_layers.LAYERS if layer not in ("tools", "app")]
NOT_WIRED = "not wired yet"

ARCHIVE_MEMBERS_HEADING = "Archive member included to satisfy reference by file (symbol)"
MEMORY_MAP_HEADING = "Linker script and memory map"
MEMBER = re.compile(r"^(?P<archive>[^\s(]+\.a)\((?P<member>[^)]+)\)(?:\s+(?P<rest>\S.*))?$")
REFERENCE = re.compile(r"^(?P<file>\S+) \((?P<symbol>.*)\)$")
LOAD = re.compile(r"^LOAD (?P<path>\S+\.o)$")
# nm's POSIX form, "name type value [size]"; a demangled name holds spaces.
NM_LINE = re.compile(r"^(.*) ([A-Za-z]) [0-9a-f]+(?: [0-9a-f]+)?$")
IN_ARCHIVE = re.compile(r"^(?P<archive>.+\.a)\((?P<member>[^)]+)\)$")
# Prefixes of the sections g++ gives a function of its own.
TEXT_PREFIXES = (".text.unlikely.", ".text.startup.", ".text.exit.", ".text.hot.", ".text.")


class CheckError(Exception):
    """A build the check cannot read: what is missing and how to make it."""


# --- The sources -----------------------------------------------------------

def library_folders(root):
    """The folders whose CMakeLists.txt makes a library: their testing/ room
    is test support."""
    folders = set()
    for layer in check_layers.LAYERS:
        for directory, subdirs, files in os.walk(os.path.join(root, layer)):
            if "CMakeLists.txt" in files:
                folders.add(os.path.relpath(directory, root).replace(os.sep, "/"))
    return folders


def is_production(relpath, libraries):
    parts = relpath.split("/")
    if not relpath.endswith(".cpp") or relpath.endswith("_test.cpp"):
        return False
    if parts[0] not in check_layers.LAYERS:
        return False
    for index in range(1, len(parts) - 1):
        if parts[index] == "testing" and "/".join(parts[:index]) in libraries:
            return False
    return True


def production_sources(root):
    libraries = library_folders(root)
    return sorted(p for p in check_layers.source_files(root) if is_production(p, libraries))


def read_list(text, production):
    """Parses the list of sources meant to stay unlinked: returns
    ({path: (line number, reason)}, faults). A line is "path: reason";
    blank lines and lines starting with # are skipped."""
    entries, faults = {}, []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        path, _, reason = line.partition(":")
        path, reason = path.strip(), reason.strip()
        where = f"{LIST_NAME}:{number}"
        if not reason:
            faults.append(f'{where}: "{path}" has no reason: write "path: why no program links it"')
        elif path in entries:
            faults.append(f"{where}: {path} is listed twice (first on line {entries[path][0]}): remove this line")
        elif path not in production:
            faults.append(f"{where}: {path} is not a production source (gone, renamed or a test): remove the line")
        else:
            entries[path] = (number, reason)
    return entries, faults


# --- The build ---------------------------------------------------------------

def compiled_objects(build, root):
    """Maps each object of the build (absolute path) to its source, relative
    to root (None for a source outside it, such as a generated one)."""
    path = os.path.join(build, "compile_commands.json")
    if not os.path.exists(path):
        raise CheckError(f"{path} is missing: configure {build} with cmake first")
    with open(path, encoding="utf-8") as f:
        commands = json.load(f)
    root = os.path.realpath(root)
    objects = {}
    for entry in commands:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        if "-o" not in arguments:
            continue
        output = arguments[arguments.index("-o") + 1]
        obj = os.path.normpath(os.path.join(entry["directory"], output))
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(source, root)
        objects[obj] = None if relative.startswith("..") else relative.replace(os.sep, "/")
    return objects


def programs(build):
    """The programs of the build and their maps, from link_maps.txt."""
    path = os.path.join(build, "link_maps.txt")
    if not os.path.exists(path):
        raise CheckError(f"{path} is missing: configure {build} with cmake (cmake/SkarnholdLibrary.cmake writes it)")
    found = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip():
                name, map_path = line.split(maxsplit=1)
                found.append((name, map_path.strip()))
    if not found:
        raise CheckError(f"{path} names no program")
    return found


def read_map(map_path):
    """From a GNU ld map: the archive members the link pulled, as (archive,
    member, symbol that pulled it), and the objects it loaded directly."""
    if not os.path.exists(map_path):
        raise CheckError(f"{map_path} is missing: the maps come with a Release build; build it "
                         "(cmake -DCMAKE_BUILD_TYPE=Release, then cmake --build)")
    members, objects = [], []
    in_members, pending, memory_map = False, None, False
    with open(map_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line == ARCHIVE_MEMBERS_HEADING:
                in_members = True
            elif line == MEMORY_MAP_HEADING:
                in_members, memory_map = False, True
            elif in_members and line:
                match = MEMBER.match(line)
                if match:
                    pending, rest = (match["archive"], match["member"]), match["rest"]
                elif line[0].isspace():
                    rest = line.strip()
                else:
                    # The next heading.
                    in_members = False
                    continue
                if pending and rest:
                    reference = REFERENCE.match(rest)
                    members.append((*pending, reference["symbol"] if reference else ""))
                    pending = None
            elif memory_map:
                match = LOAD.match(line)
                if match:
                    objects.append(match["path"])
    if not memory_map:
        raise CheckError(f'{map_path}: not a map of GNU ld (no "{MEMORY_MAP_HEADING}" in it)')
    return members, objects


class MemberResolver:
    """Finds the object behind an archive member. CMake keeps the objects of
    target T of folder D in D/CMakeFiles/T.dir/ and archives them under
    their file name, so two sources of a library with the same name make
    two members of the same name: the symbol that pulled a member (or that
    a section is named after) tells which of them it is."""

    def __init__(self, build, objects):
        self.build = os.path.abspath(build)
        self.by_member = collections.defaultdict(list)
        for obj in objects:
            head, _, _ = obj.partition(os.sep + "CMakeFiles" + os.sep)
            self.by_member[(head, os.path.basename(obj))].append(obj)
        self.symbols = {}

    def defined(self, obj, demangled):
        """{symbol: nm's type letter} of what obj defines."""
        key = (obj, demangled)
        if key not in self.symbols:
            self.read_symbols([obj], demangled)
        return self.symbols[key]

    def preload(self, objs, demangled=False, batch=200):
        """Reads what each object defines with one nm per batch of them."""
        wanted = sorted(obj for obj in objs if (obj, demangled) not in self.symbols)
        for start in range(0, len(wanted), batch):
            self.read_symbols(wanted[start:start + batch], demangled)

    def read_symbols(self, objs, demangled):
        # With --print-file-name each line starts with "object: ".
        command = ["nm", "--defined-only", "--format=posix", "--print-file-name"] + (["-C"] if demangled else [])
        output = subprocess.run(command + objs, capture_output=True, text=True, check=True).stdout
        found = {obj: {} for obj in objs}
        for line in output.splitlines():
            obj, _, rest = line.partition(": ")
            match = NM_LINE.match(rest)
            if match and obj in found:
                found[obj][match[1]] = match[2]
        for obj, symbols in found.items():
            self.symbols[(obj, demangled)] = symbols

    def resolve(self, archive, member, symbol, demangled=True):
        archive = os.path.normpath(os.path.join(self.build, archive))
        folder, name = os.path.split(archive)
        target = re.sub(r"^lib(.*)\.a$", r"\1", name)
        prefix = os.path.join(folder, "CMakeFiles", target + ".dir") + os.sep
        candidates = [obj for obj in self.by_member[(folder, member)] if obj.startswith(prefix)]
        if len(candidates) > 1 and symbol:
            candidates = [obj for obj in candidates if symbol in self.defined(obj, demangled)]
        if len(candidates) != 1:
            raise CheckError(f"cannot tell which object of {archive} is its member {member} "
                             f"({len(candidates)} candidates)")
        return candidates[0]


def program_objects(build, root):
    """(objects, resolver, [(program, its map, the objects it links)]):
    objects maps each object of the build to its source (compiled_objects),
    resolver finds the object behind an archive member."""
    build = os.path.abspath(build)
    objects = compiled_objects(build, root)
    resolver = MemberResolver(build, objects)
    linked = []
    for name, map_path in programs(build):
        members, loaded = read_map(map_path)
        paths = {resolver.resolve(*member) for member in members}
        paths |= {os.path.normpath(os.path.join(build, obj)) for obj in loaded}
        linked.append((name, map_path, paths))
    return objects, resolver, linked


def linked_sources(objects, linked):
    """{program: set of the sources (relative to root) it links}."""
    return {name: {objects[p] for p in paths if objects.get(p)} for name, _, paths in linked}


# --- The check ---------------------------------------------------------------

def check(root, objects, linked, list_text):
    """The unlinked sources: returns (faults, summary lines)."""
    production = production_sources(root)
    entries, faults = read_list(list_text, set(production))
    linked = linked_sources(objects, linked)
    everywhere = set().union(*linked.values())
    for path in production:
        if path in everywhere:
            if path in entries:
                users = ", ".join(sorted(name for name, sources in linked.items() if path in sources))
                faults.append(f"{LIST_NAME}:{entries[path][0]}: {path} is linked now (by {users}): "
                              "remove the line")
        elif path not in entries:
            faults.append(f'{path}: no program links it: call it from the running client, or list it in '
                          f'{LIST_NAME} as "{path}: <why no program links it>"')
    summary = summarise(production, linked, entries)
    return faults, summary


def summarise(production, linked, entries):
    everywhere = set().union(*linked.values())
    count = sum(1 for path in production if path in everywhere)
    by_program = ", ".join(f"{name} {len(sources)}" for name, sources in sorted(linked.items()))
    lines = [f"check_linked: {count} of {len(production)} production sources linked ({by_program})"]
    not_wired = [path for path, (_, reason) in entries.items() if reason.startswith(NOT_WIRED)]
    folders = collections.Counter(path.split("/")[0] for path in not_wired)
    by_folder = ", ".join(f"{folder} {n}" for folder, n in sorted(folders.items()))
    lines.append(f"check_linked: {len(entries)} listed as unlinked, {len(not_wired)} of them "
                 f'"{NOT_WIRED}"' + (f" ({by_folder})" if by_folder else ""))
    return lines


# --- The functions the linker drops -----------------------------------------

def function_name(section):
    for prefix in TEXT_PREFIXES:
        if section.startswith(prefix):
            return section[len(prefix):]
    return None


def demangle(names):
    if not names:
        return {}
    output = subprocess.run(["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True,
                            check=True).stdout.splitlines()
    return dict(zip(names, output))


def discarded_sizes(map_path):
    """{(section, file): size} from the map's discarded input sections."""
    sizes = {}
    with open(map_path, encoding="utf-8", errors="replace") as f:
        inside, section = False, None
        for line in f:
            if line.startswith("Discarded input sections"):
                inside = True
                continue
            if inside and line.startswith("Memory Configuration"):
                break
            if not inside:
                continue
            fields = line.split()
            if len(fields) == 1 and line.startswith(" "):
                section = fields[0]
            elif len(fields) == 4 and line.startswith(" ."):
                sizes[(fields[0], fields[3])] = int(fields[2], 16)
            elif len(fields) == 3 and section and fields[1].startswith("0x"):
                sizes[(section, fields[2])] = int(fields[1], 16)
                section = None
    return sizes


def discarded_functions(map_path):
    """The function sections of archive members among the map's discarded
    input sections, as (section, file, archive, member, function's mangled
    name, size)."""
    for (section, file), size in discarded_sizes(map_path).items():
        # ld may name a section of a COMDAT group "section[group]".
        section = section.partition("[")[0]
        name = function_name(section)
        member = IN_ARCHIVE.match(file)
        if name is not None and member is not None:
            yield section, file, member["archive"], member["member"], name, size


# What nm's type letter of a dropped function says of it.
KINDS = {"T": "external", "t": "internal", "W": "inline"}
# The kinds whose functions are the file's own: each needs its reason in the
# list. An inline copy belongs to the header it comes from.
OWN_KINDS = ("external", "internal")

DROPPED_LIST_NAME = "scripts/dropped_functions.txt"
# Why a dropped function stays out, in the report's order.
INLINED, VIRTUAL, UNCALLED = "inlined where called", "virtual, no instance on a linked path", "uncalled"
CLASSES = (INLINED, VIRTUAL, UNCALLED)


def dropped_functions(build, objects, resolver, linked):
    """The functions that every program linking their object drops, from the
    maps of the build's programs (their objects compiled with a section per
    function, the programs linked with --gc-sections:
    cmake/SkarnholdLibrary.cmake), as {(source, mangled name): [size,
    kind]}; the kind is "external" (a function of the file's interface),
    "internal" (static, in an anonymous namespace, or a compiler's clone) or
    "inline" (a copy of an inline function or a template, which the linker
    also drops where another object's copy serves). `linked` is
    [(program, map, objects it links)] (program_objects)."""
    users = collections.defaultdict(set)
    for program, _, paths in linked:
        for obj in paths:
            users[obj].add(program)
    dropping, sizes = collections.defaultdict(set), collections.defaultdict(dict)
    for program, map_path, _ in linked:
        for section, _, archive, member, name, size in discarded_functions(map_path):
            obj = resolver.resolve(archive, member, name, demangled=False)
            if not objects.get(obj):
                continue
            dropping[(obj, name)].add(program)
            # A function's cold part has a section of its own, named after it.
            sizes[(obj, name)][section] = size
    dropped_everywhere = [key for key, programs_dropping in dropping.items() if programs_dropping == users[key[0]]]
    resolver.preload({obj for obj, _ in dropped_everywhere})
    dropped = {}
    for obj, name in dropped_everywhere:
        entry = dropped.setdefault((objects[obj], name), [0, "internal"])
        entry[0] += sum(sizes[(obj, name)].values())
        entry[1] = function_kind(name, resolver.defined(obj, demangled=False))
    return dropped


def function_kind(name, defined):
    """"external", "internal" or "inline" (see dropped_functions) of a
    function by its mangled name and {symbol: nm's letter} of its object."""
    base = clone_base(name)
    if base and (defined.get(base) == "W" or LIBRARY.match(base)) or LIBRARY.match(name) or THUNK.match(name):
        # A copy of an inline function or of a library's template (the
        # standard library's, the JSON library's) belongs with them, and a
        # thunk that adjusts a virtual call with the virtual function.
        return "inline"
    return KINDS.get(defined.get(name), "internal")


# --- Why a dropped function stays out ----------------------------------------

DIE = re.compile(r"^\s*<(?P<depth>\d+)><(?P<offset>[0-9a-f]+)>: Abbrev Number: \d+(?: \((?P<tag>DW_TAG_\w+)\))?")
ATTRIBUTE = re.compile(r"^\s*<[0-9a-f]+>\s+(?P<name>DW_AT_\w+)\s*:\s?(?P<value>.*)$")
# readelf's prefix of a string kept in a string table ("(indirect string,
# offset: 0x1d): name", "(indexed string: 0x3): name"), and the forms that
# --wide writes before a value ("(strp) (offset: 0x1d): name").
STRING_PREFIX = re.compile(r"^(?:\([^)]*\)\s*)+:?\s*")
DIE_REFERENCE = re.compile(r"<0x(?P<offset>[0-9a-f]+)>")
ADDRESS = re.compile(r"0x(?P<address>[0-9a-f]+)\s*$")
# A compiler's copy of a function is named after it: f.part.0, f.isra.0,
# f.constprop.0, f.cold.
# A coroutine's body and its destroyer are f.actor and f.destroy.
CLONE = re.compile(r"^(?P<base>[^.]+)\.(?:part|isra|constprop|cold|lto_priv|actor|destroy)\b")
# The mangled names of the libraries' own code: the standard library's and
# the JSON library's (a member, a constant member, a local entity of one).
LIBRARY = re.compile(r"^_ZZ?N?K?(?:St|8nlohmann|9__gnu_cxx)")
# The compiler's thunks of a virtual member (this-adjusting, virtual,
# covariant-return).
THUNK = re.compile(r"^_ZT[hvc]")
# g++ names a coroutine's body and destroyer after its frame's type, which
# is named after the coroutine: "...<length><coroutine>.Frame.actor".
COROUTINE_PART = re.compile(r"(?P<length>\d+)(?P<base>_Z[^.]*)\.Frame\.(?:actor|destroy)\b")


# The constructor and destructor variants of a class (complete, base,
# allocating, deleting): g++ describes their inlined calls by its unified
# variant (C4, D4).
STRUCTOR = re.compile(r"(?<=[A-Za-z0-9_])([CD])[0-4](?=[EI])")


def unified(key):
    """A key of a function (a mangled name, or (source, name)) with its
    constructor or destructor variant made the unified one."""
    return STRUCTOR.sub(r"\g<1>4", key) if isinstance(key, str) else key


def clone_base(name):
    """The function a compiler's copy or a coroutine's part belongs to, by
    its mangled name; None for a function of its own."""
    for match in COROUTINE_PART.finditer(name):
        digits, base = match["length"], match["base"]
        # The digits before the frame's name may end a number of the
        # mangling before them: the length is the run's tail that fits.
        if any(int(digits[start:]) == len(base) + len(".Frame") for start in range(len(digits))):
            return base
    clone = CLONE.match(name)
    return clone["base"] if clone else None

# DWARF's attribute that ties an out-of-line definition to the declaration in
# its class, which holds the name; the only place the script spells it.
DECLARATION_OF = "DW_AT_specification"
DIE_TAGS = ("DW_TAG_compile_unit", "DW_TAG_subprogram", "DW_TAG_inlined_subroutine")
KEPT_ATTRIBUTES = {"DW_AT_name", "DW_AT_comp_dir", "DW_AT_linkage_name", "DW_AT_MIPS_linkage_name",
                   DECLARATION_OF, "DW_AT_abstract_origin", "DW_AT_virtuality", "DW_AT_low_pc",
                   "DW_AT_entry_pc"}


def debug_entries(lines):
    """The compile units, functions and inlined calls of readelf's
    --debug-dump=info, as (tag, offset, {attribute: value}); a string is
    its text, a reference the offset it names, an address a number."""
    tag, offset, attributes = None, None, None
    for line in lines:
        if "Abbrev Number" in line:
            if tag:
                yield tag, offset, attributes
            match = DIE.match(line)
            tag = match["tag"] if match and match["tag"] in DIE_TAGS else None
            offset, attributes = (int(match["offset"], 16) if match else None), {}
        elif tag and "DW_AT_" in line:
            match = ATTRIBUTE.match(line)
            if not match or match["name"] not in KEPT_ATTRIBUTES:
                continue
            name, value = match["name"], match["value"].strip()
            if name in (DECLARATION_OF, "DW_AT_abstract_origin"):
                reference = DIE_REFERENCE.search(value)
                value = int(reference["offset"], 16) if reference else None
            elif name in ("DW_AT_low_pc", "DW_AT_entry_pc"):
                address = ADDRESS.search(value)
                value = int(address["address"], 16) if address else 0
            else:
                value = STRING_PREFIX.sub("", value)
            attributes["DW_AT_linkage_name" if name == "DW_AT_MIPS_linkage_name" else name] = value
    if tag:
        yield tag, offset, attributes


def inline_facts(lines, root):
    """From readelf's --debug-dump=info of a linked program: the functions
    inlined into its linked code and the virtual functions, as two sets of
    keys: a function's mangled name, or (source, name) for one described
    without it (a static function). ld zeroes the addresses of what it
    dropped, so an inlined call at address 0 is in dropped code."""
    functions, origins, source = {}, [], None
    for tag, offset, attributes in debug_entries(lines):
        if tag == "DW_TAG_compile_unit":
            path = os.path.normpath(os.path.join(attributes.get("DW_AT_comp_dir", ""),
                                                 attributes.get("DW_AT_name", "")))
            relative = os.path.relpath(path, root) if os.path.isabs(path) else path
            source = relative.replace(os.sep, "/")
        elif tag == "DW_TAG_subprogram":
            functions[offset] = (source, attributes)
        elif attributes.get("DW_AT_entry_pc", attributes.get("DW_AT_low_pc", 0)):
            origins.append(attributes.get("DW_AT_abstract_origin"))

    def key(offset):
        # The abstract instance of an inlined member function points at its
        # declaration, which holds the names.
        for _ in range(8):
            if offset not in functions:
                return None
            unit, attributes = functions[offset]
            if "DW_AT_linkage_name" in attributes:
                return attributes["DW_AT_linkage_name"]
            following = attributes.get("DW_AT_abstract_origin", attributes.get(DECLARATION_OF))
            if following is None:
                return (unit, attributes["DW_AT_name"]) if "DW_AT_name" in attributes else None
            offset = following
        return None

    inlined = {key(offset) for offset in origins} - {None}
    virtual = {key(offset) for offset, (_, attributes) in functions.items() if "DW_AT_virtuality" in attributes}
    return inlined, virtual - {None}


def program_facts(program, root):
    """(inlined, virtual, linked): the two sets of inline_facts and the
    mangled names the program defines."""
    readelf = subprocess.Popen(["readelf", "--debug-dump=info", program], stdout=subprocess.PIPE,
                               text=True, errors="replace")
    units = [0]

    def counted(lines):
        for line in lines:
            if "DW_TAG_compile_unit" in line:
                units[0] += 1
            yield line

    inlined, virtual = inline_facts(counted(readelf.stdout), root)
    if readelf.wait() != 0:
        raise CheckError(f"readelf cannot read the debug information of {program}")
    if not units[0]:
        raise CheckError(f"{program} has no description of its functions: its libraries are built with -g1 "
                         "in the g++ Release build (cmake/SkarnholdLibrary.cmake)")
    symbols = subprocess.run(["nm", "--defined-only", "--format=posix", program], capture_output=True,
                             text=True, check=True).stdout
    linked = {match[1] for match in map(NM_LINE.match, symbols.splitlines()) if match}
    return inlined, virtual, linked


def linked_facts(program_paths, root):
    """program_facts of every program, joined: a function is inlined into
    linked code, virtual or linked when it is so in any program. The
    programs are read side by side."""
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, len(program_paths))) as pool:
        facts = list(pool.map(program_facts, program_paths, [root] * len(program_paths)))
    return tuple(set().union(*parts) for parts in zip(*facts))


def require_function_sections(build):
    """The check reads the functions the linker drops from the maps: the
    production objects need a section per function."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    if not any("-ffunction-sections" in (entry.get("command") or " ".join(entry.get("arguments", [])))
               for entry in commands):
        raise CheckError(f"the objects of {build} keep each file's functions in one section: the functions the "
                         "linker drops are read from the g++ Release build (cmake/SkarnholdLibrary.cmake)")


def unqualified(demangled):
    """The name a function's description gives it: "b" of "a::b(int) const"."""
    return qualified(demangled).rpartition("::")[2]


def qualified(demangled):
    """A demangled function's name without its parameters, qualifiers and
    clone suffix: "a::b" of "a::b(int) const [clone .part.0]"."""
    text = re.sub(r"\s*\[clone [^\]]*\]", "", demangled).strip()
    text = re.sub(r"(?:\s*(?:const|volatile|&&|&|noexcept))+$", "", text)
    if text.endswith(")"):
        depth = 0
        for index in range(len(text) - 1, -1, -1):
            depth += {")": 1, "(": -1}.get(text[index], 0)
            if depth == 0:
                return text[:index]
    return text


def owners(dropped, names):
    """{key of a dropped piece of a function: key of that function}: a
    lambda of a dropped function, its std::function handler or its awaiter
    is dropped with it, and is named after it ("a::b(int)::{lambda()#1}")."""
    by_source = collections.defaultdict(list)
    for source, name in dropped:
        by_source[source].append((qualified(names.get(name, name)), name))
    found = {}
    for source, name in dropped:
        demangled, own = names.get(name, name), qualified(names.get(name, name))
        candidates = [(len(function), other) for function, other in by_source[source]
                      if function != own and function + "(" in demangled and not clone_base(other)]
        if candidates:
            found[(source, name)] = (source, max(candidates)[1])
    return found


def classify(dropped, names, inlined, virtual, linked):
    """{key of dropped: one of CLASSES}. names maps a mangled name to its
    demangled form. A compiler's copy of a function counts as the function,
    a piece of a dropped function (see owners) as that function; a copy of a
    linked function is inlined where called."""
    classes = {}
    inlined, virtual, linked = ({unified(key) for key in keys} for keys in (inlined, virtual, linked))
    for (source, name), (_, kind) in dropped.items():
        clone = clone_base(name)
        base = unified(clone or name)
        # A static function is described by its bare name only.
        keys = {base, (source, unqualified(names.get(name, name)))} if kind == "internal" else {base}
        if keys & inlined or (clone and base in linked):
            classes[(source, name)] = INLINED
        elif base in virtual:
            classes[(source, name)] = VIRTUAL
        else:
            classes[(source, name)] = UNCALLED
    for piece, owner in owners(dropped, names).items():
        classes[piece] = classes[owner]
    return classes


def read_dropped_list(text):
    """The lines of the list of the dropped functions that may stay, as
    [(line number, path pattern, function pattern, reason)], and faults. A
    line is "path function: reason": the path and the function's name
    without its parameters (a::b) may hold * and ?; "a::*" is all of a."""
    entries, faults = [], []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        head, _, reason = line.partition(": ")
        path, _, function = head.partition(" ")
        where = f"{DROPPED_LIST_NAME}:{number}"
        if not function.strip() or not reason.strip():
            faults.append(f'{where}: write "path function: why it may stay unlinked", not "{line}"')
        else:
            entries.append((number, path, function.strip(), reason.strip()))
    return entries, faults


def compare_dropped(own, names, classes, entries):
    """Matches the own dropped functions that are not inlined ({key:
    [size, kind]}) with the list's lines: returns ({line number: keys it
    covers}, faults). Each such function needs a line; each line must still
    cover one."""
    covered, faults = {number: [] for number, *_ in entries}, []
    pieces = owners(own, names)
    missing = set()
    for source, name in sorted(own, key=lambda key: (key[0], clone_base(key[1]) is not None, key[1])):
        if classes[(source, name)] == INLINED or (source, name) in pieces:
            continue
        function = qualified(names.get(name, name))
        line = next((number for number, path, pattern, _ in entries
                     if fnmatch.fnmatchcase(source, path) and fnmatch.fnmatchcase(function, pattern)), None)
        if line is None and (source, function) not in missing:
            # One fault for a function with its compiler's copies.
            missing.add((source, function))
            faults.append(f"{source}: {names.get(name, name)} ({classes[(source, name)]}, "
                          f"{own[(source, name)][1]}): no line of {DROPPED_LIST_NAME} says why it may "
                          f'stay unlinked: call it, delete it, or add "{source} {function}: <why>"')
        elif line is not None:
            covered[line] += [(source, name)] + [piece for piece, owner in pieces.items() if owner == (source, name)]
    for number, path, pattern, _ in entries:
        if not covered[number]:
            faults.append(f"{DROPPED_LIST_NAME}:{number}: {path} {pattern} covers no dropped function "
                          "(linked now, inlined, or gone): remove the line")
    return covered, faults


def report_dropped(dropped, folders, facts, list_text, largest=15):
    """The report's lines, its faults and a summary line. An inline copy is
    counted, but it belongs to the header it comes from and the linker keeps
    the copy of whichever object came first: the list covers the files' own
    functions."""
    chosen = {key: value for key, value in dropped.items() if key[0].split("/")[0] in folders}
    names = demangle(sorted({name for _, name in chosen}))
    classes = classify(chosen, names, *facts)

    def tally(keys):
        kinds = collections.Counter(chosen[key][1] for key in keys)
        size = sum(chosen[key][0] for key in keys)
        return f"{len(keys)} functions ({', '.join(f'{kinds[k]} {k}' for k in KINDS.values())}), {size} bytes"

    shown = ", ".join(f"{folder}/" for folder in folders)
    lines = [f"Functions the linker drops from every program ({shown}): {tally(list(chosen))}"]
    for folder in folders:
        in_folder = [key for key in chosen if key[0].startswith(folder + "/")]
        lines.append(f"  {folder}/: {tally(in_folder)}")
        for kind in CLASSES:
            lines.append(f"    {kind}: {tally([key for key in in_folder if classes[key] == kind])}")
    own = {key: value for key, value in chosen.items() if value[1] in OWN_KINDS}
    entries, faults = read_dropped_list(list_text)
    covered, unmatched = compare_dropped(own, names, classes, entries)
    faults += unmatched
    lines.append(f"Why their own functions that are not inlined may stay ({DROPPED_LIST_NAME}; functions, "
                 "bytes, the line):")
    for number, path, pattern, reason in sorted(entries, key=lambda entry: -len(covered[entry[0]])):
        keys = covered[number]
        lines.append(f"  {len(keys):4} {sum(own[key][0] for key in keys):7}  {path} {pattern}: {reason}")
    uncalled = [key for key in own if classes[key] == UNCALLED]
    lines.append(f"The {largest} largest uncalled of their own (bytes, kind, file, function):")
    for key in sorted(uncalled, key=lambda key: (-own[key][0], key))[:largest]:
        lines.append(f"  {own[key][0]:8}  {own[key][1]:8}  {key[0]}  {names.get(key[1], key[1])}")
    counts = collections.Counter(classes[key] for key in own)
    listed = sum(len(keys) for keys in covered.values())
    summary = [f"check_linked: {len(chosen)} functions of the production layers dropped from every program, "
               f"{len(own)} of them the files' own: {counts[INLINED]} {INLINED}, {counts[VIRTUAL]} virtual with no "
               f"instance, {counts[UNCALLED]} {UNCALLED}; {listed} kept by {len(entries)} line(s) of "
               f"{DROPPED_LIST_NAME}"]
    return lines, faults, summary


def main(argv):
    default_root = os.path.dirname(SCRIPTS)
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("build", nargs="?", help="the Release build folder (build/release)")
    parser.add_argument("--root", default=default_root, help="source root (the checkout of this script)")
    parser.add_argument("--list", help=f"list of the sources meant to stay unlinked (ROOT/{LIST_NAME})")
    parser.add_argument("--dropped-list", help="list of the dropped functions that may stay "
                        f"(ROOT/{DROPPED_LIST_NAME})")
    parser.add_argument("--dropped", action="store_true", help="print the whole report of the dropped functions")
    parser.add_argument("--folders", nargs="+", default=PRODUCTION_LAYERS,
                        help="the layers whose dropped functions are checked (every production layer)")
    args = parser.parse_args(argv[1:])
    root = os.path.abspath(args.root)
    build = os.path.abspath(args.build or os.path.join(root, "build/release"))
    try:
        with open(args.list or os.path.join(root, LIST_NAME), encoding="utf-8") as f:
            list_text = f.read()
        with open(args.dropped_list or os.path.join(root, DROPPED_LIST_NAME), encoding="utf-8") as f:
            dropped_list_text = f.read()
        objects, resolver, linked = program_objects(build, root)
        faults, summary = check(root, objects, linked, list_text)
        require_function_sections(build)
        dropped = dropped_functions(build, objects, resolver, linked)
        facts = linked_facts([map_path[:-len(".map")] for _, map_path, _ in linked], root)
        report, dropped_faults, dropped_summary = report_dropped(dropped, args.folders, facts, dropped_list_text)
        faults += dropped_faults
        summary += report if args.dropped else dropped_summary
    except (CheckError, OSError) as error:
        print(f"check_linked: {error}")
        return 1
    for fault in faults:
        print(fault)
    for line in summary:
        print(line)
    if faults:
        print(f"check_linked: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
