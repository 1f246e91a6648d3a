#!/usr/bin/env python3
"""Prints the include circles that cross a folder; exits 1 while there is one.

A unit is a header and its source (foo.h + foo.cpp) and counts as one node. An edge goes from
a unit to every unit one of its files includes with quotes. The circles are the strongly
connected components of more than one unit (or a unit that includes itself); a circle crosses
a folder when its units lie in more than one directory. A `detail` folder is the private part of
the folder above it and counts as that folder. Circles inside one folder are allowed and listed
with --all.

    tools/include_circles.py [--root DIR] [--all] [--trees game app server]

--trees reads only the named top folders (includes into the others are left out; the engine
never includes the game, so no circle runs through both).
"""
import argparse
import os
import re
import sys

TREES = ("engine", "game", "app", "server")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def unit_of(path):
    return os.path.splitext(path)[0]


def folder_of(unit):
    folder = os.path.dirname(unit)
    return os.path.dirname(folder) if os.path.basename(folder) == "detail" else folder


def read_graph(root, trees=TREES):
    files = []
    for tree in trees:
        for base, _, names in os.walk(os.path.join(root, tree)):
            for name in names:
                if name.endswith(SUFFIXES):
                    files.append(os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/"))
    known = set(files)
    edges = {unit_of(f): set() for f in files}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        here = os.path.dirname(f)
        for inc in INCLUDE.findall(text):
            for candidate in (os.path.normpath(os.path.join(here, inc)).replace(os.sep, "/"), inc):
                if candidate in known:
                    target = unit_of(candidate)
                    if target != unit_of(f) or candidate == f:
                        edges[unit_of(f)].add(target)
                    break
    return edges


def components(edges):
    """Tarjan's algorithm, iterative (the graph is deep enough to reach Python's recursion limit)."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges[nxt]))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    comp.append(top)
                    if top == node:
                        break
                if len(comp) > 1 or node in edges[node]:
                    out.append(sorted(comp))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--all", action="store_true", help="also list the circles inside one folder")
    parser.add_argument("--trees", nargs="+", default=list(TREES), choices=TREES, help="top folders to read")
    args = parser.parse_args()
    edges = read_graph(os.path.abspath(args.root), args.trees)
    circles = components(edges)
    crossing = [c for c in circles if len({folder_of(u) for u in c}) > 1]
    for c in circles:
        folders = sorted({folder_of(u) for u in c})
        if len(folders) == 1 and not args.all:
            continue
        kind = "crosses " + ", ".join(folders) if len(folders) > 1 else "inside " + folders[0]
        print(f"circle of {len(c)} units, {kind}:")
        for u in c:
            inside = sorted(t for t in edges[u] if t in c)
            print(f"  {u} -> {', '.join(os.path.basename(t) for t in inside)}")
    print(f"{len(crossing)} circle(s) across folders, {len(circles) - len(crossing)} inside one folder")
    return 1 if crossing else 0


if __name__ == "__main__":
    sys.exit(main())
