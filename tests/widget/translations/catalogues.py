#!/usr/bin/env python3
"""Checks that the widget's catalogues hold every text the sources translate, and translate it.

Runs Qt's lupdate over the sources into a scratch catalogue and compares its messages (context,
source text, disambiguation) with those of each catalogue given: a text the sources have and a
catalogue lacks, a text a catalogue still has that the sources dropped, and a translation left
unfinished, empty or without a placeholder of its source ("%1") all fail. The fix for the first
two is the target dayrule_widget_lupdate; then translate what it marked unfinished.

    catalogues.py --lupdate <lupdate> --catalogue <ts>... -- <source>...
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    """{(context, source, comment): (translation or None, its type)} of a .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            found[key] = (translation.text if translation is not None else None,
                          translation.get("type") if translation is not None else None)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--catalogue", action="append", required=True)
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        r = subprocess.run([args.lupdate, "-silent", "-locations", "none", *args.sources,
                            "-ts", fresh], capture_output=True, text=True)
        if r.returncode != 0:
            print(r.stdout + r.stderr, file=sys.stderr)
            return 1
        wanted = set(messages(fresh))

    problems = []
    if not wanted:
        problems.append("the sources translate nothing: lupdate found no text")
    for catalogue in args.catalogue:
        name = os.path.basename(catalogue)
        have = messages(catalogue)
        for key in sorted(wanted - set(have)):
            problems.append(f"{name}: lacks {key[0]} \"{key[1]}\"")
        for key, (text, kind) in sorted(have.items()):
            if key not in wanted:
                if kind not in ("obsolete", "vanished"):
                    problems.append(f"{name}: holds {key[0]} \"{key[1]}\", which no source has")
                continue
            if name == "dayrule.ts":
                continue  # the catalogue without translations
            if kind == "unfinished" or not text:
                problems.append(f"{name}: {key[0]} \"{key[1]}\" is not translated")
                continue
            for placeholder in set(re.findall(r"%\d", key[1])):
                if placeholder not in text:
                    problems.append(f"{name}: {key[0]} \"{key[1]}\" lost {placeholder}")
    for p in problems:
        print(p)
    print(f"catalogues: {len(wanted)} texts, {len(args.catalogue)} catalogues, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
