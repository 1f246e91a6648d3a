#!/usr/bin/env python3
"""Cuts the game's font down to the characters it can show, for the browser build.

The characters are every one in the shipped tables and in the string literals of the game's
code, plus printable ASCII and the full-width punctuation that numbers and names are written
with. After subsetting, every character of every shipped text is looked up in the new font;
one that has no glyph fails the build with the file it came from.
"""
import argparse
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT_SUFFIXES = (".txt",)
CODE_SUFFIXES = (".cpp", ".h")
# Characters the code builds at run time (numbers, signs, spacing) that no literal may show.
EXTRA = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u00d7\u2026\u2013\u2014\u2018\u2019\u201c\u201d\u3000\u3001\u3002\uff01\uff08\uff09\uff0c\uff1a\uff1b\uff1f\u00b7"
LITERAL = re.compile(r'u8?"((?:[^"\\\n]|\\.)*)"|"((?:[^"\\\n]|\\.)*)"')


def shown(ch):
    cp = ord(ch)
    return cp >= 0x20 and cp != 0x7F and not (0xD800 <= cp <= 0xDFFF) and cp not in (0xFEFF, 0x200B)


def collect(paths):
    """Characters per source file: whole table files, string literals of code files."""
    found = {}
    for root in paths:
        for folder, _, files in os.walk(root):
            for name in sorted(files):
                path = os.path.join(folder, name)
                if name.endswith(TEXT_SUFFIXES):
                    with open(path, encoding="utf-8-sig") as f:
                        text = f.read()
                elif name.endswith(CODE_SUFFIXES):
                    with open(path, encoding="utf-8") as f:
                        source = f.read()
                    # Comments are not shown; only literals.
                    text = "".join((m.group(1) or m.group(2) or "") for m in LITERAL.finditer(source))
                else:
                    continue
                chars = {c for c in text if shown(c) and ord(c) > 0x7E}
                if chars:
                    found[path] = chars
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", required=True)
    parser.add_argument("--face", type=int, default=0)
    parser.add_argument("--out", required=True)
    parser.add_argument("--texts", nargs="+", required=True)
    args = parser.parse_args()

    per_file = collect(args.texts)
    wanted = set(EXTRA)
    for chars in per_file.values():
        wanted |= chars
    # The tables hold every text a player sees; code literals are keys, log lines and names, of
    # which the font keeps what it has.
    shipped = {path: chars for path, chars in per_file.items() if path.endswith(TEXT_SUFFIXES)}

    if args.font.lower().endswith((".ttc", ".otc")):
        font = TTCollection(args.font).fonts[args.face]
    else:
        font = TTFont(args.font)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    font.save(tmp)

    # The check: the font as it ships must draw every character a shipped text uses.
    cmap = TTFont(tmp).getBestCmap() or {}
    missing = {}
    for path, chars in shipped.items():
        lacking = sorted(c for c in chars if ord(c) not in cmap)
        if lacking:
            missing[path] = lacking
    if missing:
        os.remove(tmp)
        for path, lacking in sorted(missing.items()):
            shown_chars = " ".join("%s(U+%04X)" % (c, ord(c)) for c in lacking[:20])
            print("%s: no glyph in the font for %s%s" % (path, shown_chars, " ..." if len(lacking) > 20 else ""),
                  file=sys.stderr)
        print("font subset: %d file(s) need glyphs the font lacks" % len(missing), file=sys.stderr)
        return 1
    os.replace(tmp, args.out)
    print("font subset: %d characters, %d bytes" % (len(cmap), os.path.getsize(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
