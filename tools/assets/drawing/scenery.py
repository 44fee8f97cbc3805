"""Buildings, plants and skies. A building or a plant stands on the origin."""

import random

from .objects import *

WINDOW_LIGHT = linear("#FFF2B8", SAFFRON)


def stars(count, w, h, seed=1):
    """Scattered over a box that is centred on the origin."""
    chance = random.Random(seed)
    return "".join(place(sparkle(3 + chance.random() * 5, PALE_GOLD), (chance.random() - 0.5) * w,
                         (chance.random() - 0.5) * h)
                   for _ in range(count))


def moon(radius):
    return (glow(radius * 2.6, IVORY, 0.4)
            + place(path("M4 -20A20 20 0 1 0 19 8A17 17 0 0 1 4 -20Z", IVORY), scale=radius / 20))


def sun(radius):
    return glow(radius * 3.4, "#FFE9A0") + circle(0, 0, radius, "#FFF6D2")


def cloud(width, colour=WHITE, opacity=0.7):
    outline = "M-50 0Q-50 -11 -34 -11Q-28 -28 -8 -22Q8 -36 22 -16Q48 -18 50 0Z"
    return place(path(outline, colour, opacity=opacity), scale=width / 100)


def birds(colour=INK):
    bird = line("M-10 0Q-5 -7 0 0Q5 -7 10 0", colour, 2, 0.7)
    return bird + place(bird, 28, -14, 0.8) + place(bird, 42, 10, 0.65)


def niche(w, h, fill=NIGHT, edge=TURQUOISE):
    return path(arch(w, h), fill, edge, max(1.5, w / 14))


def frieze(w, h, ground=LAPIS, figure=IVORY):
    """A band of tiles."""
    return (rect(-w / 2, -h, w, h, ground, GOLD, 1)
            + row(path(star(h * 0.33), figure), max(1, int(w / h)), ((h - w) / 2, -h / 2), ((w - h) / 2, -h / 2)))


def arcade(w, h, count, wall=SAND, inside=NIGHT):
    step = w / count
    return (rect(-w / 2, -h, w, h, shaded(wall, 0.12), darker(wall), 1) + place(frieze(w, 9, TURQUOISE), 0, 9 - h)
            + row(niche(step * 0.62, h * 0.74, inside, darker(wall, 0.2)), count, ((step - w) / 2, -2),
                  ((w - step) / 2, -2)))


def dome(width, colour=TURQUOISE):
    bulb = symmetric("M0 -112C10 -92 56 -84 54 -46Q53 -32 46 -24L0 -24")
    tracery = mirrored(line("M0 -104Q34 -70 30 -25M0 -104Q12 -66 10 -25M2 -100Q52 -66 42 -26", lighter(colour, 0.65),
                            0.9, 0.8)
                       + "".join(place(rosette(size, IVORY), x, y)
                                 for x, y, size in ((19, -44, 6), (40, -46, 4.5), (14, -68, 4))))
    skin = radial(lighter(colour, 0.45), colour, darker(colour, 0.4), centre=(0.35, 0.4), radius=0.7)
    return place(line("M0 -110V-130", GOLD, 2) + circle(0, -116, 3.6, GOLD) + circle(0, -124, 2.4, GOLD)
                 + path(bulb, skin) + tracery
                 + place(rosette(6, GOLD, RUBY), 0, -50) + rect(-46, -14, 92, 14, shaded(SAND, across=True))
                 + place(frieze(94, 12), 0, -13), scale=width / 108)


def minaret(height, colour=TURQUOISE):
    return (path(symmetric(f"M0 {-height}L9 {-height}L13 0"), shaded(colour, 0.35, across=True))
            + row(line("M-9 0L0 -8L9 0L0 8Z", IVORY, 1.4), int(height / 18) - 2, (0, -10), (0, 56 - height))
            + place(path("M-10 18L-19 4H19L10 18Z", LAPIS) + rect(-19, -12, 38, 16, BRONZE)
                    + row(rect(-2.5, -9, 5, 10, PALE_GOLD), 4, (-12, 0), (12, 0))
                    + path("M-23 -12L0 -22L23 -12Z", DEEP_GOLD), 0, 34 - height)
            + place(path(arch(22, 22, 20), GILT), 0, -height))


def portal(w, h, tiles=LAPIS, inside=WINDOW_LIGHT):
    """The tall tiled gateway with a honeycomb vault."""
    cell = w * 0.105
    vault = "".join(row(niche(cell, cell * 1.35, shaded(TURQUOISE, 0.4), IVORY), count, (-cell * (count - 1) / 2, y),
                        (cell * (count - 1) / 2, y))
                    for count, y in ((count, -h * 0.72 + count * cell * 0.8) for count in range(1, 6)))
    return (rect(-w / 2, -h, w, h, shaded(tiles, 0.15), GOLD, 2) + place(frieze(w, h * 0.1, NIGHT), 0, -h * 0.9)
            + mirrored(row(path(star(w * 0.036), GOLD), 8, (w * 0.43, -h * 0.06), (w * 0.43, -h * 0.84))
                       + place(rosette(w * 0.06, IVORY), w * 0.27, -h * 0.8))
            + niche(w * 0.68, h * 0.85, linear(MIDNIGHT, NIGHT)) + vault + niche(w * 0.24, h * 0.3, inside, GOLD))


def windcatcher(w, h, wall=SAND):
    return (rect(-w / 2, -h, w, h, shaded(wall, across=True), darker(wall), 1)
            + rect(-w / 2 - 4, -h - 7, w + 8, 9, lighter(wall))
            + row(niche(w / 7, h * 0.4, darker(wall, 0.7), None), 4, (-w * 0.33, -h * 0.53), (w * 0.33, -h * 0.53))
            + line(f"M{-w / 2 - 8} {num(-h * 0.62)}H{w / 2 + 8}M{-w / 2 - 8} {num(-h * 0.8)}H{w / 2 + 8}", BRONZE, 2)
            + rect(-w / 2 - 2, -h * 0.5, w + 4, 5, lighter(wall)))


def cypress(height, colour="#1E7A52"):
    crest = "M3 -100C4 -76 17 -56 15 -28Q13 -6 0 -6Q-14 -6 -15 -28C-16 -56 -4 -76 3 -100Z"
    return place(rect(-2, -8, 4, 8, BRONZE) + path(crest, shaded(colour, 0.3, across=True))
                 + line("M-7 -24l5 -7M3 -38l5 -7M-6 -48l5 -7M1 -64l3 -6M4 -18l4 -6", lighter(colour), 1.2),
                 scale=height / 100)


def bush(width, blossom=ROSE):
    leaves = "".join(circle(x, y, r, shaded(EMERALD, 0.3))
                     for x, y, r in ((0, -30, 26), (-28, -18, 21), (28, -18, 21), (0, -14, 18)))
    flower = shared(rosette(8, blossom, GOLD, 6))
    return place(leaves + "".join(place(flower, x, y) for x,
                                  y in ((-30, -22), (-6, -40), (16, -30), (34, -16), (-6, -14))), scale=width / 100)


def lantern(size, glass=SAFFRON):
    """Hangs from the origin."""
    body = (place(glow(110, glass, 0.55), 0, 58) + path(symmetric("M0 0Q6 16 22 26L0 26"), GILT, BRONZE, 1.5)
            + path(symmetric("M0 26L20 26L28 48L17 84L0 84"), radial("#FFF6D2", glass, radius=0.65), BRONZE)
            + mirrored(line("M7 26L10 48L6 84M0 48H28", BRONZE, 1.6))
            + path(symmetric("M0 84L19 84Q8 92 0 106"), GILT, BRONZE, 1.5))
    return place(body, scale=size / 100)
