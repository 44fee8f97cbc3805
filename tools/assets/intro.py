"""The intro screen: a city at dusk, garlands of lights, and the carpet that is rolled up at the start."""

from drawing import *
from drawing.scenery import *

WIDTH = 1520  # The widest canvas, and room to sway.
BULB_COLOURS = ("#FFD766", "#FF7D8F", "#6FF0E4", "#FFD766", "#B99BFF")
SWAGS = (((-20, 40), (540, 24), 130), ((540, 24), (1100, 40), 130))


def sky():
    return rect(0, 0, 100, 100, linear((0, MIDNIGHT), (0.3, NIGHT), (0.52, "#4B3A9C"), (0.68, "#B4589B"),
                                       (0.79, "#FFA070"), (1, "#FFA070")))


def distant_quarter():
    """Domes and towers that the haze has turned to one colour."""
    haze = "#5B3E94"
    bulb = path(symmetric("M0 -112C10 -92 56 -84 54 -46Q53 -32 46 -24L46 0L0 0"), haze)
    tower = path(symmetric("M0 -200L26 -200L26 -190L20 -190L20 -130L24 -130L24 -122L20 -122L20 0L0 0"), haze)
    return (rect(180, -190, 600, 190, haze) + place(bulb, 400, -186, 0.9) + place(bulb, 650, -186, 1.3)
            + place(tower, 490, -150) + place(tower, 310, -120, 0.9) + place(tower, 745, -170))


def city():
    wing = (place(arcade(560, 92, 8, inside=WINDOW_LIGHT), 430, 0) + place(arcade(560, 80, 8), 430, -92)
            + place(arcade(140, 92, 2, inside=WINDOW_LIGHT), 780, 0))
    palace = (mirrored(distant_quarter()) + place(dome(300), 0, -250)
              + mirrored(place(windcatcher(56, 150), 222, -170, 1.5) + wing) + portal(310, 290))
    square = rect(-WIDTH / 2, 0, WIDTH, 420, linear((0, "#8A5E63"), (0.22, "#3A2F70"), (0.6, "#141D55"), (1, MIDNIGHT)))
    water = path(polygon([(-130, 14), (130, 14), (520, 420), (-520, 420)]),
                 linear((0, "#7FE8DA", 0.95), (0.25, TURQUOISE, 0.55), (0.7, TEAL, 0.08), (1, TEAL, 0)))
    ripples = "".join(line(f"M{x - half} {y}h{2 * half}", IVORY, 3, opacity)
                      for x, y, half, opacity in ((0, 34, 60, 0.7), (-50, 56, 44, 0.5), (66, 72, 56, 0.4),
                                                  (-30, 100, 80, 0.22)))
    garden = place(cypress(330), 500, 70) + place(cypress(240), 400, 36) + place(bush(120), 300, 44)
    return place(palace + square + water + ripples + mirrored(garden), WIDTH / 2, 620)


def along(swag, share):
    (x0, y0), (x1, y1), sag = swag
    return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share + 4 * sag * share * (1 - share)


def bulbs():
    """The place and colour of every bulb, from left to right."""
    places = [along(swag, (step + 0.5) / 9) for swag in SWAGS for step in range(9)]
    return [(x, y + 20, BULB_COLOURS[index % len(BULB_COLOURS)]) for index, (x, y) in enumerate(places)]


def garland():
    wires = "".join(line(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", BRONZE, 4)
                    for (x0, y0), (x1, y1), sag in SWAGS)
    unlit = "".join(rect(x - 6, y - 22, 12, 14, DEEP_GOLD, radius=3) + ellipse(x, y + 4, 11, 15, darker(colour, 0.45))
                    for x, y, colour in bulbs())
    hanging = line("M0 0V190", DEEP_GOLD, 4) + place(lantern(130), 0, 186)
    return (place(hanging, 84, 0) + place(hanging, 996, 0) + wires + unlit
            + place(star_badge(44, RUBY) + rosette(22), 540, 30))


def lights(string):
    return "".join(place(glow(54, colour, 0.75) + ellipse(0, 0, 11, 15, lighter(colour, 0.25))
                         + ellipse(0, 0, 5, 8, WHITE), x, y + 4) for x, y, colour in bulbs()[string::2])


# The carpet covers screens of every shape, so it is drawn in parts that the scene lays out: a ground that stretches,
# a border flower that repeats along each edge, and the motifs of the field, which keep their proportions.
def carpet_ground():
    return (rect(-540, -960, 1080, 1920, NIGHT, GOLD, 20)
            + rect(-410, -830, 820, 1660, radial(RUBY, WINE, radius=0.75), GOLD, 12)
            + rect(-386, -806, 772, 1612, None, IVORY, 3, 0.6))


def carpet_flower():
    """One flower of the border, pointing up, in a square tile; its stem stands on the field's edge."""
    return place(palmette(84, TURQUOISE, GOLD), 50, 52)


def carpet_motifs():
    sprigs = mirrored("".join(place(shared(boteh(110)), 230, y, turn=turn)
                              for y, turn in ((-620, 0), (-400, 20), (400, 160), (620, 180))))
    pendants = "".join(place(medallion(92), 0, y) for y in (-500, 500))
    return sprigs + pendants + medallion(330)


def carpet_roll():
    """The roll without its flowers, which the scene sets along it so that they stay round on a wide screen."""
    # Only a faint contact shadow falls from the roll: a deeper one reads as a dark band over the scene below.
    return (rect(0, 130, 1080, 26, linear((0, BLACK, 0.2), (1, BLACK, 0)))
            + rect(0, 0, 1080, 130, RUBY) + rect(0, 0, 130, 130, NIGHT) + rect(950, 0, 130, 130, NIGHT)
            + rect(124, 0, 12, 130, GOLD) + rect(944, 0, 12, 130, GOLD))


def carpet_roll_shade():
    """The light on the roll's curve, laid over the roll and its flowers."""
    return rect(0, 0, 1080, 130, linear((0, BLACK, 0.5), (0.35, WHITE, 0.18), (0.6, BLACK, 0.05), (1, BLACK, 0.4)))


def build():
    save("intro/sky", 100, 100, sky())
    save("intro/stars", WIDTH, 1200, place(stars(46, 720, 560, seed=4), WIDTH / 2, 600, 2))
    save("intro/city", WIDTH, 1040, city())
    save("intro/vignette", 100, 100, rect(0, 0, 100, 100, radial((0.55, MIDNIGHT, 0), (1, MIDNIGHT, 0.6), radius=0.75)))
    save("intro/garland", 1080, 400, garland())
    for string in (0, 1):
        save(f"intro/lights_{string}", 1080, 400, lights(string))
    save("intro/carpet_ground", 1080, 1920, carpet_ground(), centred=True)
    save("intro/carpet_flower", 100, 100, carpet_flower())
    save("intro/carpet_motifs", 640, 1400, carpet_motifs(), centred=True)
    save("intro/carpet_roll", 1080, 200, carpet_roll())
    save("intro/carpet_roll_flower", 64, 64, rosette(30), centred=True)
    save("intro/carpet_roll_shade", 1080, 130, carpet_roll_shade())
