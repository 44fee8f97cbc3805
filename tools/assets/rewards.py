"""The art of the celebrations, the wheel of fortune, the daily cards and the free-coin offers."""

from drawing import *

SLICES = (RUBY, LAPIS, TEAL, PLUM, SAFFRON)


def art(name, body, size=320):
    save(f"rewards/{name}", size, size, body, centred=True)


def sparkles(*places):
    return "".join(place(sparkle(size, PALE_GOLD), x, y) for x, y, size in places)


def laurel():
    leaf = path(petal(40, 17), GILT, BRONZE, 1.5)
    leaves = "".join(place(place(place(leaf, turn=-52) + place(leaf, scale=0.8, turn=-112), 0, -112), turn=turn)
                     for turn in range(56, 180, 15))
    return mirrored(leaves)


def wings():
    feathers = "".join(place(path(petal(length, 21), shaded(colour), BRONZE, 1.5), 44, 26, turn=turn)
                       for colour, reach in ((GOLD, 1), (TURQUOISE, 0.76))
                       for turn, length in ((126, 84 * reach), (106, 98 * reach), (86, 112 * reach),
                                            (66, 124 * reach), (46, 138 * reach)))
    return mirrored(feathers)


def card_back(colour=TEAL, persian=False):
    """A face-down card with a question mark, turned the Persian way for the Persian screens."""
    corner = place(boteh(30, RUBY), 66, 100, turn=-30)
    mark = letters("?", 34, PALE_GOLD)
    return (rect(-108, -148, 216, 296, GILT, BRONZE, 3, radius=22) + rect(-98, -138, 196, 276, shaded(colour), radius=15)
            + rect(-88, -128, 176, 256, "none", GOLD, 2, radius=8) + mirrored(corner + place(corner, scale=(1, -1)))
            + medallion(76) + star_badge(36, RUBY) + (place(mark, scale=(-1, 1)) if persian else mark))


def card_front():
    corner = place(path(star(9), TURQUOISE, DEEP_GOLD, 1.5), 90, 130)
    return (rect(-108, -148, 216, 296, GILT, BRONZE, 3, radius=22) + rect(-101, -141, 202, 282, PAPER, radius=17)
            + rect(-90, -130, 180, 260, "none", SAND, 2, radius=6) + mirrored(corner + place(corner, scale=(1, -1)))
            + place(path(scallop(76, 12, 1.16), "#F6E7BF", SAND, 2), 0, -36))


def fan(*cards):
    return "".join(place(place(card, 0, -170), 0, 112, scale=0.64, turn=turn) for card, turn in zip(cards, (-24, 24, 0)))


def suit_card(name):
    return card_front() + place(suit(name, 110), 0, -36)


def slice_disc(colour):
    """A whole disc in one colour; the screen cuts each slice from it."""
    ground = radial((0, darker(colour, 0.55)), (0.55, colour), (0.85, lighter(colour, 0.12)), (1, darker(colour, 0.25)))
    return (circle(0, 0, 200, ground) + around(path(petal(16, 6), PALE_GOLD, opacity=0.45), 48, 180, 3.75)
            + circle(0, 0, 177, "none", GOLD, 1, 0.6))


def wheel_rim():
    return (path(scallop(200, 20, 1.1) + disc(0, 0, 163), GILT, BRONZE, 1.5)
            + circle(0, 0, 175, "none", WINE, 15) + around(path(star(4), TURQUOISE, PALE_GOLD, 0.8), 20, 175, 9))


def pointer():
    return (path(symmetric("M0 -62C30 -62 46 -40 44 -18C42 8 14 30 0 64"), GILT, BRONZE, 3) + jewel(0, -18, 25))


def wheel_stand():
    return (place(shadow(150, 16), 0, 136) + path(symmetric("M0 -150L40 -150C44 20 70 80 118 110L0 110"), GILT_ACROSS, BRONZE, 2)
            + path(symmetric("M0 -150L26 -150C30 20 48 76 78 100L0 100"), shaded(NIGHT), BRONZE, 2)
            + place(palmette(64), 0, 62) + rect(-138, 106, 276, 30, GILT, BRONZE, 2, radius=12)
            + row(path(star(8), TURQUOISE, BRONZE, 1), 9, (-112, 121), (112, 121)))


def small_wheel():
    slices = "".join(place(path(polygon([(0, 0), polar(132, 0), polar(136, 22.5), polar(132, 45)]),
                                shaded(SLICES[at % 4]), GOLD, 4), turn=45 * at + 22.5) for at in range(8))
    return (slices + around(circle(0, 0, 11, PALE_GOLD), 8, 88) + place(wheel_rim(), scale=0.76) + star_badge(40, RUBY)
            + place(pointer(), 0, -120, 0.6))


def envelope():
    return (rect(-92, -116, 184, 150, PAPER, SAND, 3, radius=10) + place(coin(84), 0, -62)
            + path("M-130 -40L0 44L130 -40V104Q130 120 114 120H-114Q-130 120 -130 104Z", shaded(TURQUOISE), TEAL, 4)
            + line("M-124 114L0 24L124 114", TEAL, 4) + place(star_badge(36, RUBY), 0, 40))


def ticket():
    outline = "M-140 -74H140V-22A22 22 0 0 0 140 22V74H-140V22A22 22 0 0 0 -140 -22Z"
    face = (path(outline, shaded(RUBY), GOLD, 7) + rect(-102, -52, 204, 104, "none", PALE_GOLD, 2.5, radius=10)
            + row(path(star(24), GILT, BRONZE, 2), 3, (-60, 0), (60, 0)))
    return place(path(outline, shaded(LAPIS), GOLD, 7), 0, -26, 0.94, -24) + place(face, 0, 8, turn=-8)


def heart_bubble():
    bubble = "M-80 -112H80Q126 -112 126 -66V30Q126 76 80 76H-6L-70 128V76H-80Q-126 76 -126 30V-66Q-126 -112 -80 -112Z"
    return path(bubble, shaded(PLUM), GOLD, 8) + place(suit("hearts", 132, shaded(ROSE), IVORY), 0, -16)


def level_badge(colour):
    return (place(path(star(146), GILT, BRONZE, 3), turn=22.5, scale=0.92) + star_badge(154, colour)
            + circle(0, 0, 90, radial(darker(colour, 0.25), darker(colour, 0.6)), GILT, 6))


def build():
    twinkle = sparkles((-126, -104, 13), (132, -84, 9), (96, -132, 7), (-140, 60, 7))
    art("art_level", laurel() + place(crown(74), 0, -118) + twinkle)
    art("art_rank", wings() + row(path(star(11), GILT, BRONZE, 1), 3, (-34, -122), (34, -122)) + twinkle)
    art("art_tutorial", laurel() + place(fan(suit_card("spades"), suit_card("clubs"), suit_card("hearts")), scale=0.66) + twinkle)
    art("art_event", wings() + star_badge(84, RUBY) + trophy(112) + twinkle)
    art("level_old", level_badge(LAPIS))
    art("level_new", level_badge(TURQUOISE))

    save("rewards/card_back", 220, 300, card_back(), centred=True)
    save("rewards/card_back_fa", 220, 300, card_back(persian=True), centred=True)
    save("rewards/card_front", 220, 300, card_front(), centred=True)

    for index, colour in enumerate(SLICES):
        art(f"slice_{index}", slice_disc(colour), 400)
    art("wheel_rim", wheel_rim(), 404)
    art("wheel_hub", medallion(150) + jewel(0, 0, 34))
    art("wheel_pointer", pointer(), 136)
    art("wheel_stand", wheel_stand())

    for suffix, persian in (("", False), ("_fa", True)):
        daily = fan(card_back(LAPIS, persian), card_back(persian=persian), suit_card("hearts") + place(coin(84), 0, 86))
        art(f"offer_daily{suffix}", daily)
    art("offer_wheel", small_wheel())
    art("offer_invite", envelope())
    art("offer_referral", ticket())
    art("offer_follow", heart_bubble())
