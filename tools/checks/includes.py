#!/usr/bin/env python3
"""Checks that includes and QML imports point only at lower layers, and that the stand-in stays independent."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
REFERENCE = re.compile(r'^(?:#include "([a-z]+)/([^"]+)"|import Kesharo\.(\w+))', re.MULTILINE)
SHARED_WITH_STANDIN = ("platform/time/", "platform/vocabulary.h", "platform/failure.h")


def read_layers():
    """Maps each folder to its row, as the build lists them."""
    rows = re.findall(r"^zelmora_layer\((.*)\)", (ROOT / "src/CMakeLists.txt").read_text(), re.MULTILINE)
    return {entry.split(":")[0]: index for index, row in enumerate(rows) for entry in row.split()}


def references(folder):
    """Yields (file, folder that it names, path that it names)."""
    for file in sorted(folder.rglob("*")):
        if file.suffix in (".h", ".cpp", ".qml"):
            for included, rest, module in REFERENCE.findall(file.read_text()):
                yield file.relative_to(ROOT), included or module.lower(), f"{included}/{rest}" if included else module


def find_faults():
    layers = read_layers()
    for folder, row in layers.items():
        for file, target, path in references(ROOT / "src" / folder):
            if target != folder and layers.get(target, row) >= row:
                yield f"{file}: {folder} may not use {path}"
    for file, target, path in references(ROOT / "tools/standin"):
        if target != "standin" and not path.startswith(SHARED_WITH_STANDIN):
            yield f"{file}: the stand-in may not use {path}"


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or None)
