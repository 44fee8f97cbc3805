#!/usr/bin/env python3
"""Draws the art and synthesises the sounds: build.py [area...], every area when none is named."""

import importlib
import sys
from pathlib import Path


def main(wanted):
    areas = sorted(script.stem for script in Path(__file__).parent.glob("*.py") if script.stem != "build")
    unknown = [area for area in wanted if area not in areas]
    if unknown:
        sys.exit(f"Unknown area {', '.join(unknown)}; choose from {', '.join(areas)}.")
    for area in wanted or areas:
        importlib.import_module(area).build()


if __name__ == "__main__":
    main(sys.argv[1:])
