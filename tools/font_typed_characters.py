#!/usr/bin/env python3
"""Writes the characters a player may type into a name beside the game's own texts: Latin-1 and
the GB 2312 set (its symbols and its 6,763 hanzi), as one text file the font subsetter reads.
    font_typed_characters.py OUT.txt
"""
import os
import sys


def main():
    chars = [chr(c) for c in range(0xA0, 0x180)]
    for lead in range(0xA1, 0xF8):
        for trail in range(0xA1, 0xFF):
            try:
                chars.append(bytes([lead, trail]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[1])), exist_ok=True)
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("".join(chars))
    return 0


if __name__ == "__main__":
    sys.exit(main())
