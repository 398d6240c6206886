#!/usr/bin/env python3
"""The engine's include graph points one way: no file of platform/ includes a game header, no engine
unit (a header with its source file) reaches itself through the includes of others, and no folder of
platform/ reaches itself through the includes of other folders, so the folders stack in layers.

Usage: include_graph.py REPO_ROOT
Prints each loop it finds, or else the folders layer by layer from the bottom up, and exits with 1
when the engine includes the game or any unit or folder lies in a loop."""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit_of(path):
    return str(Path(path).with_suffix(""))


def engine_graph(root):
    """Edges between the engine's units, and the game headers the engine includes."""
    edges, game_includes = {}, []
    for file in sorted((root / "platform").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        here = unit_of(file.relative_to(root))
        edges.setdefault(here, set())
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if not included.startswith("platform/"):
                if (root / included).exists():
                    game_includes.append(f"{file.relative_to(root)} includes {included}")
                continue
            there = unit_of(included)
            if there != here:
                edges[here].add(there)
    return edges, game_includes


def loops(edges):
    """The strongly connected parts of more than one node (Tarjan's algorithm, without recursion)."""
    index, low, on_stack, stack, found, counter = {}, {}, set(), [], [], [0]
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found.append(sorted(part))
    return found


def folder_of(unit):
    parts = Path(unit).parts
    return "/".join(parts[:3]) if len(parts) > 3 and parts[1] == "backends" else "/".join(parts[:2])


def folder_graph(edges):
    """The includes between platform/'s folders (each backend a folder of its own)."""
    folders = {}
    for unit, targets in edges.items():
        here = folder_of(unit)
        folders.setdefault(here, set()).update(folder_of(t) for t in targets if folder_of(t) != here)
    return folders


def layers(graph):
    """The nodes of a graph without loops by height: those that include nothing first, then each
    node one layer above the highest it includes."""
    height = {}

    def height_of(node):
        if node not in height:
            height[node] = 1 + max((height_of(t) for t in graph.get(node, ())), default=-1)
        return height[node]

    for node in graph:
        height_of(node)
    stacked = [[] for _ in range(max(height.values(), default=-1) + 1)]
    for node in sorted(graph):
        stacked[height[node]].append(node)
    return stacked


def main():
    root = Path(sys.argv[1])
    edges, game_includes = engine_graph(root)
    for line in game_includes:
        print(f"the engine includes the game: {line}")
    file_loops = loops(edges)
    for part in file_loops:
        print(f"a loop of {len(part)} files (each should include only what lies below it): {' '.join(part)}")
    folders = folder_graph(edges)
    folder_loops = loops(folders)
    for part in folder_loops:
        print(f"a loop of {len(part)} folders (each should include only folders below it): {' '.join(part)}")
    if not folder_loops:
        print("the engine's folders from the bottom up (each includes only folders of the layers before it):")
        for layer, members in enumerate(layers(folders)):
            print(f"  {layer}: {' '.join(Path(f).relative_to('platform').as_posix() for f in members)}")
    print(f"{len(edges)} engine units in {len(folders)} folders: {len(file_loops)} file loops, "
          f"{len(folder_loops)} folder loops")
    return 1 if file_loops or folder_loops or game_includes else 0


if __name__ == "__main__":
    sys.exit(main())
