"""The pages of the two tutorials, each a scene on a small carpet."""

from avatars import CAST, roundel
from cards import CLASSIC, SEA, back, face
from drawing import *
from drawing.people import portrait

WIDTH, HEIGHT = 800, 640
SEATS = {"bottom": (0, 205), "right": (285, 0), "top": (0, -205), "left": (-285, 0)}


def carpet(colour):
    return (rect(-398, -318, 796, 636, shaded(RUBY), GOLD, 4, radius=36)
            + rect(-372, -292, 744, 584, radial(lighter(colour, 0.12), darker(colour, 0.3), radius=0.7), GOLD, 4, radius=18)
            + path(star(250), "none", GOLD, 3, 0.2)
            + "".join(row(path(star(7), GOLD), 13, (-345, y), (345, y)) for y in (-305, 305)))


def card(rank, suit_name, x, y, scale=0.5, turn=0, lit=False, pack=CLASSIC):
    halo = glow(290) + rect(-135, -185, 270, 370, GOLD, radius=30) if lit else rect(-121, -165, 250, 350, BLACK, opacity=0.3, radius=22)
    return place(halo + (face(pack, rank, suit_name) if rank else back(pack)), x, y, scale, turn)


def fan(cards, x, y, scale, spread, lit=(), pack=CLASSIC):
    middle = (len(cards) - 1) / 2
    return "".join(card(*held, x + (place_ - middle) * spread, y + (place_ - middle) ** 2 * 5 - 34 * (place_ in lit), scale,
                        (place_ - middle) * 6, place_ in lit, pack) for place_, held in enumerate(cards))


def player(number, x, y, ring=GOLD, scale=0.5):
    person, colour = CAST[number]
    return place(circle(0, 0, 146, ring, IVORY, 5) + roundel(portrait(person), colour), x, y, scale)


def arrow(x, y, length, turn=0):
    tip = length / 2
    outline = polygon([(-tip, -11), (tip - 36, -11), (tip - 36, -30), (tip, 0), (tip - 36, 30), (tip - 36, 11), (-tip, 11)])
    return place(path(outline, GILT, BRONZE, 3), x, y, 1, turn)


def badge(text, x, y, radius=56, colour=RUBY):
    return place(star_badge(radius, colour) + letters(text, radius * 0.66, IVORY), x, y)


def trick(cards, winner):
    spots = ((0, 135), (190, 0), (0, -135), (-190, 0))
    drawn = [card(*played, *spots[seat], 0.62, (seat - 1.5) * 4, seat == winner) for seat, played in enumerate(cards)]
    x, y = spots[winner]
    return "".join(drawn[:winner] + drawn[winner + 1:]) + drawn[winner] + place(crown(96), x + 66, y - 104, 1, 18)


def teams():
    bonds = line("M0 -205V205", TURQUOISE, 12, 0.8) + line("M-285 0H285", ROSE, 12, 0.8)
    return (bonds + place(star_badge(74, NIGHT) + suit("spades", 64, IVORY))
            + "".join(player(number, *seat, (TURQUOISE, SCARLET)[turn % 2])
                      for turn, (number, seat) in enumerate(zip((0, 3, 8, 14), SEATS.values()))))


def card_order(direction):
    """From the Ace down to the Two, in the direction of reading."""
    ranks = ("ace", "king", "queen", "jack", "10", "9", "8", "7", "6", "5", "4", "3", "2")
    spots = [(rank, direction * (-270 + 135 * at), -140, 0.5) for at, rank in enumerate(ranks[:5])]
    spots += [(rank, direction * (-294 + 84 * at), 170, 0.4) for at, rank in enumerate(ranks[5:])]
    return ("".join(card(rank, "hearts", x, y, scale) for rank, x, y, scale in sorted(spots, key=lambda spot: spot[1]))
            + arrow(0, 24, 520, 0 if direction > 0 else 180) + place(crown(84), direction * -270, -244))


def following_suit():
    hand = (("4", "spades"), ("queen", "spades"), ("5", "hearts"), ("king", "hearts"), ("9", "clubs"), ("3", "diamonds"))
    return (player(14, -270, -160) + arrow(-140, -160, 90) + card("9", "hearts", 0, -178, 0.52, -5)
            + arrow(150, -90, 120, -128) + fan(hand, 0, 128, 0.6, 100, (2, 3)))


def hakem():
    hand = (("ace", "spades"), ("king", "spades"), ("10", "spades"), ("7", "hearts"), ("4", "clubs"))
    choices = "".join(place((glow(100) if name == "spades" else "") + circle(0, 0, 48, PAPER, GOLD, 6) + suit(name, 54),
                            -50 + 112 * at, -150, 1.2 if name == "spades" else 0.9) for at, name in enumerate(SUITS))
    return player(0, -245, -130, scale=0.56) + place(crown(110), -245, -230) + choices + fan(hand, 0, 130, 0.66, 116)


# The digits of each language, in the order in which they are seen.
DIGITS = {"en": "0123456789", "fa": "۰۱۲۳۴۵۶۷۸۹"}


def numeral(number, language):
    return "".join(DIGITS[language][int(digit)] for digit in str(number))


def seven_tricks(language="en"):
    def tricks(count, y):
        return "".join(card(None, None, -190 + 58 * at, y, 0.36) for at in range(count))

    return (place(rays(280), 290, -120, 0.42) + player(0, -295, -120, TURQUOISE, 0.4) + tricks(7, -120)
            + badge(numeral(7, language), 290, -120, 68, TEAL)
            + place(trophy(100), 290, -232) + line("M-330 20H330", GOLD, 3, 0.5)
            + player(3, -295, 150, SCARLET, 0.4) + tricks(4, 150) + badge(numeral(4, language), 290, 150))


def full_set(rank, x, y, scale, spread):
    return fan([(rank, name) for name in SUITS], x, y, scale, spread, pack=SEA)


def asking(language="en"):
    question = "8?" if language == "en" else "؟" + numeral(8, language)
    bubble = path("M-120 -90H120Q150 -90 150 -60V60Q150 90 120 90H-60L-130 140L-110 90H-120Q-150 90 -150 60V-60Q-150 -90 -120 -90Z",
                  PAPER, GOLD, 5) + letters(question, 96, INK)
    return (player(0, -255, 60, scale=0.6) + place(bubble, -70, -160) + player(8, 255, -140, scale=0.6)
            + card("8", "hearts", 170, 140, 0.6, -6, True, SEA) + card("8", "clubs", 265, 146, 0.6, 8, True, SEA) + arrow(-40, 150, 200, 180))


def fishing():
    pile = "".join(card(None, None, 170 + 4 * at, 40 - 6 * at, 0.7, 0, pack=SEA) for at in range(4))
    return (pile + card("5", "diamonds", -200, 60, 0.7, -10, True, SEA) + arrow(-16, 40, 130, 180)
            + place(fish(170), 0, -196, 1, -12) + place(fish(90, TURQUOISE), 250, 225, 1, 10))


def most_sets(language="en"):
    return (player(0, -280, -115, scale=0.48) + place(crown(96), -280, -205) + full_set("king", -80, -120, 0.42, 36)
            + full_set("3", 150, -120, 0.42, 36) + badge(numeral(2, language), 312, -120, 50, TEAL)
            + line("M-330 20H330", GOLD, 3, 0.5)
            + player(8, -280, 150, scale=0.48) + full_set("9", -80, 150, 0.42, 36) + badge(numeral(1, language), 312, 150, 50))


def build():
    highest = trick((("8", "clubs"), ("jack", "clubs"), ("ace", "clubs"), ("3", "clubs")), 2)
    cut = (trick((("3", "spades"), ("king", "hearts"), ("6", "hearts"), ("ace", "hearts")), 0)
           + place(star_badge(70, IVORY) + suit("spades", 66), -285, -205))
    for step, scene in enumerate((teams(), card_order(1), following_suit(), highest, cut, hakem(), seven_tricks())):
        save(f"lessons/hokm_{step}", WIDTH, HEIGHT, carpet(TEAL) + scene, centred=True)
    save("lessons/hokm_1_fa", WIDTH, HEIGHT, carpet(TEAL) + card_order(-1), centred=True)
    save("lessons/hokm_6_fa", WIDTH, HEIGHT, carpet(TEAL) + seven_tricks("fa"), centred=True)
    for step, scene in enumerate((glow(290) + full_set("7", 0, 0, 0.95, 140), asking(), fishing(), most_sets())):
        save(f"lessons/gofish_{step}", WIDTH, HEIGHT, carpet(LAPIS) + scene, centred=True)
    save("lessons/gofish_1_fa", WIDTH, HEIGHT, carpet(LAPIS) + asking("fa"), centred=True)
    save("lessons/gofish_3_fa", WIDTH, HEIGHT, carpet(LAPIS) + most_sets("fa"), centred=True)
