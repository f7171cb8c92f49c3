#!/usr/bin/env python3
"""Prints the table of the slots through which a lower layer reaches what a
higher one builds, read from the production code, so that it cannot go
stale as a hand-kept table does.

A slot is
- an engine seat: a function `Slot<I>& NameSlot(engine::Engine& engine);`
  declared at a namespace's level of a header;
- a member `Slot<I> name;` of a class (a set of slots such as
  `ManagerSlots`, or a manager's own seat for a later room);
- a place of the persistent root: a member `engine::Ref<Manager> m_X;` or
  `engine::Ref<engine::Component> m_X;` of one of PLACE_OWNERS, which a
  layer's registration takes with `shell::ReplaceManager`.

For each it prints the interface, where it is declared, who fills it (the
function around each `.Fill(` of the slot, `FillPersistentUiSlot(&C::m)`
or `ReplaceManager(place, …)` of the place) and the comment written above
its declaration (or after it on its line). A member's owner is told apart
from another owner's member of the same name by the owner's name or one of
its accessors (a function returning `Owner&` or `Owner*`) on the filling
line or on the line that declares the filled variable; a fill it cannot
tell apart is left out rather than guessed.

    scripts/list_slots.py [ROOT]

Prints a Markdown table, one row per slot, by layer bottom to top, then by
file and line.
"""

import os
import re
import sys

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, SCRIPTS)

import check_layers  # noqa: E402
import check_lookups  # noqa: E402

PLACE_OWNERS = {"PersistentManagers"}

NAMESPACE = re.compile(r"^namespace (\w+) \{")
NAMESPACE_END = re.compile(r"^\}(?!;)")
CLASS = re.compile(r"^(?:class|struct) (\w+)\b([^;]*)$")
BASE = re.compile(r"\bpublic\s+(?:[\w]+::)*(\w+)")
CLASS_END = re.compile(r"^\};")
SEAT = re.compile(r"^Slot<([\w:]+)>& (\w+)\(engine::Engine&[^)]*\);")
MEMBER = re.compile(r"^\s+Slot<([\w:]+)> (\w+);(?:\s*//\s*(.*))?$")
PLACE = re.compile(r"^\s+engine::Ref<(Manager|engine::Component)> (m_\w+);(?:\s*//\s*(.*))?$")
COMMENT = re.compile(r"^\s*//\s?(.*)$")
ACCESSOR = re.compile(r"^(?:[\w:]+::)?(\w+)\s*[&*]\s*(\w+)\(")
DEFINITION = re.compile(r"^(?!\s)(?!//|#|\}|namespace\b|template\b|class\b|struct\b|using\b|static_assert\b)"
                        r"[^(;]*?\b([A-Za-z_][\w:]*)\s*\(")

SEAT_FILL = re.compile(r"\b(\w+)\((?:[^()]|\([^()]*\))*\)\.Fill\(")
MEMBER_FILL = re.compile(r"(?:(\w+|\))\s*(?:\.|->))?\b(\w+)\.Fill\(")
MEMBER_SET = re.compile(r"(?:(\w+|\))\s*(?:\.|->))?\b(m_\w+)\s*=(?!=)")
FILL_CALL = re.compile(r"\bFill\w*\(\s*(?:(\w+)\s*(?:\.|->))?(m_\w+)\s*,")
POINTER_FILL = re.compile(r"\bFill\w*Slot\(&(?:[\w:]*::)?(\w+)::(\w+)\)")
PLACE_FILL = re.compile(r"\bReplaceManager\(\s*([\w.]+)\s*,")


def cell(text):
    return text.replace("|", "\\|")


def comment_above(lines, at):
    """The // comment lines right above line `at` (0-based), joined."""
    found = []
    i = at - 1
    while i >= 0:
        match = COMMENT.match(lines[i])
        if not match:
            break
        found.append(match.group(1).strip())
        i -= 1
    return " ".join(reversed(found))


def declarations(root, headers):
    """The slots and places the headers declare, and the names that reach
    each class: its accessors and the classes derived from it."""
    slots = []
    accessors = {}
    derived = {}
    for relpath in headers:
        lines = check_lookups.read_lines(root, relpath)
        namespaces = []
        owner = None
        for at, line in enumerate(lines):
            if match := NAMESPACE.match(line):
                if "}" not in line:
                    namespaces.append(match.group(1))
                continue
            if owner is None and NAMESPACE_END.match(line) and namespaces:
                namespaces.pop()
                continue
            if owner is None and (match := CLASS.match(line)):
                owner = match.group(1)
                head = match.group(2)
                for following in lines[at + 1:at + 8]:
                    if "{" in head:
                        break
                    head += " " + following
                for base in BASE.findall(head.split("{")[0]):
                    derived.setdefault(base, set()).add(owner)
                continue
            if owner is not None and CLASS_END.match(line):
                owner = None
                continue
            if owner is None:
                if match := SEAT.match(line):
                    prefix = "::".join(namespaces)
                    name = f"{prefix}::{match.group(2)}" if prefix else match.group(2)
                    slots.append({"kind": "seat", "key": match.group(2), "name": name,
                                  "interface": match.group(1), "file": relpath, "line": at + 1,
                                  "comment": comment_above(lines, at), "fillers": []})
                elif match := ACCESSOR.match(check_lookups.code_of(line)):
                    accessors.setdefault(match.group(1), set()).add(match.group(2))
                continue
            member = MEMBER.match(line)
            place = PLACE.match(line) if owner in PLACE_OWNERS else None
            if member or place:
                match = member or place
                comment = match.group(3) or comment_above(lines, at)
                slots.append({"kind": "member" if member else "place", "key": match.group(2),
                              "owner": owner, "name": f"{owner}::{match.group(2)}",
                              "interface": match.group(1), "file": relpath, "line": at + 1,
                              "comment": comment.strip(), "fillers": []})
    # A member is reached through the classes that derive from its owner as
    # well (a handler through its `Refs`).
    for base, classes in derived.items():
        accessors.setdefault(base, set()).update(classes)
    return slots, accessors


def enclosing_function(lines, at):
    """The name of the function whose definition holds line `at`."""
    for i in range(at, -1, -1):
        match = DEFINITION.match(lines[i])
        if match:
            return match.group(1)
    return None


def declaring_line(lines, at, variable):
    """The nearest line at or above `at` that declares `variable`."""
    declares = re.compile(rf"(?:[\w>]\s*[&*]\s*|[\w>]\s+){re.escape(variable)}\s*(?:=(?!=)|[(;,){{])")
    for i in range(at, -1, -1):
        if declares.search(lines[i]):
            return lines[i]
    return ""


def owner_named(candidates, text, accessors):
    """The one candidate whose owner or an accessor of it `text` names."""
    named = [slot for slot in candidates
             if any(re.search(rf"\b{re.escape(word)}\b", text)
                    for word in {slot["owner"]} | accessors.get(slot["owner"], set()))]
    return named[0] if len(named) == 1 else None


def resolve_member(candidates, receiver, lines, at, accessors, strict=False):
    """The member among `candidates` that `receiver.member` names on line
    `at`. Unless `strict`, a name that only one class declares is that
    class's member; otherwise the owner must be named (a bare member by the
    class of the function around it)."""
    if len(candidates) == 1 and not strict:
        return candidates[0]
    if not candidates:
        return None
    if receiver is None:
        function = enclosing_function(lines, at) or ""
        owner = function.split("::")[-2] if "::" in function else ""
        own = [slot for slot in candidates
               if owner == slot["owner"] or owner in accessors.get(slot["owner"], set())]
        return own[0] if len(own) == 1 else None
    context = lines[at]
    if receiver != ")":
        context += "\n" + declaring_line(lines, at, receiver)
    return owner_named(candidates, context, accessors)


def add_filler(slot, function, relpath):
    filler = f"`{function}` (`{relpath}`)" if function else f"`{relpath}`"
    if filler not in slot["fillers"]:
        slot["fillers"].append(filler)


def find_fillers(root, sources, slots, accessors):
    seats = {slot["key"]: slot for slot in slots if slot["kind"] == "seat"}
    members = {}
    places = {}
    for slot in slots:
        if slot["kind"] == "member":
            members.setdefault(slot["key"], []).append(slot)
        elif slot["kind"] == "place":
            places.setdefault(slot["key"], []).append(slot)
    for relpath in sources:
        lines = check_lookups.read_lines(root, relpath)
        for at, line in enumerate(lines):
            code = check_lookups.code_of(line)
            if "Fill" not in code and "ReplaceManager" not in code and "=" not in code:
                continue
            found = []
            for match in SEAT_FILL.finditer(code):
                if match.group(1) in seats:
                    found.append(seats[match.group(1)])
            for match in MEMBER_FILL.finditer(code):
                candidates = members.get(match.group(2), [])
                if not candidates and match.group(1) is None:
                    # A local reference to a seat: `auto& slot = XSlot(engine);`.
                    declared = declaring_line(lines, at - 1, match.group(2))
                    found += [seats[name] for name in re.findall(r"\b(\w+)\(", declared) if name in seats]
                    continue
                slot = resolve_member(candidates, match.group(1), lines, at, accessors)
                if slot is not None:
                    found.append(slot)
            for pattern in (MEMBER_SET, FILL_CALL):
                for match in pattern.finditer(code):
                    slot = resolve_member(members.get(match.group(2), []) + places.get(match.group(2), []),
                                          match.group(1), lines, at, accessors, strict=True)
                    if slot is not None:
                        found.append(slot)
            for match in POINTER_FILL.finditer(code):
                slot = owner_named(members.get(match.group(2), []), match.group(1), accessors)
                if slot is not None:
                    found.append(slot)
            for match in PLACE_FILL.finditer(code):
                target = match.group(1)
                if "." not in target:
                    target = declaring_line(lines, at - 1, target)
                name = re.search(r"\b(m_\w+)\b", target)
                if name is not None and len(places.get(name.group(1), [])) == 1:
                    found.append(places[name.group(1)][0])
            for slot in {id(slot): slot for slot in found}.values():
                add_filler(slot, enclosing_function(lines, at), relpath)


def layer_rank(relpath):
    layer = relpath.split("/")[0]
    order = check_layers.LAYERS
    return order.index(layer) if layer in order else len(order)


def table(root):
    layers = [layer for layer in check_layers.LAYERS if os.path.isdir(os.path.join(root, layer))]
    sources = check_lookups.source_files(root, layers)
    headers = [relpath for relpath in sources if relpath.endswith(".h")]
    slots, accessors = declarations(root, headers)
    find_fillers(root, sources, slots, accessors)
    slots.sort(key=lambda slot: (layer_rank(slot["file"]), slot["file"], slot["line"]))
    rows = ["| slot | interface | declared in | filled in | comment |", "|---|---|---|---|---|"]
    for slot in slots:
        rows.append("| " + " | ".join([
            f"`{slot['name']}`",
            f"`{slot['interface']}`",
            f"`{slot['file']}:{slot['line']}`",
            "; ".join(slot["fillers"]) or "—",
            cell(slot["comment"]) or "—",
        ]) + " |")
    return rows


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(SCRIPTS)
    print("\n".join(table(root)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
