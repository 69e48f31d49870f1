#!/usr/bin/env python3
"""Checks that the includes under src/ point one way.

usage: check_includes.py [SOURCE_FOLDER]

    base <- formats, db, os <- ui <- report <- schema <- lib <- rules <- sample, screens <- common <- forms <- mainwin <- shell

A folder includes itself and what stands to its left. The modules' rules may include each other, but in no cycle;
a module's forms include no other module's forms. Only ui, os, report and what stands right of the rules know widgets.
"""

import graphlib
import os
import re
import sys
from pathlib import Path

# From the bottom up. "*" stands for a module.
LAYERS = [["platform/base"], ["platform/formats", "platform/db", "platform/os"], ["platform/ui"], ["platform/report"],
          ["schema"], ["lib"], ["*/rules"], ["sample", "screens"], ["common"], ["*/forms"], ["mainwin"], ["shell"]]
RANKS = {kind: rank for rank, kinds in enumerate(LAYERS) for kind in kinds}
WITHOUT_WIDGETS = {"platform/base", "platform/formats", "platform/db", "schema", "lib", "*/rules", "sample"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
WIDGET_HEADERS = {path.name for path in Path("/usr/include").glob("*/qt6/QtWidgets/*")}


def place_of(path):
    """Gives the folder that a path under src/ belongs to and its kind in LAYERS, or two Nones."""
    first, second = (path.split("/") + [""])[:2]
    for folder, kind in [(first, first), (f"{first}/{second}",) * 2, (f"{first}/{second}", f"*/{second}")]:
        if kind in RANKS:
            return folder, kind
    return None, None


def includes_of(path, source):
    """Gives (line number, header, whether it is ours); ours are named from src/."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if match := INCLUDE.match(line):
            bracket, header = match.groups()
            if bracket == '"' and (path.parent / header).exists():
                header = Path(os.path.relpath(path.parent / header, source)).as_posix()
            yield number, header, bracket == '"' or (source / header).is_file()


def objection(folder, kind, header, ours):
    """Says why `folder` may not include `header`, if it may not."""
    if not ours:
        is_widget = header.startswith("QtWidgets") or header in WIDGET_HEADERS
        return f"{folder} knows no widgets" if is_widget and kind in WITHOUT_WIDGETS else None
    other, other_kind = place_of(header)
    if not other:
        return "it belongs to no layer"
    if other == folder or kind == other_kind == "*/rules":
        return None
    if other_kind == "platform/ui" and kind in WITHOUT_WIDGETS:
        return f"{folder} knows no widgets"
    if other_kind == "*/forms" and RANKS[kind] <= RANKS[other_kind]:
        return "another module's forms are reached through screens/"
    return f"{other} does not stand below {folder}" if RANKS[other_kind] >= RANKS[kind] else None


def cycle_in(uses):
    """`uses` maps a folder to those that it includes, each with an example. Describes a cycle, if there is one."""
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        cycle = error.args[1][::-1]
        examples = [f"    {uses[user][used]}" for user, used in zip(cycle, cycle[1:])]
        return "\n".join([f"error: the rules form a cycle: {' -> '.join(cycle)}", *examples])
    return None


def problems_in(source):
    rule_uses = {}
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        name = path.relative_to(source).as_posix()
        folder, kind = place_of(name)
        if not folder:
            yield f"src/{name}: error: the file belongs to no layer"
            continue
        for number, header, ours in includes_of(path, source):
            other, other_kind = place_of(header)
            if reason := objection(folder, kind, header, ours):
                yield f"src/{name}:{number}: error: may not include {header}: {reason}"
            elif kind == other_kind == "*/rules" and other != folder:
                rule_uses.setdefault(folder, {}).setdefault(other, f"src/{name}:{number} includes {header}")
    if cycle := cycle_in(rule_uses):
        yield cycle


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    if not WIDGET_HEADERS:
        print("warning: Qt's widget headers were not found, so their use is not checked", file=sys.stderr)
    sys.exit("\n".join(problems_in(source)) or 0)


if __name__ == "__main__":
    main()
