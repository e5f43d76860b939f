#!/usr/bin/env python3
"""Checks the arrows between the project's folders from the #include lines of its sources.

Each product file belongs to one layer; a file may include its own layer's headers and those of
the layers it stands on, never one above it, and no chain of headers runs in a circle. The
toolkit-free layers include no Qt header. Run from anywhere: it finds the tree above itself.

    python3 tests/architecture/layers.py     # prints what breaks the arrows, exits 1 if any
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Layer -> the layers it may include (besides its own). Lower layers first.
CORE = ["platform/text", "platform/pixels", "platform/glyphs", "platform/canvas",
        "platform/components", "platform/layout"]
ALLOWED = {layer: CORE[:i] for i, layer in enumerate(CORE)}
ALLOWED["Dayrule"] = CORE
ALLOWED["platform/qt/memo"] = CORE + ["platform/qt"]
ALLOWED["platform/qt"] = CORE + ["platform/qt/memo"]
ALLOWED["widget/include"] = []
ALLOWED["widget/schedule"] = ["widget/include"]
ALLOWED["widget"] = CORE + ["Dayrule", "platform/qt", "platform/qt/memo", "widget/include",
                            "widget/schedule"]
ALLOWED["qml"] = CORE + ["Dayrule", "platform/qt", "widget/include", "widget/schedule"]
ALLOWED["designer"] = ["widget/include", "widget/schedule"]
ALLOWED["demo"] = CORE + ["Dayrule", "platform/qt", "platform/qt/memo"]
TOOLKIT_FREE = set(CORE) | {"Dayrule"}
# The memo is a windowed control of the host, and the host's class registry creates memos: the
# two folders include each other's files, and the check of circles below keeps that one way per
# file.
PRODUCT = sorted(ALLOWED, key=len, reverse=True)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path):
    for layer in PRODUCT:
        if path == layer or path.startswith(layer + "/"):
            # A deeper layer of its own (platform/qt/memo) wins over its parent's.
            return layer
    return None


def resolve(including, name):
    here = os.path.dirname(including)
    for candidate in (os.path.join(here, name), name, os.path.join("widget/include", name)):
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(ROOT, candidate)):
            return candidate
    return None


def main():
    files = []
    for top in ("platform", "Dayrule", "widget", "qml", "designer", "demo"):
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for n in names:
                if n.endswith((".h", ".cpp")):
                    files.append(os.path.relpath(os.path.join(folder, n), ROOT))
    problems = []
    graph = {}
    for f in sorted(files):
        layer = layer_of(f)
        with open(os.path.join(ROOT, f), encoding="utf-8") as fh:
            text = fh.read()
        graph[f] = []
        for kind, name in INCLUDE.findall(text):
            if kind == "<":
                if layer in TOOLKIT_FREE and re.match(r"Q[A-Za-z]+$|Qt[A-Za-z]*/", name):
                    problems.append(f"{f}: a toolkit-free file includes <{name}>")
                continue
            target = resolve(f, name)
            if target is None:
                continue
            graph[f].append(target)
            t = layer_of(target)
            if t is None or t == layer:
                continue
            if t not in ALLOWED.get(layer, []):
                problems.append(f"{f} ({layer}) includes {target} ({t}), which stands above it "
                                "or beside it")
    # Circles among units: a header and the source file of the same name are one unit, so a
    # source that includes a header whose unit includes the source's own header is a circle too.
    units = {}
    for f, targets in graph.items():
        unit = os.path.splitext(f)[0]
        units.setdefault(unit, set()).update(
            os.path.splitext(t)[0] for t in targets if os.path.splitext(t)[0] != unit)
    state = {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(units.get(node, ())):
            if state.get(nxt) == 1:
                problems.append("a circle of includes: " + " -> ".join(stack[stack.index(nxt):]
                                                                      + [nxt]))
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2

    for node in sorted(units):
        if node not in state:
            visit(node, [])
    for p in problems:
        print(p)
    print(f"layers: {len(files)} files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
