"""The pictures of the friends page and the account: a hand laid out for company, an invitation, and a key."""

from drawing import *


def card(name):
    """A card of two signs, one high on its left and one turned low on its right, so that a card half covered by the
    next one in a fan still shows its sign whole."""
    return (rect(-62, -88, 124, 176, PAPER, DEEP_GOLD, 3, radius=14) + place(suit(name, 50), -26, -46)
            + place(suit(name, 50), 26, 46, turn=180))


def tea_glass():
    glass = "M-30 -96C-30 -66 -17 -62 -17 -48S-29 -24 -24 -6H24C29 -24 17 -34 17 -48S30 -66 30 -96Z"
    steam = line("M-10 -110C-24 -128 2 -138 -10 -158M12 -110C-2 -128 24 -138 12 -158", IVORY, 5, 0.55)
    return (ellipse(0, 0, 58, 14, shaded(TURQUOISE), GOLD, 4) + path(glass, linear(SAFFRON, "#A32B12"), PALE_GOLD, 4)
            + ellipse(0, -96, 30, 7, "#FFD08A", GOLD, 4) + steam)


def twinkles(*spots):
    return "".join(place(sparkle(size, PALE_GOLD), x, y) for x, y, size in spots)


def gathering():
    carpet = (ellipse(0, 128, 290, 66, shaded(RUBY), GOLD, 7) + ellipse(0, 126, 246, 48, shaded(TEAL), GOLD, 4))
    hand = "".join(place(place(card(name), 0, -150), 0, 130, 1.05, turn)
                   for name, turn in (("clubs", -36), ("diamonds", -12), ("spades", 12), ("hearts", 36)))
    return (glow(205, TURQUOISE, 0.5) + carpet + hand + place(star_badge(58, RUBY) + place(crown(62), 0, -3), 0, 92)
            + place(tea_glass(), -205, 138, 0.9) + place(tea_glass(), 205, 138, 0.9)
            + twinkles((-190, -130, 20), (200, -112, 26), (20, -176, 15)))


def invitation():
    back = path("M-150 -20L0 -128L150 -20V120H-150Z", shaded(TEAL), GOLD, 5)
    cards = place(card("spades"), -40, -44, 0.95, -12) + place(card("hearts"), 42, -48, 0.95, 11)
    front = (path("M-150 -20L0 62L150 -20V120Q150 136 134 136H-134Q-150 136 -150 120Z", shaded(TURQUOISE), GOLD, 5)
             + line("M-146 130L-34 44M146 130L34 44", GOLD, 4))
    return (glow(165, TURQUOISE, 0.4) + back + cards + front + place(star_badge(44, RUBY) + rosette(22), 0, 62)
            + twinkles((-168, -84, 18), (170, -100, 24)))


def key():
    shaft = rect(-11, -10, 22, 128, GILT_ACROSS, BRONZE, 3, radius=8)
    wards = path("M8 66H46V82H32V94H46V110H8Z", GILT, BRONZE, 3)
    collar = rect(-22, 8, 44, 14, GILT, BRONZE, 3, radius=7)
    bow = place(star_badge(62, TURQUOISE) + jewel(0, 0, 22), 0, -54)
    return glow(126) + place(wards + shaft + collar + bow, turn=-40) + twinkles((72, -66, 22), (-66, 72, 15))


def build():
    save("social/gathering", 620, 420, gathering(), centred=True)
    save("social/invitation", 400, 330, invitation(), centred=True)
    save("social/key", 256, 256, key(), centred=True)
