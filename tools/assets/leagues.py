"""The badges of the trophy leagues."""

from drawing import *

# The metal, the enamel and the stone of each league, lowest first.
LEAGUES = (
    ("#C9814A", "#6B3A1E", SAFFRON),
    ("#BFC9DE", "#46557F", LAPIS),
    (GOLD, DEEP_GOLD, RUBY),
    ("#5FDCD2", TEAL, TURQUOISE),
    ("#F0707F", WINE, SCARLET),
    ("#BFE6FF", LAPIS, "#6FD0FF"),
    (GOLD, PLUM, "#B060F0"),
)

SHIELD = symmetric("M0 -86Q30 -62 68 -62C76 20 50 66 0 94")


def metal(colour):
    return linear(lighter(colour, 0.65), colour, darker(colour, 0.3), to=(0.3, 1))


def badge(rank, colour, enamel, stone):
    edge, shine = darker(colour, 0.6), metal(colour)
    feathers = "".join(place(path(petal(92 - at * 7, 24), shine, edge), 48, -10 + at * 13, turn=36 + at * 17)
                       for at in reversed(range(min(rank, 5)))) if rank >= 2 else ""
    tails = mirrored(path("M8 50L48 40L62 112L40 102L26 120Z", shaded(RUBY if rank != 4 else NIGHT),
                          edge)) if rank else ""
    outline = (disc(0, 0, 84), scallop(94, 12, 1.16), SHIELD, star(96), SHIELD, star(98, 6, 0.86), scallop(96, 8))[rank]
    plate = (path(outline, shine, edge, 3)
             + place(path(outline, radial(lighter(enamel, 0.25), darker(enamel, 0.2)), edge, 3), scale=0.8))
    emblem = (suit("clubs", 78, shine, edge), suit("spades", 84, shine, edge), path(star(48, 5, 0.48), shine, edge),
              boteh(92, stone, IVORY), place(gem(84, stone), 0, 4), place(gem(96, stone), 0, 4),
              place(crown(104), 0, -2))[rank]
    halo = rays(128, 16, lighter(colour), 1) if rank >= 5 else ""
    shines = place(sparkle(16), 42, -44) + place(sparkle(10), -44, 30) if rank >= 3 else ""
    return halo + tails + mirrored(feathers) + plate + emblem + shines


def build():
    for rank, league in enumerate(LEAGUES):
        save(f"leagues/league_{rank}", 256, 256, badge(rank, *league), centred=True)
