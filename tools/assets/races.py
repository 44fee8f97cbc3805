"""The races: cars, flags, medals and the road past the city."""

from drawing import *
from drawing.scenery import arcade, cloud, cypress, dome, minaret, portal, sun

SILVER = "#C9D2E6"
COPPER = "#D98A4E"


def wheel():
    spokes = around(line("M0 0V-11", DEEP_GOLD, 2), 8)
    return circle(0, 0, 21, "#15172B", "#05060F") + circle(0, 0, 13.5, IVORY) + spokes + circle(0, 0, 5, GILT, BRONZE, 1)


def car(colour, scarf):
    """An open tourer that drives to the right, 200 x 100 around the origin."""
    edge = darker(colour, 0.55)
    driver = (path("M-26 -22Q-46 -36 -62 -24Q-46 -26 -40 -16Z", scarf, darker(scarf, 0.4), 1.5)
              + rect(-32, -20, 26, 18, shaded(scarf), radius=7) + circle(-18, -30, 13, "#F2C49B", "#9A6238", 1.5)
              + path("M-32 -28A14 14 0 0 1 -5 -36L-19 -35L-23 -22Z", shaded("#7A4620"), "#40220C", 1.5)
              + ellipse(-9, -31, 5, 4.5, "#BDF3F0", DEEP_GOLD, 2))
    screen = path("M6 -8L10 -33Q20 -26 26 -8Z", "#BDF3F0", GOLD, 2.5, 0.9)
    body = "M-94 16Q-96 -10 -62 -14L-40 -15Q-30 -2 -4 -4L6 -12L70 -9Q90 -6 92 12L90 28H-88Z"
    trim = (path(body, shaded(colour, 0.3), edge, 2.5) + line("M14 -6L68 -4M-84 0Q-76 -8 -52 -9", WHITE, 3, 0.55)
            + line("M-90 12H88", GOLD, 3) + place(star_badge(15, IVORY) + rosette(7, colour), -6, 11)
            + ellipse(88, 0, 6, 8, PALE_GOLD, DEEP_GOLD, 2) + rect(82, 20, 15, 7, GILT, BRONZE, 1, radius=3)
            + rect(-98, 20, 14, 7, GILT, BRONZE, 1, radius=3))
    guard = path("M-29 28A29 29 0 0 1 29 28Z", shaded(darker(colour, 0.25)), edge, 2) + place(wheel(), 0, 26)
    return place(shadow(96, 6), 0, 44) + driver + screen + trim + place(guard, -55) + place(guard, 53)


def flag():
    """A chequered flag whose pole stands on the origin, 110 high."""
    def corner(column, line_):
        return 3 + column * 16, -102 + line_ * 14 + (0, -6, -3, 4, 6, 1)[column]

    cells = "".join(path(polygon([corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)]),
                         INK if (c + r) % 2 else (WHITE, WHITE, "#DDE0EE", "#DDE0EE", WHITE)[c])
                    for c in range(5) for r in range(4))
    hem = polygon([corner(c, 0) for c in range(6)] + [corner(c, 4) for c in range(5, -1, -1)])
    return (cells + line(hem, DEEP_GOLD, 2.5) + rect(-3.5, -106, 7, 106, GILT_ACROSS, BRONZE, 1, radius=3)
            + circle(0, -108, 6.5, GILT, BRONZE, 1))


def poster():
    w, h, ground = 800, 440, 300
    sky = rect(6, 6, w - 12, h - 12, linear("#3B2A86", "#C8578A", "#FFB765", "#FFE2A0"), radius=34)
    hills = path(f"M6 {ground}V220L90 160L170 215L270 140L400 230L520 170L620 220L710 165L794 225V{ground}Z",
                 "#7B4A92", opacity=0.65)
    city = (place(arcade(440, 62, 9), 300, ground) + place(dome(150), 300, ground - 88)
            + place(portal(120, 125), 300, ground) + place(minaret(205), 205, ground) + place(minaret(205), 395, ground)
            + "".join(place(cypress(tall), x, ground + 4) for x, tall in ((40, 120), (72, 90), (548, 105), (582, 135))))
    road = (path(f"M6 {ground}H794V400Q794 434 760 434H40Q6 434 6 400Z", linear("#3A3E6B", "#1B1F3B"))
            + "".join(rect(6 + n * 39.4, ground, 39.4, 11, RUBY if n % 2 else IVORY) for n in range(20))
            + row(rect(0, 0, 46, 6, IVORY, opacity=0.6), 8, (30, 368), (600, 368)))
    finish = "".join(rect(680 + c * 20.5, ground + 11 + r * 20.5, 20.5, 20.5, INK if (c + r) % 2 else IVORY)
                     for c in range(3) for r in range(6))
    return (sky + place(sun(34), 560, 150) + place(cloud(150), 120, 100) + place(cloud(110), 470, 70) + hills + city
            + road + finish + place(flag(), 672, ground + 4, (1.3, 1.7))
            + rect(6, 6, w - 12, h - 12, None, GILT, 10, radius=34))


def gate():
    """A start gate shut across the road: two posts, a striped boom and a no-entry disc, 260 x 200."""
    post = rect(-9, -156, 18, 156, GILT_ACROSS, BRONZE, 2, radius=5) + circle(0, -158, 12, GILT, BRONZE, 1.5)
    stripes = "".join(rect(40 + n * 44, 92, 22, 22, RUBY) for n in range(4))
    boom = rect(24, 90, 212, 26, IVORY, darker(RUBY, 0.45), 2.5, radius=13) + stripes
    sign = (rect(126, 70, 8, 22, BRONZE) + circle(130, 42, 34, shaded(RUBY), darker(RUBY, 0.45), 4)
            + circle(130, 42, 27, None, IVORY, 2.5, 0.7) + rect(110, 36, 40, 12, IVORY, radius=4))
    return place(shadow(120, 6), 130, 196) + place(post, 23, 196) + place(post, 237, 196) + boom + sign


def grand_emblem():
    """The grand race: a trophy raised over two crossed chequered flags, 128 x 128 around the origin."""
    return mirrored(place(flag(), -6, 30, 0.6, 24)) + place(glow(40, PALE_GOLD, 0.5), 0, -8) + place(trophy(70), 0, 6)


def build():
    save("races/car_mine", 200, 100, car(SCARLET, GOLD), centred=True)
    save("races/car_other", 200, 100, car(TURQUOISE, IVORY), centred=True)
    save("races/flag", 128, 128, place(flag(), 24, 122))
    save("races/emblem", 128, 128,
         mirrored(place(flag(), -4, 22, 0.56, 14)) + place(car(SCARLET, GOLD), 0, 20, 0.6), centred=True)
    save("races/grand_emblem", 128, 128, grand_emblem(), centred=True)
    save("races/gate", 260, 200, gate())
    save("races/crest", 600, 230,
         place(mirrored(place(flag(), 60, 0, 1.75, 24)) + place(star_badge(92) + trophy(104), 0, -112), 300, 215))
    save("races/finish_line", 32, 64,
         "".join(rect(c * 16, r * 16, 16, 16, INK if (c + r) % 2 else IVORY) for c in range(2) for r in range(4)))
    save("races/poster", 800, 440, poster())
    for rank, metal in enumerate((GOLD, SILVER, COPPER, NIGHT), 1):
        medal = (path(star(46), shaded(metal), darker(metal, 0.5) if rank < 4 else SILVER, 3)
                 + circle(0, 0, 28, lighter(metal, 0.35 if rank < 4 else 0.08), darker(metal, 0.2), 2))
        save(f"races/medal_{rank}", 100, 100, medal, centred=True)
    for name in ("hearts", "diamonds", "clubs", "spades"):
        save(f"races/mark_{name}", 200, 200, star_badge(94) + circle(0, 0, 56, PAPER, GOLD, 4) + suit(name, 74),
             centred=True)
