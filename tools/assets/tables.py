"""The carpets that the games are played on, what lies behind them, and the trump pictures."""

from drawing import *
from drawing.scenery import lantern
from drawing.sealife import CREATURES

# The field, the border, the accent and the wall of each room, in the order of the rooms.
LOOKS = {
    "0": ("#0F7F7C", RUBY, TURQUOISE, NIGHT),
    "1": ("#8F2140", NIGHT, ROSE, "#4A2270"),
    "2": ("#1F3F9A", "#9A2A2A", TURQUOISE, "#12505E"),
    "3": ("#A8552A", "#12505E", SAFFRON, "#5E2A30"),
    "4": ("#27306E", TEAL, "#8FB4FF", "#23234F"),
    "5": ("#1C7048", "#8F2140", ROSE, "#123F52"),
    "6": ("#55287F", "#7A4A14", TURQUOISE, "#4F1A3A"),
    "7": ("#7A2028", "#3A2418", SAFFRON, "#5A3220"),
    "gofish": ("#1683B8", NIGHT, TURQUOISE, "#0F5A8F"),
}


def along_edges(body, x, y, across, down):
    """Copies along the four sides of a box, each facing inwards, with the corners left free."""
    def side(half, distance, count):
        reach = half - 2 * half / (count + 1)
        return row(body, count, (-reach, distance), (reach, distance))

    pair = shared(side(x, y, across) + place(side(y, x, down), turn=90))
    return pair + place(pair, turn=180)


def box(x, y, fill, stroke=None, width=2, radius=6):
    return rect(-x, -y, 2 * x, 2 * y, fill, stroke, width, radius=radius)


def four_ways(body):
    half = shared(mirrored(body))
    return half + place(half, scale=(1, -1))


def carpet(name, field, border, accent):
    """The border is rich and the field quiet, so that the cards stand out."""
    flower = fish(52) if name == "gofish" else boteh(50, accent) if name in ("1", "3", "7") else palmette(52, accent,
                                                                                                          GOLD)
    vine = (place(line("M0 8C10 26 26 22 34 0M34 0C42 -22 56 -24 62 -14", GOLD, 2)
                  + place(rosette(9, IVORY, GOLD, 6), 38, 0), 2, 0))
    fringe = row(line("M0 0V16M5 0L6 15M-5 0L-6 15", "#EADCB8", 2.5), 52, (-424, 520), (424, 520))
    bands = (box(446, 522, darker(border, 0.55), radius=14) + box(440, 516, None, GOLD, 3, 10)
             + along_edges(path(star(5.5, 4, 0.6), IVORY), 430, 506, 42, 50)
             + box(420, 496, linear(lighter(border, 0.06), darker(border, 0.2)), GOLD, 2.5)
             + along_edges(flower + vine, 386, 462, 9, 11) + four_ways(place(star_badge(31, accent), 386, 462))
             + box(352, 428, darker(border, 0.55), GOLD, 2.5) + along_edges(circle(0, 0, 3.2, accent), 344, 420, 36, 44)
             + box(336, 412, radial(lighter(field, 0.1), field, darker(field, 0.35), radius=0.72), GOLD, 3, 2))
    spandrel = (path("M0 0H-150Q-150 -40 -108 -44Q-104 -84 -70 -70Q-84 -104 -44 -108Q-40 -150 0 -150Z",
                     darker(border, 0.15), GOLD, 2.5)
                + place(palmette(52, accent, GOLD), -42, -42, turn=-45) + place(rosette(13), -108, -20)
                + place(rosette(13), -20, -108))
    thread = lighter(field, 0.6)
    sprigs = row(row(rosette(9, thread, thread, 4), 8, (-294, 0), (294, 0)), 10, (0, -372), (0, 372))
    sunburst = (line(scallop(236, 16, 1.14), GOLD, 3) + around(path(petal(44, 16), GOLD), 16, 160)
                + line(star(150), GOLD, 3)
                + around(boteh(46, None, GOLD, GOLD), 8, 96) + rosette(52, GOLD, field)
                + around(palmette(70, None, GOLD, GOLD), 2, 282))
    return (fringe + place(fringe, turn=180) + bands + place(sprigs, opacity=0.1)
            + path(scallop(236, 16, 1.14), darker(field, 0.16)) + place(sunburst, opacity=0.26)
            + four_ways(place(spandrel, 335, 411)))


def wall(colour, ornaments):
    return (rect(0, 0, 1080, 1920, linear(lighter(colour, 0.05), darker(colour, 0.2), darker(colour, 0.6))) + ornaments
            + rect(0, 0, 1080, 1920, radial((0.5, BLACK, 0), (1, BLACK, 0.5), radius=0.75)))


def hall(colour, accent):
    outline = arch(1040, 1900, 420)
    alcove = path("M-540 0V-1920H540V0Z" + outline, darker(colour, 0.5), opacity=0.6) + line(outline, GOLD, 5, 0.35)
    lamps = (mirrored(line("M470 -1920V-1750", DEEP_GOLD, 3)
                      + place(lantern(110, mix(accent, SAFFRON, 0.7)), 470, -1752)))
    tiles = tilework(1080, 1920, 180, lighter(colour, 0.7), 0.1)
    return wall(colour, tiles + place(alcove, 540, 1920)) + place(lamps, 540, 1920)


def sea(colour):
    swell = row(line("M0 0" + "q45 -26 90 0t90 0" * 6, WHITE, 3, 0.08), 22, (0, 40), (0, 1900))
    weed = "".join(line(f"M{x} 1920q-34 -{step} 0 -{2 * step}t0 -{2 * step}", EMERALD, 16, 0.5)
                   for x, step in ((40, 90), (96, 60), (150, 40), (930, 44), (990, 84), (1044, 64)))
    swimmers = "".join(place(CREATURES[rank], x, y, 1.2, opacity=0.3)
                       for rank, x, y in (("ace", 130, 230), ("5", 960, 250), ("3", 240, 1850)))
    return wall(colour, swell + weed + swimmers)


def no_trump(colour, top_card, upwards):
    """A border, and on it the mode's best card with an arrow that says whether high or low cards win."""
    arrow = place(path("M0 -46L28 -10H11V42H-11V-10H-28Z", GILT, BRONZE, 3), 42, 0, turn=0 if upwards else 180)
    card = rect(-36, -50, 72, 100, PAPER, BRONZE, 3, radius=10) + letters(top_card, 54, darker(colour, 0.2), 20)
    return star_badge(124, colour), place(card, -28, 0, turn=-7) + arrow


def build():
    for name, (field, border, accent, wall_colour) in LOOKS.items():
        save(f"tables/table_{name}", 900, 1080, carpet(name, field, border, accent), centred=True)
        save(f"tables/background_{name}", 1080, 1920, sea(wall_colour) if name == "gofish"
             else hall(wall_colour, accent))
    save("tables/background_default", 1080, 1920, hall("#23398F", GOLD))

    trumps = [(star_badge(124, IVORY), suit(name, 116, shaded(suit_colour(name), 0.15))) for name in SUITS]
    trumps += [no_trump(LAPIS, "K", True), no_trump(EMERALD, "2", False), no_trump(PLUM, "A", False)]
    for code, (border, emblem) in enumerate(trumps, 1):
        save(f"tables/trump_{code}", 256, 256, border + emblem, centred=True)
        save(f"tables/trump_border_{code}", 256, 256, border, centred=True)
        save(f"tables/trump_suit_{code}", 256, 256, emblem, centred=True)
