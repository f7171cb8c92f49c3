#!/usr/bin/env python3
"""Writes the TextIds accessors from the term catalogue.

Each term "CATEGORY/NAME" gives one accessor TextIds::Category::Name(): both
parts are split at underscores, empty pieces dropped, each piece written with
its first character in upper case and the rest in lower case, and joined.
"LOGIN/TID_2FA_RESENT" gives TextIds::Login::Tid2faResent().

The build stops, naming the term, when a term is malformed, repeated, would
give an accessor name another term already has, or has no English text in the
localisation tables: every accessor must have something to show.
"""

import argparse
import json
import pathlib
import re
import sys

TERM = re.compile(r"^[A-Z][A-Z0-9_]*/[A-Za-z0-9_]+$")
ENGLISH = "en"


def pascal_case(part):
    pieces = [p for p in part.split("_") if p]
    return "".join(p[0].upper() + p[1:].lower() for p in pieces)


def read_terms(path, errors):
    terms = []
    seen = set()
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        where = f"{path}:{number}"
        if not TERM.match(line):
            errors.append(f"{where}: malformed term {line!r} (expected CATEGORY/NAME)")
            continue
        if line in seen:
            errors.append(f"{where}: term {line} is listed twice")
            continue
        seen.add(line)
        terms.append(line)
    return terms


def english_texts(folder, errors):
    """Term -> English text of every Localization record under the folder."""
    texts = {}
    for path in sorted(folder.glob("*.json")):
        try:
            document = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as fault:
            errors.append(f"{path}: cannot read the localisation table: {fault}")
            continue
        entries = document.get("assets") if isinstance(document, dict) else None
        if not isinstance(entries, list):
            continue
        for entry in entries:
            if not isinstance(entry, dict) or entry.get("type") != "Localization":
                continue
            table = entry.get("data")
            terms = table.get("terms") if isinstance(table, dict) else None
            if not isinstance(terms, dict):
                continue
            for term, by_language in terms.items():
                if isinstance(by_language, dict):
                    text = by_language.get(ENGLISH)
                    if isinstance(text, str) and text:
                        texts.setdefault(term, text)
    return texts


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header(categories):
    lines = [
        "// Generated from core/text_ids/terms.txt by generate_text_ids.py: do not",
        "// edit. One accessor per term, each returning the term's text in the",
        "// current language as the localisation table has it (the empty text when",
        "// the table has none).",
        "#pragma once",
        "",
        "#include <span>",
        "#include <string>",
        "#include <string_view>",
        "",
        "namespace TextIds {",
        "",
        "// Every term of the catalogue, in catalogue order.",
        "std::span<const std::string_view> AllTerms();",
    ]
    for category, accessors in categories.items():
        lines += ["", f"namespace {category} {{"]
        for name, term in accessors:
            lines.append(f"std::string {name}();  // {term}")
        lines.append(f"}}  // namespace {category}")
    lines += ["", "}  // namespace TextIds", ""]
    return "\n".join(lines)


def source(terms, categories):
    lines = [
        "// Generated from core/text_ids/terms.txt by generate_text_ids.py: do not",
        "// edit.",
        '#include "core/text_ids/text_ids.h"',
        "",
        "#include <array>",
        "",
        '#include "core/text_ids/text_id_lookup.h"',
        "",
        "namespace TextIds {",
        "",
        "namespace {",
        "",
        f"constexpr std::array<std::string_view, {len(terms)}> kTerms = {{",
    ]
    lines += [f"    {cpp_string(term)}," for term in terms]
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "std::span<const std::string_view> AllTerms() { return kTerms; }",
    ]
    for category, accessors in categories.items():
        lines += ["", f"namespace {category} {{"]
        for name, term in accessors:
            lines.append(f"std::string {name}() {{ return core::ReadTextId({cpp_string(term)}); }}")
        lines.append(f"}}  // namespace {category}")
    lines += ["", "}  // namespace TextIds", ""]
    return "\n".join(lines)


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--terms", required=True, type=pathlib.Path)
    parser.add_argument("--localization", required=True, type=pathlib.Path)
    parser.add_argument("--header", required=True, type=pathlib.Path)
    parser.add_argument("--source", required=True, type=pathlib.Path)
    args = parser.parse_args()

    errors = []
    terms = read_terms(args.terms, errors)
    texts = english_texts(args.localization, errors)

    categories = {}
    owners = {}
    for term in terms:
        category_part, name_part = term.split("/", 1)
        category, name = pascal_case(category_part), pascal_case(name_part)
        if category == "AllTerms":
            errors.append(f"term {term}: the category name AllTerms is taken by TextIds::AllTerms()")
            continue
        if not name or name[0].isdigit():
            errors.append(f"term {term} gives no valid accessor name ({name!r})")
            continue
        other = owners.get((category, name))
        if other is not None:
            errors.append(f"terms {other} and {term} both give TextIds::{category}::{name}")
            continue
        owners[(category, name)] = term
        categories.setdefault(category, []).append((name, term))
        if term not in texts:
            errors.append(f"term {term} has no English text in {args.localization}")

    if errors:
        for error in errors:
            print(f"text ids: {error}", file=sys.stderr)
        return 1

    write_if_changed(args.header, header(categories))
    write_if_changed(args.source, source(terms, categories))
    return 0


if __name__ == "__main__":
    sys.exit(main())
