"""Ornaments of the shared widgets: the flying carpet and the spotlight."""

import math

from drawing import *


def carpet_point(across, deep):
    """A point of the rippling carpet, seen from the front and a little above; both arguments run from -1 to 1."""
    return across * (345 + 55 * deep), 88 * deep + 20 * math.sin(across * 4.4) - 34 * across * across


def carpet_band(inset):
    """The outline of the carpet, `inset` of the way in from its edge."""
    steps = [step / 16 - 1 for step in range(33)]
    wide, deep = 1 - inset * 0.4, 1 - inset
    return polygon([carpet_point(s * wide, -deep) for s in steps] + [carpet_point(-s * wide, deep) for s in steps])


def flat_star(across, deep, size, fill):
    return place(path(star(size), fill), *carpet_point(across, deep), (1, 0.48))


def flying_carpet():
    fringe = ""
    for side in (-1, 1):
        for step in range(13):
            x, y = carpet_point(side, step / 6 - 1)
            fringe += line(f"M{x:.1f} {y:.1f}q{side * 22} -4 {side * 40} 12", "#FFE9A3", 6)
    bands = [(0, "#F2C14E"), (0.06, "#B02A40"), (0.36, "#F2C14E"), (0.41, "#14307F")]
    weave = "".join(path(carpet_band(inset), colour) for inset, colour in bands)
    border = "".join(flat_star(step / 7 - 1, deep, 17, "#FFE9A3") for step in range(1, 14) for deep in (-0.79, 0.79))
    field = "".join(
        flat_star(across, 0, size, "#F2C14E") + flat_star(across, 0, size * 0.78, "#22C4BE") + flat_star(across, 0, size * 0.36, "#B02A40")
        for across, size in ((-0.55, 52), (0, 92), (0.55, 52)))
    return fringe + place(path(carpet_band(0), "#6E1226"), 0, 14) + weave + border + field


def spotlight():
    light = linear((0, "#FFF3C4", 0), (1, "#FFF3C4", 0.3))
    beams = "".join(path(polygon([(-14, 500), (-wide, -540), (wide, -540), (14, 500)]), light) for wide in (200, 150, 90))
    return beams + path(polygon([(-38, 490), (38, 490), (22, 548), (-22, 548)]), GILT) + ellipse(0, 490, 38, 10, "#FFF8E7")


def build():
    save("ui/flying_carpet", 900, 360, flying_carpet(), centred=True)
    save("ui/spotlight", 420, 1100, spotlight(), centred=True)
