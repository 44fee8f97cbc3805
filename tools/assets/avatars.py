"""The players' portraits, and the frame of each league."""

from drawing import *
from drawing.people import *
from leagues import LEAGUES, metal

# Each character and the colour behind it.
CAST = (
    (Person(coat=NIGHT, trim=IVORY, grin=True), SAFFRON),
    (Person(FAIR, "long", woman=True, coat=TEAL, extra="earrings"), ROSE),
    (Person(OLIVE, "quiff", beard="trim", coat=RUBY, trim=IVORY), "#6FB5F2"),
    (Person(WHEAT, "long", CHESTNUT, hat="scarf", hat_colour=TURQUOISE, woman=True, coat=PLUM), GOLD),
    (Person(WHEAT, "bald", SILVER, "moustache", coat="#6B4A32", trim=SAND, extra="glasses"), "#8FD08A"),
    (Person(TAN, "curly", woman=True, grin=True, coat=SAFFRON, trim=IVORY, extra="earrings"), TURQUOISE),
    (Person(OLIVE, beard="moustache", hat="brimmed", hat_colour="#33334A", coat="#33334A", trim=IVORY), "#E8705A"),
    (Person(FAIR, "bob", HENNA, woman=True, coat=EMERALD, trim=IVORY, extra="glasses", eyes=EMERALD), "#B79BF0"),
    (Person(FAIR, "short", CHESTNUT, hat="cap", hat_colour=SCARLET, coat=TEAL, trim=IVORY, grin=True), "#F7D774"),
    (Person(WHEAT, "braids", hat="coins", woman=True, grin=True, coat=SCARLET), "#7CD6B4"),
    (Person(TAN, beard="moustache", hat="felt", hat_colour="#B98A54", coat=IVORY, trim=INK), "#4F9BE0"),
    (Person(WHEAT, "long", SILVER, hat="scarf", hat_colour=RUBY, woman=True, coat=NIGHT, extra="glasses"), "#9FD8E8"),
    (Person(OLIVE, "quiff", beard="goatee", coat=INK, trim=SCARLET, extra="shades"), "#F2A7C3"),
    (Person(OLIVE, "bun", CHESTNUT, hat="flower", hat_colour=SCARLET, woman=True, coat=LAPIS), "#FFC48A"),
    (Person(WHEAT, "curly", CHESTNUT, coat=PLUM, trim=TURQUOISE, extra="headphones", grin=True), "#A5DB6B"),
    (Person(FAIR, "long", "#C9913A", woman=True, grin=True, coat=RUBY, trim=IVORY, extra="shades"), "#55C2E8"),
    (Person(TAN, "short", SILVER, "trim", "sailor", NIGHT, NIGHT), "#63D3D0"),
    (Person(WHEAT, "locks", SILVER, "full", "turban", IVORY, EMERALD), "#8A63C9"),
    (Person(OLIVE, "bald", beard="full", coat=WINE, trim=SAND, grin=True), "#F0B24A"),
    (Person(WHEAT, "braids", HENNA, hat="helmet", hat_colour=TURQUOISE, woman=True, coat=TEAL, eyes=TEAL), "#E86A7A"),
    (Person(OLIVE, "locks", beard="trim", hat="helmet", coat=RUBY), "#58B58A"),
    (Person(TAN, "locks", beard="full", hat="fluted", hat_colour=GOLD, coat=PLUM), "#3FB0C9"),
    (Person(FAIR, "long", hat="tiara", woman=True, coat=RUBY, extra="earrings", eyes=EMERALD), "#7F8CF0"),
    (Person(WHEAT, "locks", beard="full", hat="crown", coat=LAPIS), "#D9485F"),
    (Person(TAN, "curly", beard="goatee", coat=EMERALD, trim=GOLD, extra="glasses"), "#F29A5B"),
    (Person(OLIVE, "bob", woman=True, grin=True, coat=TURQUOISE, trim=GOLD, extra="headphones"), "#C98BE0"),
    (Person(FAIR, "short", HENNA, "full", coat=SAFFRON, trim=INK), "#6FA8DC"),
    (Person(FAIR, "braids", woman=True, coat=WINE, trim=GOLD, extra="glasses", eyes=TEAL), "#9CD97A"),
    (Person(FAIR, "quiff", CHESTNUT, hat="plumed", hat_colour=NIGHT, coat=TEAL, trim=GOLD, grin=True), "#F5C65A"),
    (Person(TAN, "bald", beard="goatee", coat=LAPIS, trim=SAFFRON, extra="shades"), "#E57F9E"),
    (Person(OLIVE, "long", HENNA, hat="cap", hat_colour=TURQUOISE, woman=True, grin=True, coat=PLUM, trim=IVORY),
     "#86C5F0"),
    (Person(WHEAT, "short", SILVER, "trim", "brimmed", RUBY, EMERALD, extra="glasses"), "#FFB07A"),
)


def roundel(figure, colour):
    ground = circle(0, 0, 125, radial(lighter(colour, 0.5), colour, darker(colour, 0.12)))
    return (ground + path(star(118), WHITE, opacity=0.16) + place(figure, 0, -4.4, 124 / BUST_RADIUS)
            + circle(0, 0, 124, None, darker(colour, 0.35), 5))


def stranger():
    shoulders = f"M0 56C-40 58 -66 64 -76 86A{BUST_RADIUS} {BUST_RADIUS} 0 0 0 76 86C66 64 40 58 0 56Z"
    # No mark on the face: a question mark would have to be written in the player's script.
    rim = "#9DB2EA"
    return (path(shoulders, NIGHT) + ellipse(0, -4, 45, 54, NIGHT) + path(shoulders, None, rim, 3, 0.5)
            + ellipse(0, -4, 45, 54, None, rim, 3, 0.5) + ellipse(-14, -22, 14, 20, WHITE, opacity=0.1))


def frame(rank, colour, stone):
    """A ring that gains studs, leaves and a crest as the leagues rise."""
    edge, shine = darker(colour, 0.55), metal(colour)
    points = around(path("M-24 0L0 -24L24 0Z", shine, edge), 8, 133) if rank >= 2 else ""
    leaves = mirrored("".join(place(place(path(petal(46, 17), shine, edge, 1.5), 0, -134, turn=-62), turn=turn)
                              for turn in range(166, 166 - 13 * rank, -13))) if rank >= 3 else ""
    ring = path(disc(0, 0, 139) + disc(0, 0, 121), shine, edge, 2.5) + circle(0, 0, 130, None, WHITE, 1.5, 0.5)
    studs = around(jewel(0, 0, 7, stone), 8 if rank >= 2
                   else 4, 131) if rank else around(circle(0, 0, 3.5, edge), 8, 130)
    return points + leaves + ring + studs + (place(gem(48, stone), 0, 134) if rank >= 4 else "")


def build():
    for number, (person, colour) in enumerate(CAST):
        save(f"avatars/avatar_{number}", 256, 256, roundel(portrait(person), colour), centred=True)
    save("avatars/default", 256, 256, roundel(stranger(), "#6F87D0"), centred=True)
    for rank, (colour, _, stone) in enumerate(LEAGUES):
        save(f"avatars/frame_{rank}", 320, 320, frame(rank, colour, stone), centred=True)
