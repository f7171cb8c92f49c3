#!/usr/bin/env python3
"""Fails on the temporaries g++ 12 destroys twice in a co_await statement.

g++ 12 runs the destructor of some temporaries twice when they are made in
the full expression that holds a co_await, before or after it, whether or
not the coroutine suspends there (a shared_ptr loses two references, a
string is freed twice); the clang build of the sanitizers does not show
it. The forms, each compiled and run by the table in checks_test.py:

- a lambda that captures by value: inside the statement a lambda
  captures by reference or `this`;
- a conditional whose value is a class-type temporary (`ok ? x.Shared() :
  nullptr`, `ok ? name : std::string()`); a conditional of two numbers,
  two string literals or two names (an lvalue, no temporary), or with an
  address or a number arm, passes;
- an aggregate made in place with braces (`Args{text, 1}`, `{.text = t}`,
  `{text, 2}`), a standard type other than std::array excepted; an empty
  `{}` passes, as it mostly stands for a class with constructors (a
  vector, a Ref): an empty aggregate is written `Args()`;
- a call that leaves such a default argument (`Args args = {text, 1}`,
  found in any file of the tree) to the compiler.

The mend is the same for each: name the value (the callback, the
conditional's result, the aggregate) as a local before the statement and
pass it by name. A lambda body is code of its own and is not read. An
aggregate made with parentheses, or a number arm converted to a class,
cannot be told from the safe forms here and goes unseen.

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
CO_AWAIT = re.compile(r"\bco_await\b")
OPERATOR = re.compile(r"\boperator\s*$")
WORD = re.compile(r"[A-Za-z_]\w*")
SPECIFIERS = ("mutable", "constexpr", "consteval", "noexcept", "static")
CONTROL_WORDS = ("if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "noexcept", "alignas")
CONTROL = re.compile(r"\b(?:if|for|while|switch|catch)\s*$")
RETURN_TYPE = re.compile(r"->[\w\s:<>,*&]*")
CLOSERS = {"(": ")", "[": "]", "{": "}"}
OPENERS = {v: k for k, v in CLOSERS.items()}
NUMBER = re.compile(r"[-+]?(?:\d|\.\d)[\w.']*(?:[eEpP][-+]?\d+\w*)?")
CHARACTER = re.compile(r"'\s*'")
STRINGS = re.compile(r'(?:"\s*"\s*)+')
SCALAR_WORDS = ("true", "false")
NAME = re.compile(r"(?:\*\s*)?[A-Za-z_]\w*(?:\s*(?:::|\.|->)\s*[A-Za-z_]\w*)*")
ADDRESS = re.compile(r"&\s*[A-Za-z_]\w*(?:\s*(?:::|\.|->)\s*[A-Za-z_]\w*)*")
TYPE_NAME = re.compile(r"[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*\s*$")
KEYWORDS = ("return", "co_await", "co_return", "else", "do", "throw")
ASSIGN = re.compile(r"(?<![=!<>+\-*/%&|^])=(?!=)")
CALLED = re.compile(r"([A-Za-z_]\w*)\s*$")
DECLARED = re.compile(r"[\w:<>,*&\s]*[\s*&>][A-Za-z_]\w*")  # a parameter's type and name
STANDARD_CLASS = re.compile(r"std\s*::\s*(?!array\b)\w+")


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


def matching(text, at):
    """The offset of the bracket closing the one at `at`, or len(text)."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] in CLOSERS:
            depth += 1
        elif text[i] in OPENERS:
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def matching_back(text, at):
    """The offset of the bracket opening the one closing at `at`, or -1."""
    depth = 0
    for i in range(at, -1, -1):
        if text[i] in OPENERS:
            depth += 1
        elif text[i] in CLOSERS:
            depth -= 1
            if depth == 0:
                return i
    return -1


def statement_start(text, at):
    """Where the statement holding offset `at` begins: after the `;`, the
    block brace or the `if (...)` before it."""
    i = at - 1
    while i >= 0:
        c = text[i]
        if c in ")]":
            opening = matching_back(text, i)
            if c == ")" and CONTROL.search(text, 0, max(opening, 0)):
                return i + 1
            i = opening - 1
        elif c == "}":
            after = text[i + 1:at].lstrip()
            if not after or WORD.match(after):
                return i + 1  # a block ends here; a braced value goes on
            i = matching_back(text, i) - 1
        elif c in ";{":
            return i + 1
        else:
            i -= 1
    return 0


def statement_end(text, at):
    """Where the statement from `at` ends: its `;` or the bracket closing
    the condition it stands in."""
    depth = 0
    end = at
    while end < len(text):
        c = text[end]
        if c in CLOSERS:
            depth += 1
        elif c in OPENERS:
            depth -= 1
            if depth < 0:
                break
        elif c == ";" and depth == 0:
            break
        end += 1
    return end


def skip_spaces(text, i):
    while i < len(text) and text[i].isspace():
        i += 1
    return i


def lambdas(text):
    """Yields (captures, body start, body end) of each lambda in the text."""
    for intro in re.finditer(r"\[([^\[\]]*)\]", text):
        before = text[:intro.start()].rstrip()
        if before and (before[-1].isalnum() or before[-1] in "_)]["):
            continue  # a subscript or an attribute
        i = skip_spaces(text, intro.end())
        if text.startswith("(", i):
            i = skip_spaces(text, matching(text, i) + 1)
        while True:
            word = WORD.match(text, i)
            arrow = RETURN_TYPE.match(text, i)
            if word and word.group(0) in SPECIFIERS:
                i = skip_spaces(text, word.end())
            elif arrow:
                i = arrow.end()
            else:
                break
        if text.startswith("{", i):
            yield intro.group(1), i, matching(text, i)


def without_lambda_bodies(text):
    """The text with each lambda's body blanked inside its braces."""
    out = list(text)
    for _, start, end in lambdas(text):
        for k in range(start + 1, min(end, len(text))):
            if out[k] != "\n":
                out[k] = " "
    return "".join(out)


def by_value_captures(statement):
    for captures, _, _ in lambdas(statement):
        for capture in (c.strip() for c in captures.split(",")):
            if capture and not capture.startswith("&") and capture not in ("this", "*this"):
                yield f"'{capture}' is captured by value"


def arms(text, question):
    """The two arms of the conditional whose `?` is at `question`, or None."""
    nested = 0
    depth = 0
    second_end = None
    i = question + 1
    while i < len(text):
        c = text[i]
        if c in CLOSERS:
            depth += 1
        elif c in OPENERS:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and second_end is None and c == "?":
            nested += 1
        elif depth == 0 and second_end is None and c == ":":
            if text.startswith("::", i):
                i += 2
                continue
            if nested == 0:
                second_end = i
            nested -= 1
        elif depth == 0 and second_end is not None and c in ",;?":
            break
        i += 1
    if second_end is None:
        return None
    return text[question + 1:second_end].strip(), text[second_end + 1:i].strip()


def bare(arm):
    while arm.startswith("(") and matching(arm, 0) == len(arm) - 1:
        arm = arm[1:-1].strip()
    return arm


def scalar_or_lvalue(second, third):
    """Whether a conditional with these arms surely makes no class-type
    temporary: a number, truth or address arm, two string literals, or two
    names (the value is then an lvalue)."""
    second, third = bare(second), bare(third)
    for arm in (second, third):
        if NUMBER.fullmatch(arm) or arm in SCALAR_WORDS or CHARACTER.fullmatch(arm) or ADDRESS.fullmatch(arm):
            return True
    if STRINGS.fullmatch(second) and STRINGS.fullmatch(third):
        return True
    return all(NAME.fullmatch(arm) and arm != "nullptr" for arm in (second, third))


def class_conditionals(statement):
    for question in (i for i, c in enumerate(statement) if c == "?"):
        found = arms(statement, question)
        if found is not None and not scalar_or_lvalue(*found):
            second, third = (" ".join(arm.split()) for arm in found)
            yield f"'... ? {second} : {third}' may make a class-type temporary"


def type_before(text):
    """The type name that ends `text` (`Args`, `std::array<T, 2>`), or None."""
    end = len(text)
    if text.endswith(">"):
        depth = 0
        for i in range(end - 1, -1, -1):
            depth += {">": 1, "<": -1}.get(text[i], 0)
            if depth == 0:
                end = i
                break
    name = TYPE_NAME.search(text, 0, end)
    if name is None or name.group(0).split()[-1] in KEYWORDS:
        return None
    return " ".join(text[name.start():].split())


def braced_aggregates(statement):
    bodies = {start for _, start, _ in lambdas(statement)}
    for brace in (i for i, c in enumerate(statement) if c == "{" and i not in bodies):
        inside = statement[brace + 1:matching(statement, brace)].strip()
        name = type_before(statement[:brace].rstrip())
        if name is not None:
            if not STANDARD_CLASS.match(name):
                yield f"'{name}{{...}}' makes an aggregate in place"
        elif inside:
            yield "'{...}' makes an aggregate in place"


def check_statement(statement, defaults):
    scanned = without_lambda_bodies(statement)
    yield from by_value_captures(scanned)
    yield from class_conditionals(scanned)
    yield from braced_aggregates(scanned)
    yield from filled_defaults(scanned, defaults)


def top_level_parts(text):
    """The comma-separated parts of a bracket's contents."""
    parts, depth, begin = [], 0, 0
    for i, c in enumerate(text):
        if c in CLOSERS:
            depth += 1
        elif c in OPENERS:
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[begin:i])
            begin = i + 1
    parts.append(text[begin:])
    return [part for part in parts if part.strip()]


def operand_end(text, at, stops):
    """The end of the operand from `at`: the first of `stops` at its own
    depth, or a bracket closing an outer one."""
    depth = 0
    for i in range(at, len(text)):
        c = text[i]
        if c in CLOSERS:
            depth += 1
        elif c in OPENERS:
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and c in stops:
            return i
    return len(text)


def enclosing_parenthesis(text, at):
    """The offset of the unmatched `(` before `at` within its statement, or -1."""
    i = at - 1
    while i >= 0:
        c = text[i]
        if c in ")]":
            i = matching_back(text, i) - 1
        elif c == "(":
            return i
        elif c in ";{}[":
            return -1
        else:
            i -= 1
    return -1


def risky_defaults(text):
    """Yields (function, parameter index, default) for each default
    argument that would make one of the temporaries above in its caller."""
    for assign in ASSIGN.finditer(text):
        value_end = operand_end(text, assign.end(), ",;")
        value = text[assign.end():value_end].strip()
        if not any(c in value for c in "{?["):
            continue
        opening = enclosing_parenthesis(text, assign.start())
        if opening < 0:
            continue
        name = CALLED.search(text, max(0, opening - 120), opening)
        if name is None or name.group(1) in CONTROL_WORDS:
            continue
        parameters = top_level_parts(text[opening + 1:assign.start()] + " ")
        if not DECLARED.fullmatch(parameters[-1].strip()):
            continue
        if any(True for _ in check_statement(value, {})):
            yield name.group(1), len(parameters) - 1, " ".join(value.split())


def filled_defaults(statement, defaults):
    """Calls in the statement that leave a risky default to the compiler."""
    for call in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", statement):
        if call.group(1) not in defaults:
            continue
        given = len(top_level_parts(statement[call.end():matching(statement, call.end() - 1)]))
        for index, value in defaults[call.group(1)]:
            if given <= index:
                yield f"'{call.group(1)}(...)' leaves its default '{value}' to the call"
                break


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIPPED]
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, root), without_comments(f.read())


def check(root):
    texts = dict(sources(root))
    defaults = {}
    for text in texts.values():
        if "=" in text:
            for function, index, value in risky_defaults(text):
                defaults.setdefault(function, set()).add((index, value))
    defaults = {function: sorted(found) for function, found in defaults.items()}
    problems = []
    for path, text in texts.items():
        seen = set()
        for match in CO_AWAIT.finditer(text):
            if OPERATOR.search(text, 0, match.start()):
                continue
            start = statement_start(text, match.start())
            statement = text[start:statement_end(text, match.end())]
            line = text.count("\n", 0, match.start()) + 1
            for problem in check_statement(statement, defaults):
                if (start, problem) not in seen:
                    seen.add((start, problem))
                    problems.append(f"{path}:{line}: {problem} in a co_await statement")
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
        print(f"check_coroutines: {len(problems)} temporaries that g++ 12 destroys twice in co_await statements")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
