"""The medals, the cup and the podium of the leaderboards."""

from drawing import *

METALS = ((GOLD, RUBY), ("#C3CDE2", LAPIS), ("#CF8750", TEAL))


def polished(colour):
    return linear(lighter(colour, 0.7), colour, darker(colour, 0.25), to=(0.3, 1))


def medal(colour, ribbon):
    edge = darker(colour, 0.6)
    tails = mirrored(path("M4 20L36 12L56 56L39 52L30 63Z", shaded(ribbon), darker(ribbon, 0.5)))
    return (tails + path(scallop(54, 12, 1.16), polished(colour), edge, 2.5)
            + circle(0, 0, 39, linear(lighter(colour, 0.25), lighter(colour, 0.75)), edge, 2)
            + place(sparkle(13), 33, -36))


def rank():
    return (path(star(58), linear("#16246A", MIDNIGHT), "#6C84DE", 3)
            + path(star(49), "none", "#34499E", 2))


def laurel(radius):
    """Two branches that rise around the origin."""
    leaf = path(petal(radius * 0.27, radius * 0.1), GILT, BRONZE, 1.5)
    branch = ""
    for at in reversed(range(7)):
        angle = 166 - at * 17
        x, y = polar(radius, angle)
        branch += place(leaf, x, y, turn=angle - 62) + place(leaf, x, y, 0.85, turn=angle - 118)
    return mirrored(branch)


def cup():
    handles = mirrored(line("M56 -72C118 -92 116 -6 40 6", BRONZE, 17) + line("M56 -72C118 -92 116 -6 40 6", GOLD, 11))
    bowl = symmetric("M0 -92L70 -92C72 -20 50 18 14 32L10 58L34 74L0 74")
    band = path("M-69 -70L69 -70L66 -48L-66 -48Z", shaded(TURQUOISE, across=True), BRONZE)
    foot = rect(-56, 74, 112, 36, shaded(RUBY), WINE, radius=8) + rect(-64, 104, 128, 14, GILT, BRONZE, radius=6)
    hoard = "".join(place(coin(44), x, y) for x, y in ((-40, -96), (40, -96), (-14, -104), (16, -102)))
    return (handles + hoard + path(bowl, GILT_ACROSS, BRONZE, 3) + band
            + row(path(star(7), IVORY), 7, (-54, -59), (54, -59))
            + rect(-76, -98, 152, 14, GILT, BRONZE, radius=7) + place(star_badge(27, RUBY), 0, -14)
            + jewel(0, -14, 9, TURQUOISE) + foot + row(path(star(8), GOLD), 3, (-30, 90), (30, 90))
            + place(sparkle(18), 62, -100) + place(sparkle(11), -46, -20))


def podium():
    """The three steps, lit from the left, so that the plain middle of their fronts can be stretched to any height."""
    def step(x, top, metal, enamel):
        return (rect(x + 4, top + 10, 252, 288 - top, shaded(enamel, across=True), darker(enamel, 0.5), 3, radius=8)
                + row(path(star(8), metal), 9, (x + 26, 280), (x + 234, 280))
                + rect(x + 1, top + 1, 258, 24, polished(metal), darker(metal, 0.6), 2, radius=10))
    return step(0, 70, *METALS[1]) + step(520, 110, *METALS[2]) + step(260, 0, *METALS[0])


# The podium is cut in three across the plain fronts of its steps: the caps and the upper fronts, a slice that
# stretches, and the foot with its row of stars. The slice reaches a unit past each cut, under its neighbours.
PODIUM_CUTS = (250, 260)


def build():
    for number, metal in enumerate(METALS, 1):
        save(f"boards/medal_{number}", 128, 128, medal(*metal), centred=True)
    save("boards/rank", 128, 128, rank(), centred=True)
    save("boards/laurel", 256, 256, laurel(90), centred=True)
    save("boards/cup", 256, 256, cup(), centred=True)
    top, foot = PODIUM_CUTS
    save("boards/podium", 780, top, podium())
    save("boards/podium_shaft", 780, foot - top + 2, place(podium(), 0, 1 - top))
    save("boards/podium_foot", 780, 300 - foot, place(podium(), 0, -foot))
