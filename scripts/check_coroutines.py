#!/usr/bin/env python3
"""Fails on a lambda that captures by value inside a co_await expression.

g++ 12 destroys such a closure twice when the coroutine resumes (a captured
shared_ptr loses two references, a captured string is freed twice), and
the clang build of the sanitizers does not show it. Inside the expression
a lambda captures by reference or `this` only; a callback that must keep
copies is made as a named local first and passed by name.

    scripts/check_coroutines.py [ROOT]

With --frames it prints instead, one a line, every .cpp file whose unit
holds a coroutine: one of its own, or one of a project header it includes
(directly or through other project headers). clang 14 cannot emit some
coroutine frames under the function-type check of indirect calls, so the
sanitizer build compiles these files without that check
(cmake/SkarnholdLibrary.cmake).

    scripts/check_coroutines.py --frames [ROOT]
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp")
SKIPPED = {"build", ".git", "fuzz"}
CAPTURES = re.compile(r"\[([^\[\]]*)\]\s*(?:\(|\{|mutable\b|->)")


def without_comments(text):
    """The text with comments and string literals blanked (newlines kept)."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def awaited_expressions(text):
    """Yields (offset, text) of every co_await operand, up to its ';'."""
    for match in re.finditer(r"\bco_await\b", text):
        depth = 0
        end = match.end()
        while end < len(text):
            c = text[end]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
                if depth < 0:
                    break
            elif c == ";" and depth == 0:
                break
            end += 1
        yield match.start(), text[match.end():end]


def by_value_captures(expression):
    for lam in CAPTURES.finditer(expression):
        for capture in (c.strip() for c in lam.group(1).split(",")):
            if capture and not capture.startswith("&") and capture not in ("this", "*this"):
                yield capture


def check(root):
    problems = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIPPED]
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = without_comments(f.read())
            for offset, expression in awaited_expressions(text):
                for capture in by_value_captures(expression):
                    line = text.count("\n", 0, offset) + 1
                    problems.append(f"{os.path.relpath(path, root)}:{line}: '{capture}' is captured by value "
                                    "inside a co_await expression")
    return problems


# `operator co_await` makes a type awaitable; it is no coroutine itself.
COROUTINE_KEYWORD = re.compile(r"(?<!operator )\bco_(?:await|yield|return)\b")
PROJECT_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)


def coroutine_units(root):
    """The .cpp files (relative paths, sorted) whose unit holds a coroutine."""
    holds = {}
    includes = {}
    for folder, dirs, files in os.walk(root):
        # The fuzz targets are compiled too: only build output is skipped.
        dirs[:] = [d for d in dirs if d not in ("build", ".git")]
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(folder, name), root)
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            holds[path] = COROUTINE_KEYWORD.search(without_comments(text)) is not None
            includes[path] = [os.path.normpath(i) for i in PROJECT_INCLUDE.findall(text)]

    def resolved(path, include):
        # From the root, as the project writes them, or beside the file.
        beside = os.path.normpath(os.path.join(os.path.dirname(path), include))
        return include if include in holds else beside

    def reaches_coroutine(path, seen):
        if path in seen or path not in holds:
            return False
        seen.add(path)
        return holds[path] or any(reaches_coroutine(resolved(path, i), seen) for i in includes[path])

    return sorted(p for p in holds if p.endswith(".cpp") and reaches_coroutine(p, set()))


def main(argv):
    args = argv[1:]
    frames = "--frames" in args
    args = [a for a in args if a != "--frames"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if frames:
        for path in coroutine_units(root):
            print(path)
        return 0
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_coroutines: {len(problems)} capture(s) by value in co_await expressions")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
