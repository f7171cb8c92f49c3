#!/usr/bin/env python3
"""Fails on a lambda that captures by value inside a co_await expression.

g++ 12 destroys such a closure twice when the coroutine resumes (a captured
shared_ptr loses two references, a captured string is freed twice), and
the clang build of the sanitizers does not show it. Inside the expression
a lambda captures by reference or `this` only; a callback that must keep
copies is made as a named local first and passed by name.

    scripts/check_coroutines.py [ROOT]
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


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_coroutines: {len(problems)} capture(s) by value in co_await expressions")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
