"""The card packs. The index keeps to the left 70 units, the strip that shows in a fan."""

from dataclasses import dataclass, replace

from drawing import *
from drawing.people import *
from drawing.sealife import CREATURES

WIDTH, HEIGHT = 250, 350
COURTS = ("jack", "queen", "king")
RANKS = (*map(str, range(2, 11)), *COURTS, "ace")


@dataclass(frozen=True)
class Pack:
    name: str
    paper: str
    edge: str
    ornament: str
    red: str
    black: str
    back: tuple  # the ground, and the two colours of its pattern
    hats: tuple  # of the jack, the queen and the king
    niche: float  # how far the ground behind a court figure is lightened
    tiled: bool = False

    def ink(self, suit_name):
        return self.red if suit_colour(suit_name) == SCARLET else self.black


CLASSIC = Pack("cardpack_0", PAPER, "#B9A678", DEEP_GOLD, SCARLET, INK, (RUBY, TURQUOISE, NIGHT),
               ("plumed", "tiara", "crown"), 0.68)
TILED = Pack("cardpack_1", linear(WHITE, "#DDF6F2"), "#17A39F", "#17A39F", "#D42A55", "#14286E", (TEAL, GOLD, LAPIS),
             ("felt", "coins", "turban"), 0.45, True)
ROYAL = Pack("cardpack_2", linear("#2A2F66", "#12142E"), GOLD, GOLD, "#FF7080", PALE_GOLD, ("#1A1840", GOLD, PLUM),
             ("helmet", "tiara", "fluted"), 0.05, True)
SEA = Pack("cardpack_gofish", linear(WHITE, "#E3F6FF"), "#5FA9D6", "#3FA9F0", SCARLET, INK, ("#1673B8", IVORY, SAFFRON),
           ("cap", "flower", "sailor"), 0.6)

# The coat, the hat, the niche, the skin and the hair of each suit's court.
HOUSES = {
    "hearts": (RUBY, EMERALD, ROSE, FAIR, CHESTNUT),
    "diamonds": ("#D9701E", RUBY, GOLD, WHEAT, HENNA),
    "clubs": (EMERALD, PLUM, TURQUOISE, OLIVE, RAVEN),
    "spades": (LAPIS, SCARLET, "#6F87E8", WHEAT, RAVEN),
}

_SIDES = {count: [(x, y) for x in (-1, 1) for y in rows]
          for count, rows in ((4, (-1, 1)), (6, (-1, 0, 1)), (8, (-1, -1 / 3, 1 / 3, 1)))}
PIPS = {
    2: [(0, -0.75), (0, 0.75)], 3: [(0, -1), (0, 0), (0, 1)], 4: _SIDES[4], 5: _SIDES[4] + [(0, 0)], 6: _SIDES[6],
    7: _SIDES[6] + [(0, -0.5)], 8: _SIDES[6] + [(0, -0.5), (0, 0.5)], 9: _SIDES[8] + [(0, 0)],
    10: _SIDES[8] + [(0, -2 / 3), (0, 2 / 3)],
}


def blank(fill, edge):
    return rect(-123.5, -173.5, 247, 347, fill, edge, 3, radius=20)


def index(rank, suit_name, ink):
    """Rank over suit, centred between them."""
    label = (place(letters("10", 50, ink, 20, 27), scale=(0.92, 1)) if rank == "10"
             else letters(rank[0].upper(), 50, ink, 20))
    return place(label, 0, -30) + place(suit(suit_name, 48, ink), 0, 32)


def pips(count, suit_name, ink):
    size = 80 if count < 4 else 52 if count < 7 else 49 if count < 9 else 45
    reach = 100
    pip = shared(suit(suit_name, size, shaded(ink, 0.12)))
    return "".join(place(pip, 7 + x * 35, y * reach, turn=180 if y > 0.1 else 0) for x, y in PIPS[count])


def ace(pack, suit_name):
    ink = pack.ink(suit_name)
    wreath = (line(scallop(98, 16, 1.14), pack.ornament, 2.5) + around(path(petal(13, 6), pack.ornament), 16, 76))
    return (place(wreath + suit(suit_name, 118, shaded(ink, 0.18))
                  + place(rosette(19, pack.ornament if pack is ROYAL else GOLD, RUBY), 0, -2), 6, 26))


def regalia(rank):
    """What a court figure holds, with the hand at the origin."""
    if rank == "jack":
        return (path("M-6 -14C-8 -50 -2 -84 14 -108C10 -76 8 -46 6 -14Z", shaded("#C9D3E8", 0.4, True), "#4A5578", 1.5)
                + rect(-17, -18, 34, 7, GILT, BRONZE, 1.2, radius=3)
                + rect(-4, -12, 8, 34, GILT, BRONZE, 1.2, radius=4))
    if rank == "queen":
        return (line("M0 20Q-2 -20 4 -50", "#17603C", 3.5) + place(path(petal(28, 13), "#4CC27F"), 0, -18, turn=40)
                + place(palmette(46, ROSE, SCARLET, IVORY), 4, -66))
    return (rect(-3.5, -70, 7, 104, GILT_ACROSS, BRONZE, 1.2, radius=3)
            + place(path(star(18), GILT, BRONZE, 1.5), 0, -76) + jewel(0, -76, 8))


def courtier(pack, rank, suit_name):
    coat, hat_colour, _, skin, hair_colour = HOUSES[suit_name]
    person = Person(skin, "locks", hair_colour, hat=pack.hats[COURTS.index(rank)], hat_colour=hat_colour, coat=coat)
    if rank == "queen":
        return replace(person, hair="long", woman=True, extra="earrings")
    if rank == "king":
        return replace(person, beard="full", hair_colour=SILVER if suit_name in ("spades", "diamonds") else hair_colour)
    return replace(person, hair="short", beard="moustache" if suit_name in ("spades", "diamonds") else "")


def court(pack, rank, suit_name):
    person = courtier(pack, rank, suit_name)
    ground = HOUSES[suit_name][2]
    outline = arch(166, 322, 84)
    niche = (path(outline, linear(lighter(ground, pack.niche), darker(ground, 0.5 - pack.niche * 0.7)))
             + place(path(scallop(80, 16, 1.12), IVORY, opacity=0.45), 0, -188))
    robe = (path(symmetric("M0 -112L70 -100Q82 -70 82 0L0 0"), linear(person.coat, darker(person.coat, 0.35)))
            + rect(-8, -90, 16, 90, GOLD, BRONZE, 1) + row(circle(0, 0, 3, RUBY), 4, (0, -66), (0, -10))
            + mirrored(place(boteh(32, person.hat_colour), 34, -42) + place(rosette(8, GOLD, IVORY, 6), 64, -58))
            + rect(-82, -16, 164, 16, GILT) + row(path(star(5), RUBY), 9, (-70, -8), (70, -8)))
    holding = regalia(rank) + ellipse(0, 0, 12, 11, person.skin, darker(person.skin, 0.35), 1.2) + line(
        "M-11 -3H1M-10 4H1", darker(person.skin, 0.35), 1.2)
    return place(niche + robe + place(portrait(person), 0, -186, 1.02) + line(outline, pack.ornament, 4)
                 + place(holding, 58, -48, turn=4), 30, 161)


def seascape(rank):
    waves = "".join(path(f"M-122 {y}" + "q15.25 -14 30.5 0t30.5 0" * 4 + "V152Q122 172 102 172H-102Q-122 172 -122 152Z",
                         colour, opacity=0.55) for y, colour in ((104, "#A5DFF7"), (126, "#62C0EE"), (148, "#2E97DB")))
    bubbles = "".join(circle(x, y, r, "#D5F1FF", "#62C0EE", 2)
                      for x, y, r in ((62, -92, 10), (86, -122, 7), (58, -142, 5)))
    return waves + bubbles + place(CREATURES[rank], 14, 34, 1.7)


def face(pack, rank, suit_name):
    ink = pack.ink(suit_name)
    corner = shared(index(rank, suit_name, ink))
    card = blank(pack.paper, pack.edge)
    if rank in COURTS:
        card += court(pack, rank, suit_name) + place(scroll(150, pack.ornament), -88, -4, turn=90)
    elif pack is SEA:
        card += seascape(rank)
    else:
        if pack.tiled:
            card += (place(line(scallop(112, 16, 1.12), pack.ornament, 2)
                           + path(star(92), pack.ornament), 6, 0, opacity=0.16))
        card += line("M-40 -162H100Q112 -162 112 -150V70M60 162H-100Q-112 162 -112 150V-24", pack.ornament, 2, 0.7)
        card += ace(pack, suit_name) if rank == "ace" else pips(int(rank), suit_name, ink)
        card += place(corner, 94, 126, 0.56, 180)
    return card + place(corner, -86, -100)


def back(pack):
    ground, first, second = pack.back
    lattice = row(row(line(star(17), first, 1.2) + circle(0, 0, 3, GOLD), 5, (-68, 0), (68, 0)), 8, (0, -119), (0, 119))
    stud = path(star(5), GOLD)
    border = (mirrored(row(stud, 15, (101, -151), (101, 151)))
              + "".join(row(stud, 8, (-78, y), (78, y)) for y in (-151, 151)))
    pendant = place(palmette(44, second, GOLD), 0, -106)
    centre = (path(scallop(84, 12, 1.14), NIGHT, GOLD, 3) + fish(120) if pack is SEA
              else pendant + place(pendant, turn=180) + medallion(84, second, first, ground))
    return (blank(IVORY, "#B9A678") + rect(-113, -163, 226, 326, darker(ground, 0.4), radius=12) + border
            + rect(-90, -140, 180, 280, radial(lighter(ground, 0.12), darker(ground, 0.15), radius=0.7), GOLD, 2.5,
                   radius=5)
            + place(lattice, opacity=0.45) + centre)


def build():
    for pack in (CLASSIC, TILED, ROYAL, SEA):
        for suit_name in SUITS:
            for rank in RANKS:
                save(f"cards/{pack.name}/{suit_name}_{rank}", WIDTH, HEIGHT, face(pack, rank, suit_name), centred=True)
        save(f"cards/{pack.name}/back", WIDTH, HEIGHT, back(pack), centred=True)
        fan = (place(back(pack), -62, 4, 0.66, -16) + place(face(pack, "ace", "spades"), 0, -10, 0.66)
               + place(face(pack, "king", "hearts"), 62, 8, 0.66, 16))
        save(f"cards/{pack.name}/icon", 360, 360, fan, centred=True)
