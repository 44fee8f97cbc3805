"""Things that many pictures show. Each is centred on the origin and about `size` units across."""

from .motifs import *


def coin(size):
    face = (circle(0, 3, 47, "#A86A14", BRONZE) + circle(0, -2, 46, GILT, "#B9791A", 1.5)
            + circle(0, -2, 36, linear(DEEP_GOLD, GOLD), PALE_GOLD, 1.5)
            + place(around(circle(0, 0, 1.4, "#B9791A"), 24, 41), 0, -2)
            + path(star(28), "#A86A14") + place(path(star(28), linear("#FFF6D2", GOLD)) + rosette(15, DEEP_GOLD), 0, -3)
            + line("M-37 -20A41 41 0 0 1 -14 -41", WHITE, 3, 0.8))
    return place(shared(face), scale=size / 100)


def chip(size, colour=TURQUOISE):
    face = (circle(0, 0, 46, shaded(colour), darker(colour, 0.45), 1.5)
            + around(path("M-8 -1Q0 -2.5 8 -1L6 11L-6 11Z", IVORY), 8, 43.5)
            + circle(0, 0, 28, linear(darker(colour, 0.5), darker(colour, 0.2)), IVORY, 2) + suit("spades", 32, IVORY))
    return place(shared(circle(0, 3, 47, darker(colour, 0.5)) + place(face, 0, -2)), scale=size / 100)


def gem(size, colour=RUBY):
    facets = (path("M-28 -38L28 -38L50 -10L0 46L-50 -10Z", colour, darker(colour, 0.5), 4)
              + path("M-28 -38L-19 -10L-50 -10ZM0 -38L19 -10L-19 -10Z", lighter(colour, 0.55))
              + path("M-19 -10L19 -10L0 46ZM28 -38L50 -10L19 -10Z", lighter(colour, 0.25))
              + path("M19 -10L50 -10L0 46Z", darker(colour, 0.25)))
    return place(facets, scale=size / 100)


def jewel(x, y, radius, colour=RUBY):
    """A polished round stone in a gold setting."""
    stone = radial(lighter(colour, 0.5), colour, darker(colour), centre=(0.35, 0.3), radius=0.75)
    return (circle(x, y, radius, stone, PALE_GOLD, radius * 0.25)
            + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.22, WHITE, opacity=0.85))


def crown(size):
    points = symmetric("M0 -34Q8 -8 16 -4Q24 -10 26 -24Q30 -4 36 -2Q42 -6 46 -14L37 28L0 28")
    body = (path("M-32 4C-34 -34 34 -34 32 4Z", shaded(RUBY)) + path(points, GILT, BRONZE)
            + mirrored(circle(26, -26, 4, IVORY, BRONZE, 1.2) + circle(45, -16, 4, IVORY, BRONZE, 1.2)
                       + jewel(23, 11, 4, TURQUOISE))
            + circle(0, -36, 5, IVORY, BRONZE, 1.2) + jewel(0, 6, 7.5)
            + rect(-40, 23, 80, 14, GILT_ACROSS, BRONZE, radius=6)
            + row(circle(0, 0, 2.4, RUBY), 7, (-30, 30), (30, 30)))
    return place(body, scale=size / 100)


def trophy(size):
    handle = "M26 -32C54 -40 50 -2 18 4"
    cup = symmetric("M0 -42L30 -42C31 -10 22 8 6 14Q4 26 17 31L0 31")
    body = (mirrored(line(handle, BRONZE, 9) + line(handle, GOLD, 5.5)) + path(cup, GILT_ACROSS, BRONZE)
            + rect(-33, -47, 66, 8, GILT, BRONZE, radius=4) + rect(-25, 30, 50, 17, shaded(RUBY), WINE, radius=4)
            + rect(-13, 35, 26, 7, GILT, radius=2) + place(path(star(14), shaded(TURQUOISE), BRONZE, 1.5), 0, -17))
    return place(body, scale=size / 100)


def padlock(size):
    shackle = "M-21 -4V-21A21 21 0 0 1 21 -21V-4"
    body = (line(shackle, "#4A5578", 14) + line(shackle, "#D5DDF0", 9)
            + rect(-37, -10, 74, 57, GILT, BRONZE, 2.5, radius=12)
            + rect(-30, -3, 60, 43, None, DEEP_GOLD, 1.5, radius=7) + circle(0, 13, 8, INK)
            + path("M-3 15H3L6 33H-6Z", INK))
    return place(body, scale=size / 100)


def fish(size, colour=SAFFRON):
    """A goldfish that swims to the left."""
    edge, fins = darker(colour, 0.5), shaded(mix(colour, SCARLET, 0.45))
    body = (path("M20 0Q32 -24 50 -24Q44 -8 40 0Q44 8 50 24Q32 24 20 0Z", fins, edge, 1.5)
            + path("M-22 -20Q-4 -42 16 -26L12 -12ZM-10 20Q0 36 12 28L8 14Z", fins, edge, 1.5)
            + path("M-49 2C-36 -32 8 -30 28 0C8 28 -34 30 -49 2Z", shaded(colour, 0.3), edge, 1.5)
            + line("M-22 -16Q-13 0 -22 16M-8 -14q7 5 0 10q7 5 0 10M4 -9q7 5 0 9q7 5 0 9M-47 5q5 3 9 1", edge, 1.3, 0.6)
            + circle(-32, -5, 5.5, WHITE) + circle(-33, -5, 3.2, INK))
    return place(body, scale=size / 100)
