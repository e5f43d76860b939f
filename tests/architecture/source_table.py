#!/usr/bin/env python3
"""Checks that the README's table of the source names every folder and every source file.

Each product folder that holds sources must have a row of its own, `folder/` in its first cell,
and every source file in it (its name without the extension, so `Labels` covers Labels.h and
Labels.cpp) must appear in that row's text. The tests mirror the product's folders, test file by
source file, so each test folder need only be named, `folder/`, somewhere in the table. Run from
anywhere.

    python3 tests/architecture/source_table.py     # prints what the table misses, exits 1 if any
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOPS = ("platform", "Dayrule", "widget", "designer", "qml", "demo", "examples", "bench", "fuzz",
        "tests", "scripts", "cmake")
SOURCE = (".h", ".cpp", ".qml", ".py", ".sh", ".cmake", ".ui", ".in")
# Folders whose files are data, not source: seed inputs, translations, images.
SKIP = ("fuzz/corpus", "widget/translations", "docs", "tests/e2e/__pycache__")


def table_rows(readme):
    text = open(readme, encoding="utf-8").read()
    start = text.index("## Layout of the source")
    end = text.index("\n## ", start + 1)
    rows = {"": text[start:end]}
    for line in text[start:end].splitlines():
        cells = line.split("|")
        if len(cells) < 3:
            continue
        m = re.fullmatch(r"\s*`([^`]+)/`\s*", cells[1])
        if m:
            rows[m.group(1)] = line
    return rows


def main():
    rows = table_rows(os.path.join(ROOT, "README.md"))
    table = rows.pop("")
    problems = []
    for top in TOPS:
        for folder, dirs, names in os.walk(os.path.join(ROOT, top)):
            dirs.sort()
            rel = os.path.relpath(folder, ROOT)
            if any(rel == s or rel.startswith(s + "/") for s in SKIP):
                continue
            stems = sorted({os.path.splitext(n)[0] for n in names if n.endswith(SOURCE)
                            and n != "CMakeLists.txt"})
            if not stems:
                continue
            if rel == "tests" or rel.startswith("tests/"):
                if f"`{rel}/`" not in table:
                    problems.append(f"the table does not name `{rel}/`")
                continue
            row = rows.get(rel)
            if row is None:
                problems.append(f"no row for `{rel}/`")
                continue
            for stem in stems:
                if not re.search(r"(?<![A-Za-z0-9_])" + re.escape(stem) + r"(?![A-Za-z0-9_])",
                                 row):
                    problems.append(f"`{rel}/` does not name {stem}")
    for p in problems:
        print(p)
    print(f"source table: {len(rows)} rows, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
