"""The ornament of tilework and carpets, and the suits. A motif is centred on the origin unless it says otherwise."""

from .palette import *
from .svg import *

SUITS = ("hearts", "diamonds", "clubs", "spades")

SUIT_OUTLINES = {
    "hearts": symmetric("M0 -24C5 -40 15 -46 26 -46C41 -46 50 -34 50 -19C50 8 18 24 0 49"),
    "diamonds": symmetric("M0 -52Q17 -23 41 0Q17 23 0 52"),
    "clubs": symmetric("M0 -50C22 -50 30 -27 17 -12C35 -20 50 -7 50 9C50 35 17 41 5 18Q6 38 18 50L0 50"),
    "spades": symmetric("M0 -52C16 -28 47 -14 47 11C47 36 17 40 5 21Q6 39 18 50L0 50"),
}


def suit_colour(name):
    return SCARLET if name in ("hearts", "diamonds") else INK


def suit(name, size=100, fill=None, stroke=None, width=4):
    return place(path(SUIT_OUTLINES[name], fill or suit_colour(name), stroke, width), scale=size / 100)


def star(radius, points=8, waist=0.765):
    """An outline; by default the eight-pointed star of two crossed squares."""
    return polygon(polar(radius * (waist if at % 2 else 1), 180 * at / points) for at in range(2 * points))


def scallop(radius, lobes, bulge=1.25):
    """A round outline of pointed lobes."""
    def at(share, lobe):
        return " ".join(map(num, polar(radius * share, 360 * lobe / lobes)))

    inner = 1 / bulge
    middle = (1 + inner) / 2
    return f"M{at(inner, -0.5)}" + "".join(
        f"C{at(1, n - 0.45)} {at(middle, n - 0.15)} {at(1, n)}"
        f"C{at(middle, n + 0.15)} {at(1, n + 0.45)} {at(inner, n + 0.5)}" for n in range(lobes)) + "Z"


def arch(w, h, rise=None):
    """The outline of a pointed arch that stands on the origin; `rise` is the height of its curved part."""
    x, rise = w / 2, rise or w * 0.55
    return symmetric(f"M0 {num(-h)}C{num(x * 0.25)} {num(rise * 0.32 - h)} {num(x)} {num(rise * 0.28 - h)} "
                     f"{num(x)} {num(rise - h)}L{num(x)} 0")


def petal(length, breadth):
    """The outline of a pointed leaf that grows upwards from the origin."""
    return symmetric(f"M0 0C{num(breadth)} {num(-length * 0.3)} {num(breadth * 0.6)} {num(-length * 0.7)} "
                     f"0 {num(-length)}")


def rosette(radius, petals=IVORY, heart=GOLD, count=8):
    return around(path(petal(radius, radius * 3.4 / count), petals), count) + circle(0, 0, radius * 0.27, heart)


def palmette(size, outer=RUBY, inner=GOLD, edge=IVORY):
    """The fan-shaped flower of carpet borders."""
    leaves = "".join(place(path(petal(length, 30), outer, edge, 3), 0, 42, turn=turn)
                     for turn, length in ((-76, 54), (76, 54), (-40, 74), (40, 74), (0, 94)))
    return place(leaves + place(path(petal(56, 22), inner), 0, 42) + circle(0, 38, 10, edge), scale=size / 100)


def boteh(size, fill=TURQUOISE, edge=GOLD, heart=IVORY):
    """The bent cypress."""
    drop = "M0 50C-44 50 -46 -8 -10 -34C4 -44 22 -54 34 -40C14 -44 12 -26 24 -8C42 18 30 50 0 50Z"
    return place(path(drop, fill, edge, 4) + place(rosette(20, heart, edge), -1, 20) + circle(-3, -11, 4, heart)
                 + circle(4, -24, 3, heart), scale=size / 100)


def medallion(radius, ground=NIGHT, first=TURQUOISE, second=RUBY, edge=GOLD):
    """The sunburst in the middle of a dome, a carpet or a card's back."""
    body = (path(scallop(100, 16, 1.2), ground, edge, 2.5) + around(path(petal(30, 12), first, edge, 1), 16, 58)
            + around(circle(0, 0, 2.2, IVORY), 16, 76, 11.25) + path(star(60), second, edge, 2.5)
            + around(palmette(20, IVORY, edge, second), 8, 43) + path(scallop(32, 8), ground, edge, 2)
            + rosette(22, first, edge))
    return place(body, scale=radius / 100)


def star_badge(radius, colour=TURQUOISE, rim=GILT):
    """An eight-pointed plaque to set an emblem on."""
    return place(path(star(100), rim, BRONZE, 3) + path(star(87), shaded(colour), darker(colour, 0.5), 2)
                 + line(star(76), lighter(colour, 0.6), 1.5, 0.6), scale=radius / 100)


def tilework(w, h, cell, colour, opacity=0.12):
    """Star-and-cross tiles from the top left corner. They repeat seamlessly every `cell` units."""
    tile = (line(star(50), colour, 1.3) + path(star(27), colour, opacity=0.55) + line(star(37), colour, 0.6)
            + place(path(star(9, 4, 0.4), colour, opacity=0.8), 50, 50, turn=45))
    columns, rows = math.ceil(w / cell) + 1, math.ceil(h / cell) + 1
    strip = row(place(tile, scale=cell / 100), columns, (0, 0), ((columns - 1) * cell, 0))
    return place(row(strip, rows, (0, 0), (0, (rows - 1) * cell)), opacity=opacity)


def glow(radius, colour=PALE_GOLD, strength=0.9):
    return circle(0, 0, radius, radial((0, colour, strength), (0.45, colour, strength * 0.4), (1, colour, 0)))


def rays(radius, count=16, colour=PALE_GOLD, strength=0.7):
    wedge = polygon([(0, 0), polar(radius, -90 / count), polar(radius, 90 / count)])
    return around(path(wedge, linear((0, colour, 0), (1, colour, strength))), count)


def sparkle(radius, colour=WHITE):
    return place(path(symmetric("M0 -10Q1.2 -1.2 10 0Q1.2 1.2 0 10"), colour), scale=radius / 10)


def shadow(rx, ry, strength=0.5):
    """The soft shadow under an object."""
    return ellipse(0, 0, rx, ry, radial((0.4, BLACK, strength), (1, BLACK, 0)))


def scroll(length, colour=GOLD):
    """A leafy tendril that grows to the right of the origin."""
    stem = line("M0 0C20 0 28 -16 44 -14C58 -12 56 6 45 4C39 3 40 -5 45 -5M14 -2C34 18 62 16 76 4Q86 -3 100 0",
                colour, 2.6)
    leaves = "".join(place(path(petal(size, 7), colour), x, y, turn=turn)
                     for x, y, size, turn in ((18, -5, 17, 5), (64, 11, 18, 125), (72, 6, 19, 20), (28, 8, 14, 160)))
    return place(stem + leaves, scale=length / 100)
