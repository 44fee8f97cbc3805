#!/usr/bin/env python3
"""Runs clang-tidy over each unit of build/test that holds a coroutine."""

import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build/test"


def holds_coroutine(unit):
    text = unit.read_text()
    members = re.findall(r'^#include "(/.*\.cpp)"', text, re.MULTILINE) if unit.name.startswith("unity_") else []
    return any(re.search(r"\bco_(await|return)\b", source) for source in [text, *(Path(m).read_text() for m in members)])


def check(unit):
    command = ["clang-tidy-19", "--quiet", f"--config-file={ROOT / '.clang-tidy'}", "-p", BUILD, unit]
    result = subprocess.run(command, capture_output=True, text=True)
    return (result.stdout or result.stderr) if result.returncode else ""


if __name__ == "__main__":
    units = {Path(entry["file"]) for entry in json.loads((BUILD / "compile_commands.json").read_text())}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        findings = pool.map(check, sorted(unit for unit in units if unit.exists() and holds_coroutine(unit)))
    sys.exit("".join(findings) or None)
