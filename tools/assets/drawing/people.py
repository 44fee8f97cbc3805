"""Head-and-shoulders portraits for avatars and court cards. The origin is the middle of the face."""

from dataclasses import dataclass

from .objects import *

FAIR, WHEAT, OLIVE, TAN = "#FAD7B8", "#F2C197", "#DFA675", "#B97C4F"
RAVEN, CHESTNUT, HENNA, SILVER = "#2A1D2B", "#5C3520", "#A8451F", "#DEDDE6"

# The bust ends on the circle of this radius about (0, 4), so that it fills a round picture.
BUST_RADIUS = 112


@dataclass(frozen=True)
class Person:
    """`hair`, `beard`, `hat` and `extra` name entries of the tables in this module."""

    skin: str = WHEAT
    hair: str = "short"
    hair_colour: str = RAVEN
    beard: str = ""
    hat: str = ""
    hat_colour: str = RUBY
    coat: str = LAPIS
    trim: str = GOLD
    extra: str = ""
    woman: bool = False
    grin: bool = False
    eyes: str = "#5A3418"


_PARTING = symmetric("M0 -60C34 -62 52 -36 45 8C38 -14 16 -20 0 -40")

# What lies behind the head, and what falls over the forehead.
_HAIR = {
    "bald": ("", "M-44 4C-50 -14 -46 -26 -38 -32L-38 2ZM44 4C50 -14 46 -26 38 -32L38 2Z"),
    "short": ("", "M-43 4C-56 -40 -34 -66 2 -65C38 -68 56 -40 43 4L37 -6L34 -28C14 -24 -12 -28 -24 -37Q-36 -26 -37 -6Z"),
    "quiff": ("", "M-43 2C-52 -24 -48 -48 -32 -56C-24 -80 20 -80 46 -68Q42 -62 38 -58C52 -44 50 -20 43 2L36 -10L33 -32"
                  "C10 -38 -8 -28 -32 -34L-36 -10Z"),
    "curly": ("", "M-44 0Q-56 -60 0 -62Q56 -60 44 0Q32 -8 35 -22Q20 -20 17 -33Q4 -24 -4 -34Q-16 -22 -25 -31Q-36 -22 -36 -12Z"),
    "locks": (symmetric("M0 -60C46 -62 54 -20 54 8C68 20 66 48 44 52L0 50"), _PARTING),
    "long": (symmetric("M0 -62C50 -64 58 -20 56 14C54 40 72 56 60 84L0 84"), _PARTING),
    "bob": (symmetric("M0 -64C52 -66 62 -10 58 34Q54 54 30 52L0 50"),
            "M-45 8C-56 -78 56 -78 45 8L36 -22Q-4 -18 -22 -32Q-36 -18 -45 8Z"),
    "bun": (disc(0, -70, 23), _PARTING),
    "braids": ("".join(disc(side * (47 + at * 2), 22 + at * 19, 11.5 - at) for side in (-1, 1) for at in range(4)),
               _PARTING),
}

_MOUSTACHE = symmetric("M0 23C10 16 20 25 29 22Q35 20 35 14C42 32 14 38 0 29")
_BEARDS = {
    "moustache": (_MOUSTACHE,),
    "goatee": (symmetric("M0 47L11 45Q12 62 0 68"), symmetric("M0 24Q17 19 23 34Q10 31 0 29")),
    "trim": (symmetric("M0 25Q14 20 25 29Q38 22 42 0C46 44 24 65 0 65"),),
    "full": (symmetric("M0 27Q14 20 25 28Q38 20 42 -2C54 44 30 80 0 92"), _MOUSTACHE),
}


def _band(colour, y=-34):
    return path(symmetric(f"M0 {y - 15}Q28 {y - 15} 47 {y - 7}L46 {y + 8}Q28 {y} 0 {y}"), colour, BRONZE, 1.5)


def _plume(x, y, turn):
    return place(path("M0 0C-16 -16 -10 -40 14 -44C6 -32 14 -14 0 0Z", IVORY, DEEP_GOLD, 1.2)
                 + line("M0 0Q-2 -24 10 -40", DEEP_GOLD, 1), x, y, turn=turn)


def _turban(colour):
    edge = darker(colour, 0.4)
    return (path(symmetric("M0 -88C40 -90 70 -56 47 -16Q24 -24 0 -38"), shaded(colour), edge, 1.5)
            + line("M0 -38Q26 -66 48 -64M18 -29Q38 -50 55 -48M0 -38Q-22 -56 -54 -50M8 -47Q-14 -70 -44 -69M20 -56Q4 -78 -22 -85",
                   edge, 1.8, 0.7) + _plume(0, -52, 0) + jewel(0, -48, 8, TURQUOISE))


def _tall_crown(colour):
    points = symmetric("M0 -88L14 -62L29 -82L37 -58L54 -72L46 -32L0 -40")
    return (path("M-42 -46C-52 -108 52 -108 42 -46Z", shaded(colour), BRONZE, 1.5)
            + circle(0, -96, 6, GILT, BRONZE, 1.2)
            + path(points, GILT, BRONZE, 1.5) + _band(GILT, -31) + jewel(0, -62, 7, colour)
            + mirrored(jewel(28, -59, 4.5, TURQUOISE) + circle(14, -38, 3, colour) + circle(33, -35, 3, colour)))


def _tiara(colour):
    return (path(symmetric("M0 -88Q8 -70 15 -65Q24 -66 28 -76Q32 -60 47 -58L41 -36Q22 -48 0 -48"), GILT, BRONZE, 1.5)
            + jewel(0, -63, 6.5, colour) + mirrored(jewel(27, -55, 3.6, TURQUOISE) + circle(28, -78, 3, IVORY))
            + circle(0, -90, 3.5, IVORY) + line("M0 -48V-36", GOLD, 2) + jewel(0, -33, 3.5, colour))


def _scarf(colour):
    wrap = (symmetric("M0 -68C44 -68 60 -30 56 12C54 44 48 70 0 84")
            + symmetric("M0 -47C28 -47 43 -24 42 4C41 36 20 57 0 57"))
    flowers = "".join(place(rosette(5, IVORY, GOLD, 6), *polar(reach, turn))
                      for reach, turn in ((57, 0), (56, 28), (52, 60), (49, 95), (53, 128), (65, 158)))
    return (path("M4 72L34 104L46 84ZM4 72L-10 108L16 104Z", darker(colour, 0.15), darker(colour, 0.45), 1.5)
            + path(wrap, shaded(colour), darker(colour, 0.45), 1.5) + mirrored(flowers))


def _helmet(colour):
    steel = shaded("#A9B6D0", 0.4, across=True)
    return (mirrored(path("M38 -32L50 -30L58 34Q48 42 40 30Z", steel, "#4A5578", 1.5)) + _plume(4, -62, 38)
            + path(symmetric("M0 -92C6 -70 46 -74 46 -32L0 -36"), steel, "#4A5578", 1.5) + _band(GILT, -29)
            + jewel(0, -38, 6, colour))


def _fluted(colour):
    return (path(symmetric("M0 -86Q30 -86 52 -78L44 -30L0 -36"), shaded(colour), darker(colour, 0.5), 1.5)
            + mirrored(line("M7 -84L6 -44M22 -83L19 -44M38 -80L32 -40", darker(colour, 0.45), 2.5)) + _band(GILT, -30))


def _felt(colour):
    return path(symmetric("M0 -84C34 -84 50 -60 45 -26Q24 -36 0 -36"), shaded(colour), darker(colour, 0.5), 1.5)


def _sailor(colour):
    return (path(symmetric("M0 -80Q44 -80 60 -60L44 -36L0 -40"), shaded(IVORY, 0.12), "#7C86A8", 1.5) + _band(colour)
            + path(symmetric("M0 -36Q28 -36 47 -27Q26 -19 0 -20"), INK)
            + place(path(star(11), GILT, BRONZE, 1), 0, -60))


_HATS = {
    "turban": _turban, "crown": _tall_crown, "tiara": _tiara, "scarf": _scarf, "helmet": _helmet, "fluted": _fluted,
    "felt": _felt, "sailor": _sailor,
    "plumed": lambda colour: _felt(colour) + _band(GILT, -31) + _plume(22, -46, 24) + jewel(22, -41, 6, TURQUOISE),
    "brimmed": lambda colour: (ellipse(0, -38, 68, 13, darker(colour, 0.2))
                               + path(symmetric("M0 -78Q22 -92 36 -78L43 -42Q22 -34 0 -34"), shaded(colour))
                               + path(symmetric("M0 -46Q22 -46 41 -53L43 -42Q22 -34 0 -34"), RUBY)),
    "cap": lambda colour: (path(symmetric("M0 -74C34 -74 48 -56 46 -30L0 -34"), shaded(colour))
                           + path("M-46 -30Q10 -52 70 -26Q40 -18 14 -28Q-20 -34 -46 -26Z", darker(colour, 0.3))
                           + place(suit("spades", 20, IVORY), 0, -56)),
    "coins": lambda colour: _band(colour, -36) + mirrored("".join(
        circle(x, -31 + x * x / 210, 4.6, GILT, BRONZE, 0.8) for x in (5, 16, 27, 38))),
    "flower": lambda colour: place(path(petal(28, 12), EMERALD), 36, -40, turn=130)
        + place(rosette(20, colour, GOLD, 6), 36, -42),
}

_EXTRAS = {
    "glasses": mirrored(circle(18, -1, 14.5, None, "#5B3A1A", 2.8) + line("M32 -3L42 -6M0 -3L4 -2", "#5B3A1A", 2.8)),
    "shades": mirrored(path("M3 -11H36Q37 12 20 12Q5 12 3 -11Z", linear("#454C80", INK), GOLD, 1.8)
                       + line("M0 -8H4M36 -9L43 -8", GOLD, 2.5)) + line("M12 4L22 -6M-27 4L-17 -6", WHITE, 2.5, 0.45),
    "earrings": mirrored(line("M44 14V24", GOLD, 2) + jewel(44, 29, 5.5, TURQUOISE)),
    "headphones": line("M-50 -4C-62 -88 62 -88 50 -4", IVORY, 7)
        + mirrored(rect(41, -16, 17, 38, shaded(SCARLET), WINE, 1.5, radius=8)),
}


def _face(person):
    skin, crease = person.skin, mix(person.skin, "#8A3A22", 0.45)
    jaw = "C41 32 18 54 0 54" if person.woman else "C42 38 24 56 0 56"
    brow_colour = darker(person.hair_colour, 0.25)
    almond = "M8 1Q17 -11 29 -1Q19 9 8 1Z"
    eye = (path(almond, WHITE) + circle(18, -0.8, 5.4, person.eyes) + circle(18, -0.8, 2.8, "#120B14")
           + line("M8 1Q17 -11 29 -1" + ("L33 -4" if person.woman else ""), RAVEN, 2.4 if person.woman else 1.8))
    brow = (line("M7 -14Q19 -22 32 -13", brow_colour, 2.8) if person.woman
            else path("M6 -12Q4 -19 10 -19Q26 -24 34 -12Q22 -17 6 -12Z", brow_colour))
    return (mirrored(ellipse(42, 5, 7, 11, skin, crease, 1.2))
            + path(symmetric("M0 -54C28 -54 42 -34 41 0" + jaw),
                   radial(lighter(skin, 0.2), (0.7, skin), mix(skin, crease, 0.3), centre=(0.45, 0.45), radius=0.62),
                   crease, 1.2)
            + mirrored(eye + brow + place(glow(14, "#F0566A", 0.55 if person.woman else 0.3), 25, 19))
            + circle(-16, -3, 1.6, WHITE) + circle(20, -3, 1.6, WHITE)
            + line("M-3 5Q-9 18 -4 19Q1 22 6 18", crease, 1.8))


def _mouth(person):
    if person.grin:
        return (path("M-15 32Q0 35 15 32Q12 46 0 46Q-12 46 -15 32Z", WINE, "#C4455A" if person.woman else None, 2)
                + path("M-13 33Q0 36 13 33L11 38Q0 41 -11 38Z", WHITE))
    if person.woman:
        return path(symmetric("M0 32Q5 28 13 32Q8 42 0 42"), "#CF3850") + line("M-12 32Q0 37 12 32", WINE, 1.2)
    return line("M-11 35Q0 43 11 35", "#D9736B" if person.beard in ("trim", "full") else "#9A3F36", 3)


def _bust(person):
    coat, trim = person.coat, person.trim
    shoulders = f"M-18 58C-40 68 -66 66 -76 86A{BUST_RADIUS} {BUST_RADIUS} 0 0 0 76 86C66 66 40 68 18 58Z"
    pearls = "".join(circle(x, 88 - x * x / 20, 2.8, IVORY) for x in range(-18, 19, 6)) if person.woman else ""
    return (path(shoulders, shaded(coat), darker(coat, 0.45), 1.5) + path("M-22 60L0 108L22 60Z", darker(trim, 0.5))
            + path("M-15 40V64Q0 88 15 64V40Z", mix(person.skin, "#8A3A22", 0.18))
            + mirrored(path("M17 55L30 62L8 115L0 115L0 104Z", trim, darker(trim, 0.4), 1)
                       + place(rosette(8, trim, IVORY, 6), 48, 87)) + pearls)


def portrait(person):
    behind, fringe = _HAIR[person.hair]
    hair = shaded(person.hair_colour, 0.14)
    if person.hair == "curly":
        back = place(circle(0, 0, 50, person.hair_colour) + around(circle(0, 0, 15, hair), 14, 46), 0, -18)
        if person.woman:  # curls that fall past the jaw to the shoulders
            back += "".join(circle(side * (46 + at * 3), 8 + at * 17, 14 - at, hair) for side in (-1, 1)
                            for at in range(4))
    else:
        back = path(behind, hair) if behind and person.hat != "scarf" else ""
    beard = "".join(path(outline, hair, darker(person.hair_colour), 1) for outline in _BEARDS.get(person.beard, ()))
    return (back + _bust(person) + _face(person) + beard + _mouth(person) + path(fringe, hair)
            + _EXTRAS.get(person.extra, "") + (_HATS[person.hat](person.hat_colour) if person.hat else ""))
