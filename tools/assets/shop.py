"""Coin packages, chip piles, the prize chests and the gift box. The origin is the middle of the picture."""

import random

from drawing import *

FLOOR = place(shadow(150, 26), 0, 118)


def stack(count, x, y, colour=None):
    """Coins, or chips of a colour, lying on one another."""
    side = path("M-42 0V12A42 17 0 0 0 42 12V0Z", shaded(colour, 0.3, across=True) if colour
                else GILT_ACROSS, darker(colour or DEEP_GOLD, 0.4), 1.5)
    if colour:
        piece = (side + line("M-30 14v7M0 19v7M30 14v7", IVORY, 7)
                 + ellipse(0, 0, 42, 17, lighter(colour, 0.15), darker(colour), 1.5)
                 + place(around(rect(-7, 0, 14, 10, IVORY), 8, 41)
                         + circle(0, 0, 24, darker(colour), IVORY), scale=(1, 0.4)))
    else:
        piece = (side + ellipse(0, 0, 42, 17, GILT, DEEP_GOLD, 1.5)
                 + place(circle(0, 0, 32, DEEP_GOLD) + path(star(24), PALE_GOLD), scale=(1, 0.4)))
    return "".join(place(shared(piece), x + (at * 7 % 5 - 2), y - at * 14) for at in range(count))


def heap(width, height, y):
    """A mound of coins that rests on a level line."""
    chance, coins = random.Random(width), ""
    layers = int(height / 15)
    for layer in range(layers):
        reach = (width / 2 - 20) * (layer / (layers - 1)) ** 0.7
        count = int(reach / 15) + 1
        for at in range(count):
            x = reach * (2 * at / (count - 1) - 1) if count > 1 else 0
            coins += place(coin(44), x, y - height + layer * 15 + 12
                           + chance.random() * 7, (1, 0.72), chance.random() * 50 - 25)
    return coins


def glints(*points):
    return "".join(place(glow(18, WHITE, 0.7) + sparkle(17 - 3 * at), x, y) for at, (x, y) in enumerate(points))


def purse(colour):
    edge = darker(colour, 0.5)
    return (path(symmetric("M0 -40L36 -40C110 10 124 116 50 118L0 120"), shaded(colour, 0.25, across=True), edge, 3)
            + ellipse(0, -80, 58, 15, edge) + heap(116, 46, -72)
            + path("M-36 -38L-62 -80Q-40 -60 -22 -68Q0 -56 22 -68Q40 -60 62 -80L36 -38Z", shaded(colour), edge, 3)
            + rect(-44, -44, 88, 13, GILT, BRONZE, radius=6) + line("M20 -34Q44 -20 40 4M24 -34Q58 -30 62 -8", GOLD, 5)
            + place(medallion(46, darker(colour)), 0, 50))


def urn():
    body = symmetric("M0 -44L76 -44Q62 -28 74 -14C128 30 98 92 48 108L56 122L0 122")
    return (mirrored(line("M84 -6C140 -30 140 50 98 52", GOLD, 10)) + heap(164, 76, -40)
            + path(body, shaded(TURQUOISE, 0.35, across=True), TEAL, 3)
            + rect(-84, -50, 168, 15, GILT, BRONZE, radius=7) + rect(-96, 16, 192, 46, NIGHT, GOLD, 3, radius=10)
            + row(palmette(36, GOLD, RUBY), 5, (-72, 38), (72, 38)))


def chest(colour, metal, stone, opened):
    edge, shine = darker(metal, 0.6), shaded(metal, 0.4)

    def straps(top, height):
        return mirrored(rect(70, top, 24, height, shine, edge, radius=4)
                        + row(circle(0, 0, 3.2, edge), 3, (82, top + 16), (82, top + height - 16)))

    base = (rect(-116, 14, 232, 102, shaded(colour, 0.25), edge, 3, radius=10)
            + line("M-114 52H114M-114 82H114", darker(colour, 0.45), 2)
            + mirrored(place(rosette(14, metal, stone), 48, 74)) + straps(14, 102)
            + rect(-122, 104, 244, 16, shine, edge, radius=6)
            + rect(-122, 8, 244, 18, shine, edge, radius=6))
    clasp = place(path(star(32), shine, edge) + jewel(0, 0, 15, stone), 0, 28)
    if not opened:
        lid = (path("M-116 4V-22Q-116 -82 -60 -82H60Q116 -82 116 -22V4Z", shaded(colour, 0.35), edge, 3)
               + line("M-112 -34H112", darker(colour, 0.45), 2) + mirrored(place(scroll(56, metal), 8, -52))
               + straps(-82, 84)
               + rect(-122, -10, 244, 18, shine, edge, radius=6))
        return base + lid + place(clasp, 0, -14)
    lid = (path("M-108 10L-120 -92Q-118 -122 -80 -122H80Q118 -122 120 -92L108 10Z", shine, edge, 3)
           + path("M-94 10L-104 -88Q-102 -106 -78 -106H78Q102 -106 104 -88L94 10Z",
                  linear(darker(colour, 0.55), darker(colour, 0.15))))
    return (lid + place(glow(140), 0, -18) + heap(226, 80, 18) + place(gem(44, stone), -50, -22, turn=-18)
            + place(gem(34, TURQUOISE), 56, -12, turn=20)
            + base + clasp + glints((-70, -70), (62, -84), (8, -52)))


def gift():
    loop = (path("M0 -48C20 -122 104 -118 78 -68Q60 -46 0 -48Z", GILT, BRONZE, 3)
            + path("M14 -54C34 -92 70 -96 60 -72Q48 -58 14 -54Z", DEEP_GOLD))
    return (rect(-92, -6, 184, 124, shaded(RUBY), WINE, 3, radius=10) + mirrored(place(boteh(56), 56, 64))
            + rect(-92, 0, 184, 16, BLACK, opacity=0.2)
            + mirrored(loop) + rect(-106, -48, 212, 48, shaded(SCARLET), WINE, 3, radius=10)
            + rect(-19, -48, 38, 166, GILT_ACROSS, BRONZE)
            + place(star_badge(30), 0, -52) + glints((-116, -84), (122, 30)))


CHESTS = (("#9A5A2E", "#C9814A", EMERALD), (LAPIS, "#C9D3E8", TURQUOISE), (RUBY, GOLD, "#B060F0"))


def build():
    pictures = {
        "coins_1": stack(4, -30, 88) + place(coin(104), 38, 70) + glints((70, 20)),
        "coins_2": stack(9, 4, 66) + stack(6, -68, 88) + stack(4, 76, 90) + place(coin(96), 6, 80)
            + glints((44, -60), (-90, 6)),
        "coins_3": purse(EMERALD) + stack(3, 98, 104) + place(coin(70), -96, 92) + glints((50, -104)),
        "coins_4": urn() + stack(3, -102, 108) + place(coin(66), 100, 98) + glints((-50, -96), (64, -80)),
        "coins_5": chest(*CHESTS[0], True) + stack(4, 108, 110) + place(coin(68), -112, 100),
        "coins_6": rays(160) + place(chest(*CHESTS[2], True), 0, -22, 0.95) + heap(300, 62, 128) + stack(7, -112, 104)
            + stack(6, 112, 106)
        + place(crown(112), 0, -84, turn=-8),
        "chips_1": stack(4, -30, 88, TURQUOISE) + place(chip(104), 38, 70),
        "chips_2": stack(8, -44, 76, TURQUOISE) + stack(5, 52, 84, RUBY) + place(chip(96), -4, 80),
        "chips_3": stack(12, 0, 56, TURQUOISE) + stack(8, -84, 80, LAPIS) + stack(7, 84, 82, RUBY)
            + place(chip(90, RUBY), -40, 86)
        + place(chip(100), 34, 80) + glints((46, -104)),
        "gift": gift(),
    }
    for number, look in enumerate(CHESTS, 1):
        pictures |= {f"chest_{number}_closed": chest(*look, False), f"chest_{number}_open": chest(*look, True)}
    for name, picture in pictures.items():
        small = name in ("coins_1", "chips_1", "chips_2")
        save(f"shop/{name}", 320, 320, place(FLOOR + picture, 0, -40, 1.06) if small else FLOOR + picture, centred=True)
